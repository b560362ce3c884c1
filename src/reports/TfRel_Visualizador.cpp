#include "reports/TfRel_Visualizador.h"

#include "access/TOtr_Consulta.h"
#include "core/Rtl_Format.h"
#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"
#include "core/TPN_String.h"
#include "core/TZipArquivo.h"
#include "integrations/TOtr_EMailSendClass.h"
#include "integrations/TOtr_WhatsAppSendClass.h"
#include "integrations/TfOtr_GoogleDriveSendClass.h"
#include "reportengine/TExportarRelFormatos.h"
#include "reportengine/TRptDevices.h"
#include "reportengine/TRptReport.h"
#include "reportengine/TRptViewer.h"
#include "widgets/TPNAlinhamento.h"
#include "widgets/TPNIcones.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/dialogs/TFrm_Search.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCursor>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

const QString kSecaoPesquisa = QStringLiteral("Localizar");
constexpr int kLarguraEdicaoPesquisa = 210;
constexpr int kMargemIndicador = 4;
constexpr quint16 kVkPageUp = 33;
constexpr quint16 kVkPageDown = 34;
constexpr quint16 kVkEnd = 35;
constexpr quint16 kVkHome = 36;
constexpr quint16 kVkF = 70;
constexpr quint16 kVkP = 80;
constexpr quint16 kVkF3 = 114;

// "Pdf (*.pdf)|*.pdf": the description the save dialog shows.
QString FiltroQt(const QString &pFiltro)
{
    return pFiltro.section(QLatin1Char('|'), 0, 0);
}

int Numero(const QString &pTexto, int pPadrao)
{
    bool ok = false;
    const int valor = pTexto.trimmed().remove(QLatin1Char('%')).trimmed().toInt(&ok);
    return ok ? valor : pPadrao;
}

// The print dialog stays off while a file is written and comes back afterwards, also after an
// error.
class TSemDialogo {
public:
    explicit TSemDialogo(TRptReport *pReport)
        : FReport(pReport)
        , FAntes(pReport && pReport->ShowPrintDialog)
    {
        if (FReport)
            FReport->ShowPrintDialog = false;
    }
    ~TSemDialogo()
    {
        if (FReport)
            FReport->ShowPrintDialog = FAntes;
    }
    TSemDialogo(const TSemDialogo &) = delete;
    TSemDialogo &operator=(const TSemDialogo &) = delete;

private:
    QPointer<TRptReport> FReport;
    bool FAntes;
};

} // namespace

TfRel_Visualizador::TfRel_Visualizador(QWidget *AOwner)
    : TPNForm(AOwner)
{
    setObjectName(QStringLiteral("fRel_Visualizador"));
    SetCaption(QStringLiteral("Visualizador de Relatórios"));
    SetKeyPreview(true);
    FInicio = TRel_Visualisador::Agora();
    CriarBarra();
    ppViewer = Criar<TRptViewer>(QStringLiteral("ppViewer"));
    ppViewer->SetZoomMode(TRptViewer::TZoomMode::PageWidth);
    // Its drafts come from the rows the loading thread has read, with the window's own waiting
    // state (TRel_Visualisador).
    ppViewer->DraftFirst = false;
    Pnl_Aviso = Criar<TPNPanel>(QStringLiteral("Pnl_Aviso"));
    Lbl_Aviso = Criar<TPNLabel>(QStringLiteral("Lbl_Aviso"), Pnl_Aviso);
    Lbl_Aviso->setText(QStringLiteral("Mensagem de Aviso"));
    Lbl_Aviso->setWordWrap(true);
    (new QHBoxLayout(Pnl_Aviso))->addWidget(Lbl_Aviso);
    Pnl_Aviso->hide();
    pnlStatusBar = Criar<TPNLabel>(QStringLiteral("pnlStatusBar"));
    auto *janela = new QVBoxLayout(this);
    janela->setContentsMargins(0, 0, 0, 0);
    janela->setSpacing(0);
    janela->addWidget(pnlPreviewBar);
    janela->addWidget(Pnl_Aviso);
    janela->addWidget(ppViewer, 1);
    janela->addWidget(pnlStatusBar);
    for (const TExportarRelFormato &formato : ExportarRelFormatos())
        Cmb_Tipo->addItem(formato.Descricao);
    Cmb_Tipo->setCurrentIndex(0);
    Conectar();
    OnCloseQuery = [this](QObject *, bool &CanClose) { CanClose = FCanClose && !ppViewer->Busy(); };
    OnClose = [](QObject *, TCloseAction &Action) { Action = TCloseAction::caFree; };
    resize(1000, 700);
}

// The viewer lets go of the report before the module that owns the report goes.
TfRel_Visualizador::~TfRel_Visualizador()
{
    if (!FReportEmpty && FPanelSearch) {
        try {
            SalvarPosicaoPesquisa();
        } catch (const std::exception &E) {
            TPN_Interface::SendException(E, QStringLiteral("TfRel_Visualizador"));
        }
    }
    ppViewer->Reset();
    // Destroyed while the thread still reads into the module's tables (the main window going
    // away with its tabs): the module goes once the thread is done with it. The handler is
    // connected before the thread is asked whether it runs, so a thread ending in between
    // still frees the module, once: a handler already queued finds it gone.
    if (FTaskQuery && FDataModule) {
        const QMetaObject::Connection liberacao
            = connect(FTaskQuery.data(), &QThread::finished, qApp, [modulo = FDataModule] {
                  if (modulo)
                      TRel_Visualisador::Liberar(modulo);
              });
        if (FTaskQuery->isRunning())
            return;
        disconnect(liberacao);
    }
    TRel_Visualisador::Liberar(FDataModule);
}

TPNButton *TfRel_Visualizador::Botao(const QString &pNome, const QString &pHint, const QString &pTexto)
{
    auto *botao = Criar<TPNButton>(pNome, pnlPreviewBar);
    botao->setToolTip(pHint);
    botao->setText(pTexto);
    botao->setFocusPolicy(Qt::TabFocus);
    pnlPreviewBar->layout()->addWidget(botao);
    return botao;
}

void TfRel_Visualizador::CriarBarra()
{
    pnlPreviewBar = Criar<TPNPanel>(QStringLiteral("pnlPreviewBar"));
    pnlPreviewBar->setFocusPolicy(Qt::StrongFocus);
    auto *barra = new QHBoxLayout(pnlPreviewBar);
    barra->setContentsMargins(4, 2, 4, 2);
    spbPreviewPrint = Botao(QStringLiteral("spbPreviewPrint"), QStringLiteral("Imprimir"), QString());
    spbPreviewPrint->setIcon(TPNIcones::Icone(TPNIcone::Imprimir));
    spbPreviewWhole
        = Botao(QStringLiteral("spbPreviewWhole"), QStringLiteral("Página Inteira"), QStringLiteral("▣"));
    spbPreviewWidth
        = Botao(QStringLiteral("spbPreviewWidth"), QStringLiteral("Largura Total"), QStringLiteral("↔"));
    spbPreview100Percent
        = Botao(QStringLiteral("spbPreview100Percent"), QStringLiteral("100 %"), QStringLiteral("100"));
    auto *grupo = new QButtonGroup(this);
    for (TPNButton *botao : { spbPreviewWhole, spbPreviewWidth, spbPreview100Percent }) {
        botao->setCheckable(true);
        grupo->addButton(botao);
    }
    spbPreviewWidth->setChecked(true);
    mskPreviewPercentage = Criar<TPNMaskEdit>(QStringLiteral("mskPreviewPercentage"), pnlPreviewBar);
    mskPreviewPercentage->AplicarMascara(QStringLiteral("999\\ %;0; "));
    mskPreviewPercentage->setMaximumWidth(60);
    barra->addWidget(mskPreviewPercentage);
    spbPreviewFirst
        = Botao(QStringLiteral("spbPreviewFirst"), QStringLiteral("Primeira Página"), QStringLiteral("|◀"));
    spbPreviewPrior
        = Botao(QStringLiteral("spbPreviewPrior"), QStringLiteral("Página Anterior"), QStringLiteral("◀"));
    mskPreviewPage = Criar<TPNMaskEdit>(QStringLiteral("mskPreviewPage"), pnlPreviewBar);
    mskPreviewPage->AplicarMascara(QStringLiteral("99999;0; "));
    mskPreviewPage->setMaximumWidth(60);
    barra->addWidget(mskPreviewPage);
    spbPreviewNext
        = Botao(QStringLiteral("spbPreviewNext"), QStringLiteral("Próxima Página"), QStringLiteral("▶"));
    spbPreviewLast
        = Botao(QStringLiteral("spbPreviewLast"), QStringLiteral("Última Página"), QStringLiteral("▶|"));
    spbSearch = Botao(QStringLiteral("spbSearch"), QStringLiteral("Pesquisar"), QString());
    spbSearch->setIcon(TPNIcones::Icone(TPNIcone::Pesquisa));
    spbSearch->setCheckable(true);
    Cmb_Tipo = Criar<TPNComboBox>(QStringLiteral("Cmb_Tipo"), pnlPreviewBar);
    barra->addWidget(Cmb_Tipo);
    spbGeraArquivo
        = Botao(QStringLiteral("spbGeraArquivo"), QStringLiteral("Salvar"), QStringLiteral("Salvar"));
    RzLabel1 = Criar<TPNLabel>(QStringLiteral("RzLabel1"), pnlPreviewBar);
    RzLabel1->setText(QStringLiteral("Compartilhar por:"));
    barra->addWidget(RzLabel1);
    Btn_EnviarViaEMail = Botao(QStringLiteral("Btn_EnviarViaEMail"), QStringLiteral("Email"), QString());
    Btn_EnviarViaEMail->setIcon(TPNIcones::Icone(TPNIcone::Email));
    Btn_EnviarViaWhatsapp
        = Botao(QStringLiteral("Btn_EnviarViaWhatsapp"), QStringLiteral("WhatsApp"), QString());
    Btn_EnviarViaWhatsapp->setIcon(TPNIcones::Icone(TPNIcone::Whatsapp));
    Btn_EnviarGoogleDrive
        = Botao(QStringLiteral("Btn_EnviarGoogleDrive"), QStringLiteral("Google Drive"), QString());
    Btn_EnviarGoogleDrive->setIcon(TPNIcones::Icone(TPNIcone::Compartilhar));
    RzLabel2 = Criar<TPNLabel>(QStringLiteral("RzLabel2"), pnlPreviewBar);
    RzLabel2->setText(QStringLiteral("Google Drive"));
    barra->addWidget(RzLabel2);
    pnlCancelButton = Criar<TPNPanel>(QStringLiteral("pnlCancelButton"), pnlPreviewBar);
    barra->addWidget(pnlCancelButton);
    barra->addStretch();
}

void TfRel_Visualizador::Conectar()
{
    const auto ligar = [this](TPNButton *pBotao, std::function<void()> pAcao) {
        TPN_Botao::LigarClique(pBotao, this, std::move(pAcao));
    };
    ligar(spbPreviewPrint, [this] { ppViewer->Print(); });
    ligar(spbPreviewWhole, [this] { Zoom(int(TRptViewer::TZoomMode::WholePage)); });
    ligar(spbPreviewWidth, [this] { Zoom(int(TRptViewer::TZoomMode::PageWidth)); });
    ligar(spbPreview100Percent, [this] { Zoom(int(TRptViewer::TZoomMode::Percentage)); });
    ligar(spbPreviewFirst, [this] { ppViewer->FirstPage(); });
    ligar(spbPreviewPrior, [this] { ppViewer->PriorPage(); });
    ligar(spbPreviewNext, [this] { ppViewer->NextPage(); });
    ligar(spbPreviewLast, [this] { ppViewer->LastPage(); });
    ligar(spbSearch, [this] { AlternarPesquisa(); });
    ligar(spbGeraArquivo, [this] { GeraArquivoClick(); });
    ligar(Btn_EnviarViaEMail, [this] { EnviarEmailClick(); });
    ligar(Btn_EnviarViaWhatsapp, [this] { EnviarWhatsappClick(); });
    ligar(Btn_EnviarGoogleDrive, [this] { EnviarGoogleDriveClick(); });
    RzLabel2->OnClick = [this](QObject *) { Btn_EnviarGoogleDrive->click(); };
    connect(mskPreviewPercentage, &QLineEdit::returnPressed, this, [this] { PercentualDigitado(); });
    connect(mskPreviewPage, &QLineEdit::returnPressed, this, [this] { PaginaDigitada(); });
    connect(ppViewer, &TRptViewer::PageChanged, this, [this](int pPagina) {
        mskPreviewPage->setText(QString::number(pPagina));
        MostrarZoom();
    });
    connect(ppViewer, &TRptViewer::BusyChanged, this, [this](bool pOcupado) { OcupadoAlterado(pOcupado); });
    connect(ppViewer, &TRptViewer::StatusChanged, this,
        [this](const QString &pStatus) { StatusAlterado(pStatus); });
    OnKeyDown
        = [this](QObject *, quint16 &Key, Qt::KeyboardModifiers Shift) { TeclaPressionada(Key, Shift); };
    OnMouseWheel = [this](QObject *, Qt::KeyboardModifiers, int WheelDelta, QPoint, bool &Handled) {
        QScrollBar *barra = ppViewer->verticalScrollBar();
        barra->setValue(barra->value() + (WheelDelta > 0 ? -ppViewer->WheelStep : ppViewer->WheelStep));
        Handled = true;
    };
}

void TfRel_Visualizador::SetReport(TRptReport *pReport)
{
    ppViewer->show();
    ppViewer->SetZoomMode(TRptViewer::TZoomMode::PageWidth);
    spbPreviewWidth->setChecked(true);
    MostrarZoom();
    ppViewer->SetReport(pReport);
    MostrarZoom();
}

void TfRel_Visualizador::MostrarZoom()
{
    mskPreviewPercentage->setText(QString::number(ppViewer->ZoomPercentage()));
}

void TfRel_Visualizador::Zoom(int pModo)
{
    const auto modo = static_cast<TRptViewer::TZoomMode>(pModo);
    if (modo == TRptViewer::TZoomMode::Percentage)
        ppViewer->SetZoomPercentage(100);
    else
        ppViewer->SetZoomMode(modo);
    MostrarZoom();
    pnlPreviewBar->setFocus();
}

void TfRel_Visualizador::PercentualDigitado()
{
    ppViewer->SetZoomPercentage(Numero(mskPreviewPercentage->TextoMascarado(), 100));
    for (TPNButton *botao : { spbPreviewWhole, spbPreviewWidth, spbPreview100Percent }) {
        botao->group()->setExclusive(false);
        botao->setChecked(false);
        botao->group()->setExclusive(true);
    }
    MostrarZoom();
}

// An empty or unreadable page number stays on the current page.
void TfRel_Visualizador::PaginaDigitada()
{
    const int pagina = Numero(mskPreviewPage->TextoMascarado(), 0);
    if (pagina > 0)
        ppViewer->GotoPage(pagina);
    mskPreviewPage->setText(QString::number(ppViewer->AbsolutePageNo()));
}

void TfRel_Visualizador::OcupadoAlterado(bool pOcupado)
{
    for (QWidget *controle : std::initializer_list<QWidget *> { mskPreviewPercentage, mskPreviewPage,
             Btn_EnviarViaEMail, Btn_EnviarViaWhatsapp, spbGeraArquivo, Cmb_Tipo })
        controle->setEnabled(!pOcupado);
    const QCursor cursor(pOcupado ? Qt::WaitCursor : Qt::ArrowCursor);
    pnlPreviewBar->setCursor(cursor);
    ppViewer->setCursor(cursor);
    QCursor::setPos(QCursor::pos());
    if (!pOcupado)
        FCanClose = true;
}

void TfRel_Visualizador::StatusAlterado(const QString &pStatus)
{
    SetStatus(FSegundoPlano ? pStatus : pStatus + QStringLiteral(" (Modo de Compatibilidade)"));
}

void TfRel_Visualizador::SetStatus(const QString &pStatus)
{
    pnlStatusBar->setText(pStatus);
}

void TfRel_Visualizador::MostrarAviso(const QString &pAviso)
{
    if (pAviso.isEmpty())
        return;
    Lbl_Aviso->setText(pAviso);
    Pnl_Aviso->show();
}

void TfRel_Visualizador::MostrarMensagem(const QString &pTexto)
{
    if (!FLblEspera) {
        FLblEspera = Criar<TPNLabel>(QStringLiteral("Lbl_Espera"));
        FLblEspera->setAlignment(Qt::AlignCenter);
        FLblEspera->setWordWrap(true);
        FLblEspera->setAutoFillBackground(true);
        QFont fonte = FLblEspera->font();
        fonte.setPointSize(30);
        FLblEspera->setFont(fonte);
        Alinhar(FLblEspera, TAlign::alClient);
    }
    FLblEspera->setText(pTexto);
    FLblEspera->show();
    FLblEspera->raise();
    if (FIndicador)
        FIndicador->raise();
}

void TfRel_Visualizador::MostrarEspera()
{
    MostrarMensagem(QStringLiteral("Gerando relatório por favor aguarde"));
    FIndicador = Criar<QProgressBar>(QStringLiteral("aniIndicator"));
    FIndicador->setRange(0, 0);
    FIndicador->setTextVisible(false);
    FIndicador->setFixedSize(300, 16);
    FIndicador->move((width() - FIndicador->width()) / 2, qMax(0, height() / 2 - 200));
    FIndicador->show();
    FIndicador->raise();
    pnlPreviewBar->hide();
}

void TfRel_Visualizador::MostrarPrevia()
{
    if (FLblEspera)
        FLblEspera->hide();
    ppViewer->show();
    if (FIndicador)
        FIndicador->move((width() - FIndicador->width()) / 2,
            qMax(
                0, ppViewer->y() + ppViewer->viewport()->height() - FIndicador->height() - kMargemIndicador));
}

void TfRel_Visualizador::PararIndicador()
{
    if (FIndicador) {
        FIndicador->hide();
        delete FIndicador.data();
    }
}

void TfRel_Visualizador::DesabilitarTudo(const QString &pTexto)
{
    ppViewer->Reset();
    ppViewer->hide();
    for (QWidget *controle : findChildren<QWidget *>())
        controle->setEnabled(false);
    MostrarMensagem(pTexto);
    QPalette paleta = FLblEspera->palette();
    paleta.setColor(QPalette::Window, palette().color(QPalette::Mid));
    paleta.setColor(QPalette::WindowText, palette().color(QPalette::Base));
    FLblEspera->setPalette(paleta);
}

// ---- text search ----------------------------------------------------------------------------

void TfRel_Visualizador::CriarPesquisa()
{
    if (FPanelSearch)
        return;
    FPanelSearch = Criar<TPNPanel>(QStringLiteral("FPanelSearch"), ppViewer);
    FFrameSearch = new TFrm_Search(FPanelSearch);
    FFrameSearch->setObjectName(QStringLiteral("FFrameSearch"));
    FFrameSearch->move(5, 5);
    FPanelSearch->resize(FFrameSearch->width() + 10, FFrameSearch->height() + 10);
    FPanelSearch->setAutoFillBackground(true);
    FPanelSearch->setPalette(FFrameSearch->palette());
    FPanelSearch->setFrameShape(QFrame::Box);
    FPanelSearch->hide();
    FFrameSearch->FOnWindowEvent = [this](QObject *) {
        spbSearch->setChecked(false);
        AjustarPesquisa();
    };
    QWidget *conteudo = FFrameSearch->PnContent;
    auto *coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(2, 2, 2, 2);
    FEdtPesquisa = new TPNEdit(conteudo);
    FEdtPesquisa->setObjectName(QStringLiteral("edtLocalizar"));
    FEdtPesquisa->setFixedWidth(kLarguraEdicaoPesquisa);
    coluna->addWidget(FEdtPesquisa);
    auto *localizar = new TPNButton(conteudo);
    localizar->setObjectName(QStringLiteral("btnLocalizar"));
    localizar->setText(QStringLiteral("Localizar"));
    TPN_Botao::LigarClique(localizar, this, [this] { Localizar(false); });
    coluna->addWidget(localizar);
    FBtnProximo = new TPNButton(conteudo);
    FBtnProximo->setObjectName(QStringLiteral("btnProximo"));
    FBtnProximo->setText(QStringLiteral("Próximo"));
    TPN_Botao::LigarClique(FBtnProximo, this, [this] { Localizar(true); });
    coluna->addWidget(FBtnProximo);
    connect(FEdtPesquisa.data(), &QLineEdit::returnPressed, localizar, &QPushButton::click);
    FSearch = conteudo;
}

void TfRel_Visualizador::Localizar(bool pProximo)
{
    const QString texto = FEdtPesquisa ? FEdtPesquisa->text() : QString();
    if (texto.isEmpty())
        return;
    if (!(pProximo && ppViewer->Hit().second >= 0 ? ppViewer->FindNext() : ppViewer->FindFirst(texto)))
        SetStatus(QStringLiteral("Texto não encontrado: %1").arg(texto));
}

void TfRel_Visualizador::AlternarPesquisa()
{
    if (!FPanelSearch) {
        spbSearch->setChecked(false);
        return;
    }
    setUpdatesEnabled(false);
    const bool abrir = !FPanelSearch->isVisible();
    if (abrir)
        PosicionarPesquisa();
    FPanelSearch->setVisible(abrir);
    spbSearch->setChecked(abrir);
    AjustarPesquisa();
    setUpdatesEnabled(true);
}

void TfRel_Visualizador::PosicionarPesquisa()
{
    const QRect tela = screen() ? screen()->availableGeometry() : QRect(0, 0, 1920, 1080);
    const QString esquerda
        = TOtr_Consulta::GetIniStr(kSecaoPesquisa, QStringLiteral("Left"), QString()).trimmed();
    const QString topo = TOtr_Consulta::GetIniStr(kSecaoPesquisa, QStringLiteral("Top"), QString()).trimmed();
    int x = esquerda.isEmpty() ? tela.width() - FFrameSearch->width() - 30 : Numero(esquerda, 0);
    int y = topo.isEmpty() ? 0 : Numero(topo, 0);
    x = qMax(0, qMin(x, tela.width() - FPanelSearch->width()));
    y = qMax(0, qMin(y, tela.height() - FPanelSearch->height()));
    FPanelSearch->move(x, y);
    FPanelSearch->raise();
}

void TfRel_Visualizador::AjustarPesquisa()
{
    const bool visivel = FPanelSearch && FPanelSearch->isVisible();
    if (FSearch)
        FSearch->setVisible(visivel);
    if (visivel) {
        FEdtPesquisa->clear();
        FEdtPesquisa->setFocus();
        return;
    }
    if (FPanelSearch)
        SalvarPosicaoPesquisa();
    spbSearch->setChecked(false);
}

void TfRel_Visualizador::SalvarPosicaoPesquisa()
{
    TOtr_Consulta::SetIniStr(kSecaoPesquisa, QStringLiteral("Top"), QString::number(FPanelSearch->y()));
    TOtr_Consulta::SetIniStr(kSecaoPesquisa, QStringLiteral("Left"), QString::number(FPanelSearch->x()));
}

void TfRel_Visualizador::TeclaPressionada(quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (!pnlPreviewBar->isVisible())
        return;
    const bool ctrl = Shift.testFlag(Qt::ControlModifier);
    const bool pesquisaVisivel = FPanelSearch && FPanelSearch->isVisible();
    switch (Key) {
    case TPNTeclado::VK_ESCAPE:
        if (pesquisaVisivel) {
            FPanelSearch->hide();
            AjustarPesquisa();
        } else {
            Close();
        }
        break;
    case kVkPageUp:
        spbPreviewPrior->click();
        break;
    case kVkPageDown:
        spbPreviewNext->click();
        break;
    case kVkEnd:
        spbPreviewLast->click();
        break;
    case kVkHome:
        spbPreviewFirst->click();
        break;
    case kVkF:
        if (!ctrl)
            return;
        if (!FReportEmpty && !pesquisaVisivel)
            AlternarPesquisa();
        break;
    case kVkP:
        if (!ctrl)
            return;
        spbPreviewPrint->click();
        break;
    case kVkF3:
        if (pesquisaVisivel && FBtnProximo && FBtnProximo->isEnabled())
            FBtnProximo->click();
        break;
    default:
        return;
    }
    Key = 0;
}

// ---- files and sending ----------------------------------------------------------------------

QString TfRel_Visualizador::TrocarExtensao(const QString &pArquivo, const QString &pExtensao)
{
    const QFileInfo info(pArquivo);
    const QString base
        = info.suffix().isEmpty() ? pArquivo : pArquivo.left(pArquivo.size() - info.suffix().size() - 1);
    return base + QLatin1Char('.') + pExtensao;
}

TExportarRel TfRel_Visualizador::FormatoSelecionado() const
{
    return static_cast<TExportarRel>(qMax(0, Cmb_Tipo->currentIndex()));
}

void TfRel_Visualizador::PrepararPlanilha(TExportarRel pFormato)
{
    if (TRptReport *relatorio = ppViewer->Report())
        TRel_Visualisador::PrepararPlanilha(*relatorio, pFormato);
}

QStringList TfRel_Visualizador::Exportar(TExportarRel pFormato, const QString &pArquivo)
{
    const TSemDialogo semDialogo(ppViewer->Report());
    std::unique_ptr<TRptDevice> dispositivo = TRptDevices::ForFormat(pFormato, pArquivo);
    ppViewer->Print(*dispositivo);
    if (auto *jpeg = dynamic_cast<TRptJpegDevice *>(dispositivo.get()))
        return jpeg->Written();
    return QFileInfo::exists(pArquivo) ? QStringList { pArquivo } : QStringList();
}

void TfRel_Visualizador::GeraArquivoClick()
{
    const TExportarRel formato = FormatoSelecionado();
    const TExportarRelFormato &linha = ExportarRelFormato(formato);
    PrepararPlanilha(formato);
    const QString escolhido = TDialogoArquivo::Salvar(linha.Descricao, QString(),
        TPN_String::SemCaracteresEspeciais(FRelatorioName), FiltroQt(linha.Filtro),
        QLatin1Char('.') + linha.Extensao, this);
    if (escolhido.isEmpty())
        return;
    Exportar(formato, TrocarExtensao(escolhido, linha.Extensao));
}

// Only the files this export wrote are sent: the private temporary folder may hold the pages
// of an earlier export of the same report.
QString TfRel_Visualizador::ArquivoParaEnvio()
{
    const TExportarRel formato = FormatoSelecionado();
    const TExportarRelFormato &linha = ExportarRelFormato(formato);
    PrepararPlanilha(formato);
    const QString nome = TPN_String::SemCaracteresEspeciais(FRelatorioName) + QStringLiteral(" (")
        + QDateTime::currentDateTime().toString(QStringLiteral("dd_MM_yyyy_hh_mm_ss"))
        + QStringLiteral(").pdf");
    const QString arquivo = TrocarExtensao(TPN_Sistema::GetTempDir() + nome, linha.Extensao);
    const QStringList escritos = Exportar(formato, arquivo);
    if (escritos.contains(arquivo) || escritos.size() == 1)
        return escritos.contains(arquivo) ? arquivo : escritos.constFirst();
    if (escritos.isEmpty())
        throw TExceptionErroInterno(QStringLiteral("O relatório não gerou nenhum arquivo para envio."));
    const QString zip
        = TPN_Sistema::GetTempDir() + QFileInfo(arquivo).completeBaseName() + QStringLiteral(".zip");
    TZipArquivo::Compactar(zip, escritos);
    return zip;
}

void TfRel_Visualizador::EnviarEmailClick()
{
    const QString anexo = ArquivoParaEnvio();
    TOtr_EMailSendClass::SendEmail(anexo, QString(), FDadosEmail ? FDadosEmail() : QString());
}

void TfRel_Visualizador::EnviarGoogleDriveClick()
{
    TfOtr_GoogleDriveSendClass::SendArquivo(ArquivoParaEnvio());
}

void TfRel_Visualizador::EnviarWhatsappClick()
{
    TOtr_WhatsAppSendClass::SendWhatsapp(*ppViewer, FRelatorioName, FDadosWhats ? FDadosWhats() : QString());
}
