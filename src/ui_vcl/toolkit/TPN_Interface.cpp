#include "ui_vcl/toolkit/TPN_Interface.h"

#include "ui_vcl/TBasePesquisaPaginadaToast.h"
#include "ui_vcl/layout/T_ControlOptionsFormLink.h"
#include "ui_vcl/links/TPN_Links.h"

#include "access/CoresSistemaPadrao.h"
#include "access/TPN_Mensagem.h"
#include "core/IMainForm.h"
#include "core/Rtl_Format.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TIniFile.h"
#include "core/TPN_Geral.h"
#include "core/TPN_String.h"
#include "core/TPN_Versao.h"
#include "data/TOtr_Functions.h"
#include "data/TPN_Anexo.h"
#include "widgets/TPNFormFramework.h"
#include "widgets/TPNMainForm.h"
#include "widgets/TPNToolkitHook.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/toolkit/TAnalyticsTelaSink.h"
#include "ui_vcl/toolkit/TMudaCor.h"
#include "ui_vcl/toolkit/TPN_InterfaceSetup.h"
#include "ui_vcl/toolkit/T_CopyClipboardUtils.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiArea>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <climits>

namespace {

const QString kEdicaoGenerica = QStringLiteral("NorviaGenerico");

struct TVersaoCache {
    bool Lido = false;
    int Sistema = INT_MAX;
    QString Copyright;
};

TVersaoCache &Versao()
{
    static TVersaoCache versao;
    return versao;
}

void LerVersao()
{
    TVersaoCache &versao = Versao();
    versao = {};
    versao.Lido = true;
    const TVersaoExtendido informacao = TPN_Versao::GetCurrentVersionInformation();
    versao.Sistema = Rtl::StrToInt(TPN_String::GetNumber(informacao.InternalName));
    versao.Copyright = informacao.LegalCopyright;
}

bool &FlagCriandoForm()
{
    static bool criando = false;
    return criando;
}

QList<std::function<void(TPNForm *)>> &ConclusoesLinksPendentes()
{
    static QList<std::function<void(TPNForm *)>> conclusoes;
    return conclusoes;
}

QList<TPN_Interface::TMessageListener> &Ouvintes()
{
    static QList<TPN_Interface::TMessageListener> ouvintes;
    return ouvintes;
}

// Hands every event of the application to the toolkit's listeners.
class TDespachanteMensagens : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override
    {
        return TPN_Interface::DefaultOnMessageListening(pObjeto, pEvento);
    }
};

void InstalarDespachante()
{
    static QPointer<TDespachanteMensagens> despachante;
    delete despachante.data();
    if (QCoreApplication *aplicacao = QCoreApplication::instance()) {
        despachante = new TDespachanteMensagens(aplicacao);
        aplicacao->installEventFilter(despachante);
    }
}

// A font already in the install folder is kept; a missing source is skipped.
void CopiarERegistrarFontes()
{
    const QDir origem(QCoreApplication::applicationDirPath());
    for (const QString &arquivo : TPN_Interface::ArquivosFontesIcones()) {
        const QString destino = PastaBase + arquivo;
        if (!QFile::exists(destino) && QFile::exists(origem.filePath(arquivo)))
            QFile::copy(origem.filePath(arquivo), destino);
    }
    for (const QString &arquivo : TPN_Interface::ArquivosFontesIcones())
        if (QFile::exists(PastaBase + arquivo))
            QFontDatabase::addApplicationFont(PastaBase + arquivo);
}

// pTema is the theme row "Tema.ini" names; it keeps the dashboard default otherwise.
void DecidirLayout(int &pTema)
{
    LerVersao();
    if (!TPN_Geral::SistemaCompativelDashboard2() || Versao().Copyright != kEdicaoGenerica) {
        CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
        return;
    }
    const TIniFile tema(PastaBase + QStringLiteral("Tema.ini"));
    const QString secao = QStringLiteral("TEMA");
    const bool dashboard = tema.ReadString(secao, QStringLiteral("UTILIZA_DASHBOARD_2"), QStringLiteral("S"))
        == QLatin1String("S");
    CoresSistema().Tipo = dashboard ? TSysTheme::TSysTheme_Dashboard2 : TSysTheme::TSysTheme_Padrao;
    // The theme number is kept in one byte.
    pTema = static_cast<quint8>(tema.ReadInteger(
        secao, QStringLiteral("TIPO"), dashboard ? kTemaPadraoDashboard : kTemaPadraoClassico));
    if (tema.ReadString(secao, QStringLiteral("UTILIZA_TOUCH_NEW"), QStringLiteral("N"))
        == QLatin1String("S"))
        TDadosGerais::getInstance().SetSistemaTouchNew(true);
}

void AplicarPadroesCores()
{
    TCoresSistema &cores = CoresSistema();
    cores.Flat = true;
    cores.ThemaAvancado.clear();
    cores.ImagemInicial.clear();
    cores.KeyboardSize = 100;
}

// The start-up colours from the catalogue row pTema. A dashboard layout only takes a
// dashboard row, and a number past the catalogue takes the layout's default theme.
void CopiarCoresDoTema(int pTema)
{
    TCoresSistema &cores = CoresSistema();
    const bool dashboard = cores.Tipo == TSysTheme::TSysTheme_Dashboard2;
    const auto &temas = CoresSistemaPadrao();
    if (pTema < 0 || pTema >= static_cast<int>(temas.size()))
        pTema = dashboard ? kTemaPadraoDashboard : kTemaPadraoClassico;
    if (dashboard && temas[pTema].Tipo != TSysTheme::TSysTheme_Dashboard2)
        pTema = kTemaPadraoDashboard;
    const TCoresSistema &tema = temas[pTema];
    cores.CorTitulo = tema.CorTitulo;
    cores.CorFundo = tema.CorFundo;
    cores.CorBotaoPrincipal = tema.CorBotaoPrincipal;
    cores.CorBotaoSecundario = tema.CorBotaoSecundario;
    cores.CorBotaoOutros = tema.CorBotaoOutros;
    cores.CorBotaoPadrao = tema.CorBotaoPadrao;
    cores.CorFont = tema.CorFont;
    if (dashboard)
        cores.CorFontTitulo = tema.CorFontTitulo;
    cores.FontName = tema.FontName;
    cores.ModeloNavegacao = tema.ModeloNavegacao;
    cores.CorNotificacao = tema.CorNotificacao;
    if (!dashboard) {
        cores.CorFontLabelDestaque = 0;
        cores.CorCard = 0xFFFFFF;
        cores.CorDestaque = tema.CorDestaque;
        return;
    }
    cores.CorFonteBotaoPrincipal = tema.CorFonteBotaoPrincipal;
    cores.CorFonteBotaoSecundario = tema.CorFonteBotaoSecundario;
    cores.CorFonteBotaoOutros = tema.CorFonteBotaoOutros;
    cores.CorFonteBotaoPadrao = tema.CorFonteBotaoPadrao;
    cores.CorCard = tema.CorCard;
    cores.CorFonteBotaoPrincipalDesabilitado = tema.CorFonteBotaoPrincipalDesabilitado;
    cores.CorFonteBotaoSecundarioDesabilitado = tema.CorFonteBotaoSecundarioDesabilitado;
    cores.CorFonteBotaoOutrosDesabilitado = tema.CorFonteBotaoOutrosDesabilitado;
    cores.CorFonteBotaoPadraoDesabilitado = tema.CorFonteBotaoPadraoDesabilitado;
    cores.CorReadOnly = tema.CorReadOnly;
    cores.CorFontInvertida = tema.CorFontInvertida;
    cores.CorDestaque = tema.CorDestaque;
    cores.CorFundoEdit = tema.CorFundoEdit;
    cores.CorFonteTituloDesabilitado = tema.CorFonteTituloDesabilitado;
    cores.CorFontMenuPrincipal = tema.CorFontMenuPrincipal;
    cores.CorFontLabelDestaque = tema.CorFontLabelDestaque;
    cores.CorFocoEdit = tema.CorFocoEdit;
}

bool ConsomeTecla(QEvent *pEvento, bool pComAlt)
{
    if (pEvento->type() != QEvent::KeyPress && pEvento->type() != QEvent::ShortcutOverride)
        return false;
    const auto *tecla = static_cast<QKeyEvent *>(pEvento);
    const bool ctrl = tecla->modifiers().testFlag(Qt::ControlModifier);
    const bool alt = tecla->modifiers().testFlag(Qt::AltModifier);
    switch (tecla->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_F6:
        return ctrl;
    case Qt::Key_F4:
        return ctrl || (pComAlt && alt);
    default:
        return false;
    }
}

// The redraw lock of the MDI client and the creation flag, released on every way out.
class TBloqueioCriacao {
public:
    TBloqueioCriacao()
    {
        if (TPNMainForm *principal = TPNMainForm::MainForm()) {
            FMdi = principal->MDIClient();
            FMdi->setUpdatesEnabled(false);
        }
        FlagCriandoForm() = true;
    }
    ~TBloqueioCriacao() { Liberar(); }
    void Liberar()
    {
        if (FMdi) {
            FMdi->setUpdatesEnabled(true);
            FMdi->update();
        }
        FMdi = nullptr;
        FlagCriandoForm() = false;
    }

private:
    QPointer<QMdiArea> FMdi;
};

class TAlinhamentoSuspenso {
public:
    explicit TAlinhamentoSuspenso(TPNForm *pForm)
        : FForm(pForm)
    {
        FForm->DisableAlign();
    }
    ~TAlinhamentoSuspenso() { Liberar(); }
    void Liberar()
    {
        if (FForm && FForm->AlignDisabled())
            FForm->EnableAlign();
        FForm = nullptr;
    }

private:
    QPointer<TPNForm> FForm;
};

void Posicionar(TPNForm *pForm, TFormShow pFormShow, QWidget *pParent)
{
    if (pParent) {
        pForm->SetFormStyle(TFormStyle::fsNormal);
        pForm->SetBorderStyle(TFormBorderStyle::bsNone);
        pForm->SetPosition(TPosition::poDesigned);
        if (pForm->parentWidget() != pParent) {
            pForm->setParent(pParent, Qt::Widget);
            if (pParent->layout())
                pParent->layout()->addWidget(pForm);
        }
    } else if (pFormShow == TFormShow::FSw_MdiChild) {
        pForm->SetFormStyle(TFormStyle::fsMDIChild);
    }
}

const QList<TCacheDespacho> &CachesDespacho()
{
    static const QList<TCacheDespacho> caches { CacheDespachoSetup(), CacheDespachoBinding(),
        CacheLookupsBinding() };
    return caches;
}

// Walked screens hand the changer the controls in walk order; any other finds them itself.
void CriarMudaCor(TPNForm *pForm)
{
    if (pForm->findChild<QObject *>(QStringLiteral("TMudarCor"), Qt::FindDirectChildrenOnly))
        return;
    const TSetupContext *contexto = TPN_Interface::ContextoDe(pForm);
    const QList<QObject *> visitados = contexto ? contexto->ComponentesVisitados() : QList<QObject *>();
    auto *mudaCor = new TMudaCor(pForm, visitados.isEmpty());
    for (QObject *componente : visitados)
        mudaCor->RegistrarControle(componente);
    mudaCor->FinalizarRegistro();
}

} // namespace

void TPN_Interface::INICIALIZAR()
{
    Versao() = {};
    FlagCriandoForm() = false;
    for (const TCacheDespacho &cache : CachesDespacho())
        cache.Limpar();
    Ouvintes().clear();
    AddOnMessageListening(reinterpret_cast<const void *>(&TPN_Interface::ApplicationEventsMessage),
        &TPN_Interface::ApplicationEventsMessage);
    AddOnMessageListening(
        reinterpret_cast<const void *>(&T_CopyClipboardUtils::AppMessage), &T_CopyClipboardUtils::AppMessage);
    TOtr_Functions::InstalarDialogos(
        [](const QString &pPasta, const QString &pNome, const QString &pFiltro) {
            return TDialogoArquivo::Salvar(QString(), pPasta, pNome, pFiltro);
        },
        [](const QString &pMensagem) { return TPN_Mensagem::Confirmacao(pMensagem); });
    TPN_Anexo::InstalarConfirmacao(
        [](const QString &pMensagem) { return TPN_Mensagem::Confirmacao(pMensagem); });
    InstalarDespachante();
    InstalarTemas();
    InstalarLinks();
    InstalarOpcoesForm();
    InstalarAdicionais();
    TPN_Mensagem::InstalarExceptionSaver(&TPN_Interface::ExceptionSave);
    TPN_Sistema::InstalarFormsAbertos(&FormsAbertos);
    TBasePesquisaPaginadaToast::Instalar();
    TPNToolkitHook::Instalar([](QObject *pComponent) { TPN_Interface::SetupInterface(pComponent); },
        [](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
            QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar) {
            TPN_Interface::KeyDown(
                Sender, Key, Shift, pBtn_Novo, pBtn_Editar, pBtn_Excluir, pBtn_Gravar, pBtn_Cancelar);
        });
    TPNToolkitHook::InstalarExceptionShow(&TPN_Interface::ExceptionShow);
    int tema = kTemaPadraoDashboard;
    try {
        QDir().mkpath(PastaBase);
        CopiarERegistrarFontes();
        DecidirLayout(tema);
    } catch (...) {
        Versao() = { true, INT_MAX, QString() };
        CoresSistema().Tipo = TSysTheme::TSysTheme_Dashboard2;
    }
    AplicarPadroesCores();
    CopiarCoresDoTema(tema);
}

int TPN_Interface::SistemaAtual()
{
    if (!Versao().Lido) {
        try {
            LerVersao();
        } catch (...) {
            Versao() = { true, INT_MAX, QString() };
        }
    }
    return Versao().Sistema;
}

QString TPN_Interface::CopyrightAtual()
{
    SistemaAtual();
    return Versao().Copyright;
}

void TPN_Interface::AddOnMessageListening(const void *pId, TApplicationMessageListener pListener)
{
    for (const TMessageListener &ouvinte : Ouvintes())
        if (ouvinte.Id == pId)
            return;
    Ouvintes().append({ pId, std::move(pListener) });
}

void TPN_Interface::rmvOnMessageListening(const void *pId)
{
    Ouvintes().removeIf([pId](const TMessageListener &pOuvinte) { return pOuvinte.Id == pId; });
}

const QList<TPN_Interface::TMessageListener> &TPN_Interface::ApplicationMessageListeners()
{
    return Ouvintes();
}

bool TPN_Interface::DefaultOnMessageListening(QObject *pObjeto, QEvent *pEvento)
{
    bool handled = false;
    // A copy: a listener may add or remove listeners while the event is handed round.
    const QList<TMessageListener> ouvintes = Ouvintes();
    for (const TMessageListener &ouvinte : ouvintes) {
        try {
            if (ouvinte.Listener && ouvinte.Listener(pObjeto, pEvento))
                handled = true;
        } catch (...) {
        }
    }
    return handled;
}

bool TPN_Interface::ApplicationEventsMessage(QObject *, QEvent *pEvento)
{
    if (!ConsomeTecla(pEvento, false))
        return false;
    // Accepting the override keeps the key from firing a shortcut; the key press that
    // follows is then consumed too.
    pEvento->accept();
    return true;
}

bool TPN_Interface::ApplicationEventsMessageWithAlt(QObject *, QEvent *pEvento)
{
    if (!ConsomeTecla(pEvento, true))
        return false;
    pEvento->accept();
    return true;
}

const QStringList &TPN_Interface::ArquivosFontesIcones()
{
    static const QStringList arquivos = {
        QStringLiteral("Font Awesome 5 Brands-Regular-400.otf"),
        QStringLiteral("Font Awesome 5 Pro-Light-300.otf"),
        QStringLiteral("Font Awesome 5 Pro-Regular-400.otf"),
        QStringLiteral("Font Awesome 5 Pro-Solid-900.otf"),
    };
    return arquivos;
}

void TPN_Interface::CreateFormInstance(const std::function<TPNForm *()> &pConstruir, TPNForm *pAtual,
    const std::function<void(TPNForm *)> &pGuardar, Qt::WindowState pWindowsState, TFormShow pFormShow,
    QWidget *pParent)
{
    TBloqueioCriacao bloqueio;
    TPNForm *form = pAtual;
    const bool criado = !form;
    if (criado) {
        form = pConstruir();
        pGuardar(form);
    }
    QPointer<TPNForm> vivo = form;
    {
        TAlinhamentoSuspenso alinhamento(form);
        for (const auto &concluir : ConclusoesLinksPendentes())
            concluir(form);
        if (criado || !ContextoDe(form))
            SetupInterface(form);
        form->SetKeyPreview(true);
        CriarMudaCor(form);
        Posicionar(form, pFormShow, pParent);
        if (form->WindowState() != pWindowsState)
            form->SetWindowState(pWindowsState);
    }
    if (pFormShow == TFormShow::FSw_Modal) {
        // The windows behind a modal screen must keep painting while it runs.
        bloqueio.Liberar();
        form->ShowModal();
    } else {
        form->show();
    }
    if (vivo)
        TAnalyticsTelaSink::SendTela(QString::fromLatin1(vivo->metaObject()->className()), vivo->Caption());
}

bool TPN_Interface::CriandoForm()
{
    return FlagCriandoForm();
}

void TPN_Interface::ShowForm(QPointer<QObject> &pFormVariavel, const QString &pFormClass)
{
    IMainFormMenus *principal = IMainFormMenus::Instalado();
    if (!principal)
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("O Main Form não implementa a Interface necessaria! (IMainForm/IMainCrateForm)"));
    principal->ShowForm(pFormVariavel, pFormClass);
}

qsizetype TPN_Interface::EntradasCachesDespacho()
{
    qsizetype entradas = 0;
    for (const TCacheDespacho &cache : CachesDespacho())
        entradas += cache.Entradas();
    return entradas;
}

void TPN_Interface::RegistrarConclusaoLinksPendentes(std::function<void(TPNForm *)> pConcluir)
{
    ConclusoesLinksPendentes().append(std::move(pConcluir));
}

void TPN_Interface::AjustarTamanho(double pPercentual, QWidget *pForm)
{
    if (!pForm)
        return;
    const QScreen *tela = pForm->screen() ? pForm->screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return;
    const QRect area = tela->geometry();
    const int largura = static_cast<int>(Rtl::Round(area.width() * pPercentual / 100));
    const int altura = static_cast<int>(Rtl::Round(area.height() * pPercentual / 100));
    pForm->setGeometry((area.width() - largura) / 2, (area.height() - altura) / 2, largura, altura);
}

TPNForm *TPN_Interface::RetornaFormParent(QWidget *pFilho)
{
    return pFilho ? FormOf(pFilho->parentWidget()) : nullptr;
}

void TPN_Interface::FormSemBorda(QWidget *Sender)
{
    if (Sender && Sender->isWindow()) {
        const bool visivel = Sender->isVisible();
        Sender->setWindowFlag(Qt::FramelessWindowHint, true);
        if (visivel)
            Sender->show();
    }
}

double TPN_Interface::GetSizeRatio()
{
    return CoresSistema().KeyboardSize / 100.0;
}

void TPN_Interface::MovimentarFormMouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers)
{
    if (Button != Qt::LeftButton)
        return;
    auto *dono = qobject_cast<QWidget *>(ComponentOwnerObject(Sender));
    if (!dono)
        dono = qobject_cast<QWidget *>(Sender);
    if (dono && dono->window()->windowHandle())
        dono->window()->windowHandle()->startSystemMove();
}
