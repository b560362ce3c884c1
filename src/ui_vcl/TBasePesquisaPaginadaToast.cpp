#include "ui_vcl/TBasePesquisaPaginadaToast.h"

#include "core/TColorTypes.h"
#include "core/TTipoComum.h"
#include "data/TBasePesquisaPaginada.h"
#include "data/TBaseSelecaoPaginada.h"

#include <QVBoxLayout>

namespace {

void Pintar(QWidget &pControle, QPalette::ColorRole pPapel, TColor pCor)
{
    QPalette paleta = pControle.palette();
    paleta.setColor(pPapel, ColorToQColor(pCor));
    pControle.setPalette(paleta);
}

} // namespace

TBasePesquisaPaginadaToast::TBasePesquisaPaginadaToast(QWidget *AOwner, TPaginacao *pPesquisa)
    : QObject(AOwner)
    , FForm(AOwner)
    , FPesquisa(pPesquisa)
{
    // The query may outlive its form's toast: the handlers then do nothing.
    const QPointer<TBasePesquisaPaginadaToast> toast(this);
    FPesquisa->SetOnBeforeCarregarProximaPagina([toast](QObject *pSender) {
        if (toast)
            toast->BeforeCarregarProximaPagina(pSender);
    });
    FPesquisa->SetOnAfterCarregarProximaPagina([toast](QObject *pSender) {
        if (toast)
            toast->AfterCarregarProximaPagina(pSender);
    });
    if (!FForm)
        return;
    FPanel = new TPNPanel(FForm);
    FPanel->setObjectName(QStringLiteral("PnlCarregandoPaginacao"));
    FPanel->hide();
    FPanel->setFrameShape(QFrame::NoFrame);
    FPanel->setFixedSize(kLargura, kAltura);
    FPanel->setAutoFillBackground(true);
    Pintar(*FPanel, QPalette::Window, CoresSistema().CorBotaoPrincipal);
    FLabel = new TPNLabel(FPanel);
    FLabel->setObjectName(QStringLiteral("LblCarregandoPaginacao"));
    FLabel->setAlignment(Qt::AlignCenter);
    FLabel->setText(QStringLiteral("Carregando..."));
    Pintar(*FLabel, QPalette::WindowText, CoresSistema().CorFonteBotaoPrincipal);
    auto *leiaute = new QVBoxLayout(FPanel);
    leiaute->setContentsMargins(0, 0, 0, 0);
    leiaute->addWidget(FLabel);
    Posicionar();
}

// The panel sits on the form but belongs to the toast.
TBasePesquisaPaginadaToast::~TBasePesquisaPaginadaToast()
{
    delete FPanel.data();
}

void TBasePesquisaPaginadaToast::Instalar()
{
    TBasePesquisaPaginada::InstalarToast([](QObject *pForm, TBasePesquisaPaginada *pPesquisa) {
        new TBasePesquisaPaginadaToast(qobject_cast<QWidget *>(pForm), pPesquisa);
    });
    TBaseSelecaoPaginada::InstalarToast([](QObject *pForm, TBaseSelecaoPaginada *pSelecao) {
        new TBasePesquisaPaginadaToast(qobject_cast<QWidget *>(pForm), pSelecao);
    });
}

void TBasePesquisaPaginadaToast::Posicionar()
{
    const QRect area = FForm->contentsRect();
    FPanel->move(qMax(0, (area.width() - kLargura) / 2), qMax(0, area.height() - kAltura - kDistanciaRodape));
}

void TBasePesquisaPaginadaToast::Show()
{
    if (!FForm || !FPanel)
        return;
    Posicionar();
    FPanel->show();
    FPanel->raise();
    FPanel->repaint();
    FForm->repaint();
}

void TBasePesquisaPaginadaToast::Hide()
{
    if (!FPanel)
        return;
    FPanel->hide();
    FPanel->repaint();
}

void TBasePesquisaPaginadaToast::BeforeCarregarProximaPagina(QObject *)
{
    if (!FPesquisa->OnPrimeiraPagina())
        Show();
}

void TBasePesquisaPaginadaToast::AfterCarregarProximaPagina(QObject *)
{
    if (!FPesquisa->OnPrimeiraPagina() || (FPanel && FPanel->isVisible()))
        Hide();
}
