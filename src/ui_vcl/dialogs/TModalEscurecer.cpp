#include "ui_vcl/dialogs/TModalEscurecer.h"

#include "core/TExceptions.h"
#include "core/TMensagemDaCausa.h"
#include "core/TTipoComum.h"
#include "widgets/TPNMainForm.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QEvent>
#include <QMouseEvent>

namespace {

const QString kNomeOverlay = QStringLiteral("PNOverlayEscurecer");

bool LayoutDashboard()
{
    return CoresSistema().Tipo == TSysTheme::TSysTheme_Dashboard2;
}

bool EscurecerJanela(QWidget *pJanela, bool pEscurecer, bool pClicavel)
{
    if (auto *servico = dynamic_cast<IMainFormEscurecer *>(pJanela))
        return servico->EscurecerTela(pEscurecer, pClicavel);
    return TOverlayEscurecer::Escurecer(pJanela, pEscurecer, pClicavel);
}

} // namespace

TOverlayEscurecer::TOverlayEscurecer(QWidget *pJanela, bool pClicavel, int pOpacidade)
    : QWidget(pJanela)
    , FClicavel(pClicavel)
{
    setObjectName(kNomeOverlay);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(0, 0, 0, pOpacidade));
    setPalette(paleta);
    setAutoFillBackground(true);
    setGeometry(pJanela->rect());
    pJanela->installEventFilter(this);
    raise();
    show();
}

TOverlayEscurecer *TOverlayEscurecer::De(const QWidget *pJanela)
{
    return pJanela ? pJanela->findChild<TOverlayEscurecer *>(kNomeOverlay, Qt::FindDirectChildrenOnly)
                   : nullptr;
}

bool TOverlayEscurecer::Escurecer(QWidget *pJanela, bool pEscurecer, bool pClicavel)
{
    if (!pJanela)
        return false;
    TOverlayEscurecer *atual = De(pJanela);
    if (pEscurecer && !atual)
        new TOverlayEscurecer(pJanela, pClicavel);
    else if (!pEscurecer && atual)
        delete atual;
    return true;
}

bool TOverlayEscurecer::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == parent() && pEvento->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

void TOverlayEscurecer::mousePressEvent(QMouseEvent *pEvento)
{
    pEvento->accept();
    if (FClicavel)
        Q_EMIT Clicado();
}

TModalEscurecer::TModalEscurecer(QWidget *pOwner)
    : TPNForm(pOwner)
{
    InstalarFormClose();
}

TModalEscurecer::~TModalEscurecer()
{
    // Freed while still open: the window behind must not stay dark.
    try {
        if (!FDesabilitarEscurecimento && FEscureceu && FAberto && LayoutDashboard())
            Desescurecer();
    } catch (...) {
    }
}

void TModalEscurecer::InstalarFormClose()
{
    OnClose = [this](QObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
}

QWidget *TModalEscurecer::JanelaPrincipal() const
{
    if (QWidget *dono = parentWidget())
        return dono->window();
    return TPNMainForm::MainForm();
}

void TModalEscurecer::Escurecer()
{
    QWidget *janela = JanelaPrincipal();
    if (!janela)
        return;
    if (FEscureceu) {
        FAberto = true;
        return;
    }
    if (LayoutDashboard())
        FEscureceu = EscurecerJanela(janela, true, FHabilitarOverlayClicavel);
    if (FEscureceu) {
        FAberto = true;
        FJanelaEscurecida = janela;
    }
    raise();
}

void TModalEscurecer::Desescurecer()
{
    if (FJanelaEscurecida)
        EscurecerJanela(FJanelaEscurecida, false, false);
    FAberto = false;
    FEscureceu = false;
}

void TModalEscurecer::FormShow(QObject *Sender)
{
    FAberto = false;
    if (!OnClose)
        InstalarFormClose();
    if (!FDesabilitarEscurecimento) {
        try {
            Escurecer();
        } catch (...) {
            // A darkening that fails never keeps the dialog from showing.
        }
    }
    AjustarLinksModal();
    ChamarOnShow(Sender);
}

void TModalEscurecer::AjustarLinksModal()
{
    const QString prefixo = QStringLiteral("Erro ao Desabilitar MultLink :");
    try {
        TPN_Interface::MultLinksInModal(this);
    } catch (const EAbort &) {
        throw;
    } catch (Exception &e) {
        e.SetMessage(prefixo + e.Message());
        throw;
    } catch (const std::exception &e) {
        throw Exception(prefixo + MensagemDaCausa(e));
    }
}

void TModalEscurecer::ChamarOnShow(QObject *Sender)
{
    if (!OnShow)
        return;
    try {
        OnShow(Sender);
    } catch (const EAbort &) {
        throw;
    } catch (const TExceptionPDVMsg &) {
        throw;
    } catch (Exception &e) {
        e.SetMessage(QStringLiteral("Erro no \"onShow\" da tela :") + e.Message());
        throw;
    } catch (const std::exception &e) {
        throw Exception(QStringLiteral("Erro no \"onShow\" da tela :") + MensagemDaCausa(e));
    }
}

void TModalEscurecer::FormClose(QObject *Sender, TCloseAction &Action)
{
    if (OnCloseProprio)
        OnCloseProprio(Sender, Action);
    if (FDesabilitarEscurecimento || !FEscureceu || !FAberto || !LayoutDashboard())
        return;
    try {
        Desescurecer();
    } catch (...) {
        // The flags stay set: the next close or the destructor tries again.
    }
}

TModalResult TModalEscurecer::ShowModal()
{
    FExibindoModal = true;
    try {
        const TModalResult resultado = TPNForm::ShowModal([this] { FormShow(this); });
        FExibindoModal = false;
        return resultado;
    } catch (...) {
        FExibindoModal = false;
        throw;
    }
}

void TModalEscurecer::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    if (FExibindoModal || pEvento->spontaneous())
        return;
    // Shown without ShowModal: nobody above can take the error, so it is shown here.
    try {
        FormShow(this);
    } catch (const std::exception &e) {
        TPN_Interface::ExceptionShow(this, e);
    }
}
