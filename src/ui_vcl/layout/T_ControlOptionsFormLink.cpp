#include "ui_vcl/layout/T_ControlOptionsFormLink.h"

#include "access/TPN_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/IMainForm.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Sistema.h"
#include "core/TPN_String.h"
#include "widgets/TPNForm.h"
#include "widgets/TPNIcones.h"
#include "widgets/TPNMainForm.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/layout/T_ManipulaLayout.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceFechar.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_InterfaceSetup.h"

#include <QCoreApplication>
#include <QFile>
#include <QMdiSubWindow>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTabBar>

namespace {

constexpr int kTagLink = -703;
constexpr int kDuplicadasLivres = 100;

void Aparencia(TPNLabel &pLink, TPNIcone pIcone, const QString &pHint)
{
    pLink.resize(19, 17);
    const TPNGlifo glifo = TPNIcones::Glifo(pIcone);
    QFont fonte(glifo.Familia);
    fonte.setPointSize(12);
    pLink.setFont(fonte);
    pLink.setText(QString(glifo.Codigo));
    pLink.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pLink.adjustSize();
    pLink.SetTag(kTagLink);
    pLink.setToolTip(pHint);
    pLink.setCursor(Qt::PointingHandCursor);
    pLink.setAutoFillBackground(true);
    pLink.show();
    pLink.raise();
}

// The links' strip: the top margin of the screen's layout keeps them above its controls, so
// that they never lie over a field. A screen placed by hand (no layout) keeps its positions.
constexpr int kTopoLinks = 3;

void ReservarFaixa(TPNForm &pForm, const QWidget &pLink)
{
    QLayout *layout = pForm.layout();
    if (!layout)
        return;
    QMargins margens = layout->contentsMargins();
    const int faixa = kTopoLinks + pLink.height();
    if (margens.top() < faixa) {
        margens.setTop(faixa);
        layout->setContentsMargins(margens);
    }
}

// The links follow the screen's right edge.
class TSeguirBordaDireita : public QObject {
public:
    TSeguirBordaDireita(QObject *pLink, std::function<void()> pPosicionar)
        : QObject(pLink)
        , FPosicionar(std::move(pPosicionar))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *pEvento) override
    {
        if (pEvento->type() == QEvent::Resize || pEvento->type() == QEvent::Show)
            FPosicionar();
        return false;
    }

private:
    std::function<void()> FPosicionar;
};

void SeguirBordaDireita(QWidget *pLink, TPNForm *pForm, std::function<void()> pPosicionar)
{
    pPosicionar();
    pForm->installEventFilter(new TSeguirBordaDireita(pLink, std::move(pPosicionar)));
}

[[noreturn]] void ServicoIndisponivel(const QString &pAcao)
{
    throw TExceptionRecursoNaoDisponivel(
        pAcao + QStringLiteral(" não está disponível nesta versão do Caldrix."));
}

// The main window's tab bar, reached by name so that either main window serves.
QTabBar *BarraDeAbas()
{
    QTabBar *abas = nullptr;
    if (TPNMainForm *principal = TPNMainForm::MainForm())
        if (principal->metaObject()->indexOfMethod("getTbCtrl()") >= 0)
            QMetaObject::invokeMethod(
                principal, "getTbCtrl", Qt::DirectConnection, Q_RETURN_ARG(QTabBar *, abas));
    return abas;
}

QList<TPNForm *> TelasAbertas()
{
    TPNMainForm *principal = TPNMainForm::MainForm();
    return principal ? principal->MDIChildren() : QList<TPNForm *>();
}

bool AbrirNoNavegadorPadrao(const QString &, const QString &pEndereco)
{
    return TPN_Sistema::AbrirLink(pEndereco);
}

} // namespace

TServicosOpcoesForm &ServicosOpcoesForm()
{
    static TServicosOpcoesForm servicos { {}, {}, {}, &AbrirNoNavegadorPadrao, {} };
    return servicos;
}

void InstalarOpcoesForm()
{
    static bool instalado = false;
    if (instalado)
        return;
    instalado = true;
    TPN_Interface::RegistrarClasseDecoradora(&TOptionsFormLink::staticMetaObject);
    TPN_Interface::RegistrarClasseDecoradora(&T_CloneFormLink::staticMetaObject);
    EtapasSetup().CriarOpcoesForm = [](QObject *pForm, bool pHabilitarManipulaLayout) {
        if (auto *form = qobject_cast<TPNForm *>(pForm))
            new T_ControlOptionsFormLink(form, pHabilitarManipulaLayout);
    };
}

// ---------------------------------------------------------------------------------------------

TOptionsFormLink::TOptionsFormLink(TPNForm *pForm, bool pHabilitarManipulaLayout)
    : TPNLabel(pForm)
    , FForm(pForm)
    , FPopupMenu(new QMenu(this))
{
    setObjectName(QStringLiteral("OptionsFormLink"));
    FMnItFecharTodas = CriarItem(QStringLiteral("FMnItFecharTodas"), QStringLiteral("Fechar todas"),
        [this] { FecharTelas(TFechar::Todas); });
    FMnItFecharTodasDireita = CriarItem(QStringLiteral("FMnItFecharTodasDireita"),
        QStringLiteral("Fechar todas à direita"), [this] { FecharTelas(TFechar::Direita); });
    FMnItFecharTodasEsquerda = CriarItem(QStringLiteral("FMnItFecharTodasEsquerda"),
        QStringLiteral("Fechar todas à esquerda"), [this] { FecharTelas(TFechar::Esquerda); });
    FMnItSeparador1 = CriarSeparador(QStringLiteral("FMnItSeparador1"));
    FMnItEditar = CriarItem(QStringLiteral("FMnItEditar"), QStringLiteral("Editar"), [this] {
        if (FManipulaLayout)
            FManipulaLayout->EditarClick(this);
    });
    FMnItSeparador2 = CriarSeparador(QStringLiteral("FMnItSeparador2"));
    FMnItSalvar = CriarItem(QStringLiteral("FMnItSalvar"), QStringLiteral("Salvar"), [this] { Salvar(); });
    FMnItCompartilharEmail = CriarItem(QStringLiteral("FMnItCompartilharEmail"),
        QStringLiteral("Compartilhar por E-mail"), [this] { CompartilharEmail(); });
    FMnItCompartilharWhats = CriarItem(QStringLiteral("FMnItCompartilharWhats"),
        QStringLiteral("Compartilhar por WhatsApp"), [this] { CompartilharWhats(); });
    FMnItSeparador3 = CriarSeparador(QStringLiteral("FMnItSeparador3"));
    FMnItImprimir
        = CriarItem(QStringLiteral("FMnItImprimir"), QStringLiteral("Imprimir"), [this] { Imprimir(); });
    FMnItSeparador4 = CriarSeparador(QStringLiteral("FMnItSeparador4"));
    FMnItInformacoes = CriarItem(QStringLiteral("FMnItInformacoes"),
        QStringLiteral("Informações sobre a tela"), [this] { Informacoes(); });

    if (pHabilitarManipulaLayout) {
        FManipulaLayout
            = new T_ManipulaLayout(this, pForm, {}, T_ManipulaLayout::IdentificadorDaTela(pForm), true);
        FMnItEditar->setEnabled(T_ManipulaLayout::HabilitaEditar(pForm));
    } else {
        FMnItEditar->setVisible(false);
        FMnItSeparador2->setVisible(false);
    }
    Aparencia(*this, TPNIcone::Menu, QStringLiteral("Mais Opções"));
    SeguirBordaDireita(this, pForm, [this] { setPosicao(); });
}

TOptionsFormLink::~TOptionsFormLink()
{
    delete FManipulaLayout.data();
}

T_ManipulaLayout *TOptionsFormLink::ManipulaLayout() const
{
    return FManipulaLayout;
}

QAction *TOptionsFormLink::CriarItem(
    const QString &pNome, const QString &pCaption, std::function<void()> pAcao)
{
    auto *item = FPopupMenu->addAction(pCaption);
    item->setObjectName(pNome);
    connect(
        item, &QAction::triggered, this, [this, acao = std::move(pAcao)] { ExecutarProtegido(this, acao); });
    return item;
}

QAction *TOptionsFormLink::CriarSeparador(const QString &pNome)
{
    QAction *separador = FPopupMenu->addSeparator();
    separador->setObjectName(pNome);
    return separador;
}

void TOptionsFormLink::setPosicao()
{
    if (!FForm)
        return;
    move(FForm->width() - 20, kTopoLinks);
    ReservarFaixa(*FForm, *this);
}

void TOptionsFormLink::mouseReleaseEvent(QMouseEvent *pEvento)
{
    TPNLabel::mouseReleaseEvent(pEvento);
    FPopupMenu->popup(pEvento->globalPosition().toPoint());
}

QString TOptionsFormLink::GerarImagemTela(bool pTemporario)
{
    return GerarImagemTela(FForm, FForm->Caption(), pTemporario);
}

QString TOptionsFormLink::GerarImagemTela(TPNForm *pForm, const QString &pNome, bool pTemporario)
{
    const QString arquivo = pTemporario
        ? TPN_Sistema::GetTempDir() + TPN_String::SemCaracteresEspeciais(pNome) + QLatin1Char('_')
            + TPN_String::GetNumber(TPN_Sistema::GetUID(true)) + QStringLiteral(".jpg")
        : TDialogoArquivo::Salvar(QString(), QString(), QString(), QStringLiteral("Imagens (*.jpg)"),
            QStringLiteral(".jpg"), TPNMainForm::MainForm());
    if (arquivo.isEmpty())
        return arquivo;
    QPixmap imagem = pForm->grab();
    {
        QPainter pintor(&imagem);
        pintor.setPen(Qt::white);
        pintor.setBrush(Qt::NoBrush);
        pintor.drawRect(0, 0, imagem.width() - 1, imagem.height() - 1);
    }
    if (!imagem.save(arquivo, "JPG"))
        throw CannotCreateFile(arquivo, QStringLiteral("não foi possível gravar a imagem"));
    return arquivo;
}

void TOptionsFormLink::Salvar()
{
    SalvarImagem(FForm);
}

void TOptionsFormLink::SalvarImagem(TPNForm *pForm)
{
    const QString arquivo = GerarImagemTela(pForm, pForm->Caption(), false);
    if (!arquivo.isEmpty())
        TPN_Mensagem::Aviso(QStringLiteral("Imagem salva em :") + arquivo);
}

void TOptionsFormLink::CompartilharEmail()
{
    CompartilharEmail(FForm, FForm->Caption());
}

void TOptionsFormLink::CompartilharEmail(TPNForm *pForm, const QString &pNome)
{
    const auto enviar = ServicosOpcoesForm().EnviarEmail;
    if (!enviar)
        ServicoIndisponivel(QStringLiteral("O envio por e-mail"));
    const QString arquivo = GerarImagemTela(pForm, pNome, true);
    // The image holds the screen's data: it is not left in the temporary folder.
    const auto remover = qScopeGuard([&] { QFile::remove(arquivo); });
    enviar(arquivo);
}

void TOptionsFormLink::CompartilharWhats()
{
    CompartilharWhats(FForm, FForm->Caption());
}

void TOptionsFormLink::CompartilharWhats(TPNForm *pForm, const QString &pNome)
{
    const auto enviar = ServicosOpcoesForm().EnviarWhatsApp;
    if (!enviar)
        ServicoIndisponivel(QStringLiteral("O envio por WhatsApp"));
    const QString arquivo = GerarImagemTela(pForm, pNome, true);
    const auto remover = qScopeGuard([&] { QFile::remove(arquivo); });
    enviar(QStringLiteral("Tela :") + pForm->Caption(), { arquivo });
}

void TOptionsFormLink::Imprimir()
{
    Imprimir(FForm, FForm->Caption());
}

void TOptionsFormLink::Imprimir(TPNForm *pForm, const QString &pNome)
{
    const auto imprimir = ServicosOpcoesForm().ImprimirTela;
    if (!imprimir)
        ServicoIndisponivel(QStringLiteral("A impressão da tela"));
    const QString arquivo = GerarImagemTela(pForm, pNome, true);
    const auto remover = qScopeGuard([&] { QFile::remove(arquivo); });
    imprimir(TPN_String::SemCaracteresEspeciais(pForm->Caption()),
        GSysCfg().Empresa(TDadosGerais::getInstance().EmpresaID()).Fantasia, arquivo);
}

// The manual host is an installation setting ("MANUAL_HOST"); pages open over HTTPS.
void TOptionsFormLink::Informacoes()
{
    AbrirManual();
}

void TOptionsFormLink::AbrirManual()
{
    const QString endereco = QStringLiteral("https://")
        + TInstallSettings::Get(QStringLiteral("MANUAL_HOST"), QStringLiteral("www.norviasistemas.com.br"))
        + QStringLiteral("/manual-do-sistema/");
    const auto abrir = ServicosOpcoesForm().AbrirNavegador;
    bool aberto = false;
    try {
        aberto = abrir && abrir(QStringLiteral("Manuais de Ajuda Suporte Online"), endereco);
    } catch (const std::exception &) {
        aberto = false;
    }
    if (!aberto)
        throw TExceptionErroInterno(
            QStringLiteral("Não foi possível abrir os Manuais de Ajuda Suporte Online."));
}

QStringList TOptionsFormLink::NomesParaFechar(TFechar pModo) const
{
    QStringList nomes;
    if (pModo == TFechar::Todas) {
        for (TPNForm *tela : TelasAbertas())
            if (tela->Caption() != FForm->Caption())
                nomes << tela->Caption();
        return nomes;
    }
    const QTabBar *abas = BarraDeAbas();
    if (!abas)
        return nomes;
    const int atual = abas->currentIndex();
    if (pModo == TFechar::Direita)
        for (int i = atual + 1; i < abas->count(); ++i)
            nomes << abas->tabText(i);
    else
        for (int i = atual - 1; i >= 0; --i)
            nomes << abas->tabText(i);
    return nomes;
}

void TOptionsFormLink::FecharTelas(TFechar pModo)
{
    QCoreApplication::processEvents();
    const QStringList nomes = NomesParaFechar(pModo);
    const auto concluir = qScopeGuard([] {
        // A screen closed just now may still be the active one; it stays closed.
        if (TPNMainForm *principal = TPNMainForm::MainForm())
            if (TPNForm *ativa = principal->ActiveMDIChild(); ativa && !ativa->MdiSubWindow()->isHidden()) {
                ativa->show();
                ativa->setFocus();
            }
        QCoreApplication::processEvents();
    });
    FecharTelasPorCaption(nomes);
}

void TOptionsFormLink::FecharTelasPorCaption(const QStringList &pCaptions)
{
    for (const QString &nome : pCaptions)
        for (const QPointer<TPNForm> tela : TelasAbertas())
            if (tela && tela->Caption() == nome)
                FecharTela(tela);
}

void TOptionsFormLink::FecharTela(TPNForm *pForm)
{
    FecharTelaComoEsc(pForm);
}

// ---------------------------------------------------------------------------------------------

T_CloneFormLink::T_CloneFormLink(TPNForm *pForm)
    : TPNLabel(pForm)
    , FForm(pForm)
{
    setObjectName(QStringLiteral("CloneFormLink"));
    OnClick = [this](QObject *Sender) { ExecutarProtegido(this, [&] { DuplicarTelaClick(Sender); }); };
    Aparencia(*this, TPNIcone::Duplicar, QStringLiteral("Duplicar Tela"));
    SeguirBordaDireita(this, pForm, [this] { setPosicao(); });
}

void T_CloneFormLink::setPosicao()
{
    if (!FForm)
        return;
    move(FForm->width() - 50, kTopoLinks);
    ReservarFaixa(*FForm, *this);
}

QString T_CloneFormLink::CaptionDuplicada(const QString &pCaption, const QStringList &pCaptionsAbertas)
{
    for (int n = 1; n <= kDuplicadasLivres; ++n) {
        const QString candidata = pCaption + QStringLiteral(" #c") + QString::number(n);
        if (!pCaptionsAbertas.contains(candidata))
            return candidata;
    }
    QRandomGenerator *aleatorio = QRandomGenerator::global();
    const QString marcada = pCaption + QStringLiteral("#c") + QChar(u'A' + aleatorio->bounded(23))
        + QStringLiteral("#E") + QString::number(aleatorio->bounded(99999999));
    return marcada + QStringLiteral(" #c") + QString::number(kDuplicadasLivres + 1);
}

void T_CloneFormLink::DuplicarTelaClick(QObject *)
{
    Duplicar(FForm);
}

void T_CloneFormLink::Duplicar(TPNForm *pForm)
{
    const QString classe = QString::fromLatin1(pForm->metaObject()->className());
    const auto criar = ServicosOpcoesForm().CriarTela;
    TPNForm *tela = criar ? criar(classe) : nullptr;
    if (!tela)
        ServicoIndisponivel(QStringLiteral("A duplicação da tela \"%1\"").arg(pForm->Caption()));
    TPN_Interface::CreateFormInstance([tela] { return tela; }, nullptr, [](TPNForm *) {}, Qt::WindowMaximized,
        TFormShow::FSw_Normal, nullptr);
    if (QMdiSubWindow *janela = tela->MdiSubWindow())
        janela->show();
    QStringList abertas;
    for (TPNForm *aberta : TelasAbertas())
        abertas << aberta->Caption();
    tela->SetCaption(CaptionDuplicada(tela->Caption(), abertas));
    if (auto *principal = dynamic_cast<IMainForm *>(TPNMainForm::MainForm())) {
        principal->SetActiveClose(tela);
        principal->AddFormLista(tela);
    }
}

// ---------------------------------------------------------------------------------------------

T_ControlOptionsFormLink::T_ControlOptionsFormLink(TPNForm *pForm, bool pHabilitarManipulaLayout)
    : QObject(pForm)
    , FForm(pForm)
{
    pForm->InsertComponent(this);
    FOptionsLink = new TOptionsFormLink(pForm, pHabilitarManipulaLayout);
    FCloneLink = new T_CloneFormLink(pForm);
}

T_ControlOptionsFormLink::~T_ControlOptionsFormLink()
{
    delete FOptionsLink.data();
    delete FCloneLink.data();
}

void T_ControlOptionsFormLink::BringToFront(TPNForm *pForm)
{
    for (T_ControlOptionsFormLink *holder :
        pForm->findChildren<T_ControlOptionsFormLink *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (holder->FOptionsLink)
            holder->FOptionsLink->raise();
        if (holder->FCloneLink)
            holder->FCloneLink->raise();
    }
}
