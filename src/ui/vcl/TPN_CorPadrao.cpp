#include "ui/vcl/TPN_CorPadrao.h"

#include "config/TPN_DADOS.h"
#include "core/Rtl_Ansi.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TPN_Criptografia.h"

namespace {

const QString kPrefixo = QStringLiteral("[XShp]");

int UsuarioLogado()
{
    return TDadosGerais::getInstance().UsuarioAtual().ID;
}

} // namespace

QString TPN_CorPadrao::Chave(const QString &pForm, const QString &pShape)
{
    if (pForm.trimmed().isEmpty())
        throw Exception(QStringLiteral("Formulario deve ser informado."));
    if (pShape.trimmed().isEmpty())
        throw Exception(QStringLiteral("Shape deve ser informado."));
    return kPrefixo + QString(pForm.trimmed() + QStringLiteral("|#|") + pShape.trimmed()).toUpper();
}

QString TPN_CorPadrao::UUID(const QString &pForm, const QString &pShape)
{
    QString chave = Chave(pForm, pShape);
    if (chave.startsWith(kPrefixo, Qt::CaseInsensitive))
        chave.remove(0, kPrefixo.size());
    return Rtl::FromAnsi(TPN_Criptografia::CriptografarMD5(Rtl::ToAnsi(chave)));
}

TColor TPN_CorPadrao::Get(
    const QString &pForm, const QString &pShape, TColor pCorPadrao, TAbsTransaction *pTransaction)
{
    bool ok = false;
    const qlonglong cor
        = TPN_DADOS::Get(UUID(pForm, pShape), Chave(pForm, pShape), UsuarioLogado(), pTransaction)
              .toLongLong(&ok);
    return ok ? static_cast<TColor>(cor) : pCorPadrao;
}

int TPN_CorPadrao::SetValor(
    const QString &pForm, const QString &pShape, TColor pValor, TAbsTransaction *pTransaction)
{
    return TPN_DADOS::SetValor(UUID(pForm, pShape), Chave(pForm, pShape),
        QString::number(static_cast<qlonglong>(pValor)), UsuarioLogado(), pTransaction);
}
