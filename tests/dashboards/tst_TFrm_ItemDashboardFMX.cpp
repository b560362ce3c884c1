// The card base on a real database: the result cache (fresh and stale rows by the server's
// clock, NULL keys, general and per-user rows of one type, forced loads, broken documents and a
// failed write) and the card's own display (loading, refusals, the error label, the buttons,
// the two styling passes of a real card in either layout).

#include "tst_DashboardTeste.h"

#include "core/TPN_Geral.h"
#include "dashboards/fmx/iFrm_DashAtividadeEncerradaFMX.h"
#include "widgets/TPNIcones.h"

#include <QTest>

using namespace TestDashboard;
using namespace Qt::StringLiterals;

namespace {

class CacheDashboard : public TCargaDireta {
protected:
    template <class TCard> void Carregar(TCard &pCard, bool pForce = false, int pEmpresa = 0)
    {
        TCargaDireta::Carregar(pCard, u"7"_s, pForce, pEmpresa);
    }

    // A row of type 62 for version "7", stamped pMinutos ago by the server's clock.
    void LinhaAntiga(int pMinutos, const QString &pMetadata = u"{\"DADOS\":{\"VALOR\":\"antigo\"}}"_s)
    {
        Executar(u"insert into CACHE_DASHBOARD (ID, FK_EMPRESA, TIPO, MES_ANO, FK_USUARIO, METADATA, "
                 "DATA_ATUALIZACAO) values (50, null, 62, '7', null, '%1', "
                 "DATEADD(-%2 MINUTE TO CURRENT_TIMESTAMP))"_s.arg(pMetadata)
                     .arg(pMinutos));
    }

    QString Metadata(int pId = 50)
    {
        return Valor(u"select METADATA from CACHE_DASHBOARD where ID = %1"_s.arg(pId)).AsString();
    }
};

TEST_F(CacheDashboard, FreshRowIsReusedAndStaleRowIsRecomputedIntoTheSameId)
{
    struct TCaso {
        int Minutos;
        int Calculos;
        const char *Valor;
    };
    for (const TCaso caso : { TCaso { 24, 0, "antigo" }, TCaso { 26, 1, "calculado" } }) {
        SCOPED_TRACE(caso.Minutos);
        Executar(u"delete from CACHE_DASHBOARD"_s);
        LinhaAntiga(caso.Minutos);
        TCardTeste card(TDashboardItem::TDshbdIt_InfoVersoes);
        Carregar(card);
        EXPECT_EQ(card.Calculos, caso.Calculos);
        EXPECT_EQ(Linhas(), 1);
        EXPECT_TRUE(Metadata().contains(QLatin1String(caso.Valor))) << Metadata().toStdString();
        // Fresh again by the server's clock, whichever way the row came.
        EXPECT_EQ(Linhas(u"ID = 50 and DATA_ATUALIZACAO >= DATEADD(-25 MINUTE TO CURRENT_TIMESTAMP)"_s), 1);
        card.AplicarAtualizado();
        EXPECT_TRUE(card.Lbl_Atualizado->text().startsWith(u"Atualizado em "_s))
            << card.Lbl_Atualizado->text().toStdString();
        EXPECT_EQ(card.MetaData()["DADOS"]["VALOR"], caso.Valor);
    }
}

TEST_F(CacheDashboard, FreshnessIsReadFromTheTableEveryTimeNotFromTheLookUpMemory)
{
    TCardTeste card(TDashboardItem::TDshbdIt_InfoVersoes);
    Carregar(card);
    Carregar(card);
    EXPECT_EQ(card.Calculos, 1);
    // Another workstation's row ages meanwhile: the same connection sees it at once.
    Executar(u"update CACHE_DASHBOARD set DATA_ATUALIZACAO = DATEADD(-30 MINUTE TO CURRENT_TIMESTAMP)"_s);
    Carregar(card);
    EXPECT_EQ(card.Calculos, 2);
    EXPECT_EQ(Linhas(), 1);
}

TEST_F(CacheDashboard, CompanyZeroAndUserZeroAreStoredAsNull)
{
    TCardTeste geral(TDashboardItem::TDshbdIt_InfoVersoes);
    Carregar(geral);
    EXPECT_EQ(Linhas(u"TIPO = 62 and FK_EMPRESA is null and FK_USUARIO is null and MES_ANO = '7'"_s), 1);
    Carregar(geral, false, 3);
    EXPECT_EQ(Linhas(u"TIPO = 62 and FK_EMPRESA = 3 and FK_USUARIO is null"_s), 1);
    TCardUsuarioTeste meu(TDashboardItem::TDshbdIt_MeusPontosVersao);
    Carregar(meu);
    EXPECT_EQ(Linhas(u"TIPO = 56 and FK_EMPRESA is null and FK_USUARIO = 1"_s), 1);
    // Each key read back from its own row.
    Carregar(geral);
    Carregar(geral, false, 3);
    Carregar(meu);
    EXPECT_EQ(geral.Calculos, 2);
    EXPECT_EQ(meu.Calculos, 1);
    EXPECT_EQ(Linhas(), 3);
}

TEST_F(CacheDashboard, GeneralAndPerUserRowsOfOneTypeAreKeptApart)
{
    TCardTeste geral(TDashboardItem::TDshbdIt_TarefasAnalise);
    geral.Valor = u"geral"_s;
    TCardUsuarioTeste meu(TDashboardItem::TDshbdIt_TarefasAnalise);
    meu.Valor = u"meu"_s;
    Carregar(geral);
    Carregar(meu);
    Carregar(geral, true);
    EXPECT_EQ(Linhas(u"TIPO = 72"_s), 2);
    EXPECT_TRUE(Valor(u"select METADATA from CACHE_DASHBOARD where FK_USUARIO is null"_s)
                    .AsString()
                    .contains(u"geral"_s));
    EXPECT_TRUE(
        Valor(u"select METADATA from CACHE_DASHBOARD where FK_USUARIO = 1"_s).AsString().contains(u"meu"_s));
    TCardUsuarioTeste outraTela(TDashboardItem::TDshbdIt_TarefasAnalise);
    Carregar(outraTela);
    EXPECT_EQ(outraTela.Calculos, 0);
    EXPECT_EQ(outraTela.MetaData()["DADOS"]["VALOR"], "meu");
}

TEST_F(CacheDashboard, ForcedLoadReadsTheRowThenRecomputesAndRewritesIt)
{
    LinhaAntiga(1);
    TCardTeste card(TDashboardItem::TDshbdIt_InfoVersoes);
    Carregar(card, true);
    EXPECT_EQ(card.Calculos, 1);
    EXPECT_EQ(Linhas(), 1);
    EXPECT_TRUE(Metadata().contains(u"calculado"_s));
}

TEST_F(CacheDashboard, RowThatIsNoJsonFailsTheLoad)
{
    LinhaAntiga(1, u"não é json"_s);
    TCardTeste card(TDashboardItem::TDshbdIt_InfoVersoes);
    EXPECT_ANY_THROW(Carregar(card));
    EXPECT_EQ(card.Calculos, 0);
}

TEST_F(CacheDashboard, FailedWriteIsRolledBackAndRaised)
{
    LinhaAntiga(30);
    Executar(u"create exception E_CACHE_TESTE 'cache recusado'"_s);
    Executar(u"create trigger TG_CACHE_TESTE for CACHE_DASHBOARD before update as begin "
             "exception E_CACHE_TESTE; end"_s);
    TCardTeste card(TDashboardItem::TDshbdIt_InfoVersoes);
    EXPECT_ANY_THROW(Carregar(card));
    EXPECT_TRUE(Metadata().contains(u"antigo"_s));
    EXPECT_FALSE(FTransacao->InTransaction());
    EXPECT_TRUE(FTransacao->ReadOnly());
}

using CardDashboard = TDashboardTeste;

TEST_F(CardDashboard, SecondReloadWhileLoadingIsRefusedAndOnlyClearsTheErrorLabel)
{
    TCardTeste card(TDashboardItem::TDshbdIt_InfoVersoes);
    card.show();
    ASSERT_TRUE(card.Reload(false, TDashboardPeriodoTipo::TDshbdPrdTp_Mensal, u"7"_s, 0));
    EXPECT_TRUE(card.Grp_Progress->isVisible());
    EXPECT_FALSE(card.Pnl_Conteudo->isVisible());
    EXPECT_FALSE(card.Btn_Recarregar->isEnabled());
    card.Lbl_Erro->setText(u"Ocorreu um erro!"_s);
    EXPECT_FALSE(card.Reload(true, TDashboardPeriodoTipo::TDshbdPrdTp_Anual, u"8"_s, 1));
    EXPECT_TRUE(card.Lbl_Erro->text().isEmpty());
    EXPECT_TRUE(card.Grp_Progress->isVisible());
}

TEST_F(CardDashboard, DisabledCardRefusesEveryReloadAndKeepsItsButtonDisabled)
{
    TCardTeste card(TDashboardItem::TDshbdIt_InfoVersoes);
    card.SetHabilitado(false);
    EXPECT_FALSE(card.Reload(false, TDashboardPeriodoTipo::TDshbdPrdTp_Mensal, u"7"_s, 0));
    EXPECT_FALSE(card.Btn_Recarregar->isEnabled());
    card.SetHabilitado(true);
    EXPECT_TRUE(card.Btn_Recarregar->isEnabled());
    EXPECT_TRUE(card.Reload(false, TDashboardPeriodoTipo::TDshbdPrdTp_Mensal, u"7"_s, 0));
}

TEST_F(CardDashboard, ErrorLabelClickShowsTheCauseOnlyWhenThereIsOne)
{
    TCardTeste card(TDashboardItem::TDshbdIt_InfoVersoes);
    card.show();
    card.Lbl_Erro->setText(u"x"_s);
    QTest::mouseClick(card.Lbl_Erro, Qt::LeftButton);
    EXPECT_TRUE(FDialogos->Dialogos.isEmpty());
    card.onLoadError(u"a consulta falhou"_s);
    EXPECT_EQ(card.Lbl_Erro->text(), u"Ocorreu um erro!"_s);
    QTest::mouseClick(card.Lbl_Erro, Qt::LeftButton);
    ASSERT_EQ(FDialogos->Dialogos.size(), 1);
    const QString aviso = FDialogos->Dialogos.first();
    EXPECT_TRUE(
        aviso.contains(u"Ocorreu um erro ao carregar o card:"_s) && aviso.endsWith(u"a consulta falhou"_s))
        << aviso.toStdString();
}

TEST_F(CardDashboard, CardWithoutHelpTextShowsNoInfoButton)
{
    TCardTeste card(TDashboardItem::TDshbdIt_InfoVersoes);
    card.show();
    EXPECT_FALSE(card.Btn_Info->isVisible());
    EXPECT_TRUE(card.Btn_Recarregar->isVisible());
}

TEST_F(CardDashboard, InfoButtonShowsTheHelpTextUnderTheCardTitle)
{
    TCardTeste card(
        TDashboardItem::TDshbdIt_InfoVersoes, nullptr, u"Pontos estimados das tarefas entregues."_s);
    card.Lbl_Titulo->setText(u"Pontos"_s);
    card.show();
    ASSERT_TRUE(card.Btn_Info->isVisible());
    QTest::mouseClick(card.Btn_Info, Qt::LeftButton);
    ASSERT_EQ(FDialogos->Dialogos.size(), 1);
    EXPECT_TRUE(FDialogos->Dialogos.first().contains(u"Pontos estimados das tarefas entregues."_s))
        << FDialogos->Dialogos.first().toStdString();
    EXPECT_TRUE(FDialogos->Dialogos.first().contains(u"Pontos"_s));
}

TEST_F(CardDashboard, CardsLandInEitherOrdinaryListNeverTheHeavyOne)
{
    int grupos[3] = { 0, 0, 0 };
    for (int i = 0; i < 200; ++i) {
        TCardTeste card(TDashboardItem::TDshbdIt_InfoVersoes);
        ++grupos[static_cast<int>(card.ThreadGroup())];
    }
    EXPECT_GT(grupos[0], 0);
    EXPECT_GT(grupos[1], 0);
    EXPECT_EQ(grupos[2], 0);
}

TEST_F(CardDashboard, PerUserCardBelongsToTheLoggedInUser)
{
    TCardUsuarioTeste card(TDashboardItem::TDshbdIt_MeusPontosVersao);
    EXPECT_EQ(card.Usuario(), 1);
}

// A real card made under a theme of known colours and font, in the classic or the dashboard
// layout; the theme the test found is put back.
class EstiloCard : public TDashboardTeste {
protected:
    static constexpr int kFundo = 0x00D0E0F0; // TColor: blue, green, red
    static constexpr int kFonte = 0x00403020;
    void SetUp() override
    {
        TDashboardTeste::SetUp();
        FAnterior = CoresSistema();
        CoresSistema().CorFundo = kFundo;
        CoresSistema().CorFont = kFonte;
        CoresSistema().FontName = u"DejaVu Serif"_s;
    }
    void TearDown() override
    {
        CoresSistema() = FAnterior;
        TDashboardTeste::TearDown();
    }
    static TAlphaColor Alpha(int pCor) { return TPN_Geral::ColorToAlphaColor(pCor); }
    // The colour painted at pPonto of pControle, as the screen shows it.
    static QColor Pintado(QWidget *pControle, QPoint pPonto = { 2, 2 })
    {
        return pControle->grab().toImage().pixelColor(pPonto);
    }

    TCoresSistema FAnterior;
};

// The touch toolkit's pass paints the chrome's views with the theme's background and gives its
// texts the theme's colour and font; the highlight strip and the error text keep their own.
// The classic toolkit's pass gives the card's own texts the theme's font.
TEST_F(EstiloCard, TheThemeReachesTheChromeAndTheContentButNotTheHighlightOrTheErrorText)
{
    CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
    TFrm_DashAtividadeEncerradaFMX card;
    card.resize(400, 300);
    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));

    for (TFmxVisual *vista : std::initializer_list<TFmxVisual *> {
             card.Pnl_Fundo, card.Pnl_Principal, card.Pnl_Geral, card.Pnl_Conteudo, card.Vw_Bottom })
        EXPECT_EQ(vista->BackgroundColor(), Alpha(kFundo));
    EXPECT_EQ(Pintado(card.Pnl_Principal), QColor::fromRgba(Alpha(kFundo)));
    for (TTextView *texto : { card.Lbl_Titulo, card.Lbl_Atualizado }) {
        EXPECT_EQ(texto->TextColor(), Alpha(kFonte)) << texto->objectName().toStdString();
        EXPECT_EQ(texto->FontFamily(), u"DejaVu Serif"_s) << texto->objectName().toStdString();
    }
    EXPECT_EQ(card.Pnl_Destaque->BackgroundColor(), Alpha(4227072));
    EXPECT_EQ(Pintado(card.Pnl_Destaque), QColor::fromRgba(Alpha(4227072)));
    EXPECT_EQ(card.Lbl_Erro->TextColor(), 0xFFFD0505);
    EXPECT_TRUE(card.Lbl_Erro->FontFamily().isEmpty());
    // Outside the dashboard layout the buttons keep their own look.
    for (TButtonView *botao : { card.Btn_Recarregar, card.Btn_Info }) {
        EXPECT_EQ(botao->Tag(), -999);
        EXPECT_EQ(botao->TextColor(), 0u);
    }
    auto *testador = card.findChild<TPNLabel *>(u"Lbl_Tester1"_s);
    ASSERT_TRUE(testador);
    EXPECT_EQ(testador->font().family(), u"DejaVu Serif"_s);
}

// In the dashboard layout the buttons take the theme's text colour too and keep their icon font.
TEST_F(EstiloCard, InTheDashboardLayoutTheButtonsTakeTheThemesColourAndKeepTheirIcons)
{
    CoresSistema().Tipo = TSysTheme::TSysTheme_Dashboard2;
    TFrm_DashAtividadeEncerradaFMX card;
    for (TButtonView *botao : { card.Btn_Recarregar, card.Btn_Info }) {
        EXPECT_EQ(botao->Tag(), 0);
        EXPECT_EQ(botao->TextColor(), Alpha(kFonte));
    }
    EXPECT_EQ(card.Btn_Recarregar->FontFamily(), TPNIcones::Glifo(TPNIcone::Recarregar).Familia);
    EXPECT_EQ(card.Btn_Info->FontFamily(), TPNIcones::Glifo(TPNIcone::Ajuda).Familia);
}

} // namespace
