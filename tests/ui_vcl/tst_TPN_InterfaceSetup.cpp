#include "ui_vcl/toolkit/TPN_Interface.h"

#include "AmbienteToolkit.h"
#include "core/TExceptions.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNMainForm.h"
#include "ui_vcl/dialogs/TOtr_ScrollBar.h"
#include "ui_vcl/toolkit/TAnalyticsTelaSink.h"
#include "ui_vcl/toolkit/TMudaCor.h"
#include "ui_vcl/toolkit/TPN_InterfaceSetup.h"
#include "ui_vcl/toolkit/TPN_InterfaceTema.h"

#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

// The sample screen every test opens: one control of most roles, a frame with its own
// controls, a page control and a scroll box.
class TfCad_Exemplo : public TPNForm {
    Q_OBJECT
public:
    explicit TfCad_Exemplo(QWidget *pParent = nullptr)
        : TPNForm(pParent)
    {
        ++Construcoes;
        if (FalharConstrucao)
            throw TExceptionErroInterno(QStringLiteral("falhou"));
        setObjectName(QStringLiteral("fCad_Exemplo"));
        SetCaption(QStringLiteral("Cadastro de Exemplo"));
        auto *leiaute = new QVBoxLayout(this);
        auto *topo = Criar<TPNPanel>(QStringLiteral("Pnl_Topo"));
        auto *leiauteTopo = new QHBoxLayout(topo);
        auto *rotulo = Criar<TPNLabel>(QStringLiteral("Lbl_Nome"), topo);
        rotulo->setText(QStringLiteral("Nome"));
        Edt_Nome = Criar<TPNEdit>(QStringLiteral("Edt_Nome"), topo);
        auto *data = Criar<TPNMaskEdit>(QStringLiteral("Edt_Data"), topo);
        data->SetEditMask(QStringLiteral("99/99/9999;1; "));
        data->SetTag(-998);
        Cmb_Tipo = Criar<TPNComboBox>(QStringLiteral("Cmb_Tipo"), topo);
        Cmb_Tipo->addItems({ QStringLiteral("Cliente"), QStringLiteral("Fornecedor") });
        for (QWidget *w : { static_cast<QWidget *>(rotulo), static_cast<QWidget *>(Edt_Nome),
                 static_cast<QWidget *>(data), static_cast<QWidget *>(Cmb_Tipo) })
            leiauteTopo->addWidget(w);
        Frm_Endereco = Criar<TPNFrame>(QStringLiteral("Frm_Endereco"));
        auto *leiauteQuadro = new QHBoxLayout(Frm_Endereco);
        leiauteQuadro->addWidget(Frm_Endereco->Criar<TPNEdit>(QStringLiteral("Edt_Cidade")));
        Pgc_Dados = Criar<TPNPageControl>(QStringLiteral("Pgc_Dados"));
        auto *geral = Criar<TPNTabSheet>(QStringLiteral("Tbs_Geral"), Pgc_Dados);
        Pgc_Dados->AddPage(geral, QStringLiteral("Geral"));
        auto *leiauteGeral = new QVBoxLayout(geral);
        Mem_Obs = Criar<TPNMemo>(QStringLiteral("Mem_Obs"), geral);
        leiauteGeral->addWidget(Mem_Obs);
        auto *itens = Criar<TPNTabSheet>(QStringLiteral("Tbs_Itens"), Pgc_Dados);
        Pgc_Dados->AddPage(itens, QStringLiteral("Itens"));
        auto *leiauteItens = new QVBoxLayout(itens);
        Grd_Itens = Criar<TPNGrid>(QStringLiteral("Grd_Itens"), itens);
        auto *modelo = new QStandardItemModel(3, 2, Grd_Itens);
        Grd_Itens->setModel(modelo);
        leiauteItens->addWidget(Grd_Itens);
        Btn_Gravar = Criar<TPNButton>(QStringLiteral("Btn_Gravar"));
        Btn_Gravar->setText(QStringLiteral("Gravar"));
        for (QWidget *w : { static_cast<QWidget *>(topo), static_cast<QWidget *>(Frm_Endereco),
                 static_cast<QWidget *>(Pgc_Dados), static_cast<QWidget *>(Btn_Gravar) })
            leiaute->addWidget(w);
        OnKeyDown = [this](QObject *pSender, quint16 &pKey, Qt::KeyboardModifiers pShift) {
            if (pKey != 0) // not the no-key run of each showing
                TeclasRecebidas << pKey;
            TPN_Interface::KeyDown(pSender, pKey, pShift, nullptr, nullptr, nullptr, Btn_Gravar, nullptr);
        };
    }

    static inline int Construcoes = 0;
    static inline bool FalharConstrucao = false;
    TPNEdit *Edt_Nome = nullptr;
    TPNComboBox *Cmb_Tipo = nullptr;
    TPNFrame *Frm_Endereco = nullptr;
    TPNPageControl *Pgc_Dados = nullptr;
    TPNMemo *Mem_Obs = nullptr;
    TPNGrid *Grd_Itens = nullptr;
    TPNButton *Btn_Gravar = nullptr;
    QList<quint16> TeclasRecebidas;
};

namespace {

QStringList Nomes(const QList<QObject *> &pObjetos)
{
    QStringList nomes;
    for (const QObject *objeto : pObjetos)
        nomes << objeto->objectName();
    return nomes;
}

struct TPN_InterfaceSetupTest : ::testing::Test {
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    TPN_InterfaceSetupTest()
    {
        CoresSistema().Tipo = TSysTheme::TSysTheme_Dashboard2;
        TfCad_Exemplo::Construcoes = 0;
        TfCad_Exemplo::FalharConstrucao = false;
        EtapasSetup().TemaPadrao = [this](QObject *pComponente, const TCoresSistema &) {
            TemaPadrao << pComponente->objectName();
        };
        EtapasSetup().TemaDashboard2 = [this](QObject *pComponente, const TCoresSistema &) {
            TemaDashboard << pComponente->objectName();
        };
        EtapasSetup().Adicionais
            = [this](QObject *pComponente, TSetupContext &) { Adicionais << pComponente->objectName(); };
        TAnalyticsTelaSink::Install([this](const QString &pClasse, const QString &pCaption) {
            Visitas << pClasse + QLatin1Char('|') + pCaption;
        });
        Principal.resize(1000, 700);
        Principal.show();
    }
    ~TPN_InterfaceSetupTest() override
    {
        EtapasSetup() = {};
        TAnalyticsTelaSink::Install({});
    }

    TPNMainForm Principal;
    QStringList TemaPadrao;
    QStringList TemaDashboard;
    QStringList Adicionais;
    QStringList Visitas;
};

TEST_F(TPN_InterfaceSetupTest, CreateFormPlacesASetUpScreenInTheMdiAreaAndReportsTheVisit)
{
    QPointer<TfCad_Exemplo> tela;
    TPN_Interface::CreateForm(tela, Qt::WindowMaximized, TFormShow::FSw_MdiChild, nullptr);

    ASSERT_TRUE(tela);
    EXPECT_EQ(Principal.MDIChildren(), QList<TPNForm *> { tela.data() });
    EXPECT_TRUE(tela->MdiSubWindow()->isMaximized());
    EXPECT_TRUE(tela->KeyPreview());
    EXPECT_TRUE(Principal.MDIClient()->updatesEnabled());
    EXPECT_FALSE(TPN_Interface::CriandoForm());
    EXPECT_TRUE(TPN_Interface::FormCreated<TfCad_Exemplo>());
    EXPECT_EQ(Visitas, QStringList { "TfCad_Exemplo|Cadastro de Exemplo" });

    // The walk follows ownership: the frame's edit comes right after the frame; the memo's
    // panel and links and the grid's link buttons, made before the walk, are owned after the
    // screen's own controls, each family after its hidden state; the scroll helper, made before
    // the visit, is owned last and themed only where any component is. The date edit's
    // calendar, made with the edit's theming, is set up at once as a new decorator, so it is
    // themed beside the edit but not walked.
    const QStringList ordem
        = { "fCad_Exemplo", "Pnl_Topo", "Lbl_Nome", "Edt_Nome", "Edt_Data", "Cmb_Tipo", "Frm_Endereco",
              "Edt_Cidade", "Pgc_Dados", "Tbs_Geral", "Mem_Obs", "Tbs_Itens", "Grd_Itens", "Btn_Gravar" };
    const QStringList links = { "Mem_Obs_MEMOLINK_PANEL", "Mem_Obs_SHOW", "Mem_Obs_SEARCH", "Grd_Itens_SHARE",
        "Grd_Itens_CONFIG", "Grd_Itens_SEARCH" };
    const QStringList ocultos = { "PNMemoLinkState", "Mem_Obs_MEMOLINK_PANEL", "Mem_Obs_SHOW",
        "Mem_Obs_SEARCH", "PNLegendaConfigState", "PNGridLinkState", "Grd_Itens_SHARE", "Grd_Itens_CONFIG",
        "Grd_Itens_SEARCH", "FScrollMouse" };
    const TSetupContext *contexto = TPN_Interface::ContextoDe(tela);
    ASSERT_NE(contexto, nullptr);
    EXPECT_EQ(Nomes(contexto->ComponentesVisitados()), ordem + ocultos);
    QStringList padrao = ordem;
    padrao.insert(padrao.indexOf("Edt_Data") + 1, QStringLiteral("Edt_Data_CALENDARIO"));
    QStringList dashboard = ordem;
    dashboard.insert(dashboard.indexOf("Edt_Data"), QStringLiteral("Edt_Data_CALENDARIO"));
    EXPECT_EQ(TemaPadrao, padrao + links);
    EXPECT_EQ(TemaDashboard, dashboard + ocultos);
    EXPECT_FALSE(Adicionais.contains(QStringLiteral("fCad_Exemplo")));
    EXPECT_FALSE(Adicionais.contains(QStringLiteral("Frm_Endereco")));
    EXPECT_TRUE(Adicionais.contains(QStringLiteral("Edt_Cidade")));
    EXPECT_NE(qobject_cast<TOtr_ScrollBar *>(tela->FindComponent(QStringLiteral("FScrollMouse"))), nullptr);

    QCoreApplication::sendPostedEvents(tela);
    EXPECT_EQ(tela->TeclasRecebidas, QList<quint16> { 252 });

    Principal.grab().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("TfCad_Exemplo.png")));
}

// A created screen's edits take the focus colour as the person tabs through them, the frame's
// edit too; a screen that brought its own changer keeps that one alone.
TEST_F(TPN_InterfaceSetupTest, CreatedScreensEditsTakeTheFocusColourWhenTabbedInto)
{
    const TColor corFoco = CoresSistema().CorFocoEdit;
    CoresSistema().CorFocoEdit = 0x00FFFF;
    QPointer<TfCad_Exemplo> tela;
    TPN_Interface::CreateForm(tela, Qt::WindowNoState, TFormShow::FSw_Normal, nullptr);
    ASSERT_TRUE(tela);
    tela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela.data()));
    auto *cidade = qobject_cast<QWidget *>(tela->Frm_Endereco->FindComponent(QStringLiteral("Edt_Cidade")));
    const TColor corCidade = TPN_Tema::CorFundoAtual(cidade);
    ASSERT_NE(corCidade, TColor(0x00FFFF));

    tela->Cmb_Tipo->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(tela->Cmb_Tipo, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cidade->hasFocus(); }));
    EXPECT_EQ(TPN_Tema::CorFundoAtual(cidade), TColor(0x00FFFF));
    QTest::keyClick(cidade, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cidade->hasFocus(); }));
    EXPECT_EQ(TPN_Tema::CorFundoAtual(cidade), corCidade);
    EXPECT_EQ(tela->findChildren<TMudaCor *>().size(), 1);

    TPN_Interface::CreateForm(tela, Qt::WindowNoState, TFormShow::FSw_Normal, nullptr);
    EXPECT_EQ(tela->findChildren<TMudaCor *>().size(), 1) << "shown again, no second changer";
    CoresSistema().CorFocoEdit = corFoco;
    delete tela.data();
}

TEST_F(TPN_InterfaceSetupTest, ReusedScreenIsShownAgainWithoutASecondWalk)
{
    QPointer<TfCad_Exemplo> tela;
    TPN_Interface::CreateForm(tela, Qt::WindowMaximized, TFormShow::FSw_MdiChild, nullptr);
    const int temas = TemaPadrao.size();
    tela->Close();
    TPN_Interface::SetupInterface(tela);
    TPN_Interface::CreateForm(tela, Qt::WindowMaximized, TFormShow::FSw_MdiChild, nullptr);

    EXPECT_EQ(TfCad_Exemplo::Construcoes, 1);
    EXPECT_EQ(TemaPadrao.size(), temas);
    EXPECT_TRUE(tela->isVisible());
    EXPECT_EQ(Visitas.size(), 2);
}

TEST_F(TPN_InterfaceSetupTest, FailingConstructorLeavesTheReferenceEmptyAndTheLockReleased)
{
    TfCad_Exemplo::FalharConstrucao = true;
    QPointer<TfCad_Exemplo> tela;
    EXPECT_THROW(TPN_Interface::CreateForm(tela, Qt::WindowMaximized), TExceptionErroInterno);
    EXPECT_TRUE(tela.isNull());
    EXPECT_TRUE(Principal.MDIClient()->updatesEnabled());
    EXPECT_FALSE(TPN_Interface::CriandoForm());
    EXPECT_TRUE(Visitas.isEmpty());
}

TEST_F(TPN_InterfaceSetupTest, ModalScreenRunsWithTheMdiAreaPaintingAndReturnsWhenClosed)
{
    QPointer<TfCad_Exemplo> tela;
    bool mdiPintando = false;
    QTimer::singleShot(0, &Principal, [&] {
        mdiPintando = Principal.MDIClient()->updatesEnabled() && !TPN_Interface::CriandoForm();
        tela->SetModalResult(mrOk);
    });
    TPN_Interface::CreateForm(tela, Qt::WindowNoState, TFormShow::FSw_Modal, nullptr);
    EXPECT_TRUE(mdiPintando);
    EXPECT_FALSE(tela->isVisible());
    EXPECT_EQ(tela->ModalResult(), mrOk);
    EXPECT_EQ(Visitas.size(), 1);
}

TEST_F(TPN_InterfaceSetupTest, EmbeddedScreenLosesItsBorderAndSitsInItsParent)
{
    TPNPanel painel;
    new QVBoxLayout(&painel);
    QPointer<TfCad_Exemplo> tela;
    TPN_Interface::CreateForm(tela, &painel, TFormShow::FSw_Normal);
    EXPECT_EQ(tela->parentWidget(), &painel);
    EXPECT_EQ(tela->BorderStyle(), TFormBorderStyle::bsNone);
    EXPECT_EQ(tela->Position(), TPosition::poDesigned);
    EXPECT_EQ(tela->MdiSubWindow(), nullptr);
}

TEST_F(TPN_InterfaceSetupTest, SubtreeSetUpWithOtherColoursThemesAgainButCreatesResourcesOnce)
{
    TfCad_Exemplo tela;
    TPN_Interface::SetupInterface(tela.Frm_Endereco, CoresSistema());
    TPN_Interface::MarcarFase(tela.Edt_Nome, TPN_Interface::ContextoDe(tela.Frm_Endereco), 10);
    TemaPadrao.clear();
    TPN_Interface::SetupInterface(tela.Frm_Endereco, CoresSistema());
    EXPECT_TRUE(TemaPadrao.isEmpty()) << "same colours: nothing to do";

    TCoresSistema outras = CoresSistema();
    outras.CorFundo = 0x00FF00;
    TPN_Interface::SetupInterface(tela.Frm_Endereco, outras);
    EXPECT_EQ(TemaPadrao, (QStringList { "Frm_Endereco", "Edt_Cidade" }));

    TSetupContext contexto(outras);
    EXPECT_TRUE(TPN_Interface::FaseJaExecutada(tela.Edt_Nome, &contexto, 10));
    EXPECT_FALSE(TPN_Interface::FaseJaExecutada(tela.Edt_Nome, &contexto, 1));
    EXPECT_FALSE(TPN_Interface::FaseJaExecutada(tela.Edt_Nome, nullptr, 0));
}

TEST_F(TPN_InterfaceSetupTest, UnknownLayoutFailsAndLeavesTheScreenToBeSetUpAgain)
{
    TfCad_Exemplo tela;
    CoresSistema().Tipo = TSysTheme::TSysTheme_AlphaControls;
    try {
        TPN_Interface::SetupInterface(&tela);
        FAIL() << "no exception";
    } catch (const TExceptionRecursoNaoDisponivel &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Tema não disponivel!"));
    }
    EXPECT_EQ(TPN_Interface::ContextoDe(&tela), nullptr);

    CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
    TPN_Interface::SetupInterface(&tela);
    ASSERT_NE(TPN_Interface::ContextoDe(&tela), nullptr);
    EXPECT_TRUE(TemaDashboard.isEmpty()) << "the classic layout has no dashboard theming";
}

TEST_F(TPN_InterfaceSetupTest, DestroyedComponentsLeaveTheMarker)
{
    TPN_Interface::RegistrarClasseDecoradora(&TPNLabel::staticMetaObject);
    TfCad_Exemplo tela;
    TPN_Interface::SetupInterface(&tela);
    TSetupContext *contexto = TPN_Interface::ContextoDe(&tela);
    ASSERT_NE(contexto, nullptr);
    auto *marcador = contexto->Marcador;
    EXPECT_EQ(Nomes(marcador->ComponentesAuxiliares()), QStringList { "Lbl_Nome" });

    auto *link = tela.Criar<TPNLabel>(QStringLiteral("Lbl_Link"));
    TPN_Interface::SetupNovoDecorador(link);
    EXPECT_EQ(TemaPadrao.last(), QStringLiteral("Lbl_Link"));
    EXPECT_TRUE(TPN_Interface::FaseJaExecutada(link, contexto, 3));
    EXPECT_EQ(Nomes(marcador->ComponentesAuxiliares()), (QStringList { "Lbl_Nome", "Lbl_Link" }));

    delete tela.FindComponent(QStringLiteral("Lbl_Nome"));
    delete link;
    delete tela.Edt_Nome;
    EXPECT_TRUE(marcador->ComponentesAuxiliares().isEmpty());
    EXPECT_FALSE(Nomes(contexto->ComponentesVisitados()).contains(QStringLiteral("Edt_Nome")));
}

TEST_F(TPN_InterfaceSetupTest, SetUpKeyJoinsColoursAndSessionValues)
{
    TCoresSistema cores;
    cores.Tipo = TSysTheme::TSysTheme_Dashboard2;
    cores.CorTitulo = 255;
    cores.FontName = QStringLiteral("Tahoma");
    const TSetupContext contexto(cores);
    const QStringList campos = contexto.Chave.split(QLatin1Char('|'));
    ASSERT_EQ(campos.size(), 42 + 8);
    EXPECT_EQ(campos[0], QStringLiteral("3"));
    EXPECT_EQ(campos[4], QStringLiteral("255"));
    EXPECT_EQ(campos[14], QStringLiteral("Tahoma"));
    EXPECT_EQ(campos.mid(42, 3),
        (QStringList { QString::number(TPN_Interface::SistemaAtual()), contexto.CopyrightAtual, "0" }));
    EXPECT_EQ(campos.last(), QStringLiteral("1"));
    EXPECT_TRUE(contexto.Dashboard2);
}

TEST_F(TPN_InterfaceSetupTest, SmallWindowHelpers)
{
    CoresSistema().KeyboardSize = 130;
    EXPECT_DOUBLE_EQ(TPN_Interface::GetSizeRatio(), 1.3);
    CoresSistema().KeyboardSize = 100;

    TfCad_Exemplo tela;
    TPN_Interface::AjustarTamanho(50, &tela);
    const QRect area = tela.screen()->geometry();
    EXPECT_EQ(tela.width(), qRound(area.width() / 2.0));
    EXPECT_EQ(tela.x(), (area.width() - tela.width()) / 2);

    TfCad_Exemplo dentro;
    dentro.setParent(tela.Frm_Endereco, Qt::Widget);
    EXPECT_EQ(TPN_Interface::RetornaFormParent(&dentro), &tela);
    EXPECT_EQ(TPN_Interface::RetornaFormParent(&tela), nullptr);
}

TEST_F(TPN_InterfaceSetupTest, MessageFanOutReachesEveryListenerOnce)
{
    QStringList chamadas;
    const int id1 = 0, id2 = 0;
    TPN_Interface::AddOnMessageListening(&id1, [&chamadas](QObject *, QEvent *) {
        chamadas << QStringLiteral("1");
        throw Exception(QStringLiteral("x"));
        return false;
    });
    TPN_Interface::AddOnMessageListening(&id1, [&chamadas](QObject *, QEvent *) {
        chamadas << QStringLiteral("dup");
        return false;
    });
    TPN_Interface::AddOnMessageListening(&id2, [&chamadas](QObject *, QEvent *) {
        chamadas << QStringLiteral("2");
        return true;
    });
    QEvent evento(QEvent::User);
    EXPECT_TRUE(TPN_Interface::DefaultOnMessageListening(nullptr, &evento));
    TPN_Interface::rmvOnMessageListening(&id1);
    TPN_Interface::rmvOnMessageListening(&id2);
    EXPECT_EQ(chamadas, (QStringList { "1", "2" }));
}

} // namespace

#include "tst_TPN_InterfaceSetup.moc"
