// The link decorators: a record link opens the registered screen on the key, memo links are
// made once per form (deferred or at once) and never touch a freed form, legend links come in
// batches and recolour per user on a real database, the telephone pick lists only the logged
// user's contacts.

#include "AmbienteToolkit.h"
#include "MenusTeste.h"
#include "access/Tf_Toast.h"
#include "config/TPN_DADOS.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/IMainForm.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSrc.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "../data/tst_TAbsHelpers.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "ui_vcl/T_DynamicLabelOpEsp.h"
#include "ui_vcl/TPN_CorPadrao.h"
#include "ui_vcl/dialogs/Tf_SeletorCorPadrao.h"
#include "ui_vcl/links/T_ButtonMemoLink.h"
#include "ui_vcl/links/T_DynamicLinkEspecifico.h"
#include "ui_vcl/links/T_LegendaConfigLink.h"
#include "ui_vcl/links/T_LinkAnalyticsLabel.h"
#include "ui_vcl/links/T_LinkDynamicLabel.h"
#include "ui_vcl/links/T_LinkPhoneLabel.h"

#include <QGridLayout>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void IniciarUmaVez()
{
    static const bool iniciado = [] {
        TestToolkit::Iniciar();
        TSysCfgGlobals::INICIALIZAR();
        T_DynamicLabelOpEsp::INICIALIZAR();
        T_DynamicLinkEspecifico::INICIALIZAR();
        IniciarCacheCores();
        return true;
    }();
    Q_UNUSED(iniciado);
}

// Where pWidget lies on pTela, as a person sees it.
QRect NaTela(const QWidget *pWidget, const QWidget &pTela)
{
    return QRect(pWidget->mapTo(&pTela, QPoint(0, 0)), pWidget->size());
}

using TestToolkit::TfTelaRegistro;
using TRegistroTeste = TestToolkit::TMenusComTelas;

class Links : public ::testing::Test {
protected:
    static void SetUpTestSuite() { IniciarUmaVez(); }
    void SetUp() override { IMainFormMenus::Instalar(&FRegistro); }
    void TearDown() override { IMainFormMenus::Instalar(nullptr); }
    void Registrar(const QString &pClasse, bool pRegisterForm = true)
    {
        FClasses << pClasse;
        FRegistro.Registrar(pClasse, pRegisterForm);
    }
    TfTelaRegistro *Tela(int pIndice) const { return FRegistro.Tela(FClasses[pIndice]); }

    TRegistroTeste FRegistro;
    QStringList FClasses;
};

TEST_F(Links, APencilOnAUserLookupOpensTheRegisteredUserScreenOnTheKey)
{
    Registrar(QStringLiteral("TfCad_Usuario"));
    Registrar(QStringLiteral("TfCad_Sistema"));
    TAbsMemDataSet dados;
    dados.FieldDefs().Add(QStringLiteral("FK_SYS_USUARIO"), ftInteger);
    dados.CreateDataSet();
    dados.Append();
    dados.FieldByName(QStringLiteral("FK_SYS_USUARIO")).SetAsInteger(42);
    TPNForm tela;
    auto *rotulo = tela.Criar<TPNLabel>(QStringLiteral("Lbl_Usuario"));
    rotulo->setGeometry(10, 10, 120, 20);
    auto *link = qobject_cast<T_LinkDynamicLabel *>(CriarLinkRegistro(rotulo, &dados,
        QStringLiteral("FK_SYS_USUARIO"), QStringLiteral("LKP_NOME"), QStringLiteral("SYS_USUARIO U"),
        TTipoLookup::TpLk_Generico));
    ASSERT_TRUE(link);
    // A bound description without text yet: its pencil at its left end, beside its code.
    EXPECT_EQ(NaTela(link, tela), QRect(10, 11, 20, 18));
    EXPECT_EQ(link->parentWidget(), rotulo);
    EXPECT_EQ(link->Tag(), -703);

    link->Clicar();
    EXPECT_EQ(FRegistro.Mostradas, QStringList { QStringLiteral("TfCad_Usuario") });
    ASSERT_TRUE(Tela(0));
    EXPECT_EQ(Tela(0)->Chamadas, (QList<QPair<int, bool>> { { 42, true } }));
    EXPECT_FALSE(Tela(1));
}

TEST_F(Links, RecordLinkTablesAndKindsMapToThisProgramsScreens)
{
    Registrar(QStringLiteral("TfCns_Tarefa"));
    Registrar(QStringLiteral("TfCns_Tarefa"));
    Registrar(QStringLiteral("TfCad_Versao"), false);
    T_LinkDynamicLabel link;
    link.TipoLookup = TTipoLookup::TpLk_Vendedor;
    EXPECT_EQ(link.RetornaFormulario(QStringLiteral("CADASTRO C"), 0), QStringLiteral("TFCAD_CLIENTESUPORTE"));
    EXPECT_EQ(link.RetornaFormulario(QStringLiteral("TAREFA"), 0), QStringLiteral("TFCNS_TAREFA"));
    EXPECT_EQ(link.RetornaFormulario(QStringLiteral("CADASTRO_GRUPO"), 0), QStringLiteral("TFCAD_EMPRESASGRUPO"));
    EXPECT_EQ(link.RetornaFormulario(QStringLiteral("BANCO"), 0), QString());

    // A screen on two menu entries is shown and positioned twice; one without IRegisterForm
    // not at all.
    int posicionadas = 0;
    AbrirTelaRegistrada(QStringLiteral("TFCNS_TAREFA"), true, [&](IRegisterForm &) { ++posicionadas; });
    AbrirTelaRegistrada(QStringLiteral("TFCAD_VERSAO"), true, [&](IRegisterForm &) { ++posicionadas; });
    EXPECT_EQ(posicionadas, 2);
    EXPECT_EQ(FRegistro.Mostradas.size(), 2);
}

TEST_F(Links, AButtonEditLinkReadsItsKeyFromTheEdit)
{
    Registrar(QStringLiteral("TfCad_Usuario"));
    TPNForm tela;
    T_DynamicLabel link(&tela);
    link.BtnEdit = tela.Criar<TPNButtonEdit>(QStringLiteral("Ed_Usuario"));
    link.TipoLookup = TRelDinamicoTipoLkp::RelDinTpLkp_Usuario;
    link.Clicar(); // empty text: nothing opens
    EXPECT_TRUE(FRegistro.Mostradas.isEmpty());
    link.BtnEdit->setText(QStringLiteral(" 7 "));
    link.Clicar();
    ASSERT_TRUE(Tela(0));
    EXPECT_EQ(Tela(0)->Chamadas, (QList<QPair<int, bool>> { { 7, true } }));
}

TEST_F(Links, ADataButtonEditLinkOpensTheScreenOnTheTypedKeyAndReportsAKeyThatIsNoNumber)
{
    Registrar(QStringLiteral("TfCad_Usuario"), false);
    TestToolkit::TDialogosGravados dialogos;
    TPNForm tela;
    T_DynamicLabelDb link(&tela);
    link.BtnEdit = tela.Criar<TPNButtonEdit>(QStringLiteral("DBEd_Usuario"));
    link.TipoLookup = TRelDinamicoTipoLkp::RelDinTpLkp_Usuario;
    link.BtnEdit->setText(QStringLiteral("12"));
    link.Clicar();
    ASSERT_TRUE(Tela(0)) << "the data-aware link does not ask the menu entry for IRegisterForm";
    EXPECT_EQ(Tela(0)->Chamadas, (QList<QPair<int, bool>> { { 12, true } }));

    link.BtnEdit->setText(QStringLiteral("doze"));
    link.Clicar();
    EXPECT_EQ(Tela(0)->Chamadas.size(), 1);
    EXPECT_EQ(dialogos.Dialogos.size(), 1);

    link.TipoLookup = TRelDinamicoTipoLkp::RelDinTpLkp_Bancos; // no screen of this program
    link.BtnEdit->setText(QStringLiteral("3"));
    link.Clicar();
    EXPECT_EQ(FRegistro.Mostradas.size(), 2);
}

TEST_F(Links, SetLinkPlacesTheButtonEditLinksWhichFollowTheEdit)
{
    Registrar(QStringLiteral("TfCad_Usuario"));
    TPNForm tela;
    auto *rotulo = tela.Criar<TPNLabel>(QStringLiteral("Lbl_Usuario"));
    rotulo->setGeometry(10, 10, 120, 20);
    auto *edit = tela.Criar<TPNButtonEdit>(QStringLiteral("Ed_Usuario"));
    edit->setGeometry(10, 32, 120, 22);
    tela.show();
    QList<int> analisados;
    T_DynamicLabel *link = TPN_Interface::setLink(rotulo, edit, TRelDinamicoTipoLkp::RelDinTpLkp_Usuario, {},
        [&](int pCliente) { analisados << pCliente; });
    ASSERT_TRUE(link);
    EXPECT_EQ(NaTela(link, tela), QRect(111, 11, 20, 18));
    EXPECT_EQ(link->Tag(), -703);
    const QList<T_LinkAnalyticsLabel *> analises = tela.findChildren<T_LinkAnalyticsLabel *>();
    ASSERT_EQ(analises.size(), 1);
    EXPECT_EQ(NaTela(analises[0], tela), QRect(10 + 120 - 40 + 2, 11, 21, 18));

    edit->setText(QStringLiteral("5"));
    analises[0]->Clicar();
    link->Clicar();
    EXPECT_EQ(analisados, QList<int> { 5 });
    ASSERT_TRUE(Tela(0));
    EXPECT_EQ(Tela(0)->Chamadas, (QList<QPair<int, bool>> { { 5, true } }));

    edit->hide();
    EXPECT_FALSE(link->isVisible());
    EXPECT_FALSE(analises[0]->isVisible()) << "both links follow the edit";
    edit->show();
    EXPECT_TRUE(link->isVisible());

    rotulo->move(40, 70);
    EXPECT_EQ(NaTela(link, tela).topLeft(), QPoint(40 + 120 - 20 + 1, 71)) << "it moves with its caption";
    rotulo->resize(200, 20);
    EXPECT_EQ(NaTela(link, tela).topLeft(), QPoint(40 + 200 - 20 + 1, 71)) << "at the caption's right end";
    FixAllIconPosition(&tela);
    EXPECT_EQ(NaTela(link, tela).topLeft(), QPoint(40 + 200 - 20 + 1, 71));

    for (TRelDinamicoTipoLkp retido : { TRelDinamicoTipoLkp::RelDinTpLkp_CFOP_Codigo,
             TRelDinamicoTipoLkp::RelDinTpLkp_Funcionario, TRelDinamicoTipoLkp::RelDinTpLkp_Vendedor })
        EXPECT_FALSE(TPN_Interface::setLink(rotulo, edit, retido));
    EXPECT_TRUE(TPN_Interface::setLinkDB(rotulo, edit, TRelDinamicoTipoLkp::RelDinTpLkp_Usuario));
}

// A lookup's description stretched along its row keeps its pencil just after its text, beside
// the code it describes, as the text changes and the row widens; a caption before its field
// keeps it at its right end, which is beside the field.
TEST_F(Links, ALookupsPencilSitsBesideItsDescriptionHoweverFarTheRowStretches)
{
    TPNForm tela;
    auto *grade = new QGridLayout(&tela);
    auto *codigo = tela.Criar<TPNButtonEdit>(u"BtnEd_Cliente"_s);
    codigo->setFixedWidth(130);
    auto *descricao = tela.Criar<TPNLabel>(u"Lbl_Cliente"_s);
    auto *titulo = tela.Criar<TPNLabel>(u"Lbl_TituloSistema"_s);
    titulo->setText(u"Sistema"_s);
    auto *sistema = tela.Criar<TPNButtonEdit>(u"BtnEd_Sistema"_s);
    sistema->setFixedWidth(130);
    auto *vinculada = tela.Criar<TPNLabel>(u"DBLbl_Usuario"_s);
    grade->addWidget(codigo, 0, 0);
    grade->addWidget(descricao, 0, 1);
    grade->addWidget(titulo, 1, 0);
    grade->addWidget(sistema, 1, 1, Qt::AlignLeft);
    grade->addWidget(vinculada, 2, 0, 1, 2);
    grade->setColumnStretch(1, 1);
    T_DynamicLabel *lapis = TPN_Interface::setLink(descricao, codigo, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
    T_DynamicLabel *lapisDoTitulo = TPN_Interface::setLink(titulo, sistema, TRelDinamicoTipoLkp::RelDinTpLkp_Sistema);
    TAbsMemDataSet dados;
    dados.FieldDefs().Add(u"FK_SYS_USUARIO"_s, ftInteger);
    dados.CreateDataSet();
    QWidget *lapisVinculado = qobject_cast<QWidget *>(CriarLinkRegistro(vinculada, &dados, u"FK_SYS_USUARIO"_s,
        u"LKP_NOME"_s, u"SYS_USUARIO U"_s, TTipoLookup::TpLk_Generico));
    ASSERT_TRUE(lapis && lapisDoTitulo && lapisVinculado);
    tela.resize(1000, 200);
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));

    const auto fimDoTexto = [&](TPNLabel *pRotulo) {
        return NaTela(pRotulo, tela).left() + pRotulo->contentsRect().left()
            + pRotulo->fontMetrics().horizontalAdvance(pRotulo->text());
    };
    const auto conferir = [&](TPNLabel *pRotulo, QWidget *pLapis, const char *pMomento) {
        SCOPED_TRACE(pMomento);
        // The text is measured where it is painted.
        QTest::qWait(20);
        const QRect area = NaTela(pLapis, tela);
        const int fim = fimDoTexto(pRotulo);
        EXPECT_GE(area.left(), fim) << "never over the text";
        EXPECT_LE(area.left(), fim + 8) << "just after the text";
        EXPECT_LE(pRotulo->contentsRect().left() + pRotulo->fontMetrics().horizontalAdvance(pRotulo->text()),
            pRotulo->contentsRect().right() + 1)
            << "the text shows whole";
    };
    QTest::qWait(20);
    EXPECT_LE(NaTela(lapis, tela).left() - NaTela(codigo, tela).right(), 12) << "an empty description: beside the code";
    descricao->setText(u"MERCADO BOA VISTA LTDA"_s);
    conferir(descricao, lapis, "a description");
    tela.resize(1500, 200);
    conferir(descricao, lapis, "a wider row");
    descricao->setText(u"ATACADO"_s);
    conferir(descricao, lapis, "a shorter description");
    vinculada->setText(u"ANA PAULA"_s);
    conferir(vinculada, lapisVinculado, "a bound description");

    const QRect aoFim = NaTela(lapisDoTitulo, tela);
    EXPECT_EQ(aoFim.right(), NaTela(titulo, tela).right() + 1) << "a caption before its field: at its right end";
    EXPECT_LE(NaTela(sistema, tela).left() - aoFim.right(), 12) << "beside the field";

    descricao->setText(QString(200, u'X'));
    QTest::qWait(20);
    EXPECT_EQ(NaTela(lapis, tela).right(), NaTela(descricao, tela).right() + 1)
        << "a description longer than its room: at the right end";
    EXPECT_LE(NaTela(descricao, tela).left() + descricao->contentsRect().right(), NaTela(lapis, tela).left())
        << "its text stops before the pencil";
}

// A screen opened by name through the toolkit is opened by the main window.
TEST_F(Links, ShowFormHandsTheScreenToTheMainWindow)
{
    Registrar(QStringLiteral("TfCad_Usuario"));
    QPointer<QObject> variavel;
    TPN_Interface::ShowForm(variavel, QStringLiteral("TfCad_Usuario"));
    EXPECT_EQ(FRegistro.Mostradas, QStringList { QStringLiteral("TfCad_Usuario") });
    EXPECT_EQ(variavel.data(), Tela(0));
}

// ---- memo links -----------------------------------------------------------------------------

struct TTelaMemos {
    TTelaMemos()
    {
        for (auto [nome, tag] : { std::pair { "Mm_Obs", 0 }, { "Mm_Isento", -1 }, { "Mm_SoExpandir", 77 },
                 { "Mm_Lista", 13 } }) {
            auto *memo = Tela->Criar<TPNMemo>(QString::fromLatin1(nome));
            memo->SetTag(tag);
            memo->setGeometry(10, 10, 200, 80);
        }
    }
    TPNMemo *Memo(const char *pNome) const
    {
        return qobject_cast<TPNMemo *>(Tela->FindComponent(QString::fromLatin1(pNome)));
    }
    QPointer<TPNForm> Tela = new TPNForm;
};

TEST_F(Links, MemoLinksFollowTheMemosTagAndSitInItsCorner)
{
    TTelaMemos telas;
    T_ButtonMemoLink::FinalizarComponentes(telas.Tela);
    TPNMemo *obs = telas.Memo("Mm_Obs");
    EXPECT_TRUE(T_LinkShowMemoDB::getInstance(obs));
    EXPECT_TRUE(T_LinkSearchMemoDB::getInstance(obs));
    EXPECT_FALSE(T_LinkListMemoDB::getInstance(obs));
    EXPECT_EQ(obs->parentWidget()->objectName(), QStringLiteral("Mm_Obs_MEMOLINK_PANEL"));
    EXPECT_EQ(obs->parentWidget()->geometry(), QRect(10, 10, 200, 80));
    EXPECT_EQ(telas.Memo("Mm_Isento")->parentWidget(), telas.Tela.data());
    EXPECT_FALSE(T_LinkSearchMemoDB::getInstance(telas.Memo("Mm_SoExpandir")));

    TPNMemo *lista = telas.Memo("Mm_Lista");
    const QWidget *painel = lista->parentWidget();
    const QRect mostrar = T_LinkShowMemoDB::getInstance(lista)->geometry();
    const QRect pesquisar = T_LinkSearchMemoDB::getInstance(lista)->geometry();
    const QRect listar = T_LinkListMemoDB::getInstance(lista)->geometry();
    EXPECT_EQ(mostrar.bottomRight(), painel->rect().bottomRight()) << "expand at the corner";
    EXPECT_EQ(pesquisar.bottom() + 2, mostrar.top() - 1) << "search above it";
    EXPECT_EQ(listar.bottom() + 2, pesquisar.top() - 1) << "the hint on top";
    for (const QRect &icone : { mostrar, pesquisar, listar }) {
        EXPECT_EQ(icone.size(), QSize(19, 17));
        EXPECT_FALSE(icone.intersects(lista->geometry())) << "beside the memo, never over its text";
    }
    EXPECT_EQ(lista->geometry(), QRect(0, 0, 200 - 19 - 2, 80)) << "the memo takes the rest";

    const int antes = telas.Tela->ComponentCount();
    T_ButtonMemoLink::CreateComponentsTask(telas.Tela); // complete: nothing more
    QTest::qWait(150);
    EXPECT_EQ(telas.Tela->ComponentCount(), antes);
    delete telas.Tela;
}

// A record link is its caption's child at the caption's right end, and a memo's links stand in
// a column beside it: at the narrowest and a wide size of a laid-out screen, no icon lies over
// a sibling, over its caption's text or over its memo, and a caption moved into another box
// takes its link along.
TEST_F(Links, RecordAndMemoLinksFollowTheLayoutAtANarrowAndAWideSize)
{
    TPNForm tela;
    auto *grade = new QGridLayout(&tela);
    const auto campo = [&](const QString &pNome, const QString &pTitulo, int pColuna) {
        auto *rotulo = tela.Criar<TPNLabel>(u"Lbl_"_s + pNome);
        rotulo->setText(pTitulo);
        auto *edit = tela.Criar<TPNButtonEdit>(u"BtnEd_"_s + pNome);
        grade->addWidget(rotulo, 0, pColuna);
        grade->addWidget(edit, 0, pColuna + 1);
        return std::pair { rotulo, edit };
    };
    const auto [usuario, edUsuario] = campo(u"Usuario"_s, u"Usuário Responsável"_s, 0);
    const auto [grupo, edGrupo] = campo(u"Grupo"_s, u"Grupo de Empresas"_s, 2);
    auto *memo = tela.Criar<TPNMemo>(u"Mm_Obs"_s);
    grade->addWidget(memo, 1, 0, 1, 4);
    auto *outro = tela.Criar<TPNPanel>(u"Pn_Outro"_s);
    new QVBoxLayout(outro);
    grade->addWidget(outro, 2, 0, 1, 4);
    T_DynamicLabel *linkUsuario = TPN_Interface::setLink(usuario, edUsuario, TRelDinamicoTipoLkp::RelDinTpLkp_Usuario);
    T_DynamicLabel *linkGrupo = TPN_Interface::setLink(grupo, edGrupo, TRelDinamicoTipoLkp::RelDinTpLkp_EmpresaGrupo);
    ASSERT_TRUE(linkUsuario && linkGrupo);
    T_ButtonMemoLink::FinalizarComponentes(&tela);
    const QList<QWidget *> icones { linkUsuario, linkGrupo, T_LinkShowMemoDB::getInstance(memo),
        T_LinkSearchMemoDB::getInstance(memo) };
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));

    const auto conferir = [&](const char *pTamanho) {
        SCOPED_TRACE(pTamanho);
        QCoreApplication::processEvents();
        const QList<QWidget *> campos { usuario, edUsuario, grupo, edGrupo, memo, outro };
        for (QWidget *icone : icones) {
            SCOPED_TRACE(icone->objectName().toStdString());
            ASSERT_TRUE(icone->isVisible());
            const QRect area = NaTela(icone, tela);
            for (QWidget *vizinho : campos)
                EXPECT_TRUE(vizinho->isAncestorOf(icone) || !area.intersects(NaTela(vizinho, tela)))
                    << vizinho->objectName().toStdString();
            for (QWidget *outroIcone : icones)
                EXPECT_TRUE(outroIcone == icone || !area.intersects(NaTela(outroIcone, tela)))
                    << outroIcone->objectName().toStdString();
        }
        for (auto [rotulo, link] : { std::pair { usuario, linkUsuario }, { grupo, linkGrupo } }) {
            const QRect texto(rotulo->mapTo(&tela, rotulo->contentsRect().topLeft()), rotulo->contentsRect().size());
            EXPECT_FALSE(NaTela(link, tela).intersects(texto)) << "the caption's text stops before its link";
            EXPECT_GE(texto.width(), rotulo->fontMetrics().horizontalAdvance(rotulo->text()))
                << "the caption's text shows whole";
            EXPECT_TRUE(NaTela(rotulo, tela).adjusted(0, 0, 1, 0).contains(NaTela(link, tela)));
        }
    };
    tela.resize(1, 1); // as narrow as its layout lets it
    conferir("narrow");
    tela.resize(1000, 400);
    conferir("wide");

    grade->removeWidget(grupo);
    outro->layout()->addWidget(grupo);
    conferir("the caption in another box");
    EXPECT_EQ(linkGrupo->parentWidget(), grupo);

    edGrupo->hide();
    EXPECT_FALSE(linkGrupo->isVisible()) << "the link follows its edit";
    EXPECT_EQ(grupo->contentsMargins().right(), 0) << "a hidden link takes no room";
    edGrupo->show();
    EXPECT_TRUE(linkGrupo->isVisible());
    EXPECT_GT(grupo->contentsMargins().right(), 0);
}

TEST_F(Links, DeferredMemoLinksComeOnceAndAFreedFormIsLeftAlone)
{
    TTelaMemos viva;
    T_ButtonMemoLink::CreateComponentsTask(viva.Tela);
    T_ButtonMemoLink::CreateComponentsTask(viva.Tela);
    EXPECT_TRUE(EstadoMemoLink(viva.Tela)->FPendente);
    EXPECT_FALSE(T_LinkShowMemoDB::getInstance(viva.Memo("Mm_Obs")));

    TTelaMemos liberada;
    T_ButtonMemoLink::CreateComponentsTask(liberada.Tela);
    delete liberada.Tela;

    ASSERT_TRUE(QTest::qWaitFor([&] { return EstadoMemoLink(viva.Tela)->FConcluido; }, 2000));
    EXPECT_FALSE(EstadoMemoLink(viva.Tela)->FPendente);
    EXPECT_TRUE(T_LinkShowMemoDB::getInstance(viva.Memo("Mm_Obs")));
    EXPECT_EQ(viva.Tela->findChildren<T_LinkShowMemoDB *>().size(), 3);
    delete viva.Tela;
}

TEST_F(Links, F5InAMemoRunsTheObservationSearch)
{
    TTelaMemos telas;
    T_ButtonMemoLink::FinalizarComponentes(telas.Tela);
    QStringList pesquisados;
    T_LinkSearchMemoDB::SetOnPesquisarMemo(
        [&](TPNMemo *pMemo, QObject *) { pesquisados << pMemo->objectName(); });
    QTest::keyClick(telas.Memo("Mm_Obs"), Qt::Key_F5);
    telas.Memo("Mm_Lista")->setReadOnly(true);
    QTest::keyClick(telas.Memo("Mm_Lista"), Qt::Key_F5);
    EXPECT_EQ(pesquisados, QStringList { QStringLiteral("Mm_Obs") });
    EXPECT_TRUE(telas.Memo("Mm_Obs")->toPlainText().isEmpty());
    T_LinkSearchMemoDB::SetOnPesquisarMemo({});
    delete telas.Tela;
}

// ---- legend links and colours ---------------------------------------------------------------

TEST_F(Links, NineLegendShapesGetTheirLinksInThreeTurns)
{
    QPointer<TPNForm> tela = new TPNForm;
    auto *frame = tela->Criar<TPNFrame>(QStringLiteral("Frm_Legenda"));
    QList<TPNShape *> shapes;
    for (int i = 0; i < 9; ++i) {
        auto *shape = frame->Criar<TPNShape>(QStringLiteral("Shp_%1").arg(i));
        shape->SetTag(-9999);
        shapes << shape;
    }
    tela->Criar<TPNShape>(QStringLiteral("Shp_SemLegenda"));
    int criados = 0;
    T_LegendaConfig::SetOnLegendaLinkCriando([&](TPNShape *) { ++criados; });
    TLegendaConfigFormState *estado = EstadoLegenda(tela);
    estado->LimparShapesPendentes();
    T_LegendaConfig::ColetarShapes(tela, *estado);
    T_LegendaConfig::ProcessarLote(tela);
    EXPECT_EQ(criados, 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return criados == 9; }));
    EXPECT_TRUE(estado->FConcluido);
    T_LegendaConfig::FinalizarLegendas(tela);
    EXPECT_EQ(criados, 9);
    T_LegendaConfig::SetOnLegendaLinkCriando({});
    delete tela;
}

TEST_F(Links, ALegendClickRunsTheShapesOwnHandlerBeforeTheColourChoice)
{
    TPNForm tela;
    auto *shape = tela.Criar<TPNShape>(QStringLiteral("Shp_Atrasado"));
    shape->SetTag(-9999);
    QStringList ordem;
    shape->OnClick = [&](QObject *) { ordem << QStringLiteral("proprio"); };
    T_LegendaConfig::SetOnLegendaCorAlterada([&](TPNShape *) { ordem << QStringLiteral("cor"); });
    T_LegendaConfig::FinalizarLegendas(&tela);
    shape->OnClick(shape);
    EXPECT_EQ(ordem, (QStringList { QStringLiteral("proprio"), QStringLiteral("cor") }));
    T_LegendaConfig::SetOnLegendaCorAlterada({});
}

TEST_F(Links, ThePaletteHighlightsOnlyAColourItHolds)
{
    Tf_SeletorCorPadrao seletor;
    ASSERT_EQ(seletor.Swatches().size(), 57);
    EXPECT_EQ(seletor.Swatches().first()->BrushColor(), 0xEEEBFF); // Red 50 as BGR
    EXPECT_EQ(seletor.Swatches()[2]->geometry(), QRect(12, 76, 28, 28));
    seletor.SetCorInicial(0xD2CDFF);
    ASSERT_TRUE(seletor.SwatchAtual());
    EXPECT_EQ(seletor.SwatchAtual()->PenWidth(), 2);
    seletor.SetCorInicial(0x123456);
    EXPECT_FALSE(seletor.SwatchAtual());
    EXPECT_EQ(seletor.CorSelecionada(), 0x123456);
}

TEST_F(Links, ACancelledPickKeepsTheColour)
{
    QTimer::singleShot(0, [] { SeletorCorPadrao()->Btn_Cancelar->click(); });
    EXPECT_EQ(EscolherCorPadrao(0x00FF00), 0x00FF00);
    QTimer::singleShot(0, [] { SeletorCorPadrao()->Btn_Confirmar->click(); });
    EXPECT_EQ(EscolherCorPadrao(0x123456), 0x123456);
}

class LinksNoBanco : public TestSupport::TBancoPadraoTeste {
protected:
    static void SetUpTestSuite() { IniciarUmaVez(); }
    void Executar(const QString &pSQL) { TBaseDadosPadrao::BD()->ExecuteSQL(nullptr, pSQL, {}); }
    static QStringList Coluna(const QString &pSQL, const QString &pCampo)
    {
        const std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
        transacao->StartTransaction();
        const std::unique_ptr<TAbsSQL> sql(transacao->GetNewAbsSQL());
        sql->SQL().SetText(pSQL);
        sql->ExecQuery();
        QStringList valores;
        for (; !sql->Eof(); sql->Next())
            valores << sql->FieldByName(pCampo).AsString();
        sql->Close();
        transacao->Commit();
        return valores;
    }
};

TEST_F(LinksNoBanco, LegendColoursAreStoredPerUserAndPaintedWhenTheLinkComes)
{
    TDadosGerais::getInstance().UsuarioAtual().ID = 31;
    TPNForm tela;
    tela.setObjectName(QStringLiteral("fCad_Tarefa"));
    auto *shape = tela.Criar<TPNShape>(QStringLiteral("Shp_Atrasado"));
    shape->SetTag(-9999);
    shape->SetBrushColor(0xFFFFFF);
    TPN_CorPadrao::SetValor(TPN_CorPadrao::NomeForm(shape), shape->objectName(), 0xD2CDFF);
    EXPECT_EQ(FObservador
                  ->Valor(QStringLiteral("select PARAMETRO || '=' || VALOR from SYS_ATUALIZACAO "
                                         "where FK_SYS_USUARIO = 31"))
                  .AsString(),
        QStringLiteral("[XSHP]FCAD_TAREFA|#|SHP_ATRASADO=13815295"));
    // A second user's colour and a stored value that is no number do not leak in.
    TPN_DADOS::SetValor(TPN_CorPadrao::UUID(QStringLiteral("fCad_Tarefa"), QStringLiteral("Shp_Outro")),
        TPN_CorPadrao::Chave(QStringLiteral("fCad_Tarefa"), QStringLiteral("Shp_Outro")), QStringLiteral("azul"),
        32);
    TPN_CorPadrao::INICIALIZAR();
    T_LegendaConfig::FinalizarLegendas(&tela);
    EXPECT_EQ(shape->BrushColor(), 0xD2CDFF);
    int cor = 0;
    EXPECT_FALSE(ObterCorUsuarioCache(32, TPN_CorPadrao::UUID(QStringLiteral("fCad_Tarefa"),
                                              QStringLiteral("Shp_Outro")), nullptr, cor));
    EXPECT_FALSE(ObterCorUsuarioCache(32, TPN_CorPadrao::UUID(QStringLiteral("fCad_Tarefa"),
                                              QStringLiteral("Shp_Atrasado")), nullptr, cor));
}

TEST_F(LinksNoBanco, TheTelephonePickListsOnlyTheLoggedUsersContacts)
{
    TDadosGerais::getInstance().UsuarioAtual().ID = 7;
    Executar(QStringLiteral("insert into EMAIL_GOOGLE_MASTER (ID, FK_SYS_USUARIO, NOME) values (1, 7, 'Ana')"));
    Executar(QStringLiteral("insert into EMAIL_GOOGLE_MASTER (ID, FK_SYS_USUARIO, NOME) values (2, 8, 'Bruno')"));
    Executar(QStringLiteral("insert into EMAIL_GOOGLE_DETALHE (ID, FK_EMAIL_GOOGLE_MASTER, TIPO, DADO) "
                            "values (1, 1, 1, '(19) 99876-5432')"));
    Executar(QStringLiteral("insert into EMAIL_GOOGLE_DETALHE (ID, FK_EMAIL_GOOGLE_MASTER, TIPO, DADO) "
                            "values (2, 2, 1, '(11) 91234-5678')"));
    Executar(QStringLiteral("insert into EMAIL_GOOGLE_DETALHE (ID, FK_EMAIL_GOOGLE_MASTER, TIPO, DADO) "
                            "values (3, 1, 2, 'ana@exemplo.com.br')"));
    QStringList listados;
    T_LinkPhoneLabel::InstalarFonteContatos({ [](int) { return true; }, [&](const TConsultaContatos &pConsulta) {
                                                 const QString sql = pConsulta.SQLSelect + QStringLiteral("\rWHERE ")
                                                     + pConsulta.SQLFiltro + QStringLiteral("\rORDER BY ")
                                                     + pConsulta.SQLOrdem;
                                                 listados = Coluna(sql, pConsulta.FieldResult);
                                                 return listados.value(0);
                                             } });
    TPNForm tela;
    auto *fone = tela.Criar<TPNEdit>(QStringLiteral("Ed_Fone"));
    T_LinkPhoneLabel link(&tela);
    link.SetParentEdit(fone);
    link.Executar();
    EXPECT_EQ(listados, QStringList { QStringLiteral("(19) 99876-5432") });
    EXPECT_EQ(fone->text(), QStringLiteral("(19)99876-5432"));
    T_LinkPhoneLabel::InstalarFonteContatos({});
}

// The quick-add plus on a code field and a cost-centre field of a row, with a dialog that
// answers key 77 and code "1.01".
struct TCadastroRapido {
    TCadastroRapido()
    {
        Dados.FieldDefs().Add(QStringLiteral("FK_RAMO"), ftInteger);
        Dados.FieldDefs().Add(QStringLiteral("CENTRO_CUSTO"), ftString, 20);
        Dados.CreateDataSet();
        Dados.Append();
        Dados.Post();
        Fonte.SetDataSet(&Dados);
        Edit = Tela.Criar<TPNButtonEdit>(QStringLiteral("DBEd_Ramo"));
        TPN_Interface::SetField(&Fonte, { QStringLiteral("FK_RAMO") }, Edit);
        while (Dados.ControlsDisabled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        Link.BtnEdit = Edit;
        T_DynamicLabelDbAdd::InstalarCadastroSimplificado(
            { [this](TCadSimpTipoLkp) { return Entrada; },
                [this](TCadSimpTipoLkp pTipo, int pValorTipo, TCadastroSimplificadoResultado &pResultado) {
                    Abertos << qMakePair(int(pTipo), pValorTipo);
                    pResultado.Chave = Variant(77);
                    pResultado.Codigo = QStringLiteral("1.01");
                    return true;
                } });
    }
    ~TCadastroRapido()
    {
        T_DynamicLabelDbAdd::InstalarCadastroSimplificado({});
        for (QWidget *janela : QApplication::topLevelWidgets())
            if (qobject_cast<Tf_Toast *>(janela))
                delete janela;
    }
    static QStringList Toasts()
    {
        QStringList mensagens;
        for (QWidget *janela : QApplication::topLevelWidgets())
            if (auto *toast = qobject_cast<Tf_Toast *>(janela))
                mensagens << toast->Mensagem();
        return mensagens;
    }
    TAbsMemDataSet Dados;
    TAbsDtSrc Fonte;
    TPNForm Tela;
    TPNButtonEdit *Edit;
    T_DynamicLabelDbAdd Link { &Tela };
    TCadastroSimplificadoEntrada Entrada { QStringLiteral("TfCad_RamoAtividade") };
    QList<QPair<int, int>> Abertos;
};

TEST_F(LinksNoBanco, QuickAddNeedsEditModeAndPermissionAndWritesTheNewKey)
{
    TestToolkit::TDialogosGravados dialogos;
    TCadastroRapido rapido;
    TDadosGerais::getInstance().UsuarioAtual().ID = 31;
    GSysCfg().Usuario(31).UsuarioTipo = TUsuarioTipo::UsTp_Administrador;
    rapido.Link.Clicar();
    EXPECT_EQ(TCadastroRapido::Toasts(),
        QStringList { QStringLiteral("Para abrir o cadastro simplificado, é necessário que a tela esteja em modo edição!") });
    EXPECT_TRUE(rapido.Abertos.isEmpty());

    rapido.Dados.Edit();
    rapido.Link.Clicar();
    EXPECT_EQ(rapido.Abertos, (QList<QPair<int, int>> { { int(TCadSimpTipoLkp::TpLkp_RamoAtividade), 0 } }));
    EXPECT_EQ(rapido.Dados.FieldByName(QStringLiteral("FK_RAMO")).AsInteger(), 77);

    // An entry whose type value says "no type" opens nothing.
    rapido.Entrada.Tipo = TCadastroSimplificadoEntrada::TTipo::Tipo;
    rapido.Entrada.ValorTipo = [] { return 255; };
    rapido.Link.Clicar();
    EXPECT_EQ(rapido.Abertos.size(), 1);
    EXPECT_TRUE(TCadastroRapido::Toasts().contains(QStringLiteral("Não é possível abrir o cadastro para este tipo!")));

    // A cost centre is written as its code.
    rapido.Entrada = { QStringLiteral("TfCad_CentroCusto") };
    rapido.Link.TipoLookup = TCadSimpTipoLkp::TpLkp_CentroCusto;
    rapido.Link.BtnEdit = rapido.Tela.Criar<TPNButtonEdit>(QStringLiteral("DBEd_CentroCusto"));
    TPN_Interface::SetField(&rapido.Fonte, { QStringLiteral("CENTRO_CUSTO") }, rapido.Link.BtnEdit);
    rapido.Link.Clicar();
    EXPECT_EQ(rapido.Dados.FieldByName(QStringLiteral("CENTRO_CUSTO")).AsString(), QStringLiteral("1.01"));

    // A user without the module's permission gets no dialog.
    TDadosGerais::getInstance().UsuarioAtual().ID = 32;
    const int abertos = rapido.Abertos.size();
    try {
        rapido.Link.Clicar();
        ADD_FAILURE() << "no permission, no dialog";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Usuário sem permissão para acessar a tela!"));
    }
    EXPECT_EQ(rapido.Abertos.size(), abertos);
}

TEST_F(LinksNoBanco, NoQuickAddDialogMeansNoPlus)
{
    TPNForm tela;
    auto *rotulo = tela.Criar<TPNLabel>(QStringLiteral("DBLbl_Ramo"));
    rotulo->setGeometry(10, 10, 120, 20);
    auto *edit = tela.Criar<TPNButtonEdit>(QStringLiteral("DBEd_Ramo"));
    EXPECT_FALSE(TPN_Interface::setAdd(rotulo, edit, TCadSimpTipoLkp::TpLkp_Regiao));
    T_DynamicLabelDbAdd::InstalarCadastroSimplificado({ [](TCadSimpTipoLkp) { return TCadastroSimplificadoEntrada(); },
        [](TCadSimpTipoLkp, int, TCadastroSimplificadoResultado &) { return false; } });
    T_DynamicLabelDbAdd *mais = TPN_Interface::setAdd(rotulo, edit, TCadSimpTipoLkp::TpLkp_Regiao);
    ASSERT_TRUE(mais);
    EXPECT_EQ(mais->Tag(), -705);
    EXPECT_EQ(NaTela(mais, tela), QRect(10 + 120 - 40 + 1, 11, 20, 18));
    T_DynamicLabelDbAdd::InstalarCadastroSimplificado({});
}

TEST_F(LinksNoBanco, AShortNumberNeedsTheCompanysAreaCode)
{
    try {
        T_LinkPhoneLabel::ComDDD(QStringLiteral("998765432"));
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Telefone sem DDD."));
    }
    EXPECT_EQ(T_LinkPhoneLabel::ComDDD(QStringLiteral("19998765432")), QStringLiteral("19998765432"));
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL) values (3, 'Norvia')"));
    Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, FONE, CELULAR) "
                            "values (1, 3, '', '(19) 3232-1000')"));
    GSysCfg().Geral.CfgDefault().EmpresaId = 3;
    EXPECT_EQ(T_LinkPhoneLabel::ComDDD(QStringLiteral("998765432")), QStringLiteral("19998765432"));
    GSysCfg().Geral.CfgDefault().EmpresaId = 0;
}

} // namespace
