#include "ui_vcl/TPN_CorPadrao.h"

#include "config/TPN_DADOS.h"
#include "core/Rtl_Ansi.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TPN_Criptografia.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/dialogs/Tf_SeletorCorPadrao.h"
#include "ui_vcl/links/T_LegendaConfigLink.h"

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
    int cor = 0;
    return ObterCorUsuarioCache(UsuarioLogado(), UUID(pForm, pShape), pTransaction, cor) ? TColor(cor)
                                                                                         : pCorPadrao;
}

int TPN_CorPadrao::SetValor(
    const QString &pForm, const QString &pShape, TColor pValor, TAbsTransaction *pTransaction)
{
    const int usuario = UsuarioLogado();
    const int id = TPN_DADOS::SetValor(UUID(pForm, pShape), Chave(pForm, pShape),
        QString::number(static_cast<qlonglong>(pValor)), usuario, pTransaction);
    GravarCorUsuarioCache(usuario, UUID(pForm, pShape), pValor);
    return id;
}

QString TPN_CorPadrao::NomeForm(const QObject *pShape)
{
    const auto *controle = qobject_cast<const QWidget *>(pShape);
    const QWidget *form = controle ? controle->window() : nullptr;
    if (!form || form == controle)
        return QString();
    return form->objectName().isEmpty() ? QString::fromLatin1(form->metaObject()->className())
                                        : form->objectName();
}

void TPN_CorPadrao::ShapeOnClick(QObject *pSender)
{
    auto *shape = qobject_cast<TPNShape *>(pSender);
    if (!shape)
        return;
    const TColor atual = shape->BrushColor();
    const TColor escolhida = EscolherCorPadrao(atual);
    if (escolhida == atual)
        return;
    SetValor(NomeForm(shape), shape->objectName(), escolhida);
    shape->SetBrushColor(escolhida);
}

void TPN_CorPadrao::AplicarCor(TPNShape *pShape)
{
    try {
        if (!pShape || UsuarioLogado() <= 0)
            return;
        pShape->SetBrushColor(Get(NomeForm(pShape), pShape->objectName(), pShape->BrushColor()));
    } catch (...) {
    }
}

void TPN_CorPadrao::INICIALIZAR()
{
    T_LegendaConfig::SetOnLegendaCorAlterada([](TPNShape *pShape) { ShapeOnClick(pShape); });
    T_LegendaConfig::SetOnLegendaLinkCriando([](TPNShape *pShape) { AplicarCor(pShape); });
}
