// The small icons beside fields: the calendar of a date edit (where it opens, what a pick
// writes, its parameters button), the list hint, the eraser of an optional combo, the analysis
// and tracking icons of a lookup caption, the companions the set-up walk makes once, and their
// places after a resize.

#include "AmbienteToolkit.h"
#include "MenusTeste.h"
#include "../data/tst_TAbsHelpers.h"

#include "core/Rtl_DateTime.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsDtSrc.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TBaseSistema.h"
#include "data/T_ControleTBaseRegistro.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/T_DynamicLabelOpEsp.h"
#include "ui_vcl/dialogs/Tf_PopUpListEdit.h"
#include "ui_vcl/links/T_EmptyComboboxLabel.h"
#include "ui_vcl/links/T_IconListEdit.h"
#include "ui_vcl/links/T_LinkAnalyticsLabel.h"
#include "ui_vcl/links/T_DynamicLinkEspecifico.h"
#include "ui_vcl/links/T_LinkCalendarLabel.h"
#include "ui_vcl/links/T_LinkDynamicLabel.h"
#include "ui_vcl/links/T_LinkPhoneLabel.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QTest>

#include <gtest/gtest.h>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;

class TCad_TesteContato : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        FDefTabela.SetPrimaryKeys({ QStringLiteral("ID") });
        FDefTabela.TableName = QStringLiteral("TST_CONTATO");
        FDefTabela.SQL_Select = QStringLiteral("select C.* from TST_CONTATO C where C.ID = :ID");
        FDefTabela.AddLookup(QStringLiteral("CADASTRO"), QStringLiteral("ID"), QStringLiteral("RAZAO_SOCIAL"),
            QStringLiteral("FK_CLIENTE"), QStringLiteral("LKP_CLIENTE"), ftString, 60, QString(), false,
            TTipoLookup::TpLk_Cliente);
    }
};

namespace {

void EsperarFimDoLote(TAbsDtSrc *pFonte)
{
    while (pFonte->DataSet()->ControlsDisabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

class IconesCampos : public ::testing::Test {
protected:
public:
    static void IniciarUmaVez()
    {
        static const bool iniciado = [] {
            TestToolkit::Iniciar();
            if (!T_ControleTBaseRegistro::Instancia())
                T_ControleTBaseRegistro::INICIALIZAR();
            return true;
        }();
        Q_UNUSED(iniciado);
    }

protected:
    static void SetUpTestSuite() { IniciarUmaVez(); }
    void TearDown() override { T_LinkCalendarLabel::SetOnAbrirParametros({}); }

    // A form 600 x 400 with a page control filling it and a tab sheet holding pPainel.
    struct TTelaPaginas {
        TTelaPaginas()
        {
            Tela.resize(600, 400);
            auto *paginas = Tela.Criar<TPNPageControl>(QStringLiteral("Pgc_Dados"));
            paginas->setGeometry(0, 0, 600, 400);
            Pagina = Tela.Criar<TPNTabSheet>(QStringLiteral("Tbs_Geral"), paginas);
            paginas->AddPage(Pagina, QStringLiteral("Geral"));
            Tela.show();
            QCoreApplication::processEvents();
        }
        TPNPanel *Painel(const QRect &pGeometria)
        {
            auto *painel = Tela.Criar<TPNPanel>(QStringLiteral("Pnl_Datas"), Pagina);
            painel->setGeometry(pGeometria);
            return painel;
        }
        TPNForm Tela;
        TPNTabSheet *Pagina;
    };

    static TPNMaskEdit *EditData(TPNForm &pTela, QWidget *pPai, const QRect &pGeometria)
    {
        auto *edit = pTela.Criar<TPNMaskEdit>(QStringLiteral("Ed_Data"), pPai);
        edit->SetEditMask(QStringLiteral("99/99/9999;1; "));
        edit->setGeometry(pGeometria);
        return edit;
    }

    TestToolkit::TDialogosGravados FDialogos;
};

TEST_F(IconesCampos, TheCalendarOpensInTheTabSheetBelowOrAboveAndLeftNearTheRightEdge)
{
    TTelaPaginas telas;
    const int altura = telas.Pagina->height();
    const int largura = telas.Pagina->width();
    struct TCaso {
        QRect Painel;
        QRect Edit;
        QPoint Esperado;
    };
    // Edits 20 high and 100 wide; the panel is 100 high, so the calendar climbs to the sheet.
    const QList<TCaso> casos = {
        { QRect(0, 0, largura, 100), QRect(10, 10, 100, 20), QPoint(110, 30) },
        { QRect(0, altura - 100, largura, 100), QRect(10, 70, 100, 20), QPoint(110, altura - 10 - 129) },
        { QRect(0, 0, largura, 100), QRect(largura - 150, 10, 100, 20), QPoint(largura - 50 - 143, 30) },
        { QRect(0, altura - 100, largura, 100), QRect(largura - 150, 70, 100, 20),
            QPoint(largura - 150 - 143, altura - 10 - 129) },
        // No room above either: never above the container's top.
        { QRect(0, 0, largura, altura), QRect(10, altura - 140, 100, 20), QPoint(110, altura - 140 + 20 - 129) },
    };
    for (const TCaso &caso : casos) {
        TPNPanel *painel = telas.Painel(caso.Painel);
        TPNMaskEdit *edit = EditData(telas.Tela, painel, caso.Edit);
        EXPECT_EQ(T_LinkCalendarLabel::ContainerDoCalendario(edit), telas.Pagina) << caso.Edit.x();
        const QWidget *container = T_LinkCalendarLabel::ContainerDoCalendario(edit);
        EXPECT_EQ(T_LinkCalendarLabel::PosicaoCalendario(edit, container), caso.Esperado) << caso.Painel.y();
        delete painel;
    }
}

TEST_F(IconesCampos, TheCalendarNeverOpensAboveTheTopAndStaysOnATallForm)
{
    TPNForm tela;
    tela.resize(400, 300);
    TPNMaskEdit *edit = EditData(tela, &tela, QRect(10, 200, 100, 20));
    EXPECT_EQ(T_LinkCalendarLabel::ContainerDoCalendario(edit), &tela);
    EXPECT_EQ(T_LinkCalendarLabel::PosicaoCalendario(edit, &tela), QPoint(110, 220 - 129));
    edit->setGeometry(10, 40, 100, 20);
    tela.resize(400, 160);
    EXPECT_EQ(T_LinkCalendarLabel::PosicaoCalendario(edit, &tela), QPoint(110, 0));
}

TEST_F(IconesCampos, AnEmptyDateEditOpensOnTodayAndAPickIsWritten)
{
    TPNForm tela;
    tela.resize(400, 300);
    TPNMaskEdit *edit = EditData(tela, &tela, QRect(10, 10, 100, 20));
    edit->setText(QStringLiteral("  /  /    "));
    auto *link = qobject_cast<T_LinkCalendarLabel *>(CriarLinkCalendario(edit));
    ASSERT_TRUE(link);
    EXPECT_FALSE(CriarLinkCalendario(edit)) << "one calendar per edit";
    tela.show();
    link->Abrir();
    ASSERT_TRUE(link->Calendario()->isVisible());
    EXPECT_EQ(link->Calendario()->parentWidget(), &tela);
    EXPECT_EQ(link->Calendario()->selectedDate(), QDate::currentDate());
    EXPECT_FALSE(link->BotaoParametros()->isVisible());

    link->Escolher(QDate(2024, 2, 29));
    EXPECT_EQ(edit->text(), Rtl::DateToStr(Rtl::EncodeDate(2024, 2, 29)));
    EXPECT_FALSE(link->Calendario()->isVisible());

    link->Abrir();
    EXPECT_EQ(link->Calendario()->selectedDate(), QDate(2024, 2, 29));
}

TEST_F(IconesCampos, ABadDateOrALockedEditKeepsTheCalendarHidden)
{
    TPNForm tela;
    tela.resize(400, 300);
    TPNMaskEdit *edit = EditData(tela, &tela, QRect(10, 10, 100, 20));
    auto *link = qobject_cast<T_LinkCalendarLabel *>(CriarLinkCalendario(edit));
    tela.show();
    edit->setText(QStringLiteral("31/02/2024"));
    EXPECT_THROW(link->Abrir(), std::exception);
    EXPECT_FALSE(link->Calendario()->isVisible());

    edit->setText(QString());
    edit->setReadOnly(true);
    link->Abrir();
    EXPECT_FALSE(link->Calendario()->isVisible());
    edit->setReadOnly(false);
    edit->setEnabled(false);
    EXPECT_FALSE(link->isEnabled()) << "the icon follows the edit";
    link->Abrir();
    EXPECT_FALSE(link->Calendario()->isVisible());
}

TEST_F(IconesCampos, TheCalendarClosesWhenTheFocusLeavesItAndTheIconFollowsTheEdit)
{
    TPNForm tela;
    tela.resize(400, 300);
    TPNMaskEdit *edit = EditData(tela, &tela, QRect(10, 10, 100, 20));
    auto *outro = tela.Criar<TPNEdit>(QStringLiteral("Ed_Outro"));
    outro->setGeometry(10, 200, 100, 20);
    auto *link = qobject_cast<T_LinkCalendarLabel *>(CriarLinkCalendario(edit));
    tela.show();
    tela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    link->Abrir();
    ASSERT_TRUE(link->Calendario()->isVisible());
    outro->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(link->Calendario()->isVisible());

    edit->hide();
    EXPECT_FALSE(link->isVisible());
    edit->show();
    EXPECT_TRUE(link->isVisible());
}

TEST_F(IconesCampos, TheParametersButtonIsOfferedOnlyWithTagAndHandler)
{
    TPNForm tela;
    tela.resize(400, 300);
    TPNMaskEdit *edit = EditData(tela, &tela, QRect(10, 10, 100, 20));
    edit->SetTag(-998);
    auto *link = qobject_cast<T_LinkCalendarLabel *>(CriarLinkCalendario(edit));
    tela.show();
    EXPECT_TRUE(link->ExibeBotaoParametros());
    link->Abrir();
    EXPECT_FALSE(link->BotaoParametros()->isVisible()) << "no handler installed";

    QList<T_LinkCalendarLabel *> chamados;
    T_LinkCalendarLabel::SetOnAbrirParametros([&](T_LinkCalendarLabel *pLink) { chamados << pLink; });
    link->Abrir();
    TPNButton *botao = link->BotaoParametros();
    ASSERT_TRUE(botao->isVisible());
    EXPECT_EQ(botao->text(), QStringLiteral("Alt Data Pad."));
    const QRect calendario = link->Calendario()->geometry();
    EXPECT_EQ(botao->geometry(), QRect(calendario.left(), calendario.bottom() + 1, calendario.width(), 23));

    QTest::mousePress(botao, Qt::LeftButton);
    EXPECT_EQ(chamados, QList<T_LinkCalendarLabel *> { link });
    EXPECT_FALSE(link->Calendario()->isVisible());
    EXPECT_FALSE(botao->isVisible());
}

TEST_F(IconesCampos, APickOnABoundDateEditGoesIntoTheField)
{
    TAbsMemDataSet dados;
    dados.FieldDefs().Add(QStringLiteral("DATA"), ftDate);
    dados.CreateDataSet();
    dados.Fields(0)->SetEditMask(QStringLiteral("99/99/9999;1; "));
    dados.Append();
    dados.Post();
    TAbsDtSrc fonte;
    fonte.SetDataSet(&dados);
    TPNForm tela;
    tela.resize(400, 300);
    auto *edit = tela.Criar<TPNMaskEdit>(QStringLiteral("Ed_Data"));
    edit->setGeometry(10, 10, 100, 20);
    TPN_Interface::SetField(&fonte, { QStringLiteral("DATA") }, edit);
    EsperarFimDoLote(&fonte);
    const QList<T_LinkCalendarLabel *> links = tela.findChildren<T_LinkCalendarLabel *>();
    ASSERT_EQ(links.size(), 1) << "binding a date field makes the calendar";
    tela.show();
    links[0]->Abrir();
    EXPECT_EQ(links[0]->Calendario()->selectedDate(), QDate::currentDate());
    links[0]->Escolher(QDate(2025, 3, 7));
    EXPECT_EQ(dados.State(), dsEdit);
    EXPECT_EQ(dados.Fields(0)->AsDateTime(), Rtl::EncodeDate(2025, 3, 7));
}

TEST_F(IconesCampos, TheSetUpWalkMakesEachCompanionOnceInItsPlace)
{
    TPNForm tela;
    tela.resize(500, 300);
    TPNMaskEdit *data = EditData(tela, &tela, QRect(10, 10, 100, 24));
    QFont fonte = data->font();
    fonte.setPointSize(10);
    data->setFont(fonte);
    TPNMaskEdit *semCalendario = EditData(tela, &tela, QRect(10, 50, 100, 24));
    semCalendario->setObjectName(QStringLiteral("Ed_SemCalendario"));
    semCalendario->SetTag(-999);
    auto *lista = tela.Criar<TPNEdit>(QStringLiteral("Ed_Lista"));
    lista->SetTag(13);
    lista->setGeometry(10, 90, 200, 22);
    auto *combo = tela.Criar<TPNComboBox>(QStringLiteral("Cmb_Situacao"));
    combo->SetTag(2);
    combo->setGeometry(10, 130, 200, 24);

    TPN_Interface::SetupInterface(&tela);
    TCoresSistema outras = CoresSistema();
    outras.CorFundo = 0x00FF00;
    TPN_Interface::SetupInterface(&tela, outras);

    const QList<T_LinkCalendarLabel *> calendarios = tela.findChildren<T_LinkCalendarLabel *>();
    ASSERT_EQ(calendarios.size(), 1);
    EXPECT_EQ(calendarios[0]->ParentEdit(), data);
    // Inside the edit's right end, in the edit's own coordinates.
    EXPECT_EQ(calendarios[0]->parentWidget(), data);
    EXPECT_EQ(calendarios[0]->geometry(), QRect(100 - 20 - 2, 2, 20, 20));
    EXPECT_EQ(calendarios[0]->Tag(), -999);
    const QList<T_IconListEdit *> icones = tela.findChildren<T_IconListEdit *>();
    ASSERT_EQ(icones.size(), 1);
    EXPECT_EQ(icones[0]->geometry(), QRect(10 + 200 - 22, 91, 20, 20));
    EXPECT_EQ(icones[0]->Tag(), -703);
    const QList<T_EmptyComboboxLabel *> borrachas = tela.findChildren<T_EmptyComboboxLabel *>();
    ASSERT_EQ(borrachas.size(), 1);
    EXPECT_EQ(borrachas[0]->geometry(), QRect(10 + 200 - 48 + 4, 131, 24, 22));
    EXPECT_EQ(borrachas[0]->Tag(), -704);
    combo->setEnabled(false);
    EXPECT_FALSE(borrachas[0]->isEnabled());
}

TEST_F(IconesCampos, TheListHintShowsBesideTheIconWhileHovered)
{
    TPNForm tela;
    auto *edit = tela.Criar<TPNEdit>(QStringLiteral("Ed_Codigos"));
    edit->setGeometry(10, 10, 200, 22);
    auto *icone = qobject_cast<T_IconListEdit *>(CriarIconeLista(edit));
    ASSERT_TRUE(icone);
    tela.show();
    QEnterEvent entrada(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(icone, &entrada);
    ASSERT_TRUE(icone->PopUp()->isVisible());
    EXPECT_EQ(icone->PopUp()->pos(), icone->mapToGlobal(QPoint(icone->width() + 3, 0)));
    QEvent saida(QEvent::Leave);
    QCoreApplication::sendEvent(icone, &saida);
    EXPECT_FALSE(icone->PopUp()->isVisible());
}

TEST_F(IconesCampos, AnalysisAndTrackingIconsHandTheKeyToTheScreen)
{
    TAbsMemDataSet dados;
    dados.FieldDefs().Add(QStringLiteral("FK_CLIENTE"), ftInteger);
    dados.CreateDataSet();
    dados.Append();
    TPNForm tela;
    auto *rotulo = tela.Criar<TPNLabel>(QStringLiteral("DBLbl_Cliente"));
    rotulo->setGeometry(10, 10, 120, 20);
    QList<int> analisados;
    int rastreios = 0;
    const TPN_Interface::TLinksSetField &links = TPN_Interface::LinksSetField();
    ASSERT_TRUE(links.CriarAnaliseCliente && links.CriarRastreio);
    auto *analise = qobject_cast<T_LinkAnalyticsLabelDB *>(links.CriarAnaliseCliente(
        rotulo, &dados, QStringLiteral("FK_CLIENTE"), [&](int pCliente) { analisados << pCliente; }));
    auto *rastreio = qobject_cast<T_LinkRastreioLabelDB *>(
        links.CriarRastreio(rotulo, &dados, QStringLiteral("FK_CLIENTE"), [&] { ++rastreios; }));
    ASSERT_TRUE(analise && rastreio);
    // Where a person sees them: the caption's children, side by side just after its text, at
    // its left end while it has none, beside the code it describes.
    const auto naTela = [&tela](const QWidget *pIcone) { return QRect(pIcone->mapTo(&tela, QPoint()), pIcone->size()); };
    EXPECT_EQ(naTela(analise), QRect(10, 11, 18, 18));
    EXPECT_EQ(naTela(rastreio), QRect(10 + 18, 11, 18, 18));

    analise->Clicar(); // blank key: no analysis
    dados.FieldByName(QStringLiteral("FK_CLIENTE")).SetAsInteger(42);
    analise->Clicar();
    analise->FieldName = QStringLiteral("NAO_EXISTE");
    analise->Clicar();
    EXPECT_EQ(analisados, QList<int> { 42 });
    rastreio->Clicar();
    EXPECT_EQ(rastreios, 1);

    rotulo->move(50, 60);
    EXPECT_EQ(naTela(analise).topLeft(), QPoint(50, 61)) << "they move with the caption";
    EXPECT_EQ(naTela(rastreio).topLeft(), QPoint(50 + 18, 61));
    rotulo->resize(160, 20);
    FixAllIconPosition(&tela);
    EXPECT_EQ(naTela(analise).topLeft(), QPoint(50, 61)) << "a wider caption: still beside its start";
    EXPECT_EQ(naTela(rastreio).topLeft(), QPoint(50 + 18, 61));
}

TEST_F(IconesCampos, AButtonEditAnalysisReportsAKeyThatIsNoNumber)
{
    TPNForm tela;
    T_LinkAnalyticsLabel link(&tela);
    link.BtnEdit = tela.Criar<TPNButtonEdit>(QStringLiteral("Ed_Cliente"));
    QList<int> analisados;
    link.AbrirAnaliseCliente = [&](int pCliente) { analisados << pCliente; };
    link.Clicar();
    link.BtnEdit->setText(QStringLiteral(" 15 "));
    link.Clicar();
    EXPECT_EQ(analisados, QList<int> { 15 });
    link.BtnEdit->setText(QStringLiteral("ABC"));
    EXPECT_THROW(link.Clicar(), std::exception);
}

// ---- on a real record ----------------------------------------------------------------------

// A contact row of customer 5, a customer who is no supplier.
class IconesNoBanco : public TestSupport::TBancoPadraoTeste {
protected:
    static void SetUpTestSuite()
    {
        IconesCampos::IniciarUmaVez();
        T_DynamicLabelOpEsp::INICIALIZAR();
        T_DynamicLinkEspecifico::INICIALIZAR();
    }
    void SetUp() override
    {
        TestSupport::TBancoPadraoTeste::SetUp();
        for (const char *sql : { "create table TST_CONTATO (ID integer not null primary key, SITUACAO integer, "
                                 "FK_CLIENTE integer)",
                 "insert into TST_CONTATO values (1, 2, 5)",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FORNECEDOR) values (5, 'Padaria Sol', 'N')" })
            FObservador->Executar(QString::fromLatin1(sql));
        TBaseDadosPadrao::BD()->Desconectar(true);
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FPath));
        FRegistro = TBaseSistema::Create<TCad_TesteContato>(&FDono);
        FRegistro->LoadFromDB({ Variant(1) });
    }

    QObject FDono;
    TCad_TesteContato *FRegistro = nullptr;
};

TEST_F(IconesNoBanco, TheEraserEmptiesTheRecordsFieldInEditMode)
{
    TPNForm tela;
    auto *combo = tela.Criar<TPNComboBox>(QStringLiteral("DBCmb_Situacao"));
    combo->addItems({ QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2") });
    TPN_Interface::SetField(FRegistro->DataSource(), { QStringLiteral("SITUACAO") }, combo);
    EsperarFimDoLote(FRegistro->DataSource());
    auto *borracha = qobject_cast<T_EmptyComboboxLabel *>(CriarBorracha(combo));
    ASSERT_TRUE(borracha);
    ASSERT_FALSE(FRegistro->Campo(QStringLiteral("SITUACAO"))->IsNull());

    borracha->Limpar();
    EXPECT_EQ(FRegistro->DtSet()->State(), dsEdit);
    EXPECT_TRUE(FRegistro->Campo(QStringLiteral("SITUACAO"))->IsNull());

    TPNComboBox solto;
    T_EmptyComboboxLabel semCampo;
    semCampo.SetComboBox(&solto);
    semCampo.Limpar(); // bound to nothing: nothing to do
}

// The binder gives a customer's caption the pencil and the analysis icon; the screen's
// analysis handler opens a registered screen, as the pencil does.
TEST_F(IconesNoBanco, ABoundCustomerCaptionOpensTheCustomerAndItsAnalysis)
{
    TestToolkit::TMenusComTelas menus;
    menus.Registrar(QStringLiteral("TfCad_ClienteSuporte"));
    menus.Registrar(QStringLiteral("TfCns_AnaliseCliente"));
    IMainFormMenus::Instalar(&menus);
    TPNForm tela;
    auto *rotulo = tela.Criar<TPNLabel>(QStringLiteral("DBLbl_Cliente"));
    rotulo->setGeometry(10, 10, 160, 20);
    TField *cliente = FRegistro->Campo(QStringLiteral("LKP_CLIENTE"));
    cliente->SetAlignment(TAlignment::taRightJustify);
    TPN_Interface::SetField(FRegistro->DataSource(), { QStringLiteral("LKP_CLIENTE") }, rotulo, true,
        [](int pCliente) {
            AbrirTelaRegistrada(QStringLiteral("TFCNS_ANALISECLIENTE"), true,
                [pCliente](IRegisterForm &pForm) { pForm.getRegistro(pCliente, Variant::Null()); });
        });
    EsperarFimDoLote(FRegistro->DataSource());
    const QList<T_LinkDynamicLabel *> lapis = tela.findChildren<T_LinkDynamicLabel *>();
    const QList<T_LinkAnalyticsLabelDB *> analises = tela.findChildren<T_LinkAnalyticsLabelDB *>();
    ASSERT_EQ(lapis.size(), 1);
    ASSERT_EQ(analises.size(), 1);
    EXPECT_EQ(cliente->Alignment(), TAlignment::taLeftJustify) << "the name runs left of the icons";

    analises[0]->Clicar();
    ASSERT_TRUE(menus.Tela(QStringLiteral("TfCns_AnaliseCliente")));
    EXPECT_EQ(menus.Tela(QStringLiteral("TfCns_AnaliseCliente"))->Chamadas, (QList<QPair<int, bool>> { { 5, true } }));
    lapis[0]->Clicar();
    ASSERT_TRUE(menus.Tela(QStringLiteral("TfCad_ClienteSuporte")));
    EXPECT_EQ(menus.Tela(QStringLiteral("TfCad_ClienteSuporte"))->Chamadas, (QList<QPair<int, bool>> { { 5, true } }));
    IMainFormMenus::Instalar(nullptr);
}

} // namespace

#include "tst_IconesCampos.moc"

namespace {

// The icon lies inside the edit's right end and the date's text stops before it, on an edit
// placed by hand and on one a layout places, which also leaves it wide enough for a whole date;
// the icon follows the edit as the layout resizes it.
TEST_F(IconesCampos, TheCalendarIconStandsInsideTheEditAndNeverCoversTheDate)
{
    TPNForm tela;
    tela.resize(400, 300);
    TPNMaskEdit *aMao = EditData(tela, &tela, QRect(10, 10, 82, 22));
    auto *painel = tela.Criar<TPNPanel>(QStringLiteral("Pnl_Filtros"));
    painel->setGeometry(0, 100, 400, 60);
    auto *linha = new QHBoxLayout(painel);
    TPNMaskEdit *disposto = EditData(tela, painel, QRect(0, 0, 40, 22));
    linha->addWidget(disposto);
    linha->addStretch();
    for (TPNMaskEdit *edit : { aMao, disposto }) {
        auto *link = qobject_cast<T_LinkCalendarLabel *>(CriarLinkCalendario(edit));
        ASSERT_TRUE(link);
        EXPECT_EQ(link->parentWidget(), edit);
    }
    tela.show();
    painel->layout()->activate();
    for (TPNMaskEdit *edit : { aMao, disposto }) {
        SCOPED_TRACE(edit->parentWidget()->objectName().toStdString());
        edit->setText(QStringLiteral("28/12/2026"));
        auto *link = edit->findChild<T_LinkCalendarLabel *>();
        EXPECT_TRUE(edit->rect().contains(link->geometry()));
        EXPECT_GE(edit->textMargins().right(), link->width()) << "the text stops before the icon";
    }
    const int data = disposto->fontMetrics().horizontalAdvance(QStringLiteral("28/12/2026"));
    EXPECT_GE(disposto->width() - disposto->textMargins().right(), data) << "the whole date beside the icon";
    disposto->setMinimumWidth(disposto->minimumWidth() + 60);
    painel->layout()->activate();
    const auto *link = disposto->findChild<T_LinkCalendarLabel *>();
    EXPECT_EQ(link->geometry().right(), disposto->width() - 3) << "the icon follows the edit's right end";
}

} // namespace
