// The dashboard window as the demonstration users find it: which card dashboards each one may
// use, the waiting notice while cards load, the web pages, the version filter and its memory,
// and the reload timer.

#include "tst_PainelDashboard.h"

#include "integrations/T_Navegador.h"
#include "shell/TOtr_MainController.h"
#include "shell/TfMainDashboard2.h"

#include <QScrollArea>
#include <QUrl>

using namespace TestDashboard;
using namespace Qt::StringLiterals;

namespace {

using PainelDashboard = TPainelDashboardTeste;

TEST_F(PainelDashboard, RoleAndPermissionDecideWhichCardDashboardsAUserGets)
{
    const struct {
        QString Usuario;
        bool Conceder;
        QString Titulo;
        bool Gerenciamento, Teste, Programacao;
    } casos[] = {
        { u"PROGRAMADOR"_s, false, u"Dashboard - Programação"_s, false, false, true },
        { u"TESTADOR"_s, false, u"Dashboard - Teste"_s, false, true, false },
        { u"ADMIN"_s, false, u"Dashboard - Gerenciamento Teste"_s, true, false, false },
        // Nothing of the panel's: it says what it would show and how each page is given.
        { u"SUPORTE"_s, false, u"Meu Sistema"_s, false, false, false },
        // A support analyst (role 0) holding the permission gets the test management alone.
        { u"SUPORTE"_s, true, u"Dashboard - Gerenciamento Teste"_s, true, false, false },
        // No employee record: role 255.
        { u"GRUPO SERRA VERDE"_s, false, u"Meu Sistema"_s, false, false, false },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Usuario.toStdString() + (caso.Conceder ? " with the permission" : ""));
        if (caso.Conceder)
            Conceder(caso.Usuario);
        Entrar(caso.Usuario);
        TfOtr_Dashboard &painel = Abrir();
        ASSERT_TRUE(Carregou());
        EXPECT_EQ(Titulo(), caso.Titulo);
        EXPECT_EQ(painel.Btn_GerenciamentoTeste->isVisible(), caso.Gerenciamento);
        EXPECT_EQ(painel.Btn_Teste->isVisible(), caso.Teste);
        EXPECT_EQ(painel.Btn_Programacao->isVisible(), caso.Programacao);
        TfOtr_DashboardFMX *tela = painel.Form();
        EXPECT_EQ(tela->Scrl_GerenciamentoTeste->isEnabled(), caso.Gerenciamento);
        EXPECT_EQ(tela->Scrl_Teste->isEnabled(), caso.Teste);
        EXPECT_EQ(tela->Scrl_Prog->isEnabled(), caso.Programacao);
        EXPECT_EQ(tela->Cartao(u"Frm_DashMinhasBatidasTesteFMX"_s)->Habilitado(), caso.Teste);
        EXPECT_EQ(tela->Cartao(u"Frm_DashInfoVersoesProgFMX"_s)->Habilitado(), caso.Programacao);
        // Without any address the web page buttons stay hidden.
        for (TPNButton *botao :
            { painel.Btn_AnaliseClientes, painel.Btn_DashboardAnalytics, painel.Btn_Bug, painel.Btn_Monitor })
            EXPECT_FALSE(botao->isVisible()) << botao->objectName().toStdString();
        const bool cartoes = caso.Gerenciamento || caso.Teste || caso.Programacao;
        EXPECT_EQ(painel.Pnl_Filtros->isVisible(), cartoes);
        EXPECT_EQ(
            painel.TbCtrl_Principal->currentWidget(), cartoes ? painel.TbSht_FMX : painel.TbSht_SemPaineis);
        EXPECT_EQ(painel.Lbl_SemPaineis->isVisible(), !cartoes);
        for (int i = 0; i < 3; ++i)
            for (const TFrmList &item : Carregador().Lista(i))
                EXPECT_TRUE(item.Frame->Erro().isEmpty())
                    << item.Frame->objectName().toStdString() << ": " << item.Frame->Erro().toStdString();
        painel.grab().save(QDir(QCoreApplication::applicationDirPath())
                               .filePath(u"Painel_%1.png"_s.arg(QString(caso.Usuario).replace(u' ', u'_'))));
        FPainel.reset();
        EXPECT_TRUE(FDialogos->Dialogos.isEmpty()) << FDialogos->Dialogos.join(u'\n').toStdString();
        FDialogos->Dialogos.clear();
    }
}

TEST_F(PainelDashboard, EachPageListsItsCardsForTheLoaderAndTheUsersOwnInstancesAreSeparate)
{
    Entrar(u"PROGRAMADOR"_s);
    TfOtr_Dashboard &painel = Abrir();
    ASSERT_TRUE(Carregou());
    QStringList programacao { u"Frm_DashMinhasBatidasProgFMX"_s, u"Frm_DashBancoHorasProgFMX"_s,
        u"Frm_DashTarefasFMX"_s, u"Frm_DashPontosVersaoGeralFMX"_s, u"Frm_DashFalhasVersaoGeralFMX"_s,
        u"Frm_DashMeusPontosVersaoFMX"_s, u"Frm_DashMinhasFalhasVersaoFMX"_s, u"Frm_DashInfoTarefasFMX"_s,
        u"Frm_DashInfoVersoesProgFMX"_s, u"Frm_DashRequisicoesFMX"_s };
    programacao.sort();
    EXPECT_EQ(Listados(), programacao);
    TfOtr_DashboardFMX *tela = painel.Form();
    EXPECT_EQ(int(tela->Cartao(u"Frm_DashMeusPontosVersaoFMX"_s)->Tipo()), 56);
    EXPECT_EQ(int(tela->Cartao(u"Frm_DashMinhasFalhasVersaoFMX"_s)->Tipo()), 57);
    EXPECT_EQ(int(tela->Cartao(u"Frm_DashMeusTestesFMX"_s)->Tipo()), 65);
    EXPECT_NE(tela->Cartao(u"Frm_DashPontosVersaoGeralFMX"_s)->Tipo(),
        tela->Cartao(u"Frm_DashMeusPontosVersaoFMX"_s)->Tipo());
    // The general and the user's own points load as two cache rows.
    EXPECT_EQ(
        Linhas(u"TIPO in (%1, 56)"_s.arg(int(tela->Cartao(u"Frm_DashPontosVersaoGeralFMX"_s)->Tipo()))), 2);
    // The page is taller than the window: it scrolls.
    EXPECT_GT(tela->Scrl_Prog->widget()->height(), tela->Scrl_Prog->viewport()->height());

    tela->AbrirGerenciamentoTeste();
    EXPECT_EQ(Listados(),
        QStringList({ u"Frm_DashAtividadeEncerradaFMX"_s, u"Frm_DashAtividadePendenteFMX"_s,
            u"Frm_DashAtividadesEquipeFMX"_s, u"Frm_DashTarefaDigitadaTipoFMX"_s,
            u"Frm_DashTesteAnaliseFMX"_s }));
    EXPECT_EQ(tela->TbCtrl_Principal->currentWidget(), tela->TbIt_GerenciamentoTeste);
    tela->AbrirTeste();
    EXPECT_EQ(Listados().size(), 13);
    tela->AbrirAnalytics();
    EXPECT_TRUE(Listados().isEmpty());
    EXPECT_EQ(tela->TbCtrl_Principal->currentWidget(), tela->TbIt_Analytics);
}

// The programmer who also holds the test management: a dashboard button pressed while cards
// load is refused, a web page button switches at once and opens nothing by itself.
TEST_F(PainelDashboard, ADashboardButtonWaitsForTheLoadAndAWebPageSwitchesAtOnce)
{
    QList<QUrl> abertos;
    TPN_Sistema::InstalarAbridor([&](const QUrl &pUrl) {
        abertos << pUrl;
        return true;
    });
    TInstallSettings::Set(u"DASHBOARD_URL_ANALISE_BUGS"_s, u"https://bugs.norvia.example/analise"_s);
    Conceder(u"PROGRAMADOR"_s);
    Entrar(u"PROGRAMADOR"_s);
    TfOtr_Dashboard &painel = Abrir();
    ASSERT_TRUE(Carregou());
    // The first page the user has: the test management (no customer-analysis address).
    EXPECT_EQ(Titulo(), u"Dashboard - Gerenciamento Teste"_s);
    QTest::mouseClick(painel.Btn_Programacao, Qt::LeftButton);
    EXPECT_EQ(Titulo(), u"Dashboard - Programação"_s);
    ASSERT_TRUE(Carregou());

    TPortao portao;
    TCardPeriodo retido(TDashboardItem::TDshbdIt_VendasGeral);
    retido.Portao = &portao;
    Carregador().Add(&retido);
    const QStringList listados = Listados();
    QTest::mouseClick(painel.Frm_DashboardFiltros1->Btn_Recarregar, Qt::LeftButton);
    ASSERT_TRUE(Carregador().isLoading());
    QTest::mouseClick(painel.Btn_GerenciamentoTeste, Qt::LeftButton);
    EXPECT_EQ(FDialogos->Dialogos.filter(u"Aguarde o carregamento ser finalizado para alterar os gráficos"_s)
                  .size(),
        1)
        << FDialogos->Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Titulo(), u"Dashboard - Programação"_s);
    EXPECT_EQ(painel.Form()->TbCtrl_Principal->currentWidget(), painel.Form()->TbIt_Programacao);
    EXPECT_EQ(Listados(), listados);

    QTest::mouseClick(painel.Btn_Bug, Qt::LeftButton);
    EXPECT_EQ(Titulo(), u"Análise de Bugs - Norvia"_s);
    EXPECT_EQ(painel.TbCtrl_Principal->currentWidget(), painel.TbSht_Navegador);
    EXPECT_FALSE(painel.Pnl_Filtros->isVisible());
    EXPECT_EQ(painel.frm_Navegador->Lbl_Endereco->text(), u"https://bugs.norvia.example/analise"_s);
    EXPECT_TRUE(Carregador().isLoading());
    EXPECT_TRUE(abertos.isEmpty()) << "nothing opens by itself";
    QTest::mouseClick(painel.frm_Navegador->Btn_Abrir, Qt::LeftButton);
    EXPECT_EQ(abertos, QList<QUrl> { QUrl(u"https://bugs.norvia.example/analise"_s) });
    portao.Abrir();
    ASSERT_TRUE(Carregou());
    EXPECT_EQ(retido.Texto(), u"calculado"_s);
    Carregador().clearFrames();
}

// The version combo, the memory of each dashboard's version and the forced reload.
TEST_F(PainelDashboard, TheVersionFilterRemembersEachDashboardsChoiceAndTheReloadButtonRecomputes)
{
    const int ultima = Valor(u"select max(ID) from VERSAO"_s).AsInteger();
    for (int v = 1; v <= 17; ++v)
        Executar(
            u"insert into VERSAO (ID, DESCRICAO, STATUS) values (%1, '3.06.%2', 2)"_s.arg(ultima + v).arg(v));
    const int vigesima = Valor(u"select first 1 skip 19 ID from VERSAO order by ID desc"_s).AsInteger();
    const QString quarta = Valor(u"select first 1 skip 3 ID from VERSAO order by ID desc"_s).AsString();
    const QString nova = QString::number(ultima + 17);
    Conceder(u"PROGRAMADOR"_s);
    Entrar(u"PROGRAMADOR"_s);
    TfOtr_Dashboard &painel = Abrir();
    ASSERT_TRUE(Carregou());
    TFrm_DashboardFiltros &filtros = *painel.Frm_DashboardFiltros1;
    ASSERT_EQ(Versoes().count(), TFrm_DashboardFiltros::kVersoes);
    EXPECT_EQ(Versoes().itemText(0), u"3.06.17"_s);
    EXPECT_EQ(Versoes().itemText(1), u"3.06.16"_s);
    EXPECT_EQ(filtros.ListaVersoesID().first(), ultima + 17);
    EXPECT_EQ(filtros.ListaVersoesID().last(), vigesima);
    // The test management was loaded with the newest version and remembers it.
    EXPECT_EQ(Linhas(u"MES_ANO = '%1'"_s.arg(nova)), Linhas());

    // Shown the first time, the programming page loads the version the combo shows...
    Versoes().setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&Versoes(), Qt::Key_Down);
    ASSERT_EQ(Versoes().currentIndex(), 3);
    EXPECT_EQ(Linhas(u"MES_ANO = '%1'"_s.arg(quarta)), 0) << "choosing a version loads nothing";
    QTest::mouseClick(painel.Btn_Programacao, Qt::LeftButton);
    ASSERT_TRUE(Carregou());
    EXPECT_EQ(Linhas(u"MES_ANO = '%1'"_s.arg(quarta)), 10);
    // ... and then the combo is back on the newest, remembered for it.
    EXPECT_EQ(Versoes().currentIndex(), 0);
    const QList<TRecordFiltros> memoria = *TFrm_DashboardFiltros::Filtros();
    ASSERT_EQ(memoria.size(), 2);
    EXPECT_EQ(memoria[1].FTipo, TDashboardFiltro::TDshbdFltr_FiltroProgramacao);
    EXPECT_EQ(memoria[1].FVersao, 0);

    // A dashboard shown before gets its remembered version back.
    QTest::keyClick(&Versoes(), Qt::Key_Down);
    QTest::mouseClick(painel.Btn_GerenciamentoTeste, Qt::LeftButton);
    ASSERT_TRUE(Carregou());
    EXPECT_EQ(Versoes().currentIndex(), 0);

    // A reload without forcing reads the cache rows; the button recomputes.
    TCardPeriodo contador(TDashboardItem::TDshbdIt_VendasGeral);
    Carregador().Add(&contador);
    filtros.RecarregarDashboard(false);
    ASSERT_TRUE(Carregou());
    ASSERT_EQ(contador.Calculos, 1);
    filtros.RecarregarDashboard(false);
    ASSERT_TRUE(Carregou());
    EXPECT_EQ(contador.Calculos, 1);
    QTest::mouseClick(filtros.Btn_Recarregar, Qt::LeftButton);
    ASSERT_TRUE(Carregou());
    EXPECT_EQ(contador.Calculos, 2);
    Carregador().clearFrames();
    EXPECT_TRUE(FDialogos->Dialogos.isEmpty()) << FDialogos->Dialogos.join(u'\n').toStdString();
}

// The timer reloads through the filter with the version chosen then, is dropped while a load
// runs and ignores failures.
TEST_F(PainelDashboard, TheTimerReloadsThroughTheFilterAndIgnoresFailures)
{
    Entrar(u"PROGRAMADOR"_s);
    TfOtr_Dashboard &painel = Abrir();
    ASSERT_TRUE(Carregou());
    EXPECT_EQ(painel.Tm_Relodad->interval(), 30 * 60 * 1000);
    EXPECT_TRUE(painel.Tm_Relodad->isActive());
    TPortao portao;
    TCardPeriodo card(TDashboardItem::TDshbdIt_VendasGeral);
    card.Portao = &portao;
    Carregador().Add(&card);
    QTest::keyClick(&Versoes(), Qt::Key_Down);
    const QString escolhida = QString::number(painel.Frm_DashboardFiltros1->ListaVersoesID()[1]);
    painel.Tm_Relodad->setInterval(20);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !card.Carregados().isEmpty(); }, 20000));
    EXPECT_EQ(card.Carregados(), QStringList { escolhida });
    // Further ticks while the card is held start nothing.
    QTest::qWait(200);
    EXPECT_EQ(card.Carregados().size(), 1);
    portao.Abrir();
    ASSERT_TRUE(Carregou());

    // A load that fails (no connection) is ignored: nothing is shown.
    painel.Tm_Relodad->stop();
    Carregador().clearFrames();
    TBaseDadosPadrao::BD()->Desconectar(true);
    painel.Tm_Relodad->start(20);
    QTest::qWait(200);
    painel.Tm_Relodad->stop();
    EXPECT_TRUE(FDialogos->Dialogos.isEmpty()) << FDialogos->Dialogos.join(u'\n').toStdString();
    ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
}

// Without any version the combo stays empty; reload, print and the timer refuse to load. The
// window opening by itself on its first page (at the login, on a company's new database) says
// nothing; the person's own reload and print are told why.
TEST_F(PainelDashboard, WithoutVersionsNothingLoadsAndTheUserIsTold)
{
    // Scripts, product lists and releases name their version by a foreign key.
    for (const char *tabela : { "VERSAO_LOG", "VERSAO_SCRIPT", "VERSAO_LISTA_PRODUTO", "VERSAO_LIBERACAO", "VERSAO" })
        Executar(u"delete from %1"_s.arg(QString::fromLatin1(tabela)));
    Entrar(u"PROGRAMADOR"_s);
    TfOtr_Dashboard &painel = Abrir();
    ASSERT_TRUE(Carregou());
    EXPECT_EQ(Versoes().count(), 0);
    EXPECT_EQ(Versoes().currentIndex(), -1);
    EXPECT_EQ(Linhas(), 0);
    const QString aviso = u"Nenhuma versão cadastrada: não há o que carregar no dashboard."_s;
    EXPECT_TRUE(FDialogos->Dialogos.isEmpty()) << FDialogos->Dialogos.join(u'\n').toStdString();
    QTest::mouseClick(painel.Frm_DashboardFiltros1->Btn_Recarregar, Qt::LeftButton);
    QTest::mouseClick(painel.Frm_DashboardFiltros1->Btn_Print, Qt::LeftButton);
    EXPECT_EQ(FDialogos->Dialogos.filter(aviso).size(), 2) << FDialogos->Dialogos.join(u'\n').toStdString();
    painel.Tm_Relodad->start(20);
    QTest::qWait(200);
    EXPECT_EQ(FDialogos->Dialogos.filter(aviso).size(), 2);
    EXPECT_FALSE(Carregador().isLoading());
    EXPECT_EQ(Linhas(), 0);
}

TEST_F(PainelDashboard, TheFilterRefusesToLoadWithoutAHandlerForTheShownDashboard)
{
    Entrar(u"SUPORTE"_s);
    TfOtr_Dashboard &painel = Abrir();
    TFrm_DashboardFiltros::GetTipo()->OnGetTipo = {};
    EXPECT_THROW(painel.Frm_DashboardFiltros1->RecarregarDashboard(false), TExceptionErroInterno);
    painel.Frm_DashboardFiltros1->Destruir();
    EXPECT_EQ(TFrm_DashboardFiltros::Filtros(), nullptr);
    EXPECT_THROW(painel.Frm_DashboardFiltros1->SaveFiltroCache(TDashboardFiltro::TDshbdFltr_FiltroTestes),
        TExceptionErroInterno);
    EXPECT_THROW(painel.Frm_DashboardFiltros1->CheckFiltroCache(TDashboardFiltro::TDshbdFltr_FiltroTestes),
        TExceptionErroInterno);
}

// A new programmer and a new tester log in on the dashboard layout: the main window's home
// panel opens on their own dashboard.
TEST_F(PainelDashboard, OnTheDashboardLayoutTheHomePanelOpensOnTheUsersOwnDashboard)
{
    TfOtr_Dashboard::INICIALIZAR();
    const TSysTheme tema = std::exchange(CoresSistema().Tipo, TSysTheme::TSysTheme_Dashboard2);
    const struct {
        QString Usuario;
        QString Titulo;
    } casos[] = {
        { u"PROGRAMADOR"_s, u"Dashboard - Programação"_s },
        { u"TESTADOR"_s, u"Dashboard - Teste"_s },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Usuario.toStdString());
        Entrar(caso.Usuario);
        TOtr_MainController::INICIALIZAR();
        auto janela = std::make_unique<TfMainDashboard2>();
        janela->show();
        TOtr_MainController::getInstance()->InicializaAfterShow();
        auto *painel = dynamic_cast<TfOtr_Dashboard *>(janela->getDashboard());
        ASSERT_NE(painel, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([painel] { return painel->isVisible(); }, 5000));
        EXPECT_EQ(painel->Caption(), u"Meu Sistema"_s);
        EXPECT_EQ(painel->Lbl_TituloTela->text(), caso.Titulo);
        TOtr_DashboardItemControllerFMX *carregador = painel->Form()->DashController();
        ASSERT_TRUE(QTest::qWaitFor(
            [carregador] { return carregador->ThreadsAtivas() == 0 && carregador->FullLoaded(); }, 20000));
        janela.reset();
    }
    CoresSistema().Tipo = tema;
}

// With the customer-analysis address set, the window opens on that page and loads nothing
// until a dashboard is chosen.
TEST_F(PainelDashboard, WithItsAddressSetTheCustomerAnalysisIsTheFirstPage)
{
    TInstallSettings::Set(u"DASHBOARD_URL_ANALISE_CLIENTES"_s,
        u"https://bi.norvia.example/public/dashboard/6f1c?tab=19-tempo-real#refresh=600/"_s);
    Entrar(u"TESTADOR"_s);
    TfOtr_Dashboard &painel = Abrir();
    EXPECT_TRUE(painel.Btn_AnaliseClientes->isVisible());
    EXPECT_EQ(Titulo(), u"Análise dos Clientes - Norvia"_s);
    EXPECT_EQ(painel.TbCtrl_Principal->currentWidget(), painel.TbSht_Navegador);
    EXPECT_FALSE(painel.Pnl_Filtros->isVisible());
    EXPECT_EQ(painel.frm_Navegador->Lbl_Titulo->text(), u"Análise dos Clientes - Norvia"_s);
    EXPECT_TRUE(painel.frm_Navegador->Btn_Abrir->isVisible());
    EXPECT_TRUE(Listados().isEmpty());
    EXPECT_FALSE(Carregador().isLoading());
    QTest::mouseClick(painel.Btn_Teste, Qt::LeftButton);
    EXPECT_EQ(Titulo(), u"Dashboard - Teste"_s);
    EXPECT_TRUE(painel.Pnl_Filtros->isVisible());
    EXPECT_EQ(Listados().size(), 13);
    ASSERT_TRUE(Carregou());
    EXPECT_TRUE(FDialogos->Dialogos.isEmpty()) << FDialogos->Dialogos.join(u'\n').toStdString();
}

// A permission granted through an approving login asks for it once per window; refused, the
// test management stays hidden.
TEST_F(PainelDashboard, AnApprovingLoginIsAskedOnceWhenTheWindowOpens)
{
    Conceder(u"SUPORTE"_s);
    Executar(u"update SYS_USUARIO_MODULO set PERMISSAO = 2 where FK_USUARIO = (select ID from SYS_USUARIO "
             "where NOME = 'SUPORTE')"_s);
    Entrar(u"SUPORTE"_s);
    TfOtr_Dashboard &painel = Abrir();
    EXPECT_EQ(FDialogos->Dialogos.filter(u"Login"_s).size(), 1)
        << FDialogos->Dialogos.join(u'\n').toStdString();
    EXPECT_FALSE(painel.Btn_GerenciamentoTeste->isVisible());
    EXPECT_FALSE(painel.Form()->Scrl_GerenciamentoTeste->isEnabled());
}

} // namespace
