// The record links beside button edits, made by the toolkit's setLink and setAdd.

#include "ui_vcl/links/T_LinkAnalyticsLabel.h"
#include "ui_vcl/links/T_LinkDynamicLabel.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceSetup.h"

#include <QEvent>
#include <QPointer>

#include <functional>

namespace {

constexpr int kTagLink = -703;
constexpr int kTagAdicionar = -705;

// Keeps a link shown exactly while its button edit is.
class TSeguirEdit : public QObject {
public:
    TSeguirEdit(QWidget *pLink, QWidget *pEdit)
        : QObject(pLink)
        , FLink(pLink)
        , FEdit(pEdit)
    {
        pEdit->installEventFilter(this);
        AtualizarVisibilidade();
    }

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override
    {
        const QEvent::Type tipo = pEvento->type();
        if (pObjeto == FEdit && (tipo == QEvent::ShowToParent || tipo == QEvent::HideToParent))
            AtualizarVisibilidade();
        return QObject::eventFilter(pObjeto, pEvento);
    }

private:
    void AtualizarVisibilidade()
    {
        if (FEdit)
            FLink->setVisible(FEdit->isVisibleTo(FEdit->parentWidget()));
    }
    QWidget *FLink;
    QPointer<QWidget> FEdit;
};

bool TipoRetido(TRelDinamicoTipoLkp pTipo)
{
    using T = TRelDinamicoTipoLkp;
    switch (pTipo) {
    case T::RelDinTpLkp_Departamento:
    case T::RelDinTpLkp_Empresa:
    case T::RelDinTpLkp_Funcionario:
    case T::RelDinTpLkp_Vendedor:
    case T::RelDinTpLkp_Representante:
        return true;
    default:
        return false;
    }
}

bool PermiteLinkDoBotao(TRelDinamicoTipoLkp pTipo)
{
    return pTipo != TRelDinamicoTipoLkp::RelDinTpLkp_CFOP_Codigo && TPN_Interface::PermiteLinksDeRegistro()
        && !TipoRetido(pTipo);
}

template <class TLink, class TRotulo>
TLink *NovoLink(TRotulo *pLabel, TPNButtonEdit *pBtnEdit, const QString &pSufixo,
    const std::function<void(TLink *)> &pPosicionar, TPNIcone pIcone = TPNIcone::Lapis)
{
    auto *link = new TLink(pLabel);
    RegistrarLinkNoDono(link, pLabel, pSufixo);
    link->SetTag(kTagLink);
    link->LLabel = pLabel;
    link->BtnEdit = pBtnEdit;
    AplicarVisualLink(link, pIcone);
    AncorarNoRotulo(link, pLabel, [link, pPosicionar] { pPosicionar(link); }, pBtnEdit);
    new TSeguirEdit(link, pBtnEdit);
    return link;
}

template <class TLink> void PosicionarRegistro(TLink *pLink)
{
    PosicionarLinkRegistro(pLink, pLink->LLabel);
}

void AcolherNaTela(QObject *pLink, QObject *pLabel)
{
    TPN_Interface::SetupNovoDecorador(pLink);
    TPN_Interface::RegistrarAuxiliar(pLink, TPN_Interface::ContextoDe(pLabel));
}

bool EhLinkDeRegistro(QObject *pComponente)
{
    return qobject_cast<T_LinkDynamicLabel *>(pComponente) || qobject_cast<T_DynamicLabel *>(pComponente);
}

bool FormNormal(QObject *pComponente)
{
    const auto *form = qobject_cast<TPNForm *>(pComponente);
    return form && !form->Modal();
}

// The links a screen or frame owns: shown on a screen shown normally, hidden on a modal one and
// on a frame, whose own frames are then walked too.
void MultLinksDe(QObject *pDono)
{
    const auto *dono = dynamic_cast<const TPNComponentOwner *>(pDono);
    if (!dono)
        return;
    const bool normal = FormNormal(pDono);
    for (QObject *componente : dono->Components()) {
        if (EhLinkDeRegistro(componente))
            static_cast<QWidget *>(componente)->setVisible(normal);
        else if (!normal && qobject_cast<TPNFrame *>(componente))
            MultLinksDe(componente);
    }
}

QList<QObject *> AuxiliaresDoForm(QObject *pComponente)
{
    if (!qobject_cast<TPNForm *>(pComponente))
        return {};
    const TSetupContext *contexto = TPN_Interface::ContextoDe(pComponente);
    return contexto && contexto->Marcador ? contexto->Marcador->ComponentesAuxiliares() : QList<QObject *>();
}

} // namespace

void TPN_Interface::MultLinksInModal(QObject *pComponente)
{
    const QList<QObject *> auxiliares = AuxiliaresDoForm(pComponente);
    if (auxiliares.isEmpty()) {
        MultLinksDe(pComponente);
        return;
    }
    const bool normal = FormNormal(pComponente);
    for (QObject *auxiliar : auxiliares)
        if (EhLinkDeRegistro(auxiliar) && ComponentOwnerObject(auxiliar) == pComponente)
            static_cast<QWidget *>(auxiliar)->setVisible(normal);
    if (normal)
        return;
    for (QObject *componente : dynamic_cast<const TPNComponentOwner &>(*pComponente).Components())
        if (qobject_cast<TPNFrame *>(componente))
            MultLinksDe(componente);
}

T_DynamicLabel *TPN_Interface::setLink(TPNLabel *pLabel, TPNButtonEdit *pBtnEdit, TRelDinamicoTipoLkp pTipoLookup,
    std::function<void(int pID, TTipoCadastro &pTipoCadastro)> pOperacaoCadastro,
    T_AbrirAnaliseCliente pAbrirAnaliseCliente)
{
    if (!pLabel || !pBtnEdit || !PermiteLinkDoBotao(pTipoLookup))
        return nullptr;
    SetupInterface(pLabel);
    auto *link = NovoLink<T_DynamicLabel>(
        pLabel, pBtnEdit, QStringLiteral("_LINK"), &PosicionarRegistro<T_DynamicLabel>);
    link->TipoLookup = pTipoLookup;
    link->FOperacaoCadastro = std::move(pOperacaoCadastro);
    AcolherNaTela(link, pLabel);
    if (pAbrirAnaliseCliente) {
        auto *analise = NovoLink<T_LinkAnalyticsLabel>(
            pLabel, pBtnEdit, QStringLiteral("_ANALISE"),
            [](T_LinkAnalyticsLabel *pLink) { PosicionarLinkAnalise(pLink); }, TPNIcone::Analise);
        analise->AbrirAnaliseCliente = std::move(pAbrirAnaliseCliente);
        AcolherNaTela(analise, pLabel);
    }
    return link;
}

T_DynamicLabelDb *TPN_Interface::setLinkDB(QWidget *pLabel, TPNButtonEdit *pBtnEdit, TRelDinamicoTipoLkp pTipoLookup)
{
    if (!pLabel || !pBtnEdit || !PermiteLinkDoBotao(pTipoLookup))
        return nullptr;
    SetupInterface(pLabel);
    auto *link = NovoLink<T_DynamicLabelDb>(
        pLabel, pBtnEdit, QStringLiteral("_LINK"), &PosicionarRegistro<T_DynamicLabelDb>);
    link->TipoLookup = pTipoLookup;
    return link;
}

T_DynamicLabelDbAdd *TPN_Interface::setAdd(QWidget *pLabel, TPNButtonEdit *pBtnEdit, TCadSimpTipoLkp pTipoLookup)
{
    if (!pLabel || !pBtnEdit || !PermiteLinksDeRegistro() || !T_DynamicLabelDbAdd::CadastroSimplificadoInstalado())
        return nullptr;
    SetupInterface(pLabel);
    auto *link = NovoLink<T_DynamicLabelDbAdd>(
        pLabel, pBtnEdit, QStringLiteral("_ADD"),
        [pLabel](T_DynamicLabelDbAdd *pLink) { PosicionarLinkAdicionar(pLink, pLabel); }, TPNIcone::Mais);
    link->SetTag(kTagAdicionar);
    link->TipoLookup = pTipoLookup;
    return link;
}
