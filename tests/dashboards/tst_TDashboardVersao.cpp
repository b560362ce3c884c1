// The version figures: the change in percent and the way it shows, and the windows of a
// version on a real database (unreleased, lowest, without a development start, without any
// log, a failing look-up giving the current time).

#include "tst_DashboardTeste.h"

#include "dashboards/fmx/TDashboardVersao.h"
#include "widgets/TPNIcones.h"

#include <QLabel>

#include <cmath>
#include <limits>

using namespace TestDashboard;
using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

TEST(PercentualVersao, ChangeInPercentKeepsTheStoredNumberKinds)
{
    struct TCaso {
        double Atual;
        double Anterior;
        ordered_json Esperado;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const TCaso &caso : {
             TCaso { 5, 5, 0 },
             TCaso { 6, 4, 50.0 },
             TCaso { 3, 4, -25.0 },
             TCaso { 3, 0, 100 },
             TCaso { 0, 0, 0 },
             TCaso { nan, 4, 0 },
         }) {
        SCOPED_TRACE(std::to_string(caso.Atual) + " / " + std::to_string(caso.Anterior));
        const ordered_json resultado = TDashboardVersao::Percentual(caso.Atual, caso.Anterior);
        EXPECT_EQ(resultado, caso.Esperado);
        EXPECT_EQ(resultado.is_number_integer(), caso.Esperado.is_number_integer());
    }
}

TEST(PercentualVersao, ComparisonShowsArrowAndColourByTheSignOfTheChange)
{
    const QColor verde = QColor::fromRgba(TDashboardVersao::kSubida);
    const QColor vermelho = QColor::fromRgba(TDashboardVersao::kDescida);
    const QColor cinza = QColor::fromRgba(TDashboardVersao::kNeutro);
    const QString cima = QString(TPNIcones::Glifo(TPNIcone::FlechaCima).Codigo);
    const QString baixo = QString(TPNIcones::Glifo(TPNIcone::FlechaBaixo).Codigo);
    struct TCaso {
        ordered_json Dados;
        bool Invertido;
        QString Texto;
        QColor Cor;
        QString Seta;
    };
    for (const TCaso &caso : {
             TCaso { { { "PERCENTUAL", -25.0 } }, false, u"25,0%"_s, vermelho, baixo },
             TCaso { { { "PERCENTUAL", 50.0 } }, false, u"50,0%"_s, verde, cima },
             TCaso { { { "PERCENTUAL", 100 } }, false, u"100,0%"_s, verde, cima },
             TCaso { { { "PERCENTUAL", 1234.5 } }, false, u"1.234,5%"_s, verde, cima },
             TCaso { { { "PERCENTUAL", 0 } }, false, u"0,0%"_s, cinza, QString() },
             TCaso { ordered_json::object(), false, u"0,0%"_s, cinza, QString() },
             // The cards of something bad swap the colours.
             TCaso { { { "PERCENTUAL", -75.0 } }, true, u"75,0%"_s, verde, baixo },
             TCaso { { { "PERCENTUAL", 12.5 } }, true, u"12,5%"_s, vermelho, cima },
         }) {
        SCOPED_TRACE(caso.Dados.dump());
        QLabel percentual;
        QLabel seta(u"?"_s);
        if (caso.Invertido)
            TDashboardVersao::MostrarComparacao(&percentual, &seta, caso.Dados, vermelho, verde);
        else
            TDashboardVersao::MostrarComparacao(&percentual, &seta, caso.Dados);
        EXPECT_EQ(percentual.text(), caso.Texto);
        EXPECT_EQ(percentual.palette().color(QPalette::WindowText), caso.Cor);
        EXPECT_EQ(seta.text(), caso.Seta);
        if (!caso.Seta.isEmpty()) {
            EXPECT_EQ(seta.palette().color(QPalette::WindowText), caso.Cor);
        }
    }
}

TEST(PercentualVersao, ConditionsAreBuiltWithTheFilterBuilders)
{
    const TJanelaVersao janela { Rtl::EncodeDateTime(2026, 3, 1, 8, 0, 0, 0),
        Rtl::EncodeDateTime(2026, 3, 20, 17, 30, 0, 0) };
    EXPECT_EQ(TDashboardVersao::CondicaoData(u"R.DATA_FIM"_s, janela),
        u"(R.DATA_FIM between '03/01/2026 08:00:00' and '03/20/2026 17:30:00')"_s);
    EXPECT_EQ(TDashboardVersao::CondicaoTestePassado(u"R"_s, janela),
        u"exists (select first 1 data_fim from requisicao_Teste rt where rt.FK_REQUISICAO = R.ID and "
        "(RT.STATUS = 1) and (data_fim between '03/01/2026 08:00:00' and '03/20/2026 17:30:00'))"_s);
}

// v1 released 85 days ago, v2 35 days ago, v3 in development for 20 days, v4 without any log.
class JanelasVersao : public TDashboardTeste {
protected:
    void SetUp() override
    {
        TDashboardTeste::SetUp();
        int log = 1;
        for (const auto &[versao, status, dias] :
            std::initializer_list<std::tuple<int, int, int>> { { 1, 0, 100 }, { 1, 1, 90 }, { 1, 2, 85 },
                { 2, 0, 60 }, { 2, 1, 40 }, { 2, 2, 35 }, { 3, 0, 20 } })
            Executar(u"insert into VERSAO_LOG (ID, FK_VERSAO, STATUS, DATA_HORA) values (%1, %2, %3, "
                     "DATEADD(-%4 DAY TO CURRENT_TIMESTAMP))"_s.arg(log++)
                         .arg(versao)
                         .arg(status)
                         .arg(dias));
        for (int v = 1; v <= 4; ++v)
            Executar(u"insert into VERSAO (ID, DESCRICAO, STATUS) values (%1, '3.05.%1', %2)"_s.arg(v).arg(
                v <= 2 ? 2 : 0));
    }

    TDateTime Marco(int pVersao, int pStatus)
    {
        return Valor(
            u"select DATA_HORA from VERSAO_LOG where FK_VERSAO = %1 and STATUS = %2"_s.arg(pVersao).arg(
                pStatus))
            .AsDateTime();
    }

    // "now" by the server's clock, to the minute.
    void Agora(TDateTime pValor)
    {
        const TDateTime agora = Valor(u"select current_timestamp from RDB$DATABASE"_s).AsDateTime();
        EXPECT_LT(std::abs(pValor - agora), 1.0 / 1440) << Rtl::DateTimeToStr(pValor).toStdString();
    }

    TAbsDataBase &Base() { return *TBaseDadosPadrao::BD(); }
};

TEST_F(JanelasVersao, ReleaseWindowRunsFromThePreviousReleaseToThisOne)
{
    TJanelaVersao janela = TDashboardVersao::JanelaLiberacao(Base(), 2);
    EXPECT_DOUBLE_EQ(janela.Inicio, Marco(1, 2));
    EXPECT_DOUBLE_EQ(janela.Fim, Marco(2, 2));
    // Not released yet: up to now.
    janela = TDashboardVersao::JanelaLiberacao(Base(), 3);
    EXPECT_DOUBLE_EQ(janela.Inicio, Marco(2, 2));
    Agora(janela.Fim);
    // The lowest version starts now and covers nothing of the past.
    janela = TDashboardVersao::JanelaLiberacao(Base(), 1);
    Agora(janela.Inicio);
    EXPECT_DOUBLE_EQ(janela.Fim, Marco(1, 2));
}

TEST_F(JanelasVersao, DevelopmentWindowRunsFromTheStartToTheHandOverToTest)
{
    TJanelaVersao janela = TDashboardVersao::JanelaDesenvolvimento(Base(), 2);
    EXPECT_DOUBLE_EQ(janela.Inicio, Marco(2, 0));
    EXPECT_DOUBLE_EQ(janela.Fim, Marco(2, 1));
    janela = TDashboardVersao::JanelaDesenvolvimento(Base(), 3);
    EXPECT_DOUBLE_EQ(janela.Inicio, Marco(3, 0));
    Agora(janela.Fim);
    // Without a status-0 row the window starts now and counts nothing.
    janela = TDashboardVersao::JanelaDesenvolvimento(Base(), 4);
    Agora(janela.Inicio);
    Agora(janela.Fim);
}

TEST_F(JanelasVersao, AFailingLookUpMakesTheBoundTheCurrentTime)
{
    Executar(u"alter table VERSAO_LOG drop DATA_HORA"_s);
    for (const int versao : { 2, 3 }) {
        SCOPED_TRACE(versao);
        TJanelaVersao janela;
        ASSERT_NO_THROW(janela = TDashboardVersao::JanelaDesenvolvimento(Base(), versao));
        Agora(janela.Inicio);
        Agora(janela.Fim);
        ASSERT_NO_THROW(janela = TDashboardVersao::JanelaLiberacao(Base(), versao));
        Agora(janela.Inicio);
        Agora(janela.Fim);
    }
}

// The previous version that cannot be looked up is no error either: for a user without the
// right to read the versions every look-up fails, and the window runs from now to now.
TEST_F(JanelasVersao, AFailingPreviousVersionLookUpStartsTheReleaseWindowNow)
{
    Base().Desconectar(true);
    ASSERT_TRUE(Base().Conectar(0, QString(), FCaminho, u"VISITANTE"_s, QString(), u"WIN1252"_s, u"N"_s));
    TJanelaVersao janela;
    ASSERT_NO_THROW(janela = TDashboardVersao::JanelaLiberacao(Base(), 2));
    Agora(janela.Inicio);
    Agora(janela.Fim);
}

TEST_F(JanelasVersao, VersionPairIsTheChosenOneAndTheOneBefore)
{
    std::unique_ptr<TAbsTransaction> transacao(Base().GetNewAbsTransaction());
    transacao->StartTransaction();
    struct TCaso {
        int Escolhida;
        int Atual;
        int Anterior;
    };
    for (const TCaso caso : { TCaso { 3, 3, 2 }, TCaso { 9, 4, 3 }, TCaso { 1, 1, 1 }, TCaso { 0, 0, 0 } }) {
        SCOPED_TRACE(caso.Escolhida);
        const QList<TVersaoPar> par = TDashboardVersao::ParVersao(*transacao, caso.Escolhida);
        ASSERT_EQ(par.size(), 2);
        EXPECT_EQ(par[0].ID, caso.Atual);
        EXPECT_EQ(par[1].ID, caso.Anterior);
    }
    transacao->Rollback();
    transacao->Release();
}

} // namespace
