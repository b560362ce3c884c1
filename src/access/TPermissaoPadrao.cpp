#include "access/TPermissaoPadrao.h"

#include "access/TPN_ControleUsuario.h"
#include "access/TPN_Mensagem.h"
#include "core/TDadosGerais.h"
#include "widgets/TPNComponente.h"
#include "widgets/TPNControles.h"

#include <QCoreApplication>

const QList<TSysModulo> *TPermissaoPadrao::FModulos = nullptr;
const QStringList *TPermissaoPadrao::FClassesLiberadas = nullptr;

namespace {

const QString kPrefixoEspecial = QStringLiteral("PerEspecial_");

TPNClicavel *Clicavel(QObject *pBotao)
{
    return dynamic_cast<TPNClicavel *>(pBotao);
}

} // namespace

void TPermissaoPadrao::INICIALIZAR()
{
    FModulos = nullptr;
    FClassesLiberadas = nullptr;
}

void TPermissaoPadrao::CopiarModulos(const QList<TSysModulo> *pModulos, const QStringList *pModulosExcecoes)
{
    FModulos = pModulos;
    FClassesLiberadas = pModulosExcecoes;
}

TPermissaoPadrao::TPermissaoPadrao(QObject *AOwner, const QString &pClassName)
    : QObject(AOwner)
    , FClassName(pClassName)
{
    setObjectName(QStringLiteral("PermissaoPadrao"));
    if (TPNComponentOwner *dono = dynamic_cast<TPNComponentOwner *>(AOwner))
        dono->InsertComponent(this);
}

TPermissaoPadrao *TPermissaoPadrao::Create(QObject *AOwner, QObject *pBtn_Novo, QObject *pBtn_Editar,
    QObject *pBtn_Excluir, const QString &pClassName)
{
    auto *guarda = new TPermissaoPadrao(AOwner, pClassName);
    if (FClassesLiberadas && FClassesLiberadas->contains(pClassName, Qt::CaseInsensitive))
        return guarda;
    // A screen without a module is not guarded.
    if (!FModulos || !TPN_ControleUsuario::ModuloExiste(pClassName, *FModulos))
        return guarda;
    guarda->FGuardando = true;
    guarda->Guardar(pBtn_Novo, TPermissaoTipo::TPrmssTp_Novo);
    guarda->Guardar(pBtn_Editar, TPermissaoTipo::TPrmssTp_Editar);
    guarda->Guardar(pBtn_Excluir, TPermissaoTipo::TPrmssTp_Excluir);
    return guarda;
}

void TPermissaoPadrao::Garantir(
    QObject *pScreen, QObject *pBtn_Novo, QObject *pBtn_Editar, QObject *pBtn_Excluir)
{
    if (!pScreen || !ModulosCopiados()
        || pScreen->findChild<TPermissaoPadrao *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    Create(pScreen, pBtn_Novo, pBtn_Editar, pBtn_Excluir,
        QString::fromLatin1(pScreen->metaObject()->className()));
}

void TPermissaoPadrao::Guardar(QObject *pBotao, TPermissaoTipo pTipo)
{
    TPNClicavel *botao = Clicavel(pBotao);
    if (!botao)
        return;
    botao->OnClick = [this, pTipo, original = botao->OnClick](QObject *Sender) {
        if (!Permitido(pTipo))
            return;
        if (original)
            original(Sender);
    };
}

bool TPermissaoPadrao::Permitido(TPermissaoTipo pTipo) const
{
    TSysModulo modulo;
    try {
        modulo = TPN_ControleUsuario::ProcuraModulo(FClassName, FModulos ? *FModulos : QList<TSysModulo>());
    } catch (const std::exception &) {
        // The module was there when the guard was installed; the lists never change.
    }
    if (!TPN_ControleUsuario::Permissao(TDadosGerais::getInstance().UsuarioAtual().ID, modulo, true, false, pTipo)) {
        TPN_Mensagem::Aviso(QStringLiteral("ACESSO RESTRITO!"));
        return false;
    }
    return true;
}

bool TPermissaoPadrao::Permite(QObject *pScreen, TPermissaoTipo pTipo)
{
    const auto *guarda
        = pScreen ? pScreen->findChild<TPermissaoPadrao *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return !guarda || !guarda->FGuardando || guarda->Permitido(pTipo);
}

void TPermissaoEspecial::SetInstance(const QString &pClassName, const QString &pModulo)
{
    QCoreApplication *aplicacao = QCoreApplication::instance();
    if (!aplicacao
        || aplicacao->findChild<TPermissaoEspecial *>(
            kPrefixoEspecial + pClassName, Qt::FindDirectChildrenOnly))
        return;
    auto *especial = new TPermissaoEspecial(aplicacao);
    especial->setObjectName(kPrefixoEspecial + pClassName);
    especial->FPermissao = pModulo;
}

QString TPermissaoEspecial::GetPermissaoEspecial(const QString &pClassName)
{
    QCoreApplication *aplicacao = QCoreApplication::instance();
    const TPermissaoEspecial *especial = aplicacao ? aplicacao->findChild<TPermissaoEspecial *>(
                                             kPrefixoEspecial + pClassName, Qt::FindDirectChildrenOnly)
                                                   : nullptr;
    return especial ? especial->FPermissao : pClassName;
}
