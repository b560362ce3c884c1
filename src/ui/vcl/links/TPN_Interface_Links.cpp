// The record links beside button edits, made by the toolkit's setLink and setAdd.

#include "ui/vcl/links/T_LinkAnalyticsLabel.h"
#include "ui/vcl/links/T_LinkDynamicLabel.h"
#include "ui/vcl/toolkit/TPN_Interface.h"

#include <QEvent>

namespace {

constexpr int kTagLink = -703;
constexpr int kTagAdicionar = -705;

// Keeps a link shown exactly while its button edit is.
class TSeguirVisibilidade : public QObject {
public:
    TSeguirVisibilidade(QWidget *pLink, QWidget *pEdit)
        : QObject(pLink)
        , FLink(pLink)
        , FEdit(pEdit)
    {
        pEdit->installEventFilter(this);
        Atualizar();
    }

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override
    {
        if (pObjeto == FEdit && (pEvento->type() == QEvent::ShowToParent || pEvento->type() == QEvent::HideToParent))
            Atualizar();
        return QObject::eventFilter(pObjeto, pEvento);
    }

private:
    void Atualizar()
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
TLink *NovoLink(TRotulo *pLabel, TPNButtonEdit *pBtnEdit, const QString &pSufixo, TPNIcone pIcone = TPNIcone::Lapis)
{
    auto *link = new TLink(pLabel->parentWidget());
    RegistrarLinkNoDono(link, pLabel, pSufixo);
    link->SetTag(kTagLink);
    link->LLabel = pLabel;
    link->BtnEdit = pBtnEdit;
    AplicarVisualLink(link, pIcone);
    new TSeguirVisibilidade(link, pBtnEdit);
    return link;
}

void AcolherNaTela(QObject *pLink, QObject *pLabel)
{
    TPN_Interface::SetupNovoDecorador(pLink);
    TPN_Interface::RegistrarAuxiliar(pLink, TPN_Interface::ContextoDe(pLabel));
}

} // namespace

T_DynamicLabel *TPN_Interface::setLink(TPNLabel *pLabel, TPNButtonEdit *pBtnEdit, TRelDinamicoTipoLkp pTipoLookup,
    std::function<void(int pID, TTipoCadastro &pTipoCadastro)> pOperacaoCadastro,
    T_AbrirAnaliseCliente pAbrirAnaliseCliente)
{
    if (!pLabel || !pBtnEdit || !PermiteLinkDoBotao(pTipoLookup))
        return nullptr;
    SetupInterface(pLabel);
    auto *link = NovoLink<T_DynamicLabel>(pLabel, pBtnEdit, QStringLiteral("_LINK"));
    link->TipoLookup = pTipoLookup;
    link->FOperacaoCadastro = std::move(pOperacaoCadastro);
    PosicionarLinkRegistro(link, pLabel);
    AcolherNaTela(link, pLabel);
    if (pAbrirAnaliseCliente) {
        auto *analise
            = NovoLink<T_LinkAnalyticsLabel>(pLabel, pBtnEdit, QStringLiteral("_ANALISE"), TPNIcone::Analise);
        analise->AbrirAnaliseCliente = std::move(pAbrirAnaliseCliente);
        PosicionarLinkAnalise(analise);
        AcolherNaTela(analise, pLabel);
    }
    return link;
}

T_DynamicLabelDb *TPN_Interface::setLinkDB(QWidget *pLabel, TPNButtonEdit *pBtnEdit, TRelDinamicoTipoLkp pTipoLookup)
{
    if (!pLabel || !pBtnEdit || !PermiteLinkDoBotao(pTipoLookup))
        return nullptr;
    SetupInterface(pLabel);
    auto *link = NovoLink<T_DynamicLabelDb>(pLabel, pBtnEdit, QStringLiteral("_LINK"));
    link->TipoLookup = pTipoLookup;
    PosicionarLinkRegistro(link, pLabel);
    return link;
}

T_DynamicLabelDbAdd *TPN_Interface::setAdd(QWidget *pLabel, TPNButtonEdit *pBtnEdit, TCadSimpTipoLkp pTipoLookup)
{
    if (!pLabel || !pBtnEdit || !PermiteLinksDeRegistro() || !T_DynamicLabelDbAdd::CadastroSimplificadoInstalado())
        return nullptr;
    SetupInterface(pLabel);
    auto *link = NovoLink<T_DynamicLabelDbAdd>(pLabel, pBtnEdit, QStringLiteral("_ADD"), TPNIcone::Mais);
    link->SetTag(kTagAdicionar);
    link->TipoLookup = pTipoLookup;
    PosicionarLinkAdicionar(link, pLabel);
    return link;
}
