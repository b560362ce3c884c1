#include "ui_vcl/links/T_LinkAnalyticsLabel.h"

#include "core/Rtl_Format.h"
#include "ui_vcl/links/T_LinkDynamicLabel.h"

namespace {

constexpr int kTagLink = -703;

void PrepararIcone(TPNLabel *pLink, TPNIcone pIcone)
{
    pLink->SetTag(kTagLink);
    AplicarVisualLink(pLink, pIcone);
}

} // namespace

T_LinkAnalyticsLabel::T_LinkAnalyticsLabel(QWidget *AOwner)
    : TPNLabel(AOwner)
{
    PrepararIcone(this, TPNIcone::Analise);
    OnClick = [this](QObject *) {
        try {
            Clicar();
        } catch (const std::exception &erro) {
            TPN_Interface::ExceptionShow(this, erro);
        }
    };
}

void T_LinkAnalyticsLabel::Clicar()
{
    if (!BtnEdit || BtnEdit->text().isEmpty() || !AbrirAnaliseCliente)
        return;
    AbrirAnaliseCliente(Rtl::StrToInt(BtnEdit->text().trimmed()));
}

void T_LinkAnalyticsLabel::RzBtnEdVisible(QObject *)
{
    if (BtnEdit)
        setVisible(BtnEdit->isVisible());
}

void T_LinkAnalyticsLabel::RzBtnEdEnabled(QObject *)
{
    if (BtnEdit)
        setEnabled(BtnEdit->isEnabled());
}

T_LinkAnalyticsLabelDB::T_LinkAnalyticsLabelDB(QWidget *AOwner)
    : TPNLabel(AOwner)
{
    PrepararIcone(this, TPNIcone::Analise);
    OnClick = [this](QObject *) { Clicar(); };
}

void T_LinkAnalyticsLabelDB::Clicar()
{
    if (!AbrirAnaliseCliente || !DataSet)
        return;
    int chave = 0;
    try {
        const TField &campo = DataSet->FieldByName(FieldName);
        if (campo.AsString().trimmed().isEmpty())
            return;
        chave = campo.AsInteger();
    } catch (const std::exception &) {
        return;
    }
    AbrirAnaliseCliente(chave);
}

T_LinkRastreioLabelDB::T_LinkRastreioLabelDB(QWidget *AOwner)
    : TPNLabel(AOwner)
{
    PrepararIcone(this, TPNIcone::Pesquisa);
    OnClick = [this](QObject *) { Clicar(); };
}

void T_LinkRastreioLabelDB::Clicar()
{
    if (AbrirRastreio)
        AbrirRastreio();
}

// ---- placement and factories ----------------------------------------------------------------

void PosicionarLinkAnalise(T_LinkAnalyticsLabel *pLink)
{
    if (!pLink->LLabel)
        return;
    const QRect r = pLink->LLabel->rect();
    PosicionarJuntoAoRotulo(pLink, pLink->LLabel, r.width() - 2 * r.height() + 2, r.height() + 1, r.height() - 2);
}

void PosicionarLinkAnalise(T_LinkAnalyticsLabelDB *pLink)
{
    if (!pLink->LLabel)
        return;
    const QRect r = pLink->LLabel->rect();
    PosicionarJuntoAoRotulo(pLink, pLink->LLabel, r.width() - 2 * r.height() + 2, r.height() - 2, r.height() - 2);
}

void PosicionarLinkRastreio(T_LinkRastreioLabelDB *pLink)
{
    if (!pLink->LLabel)
        return;
    const QRect r = pLink->LLabel->rect();
    PosicionarJuntoAoRotulo(pLink, pLink->LLabel, r.width() - r.height(), r.height() - 2, r.height() - 2);
}

namespace {

template <class TLink> TLink *NovoLinkDoRotulo(QWidget *pLabel, TDataSet *pDataSet, const QString &pFieldKey,
    const QString &pSufixo)
{
    auto *link = new TLink(pLabel);
    RegistrarLinkNoDono(link, pLabel, pSufixo);
    link->DataSet = pDataSet;
    link->FieldName = pFieldKey;
    link->LLabel = pLabel;
    return link;
}

} // namespace

QObject *CriarLinkAnalise(QWidget *pLabel, TDataSet *pDataSet, const QString &pFieldKey,
    const TPN_Interface::T_AbrirAnaliseCliente &pAbrir)
{
    auto *link = NovoLinkDoRotulo<T_LinkAnalyticsLabelDB>(pLabel, pDataSet, pFieldKey, QStringLiteral("_ANALISE"));
    link->AbrirAnaliseCliente = pAbrir;
    AncorarNoRotulo(link, pLabel, [link] { PosicionarLinkAnalise(link); });
    return link;
}

QObject *CriarLinkRastreio(QWidget *pLabel, TDataSet *pDataSet, const QString &pFieldKey,
    const TPN_Interface::T_AbrirRastreio &pAbrir)
{
    auto *link = NovoLinkDoRotulo<T_LinkRastreioLabelDB>(pLabel, pDataSet, pFieldKey, QStringLiteral("_RASTREIO"));
    link->AbrirRastreio = pAbrir;
    AncorarNoRotulo(link, pLabel, [link] { PosicionarLinkRastreio(link); });
    return link;
}
