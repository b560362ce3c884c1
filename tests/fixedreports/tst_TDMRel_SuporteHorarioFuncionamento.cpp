// The customers' opening-hours report on a real database: the hours each kind of range counts
// in, read back from the chart's series after the layout printed; the status choice; the
// analytic marks and the contact listing with its telephones; a PDF of each layout.

#include "GraficosTeste.h"
#include "SuporteRelatorioTeste.h"

#include "data/TAbsQuery.h"
#include "fixedreports/TDMRel_SuporteHorarioFuncionamento.h"
#include "reportengine/TRptChart.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace TestSuporteRel;

namespace {

class HorarioFuncionamento : public TSuporteRelTeste {
protected:
    // The hours of the pSerie series (0 Sunday .. 6 Saturday) with their counts, once printed.
    static QStringList Pontos(TDMRel_SuporteHorarioFuncionamento &pModulo, int pSerie)
    {
        QStringList pontos;
        for (const auto &[hora, quantidade] : pModulo.ppTChart_HorarioFunc->Series[pSerie].Points)
            pontos << hora + u'=' + QString::number(quantidade);
        return pontos;
    }
    static QStringList Horas(int pDe, int pAte, int pQuantidade = 1)
    {
        QStringList horas;
        for (int h = pDe; h <= pAte; ++h)
            horas << QString::number(h) + u'=' + QString::number(pQuantidade);
        return horas;
    }
};

TEST_F(HorarioFuncionamento, EachKindOfRangeCountsInItsHoursOnItsWeekdays)
{
    struct TCaso {
        QString Inicio;
        QString Fim;
        QStringList Horas;
    };
    const QList<TCaso> casos {
        { u"08:00"_s, u"18:00"_s, Horas(8, 18) },
        { u"22:00"_s, u"06:00"_s, Horas(0, 6) + Horas(22, 23) },
        { u"10:00"_s, u"10:00"_s, Horas(0, 23) },
        // Within one hour: that hour only, not around the clock.
        { u"08:30"_s, u"08:50"_s, Horas(8, 8) },
    };
    for (const TCaso &caso : casos) {
        Executar(u"delete from CADASTRO_FUNCIONAMENTO"_s);
        Faixa(kPadaria, caso.Inicio, caso.Fim, u"NSNNNNN"_s);
        auto modulo = std::make_unique<TDMRel_SuporteHorarioFuncionamento>();
        modulo->PrepararSintetico();
        // Both passes and a second print add the points once.
        Paginas(*modulo->ppRep_Sintetico);
        Paginas(*modulo->ppRep_Sintetico);
        QStringList ordenadas = Pontos(*modulo, 1);
        EXPECT_EQ(Coluna(*modulo->FQuery_Sintetico, u"PERIODO"_s).size(), caso.Horas.size())
            << caso.Inicio.toStdString();
        std::sort(ordenadas.begin(), ordenadas.end(), [](const QString &a, const QString &b) {
            return a.section(u'=', 0, 0).toInt() < b.section(u'=', 0, 0).toInt();
        });
        EXPECT_EQ(ordenadas, caso.Horas) << caso.Inicio.toStdString() << "-" << caso.Fim.toStdString();
        // Sunday is not one of the range's days: its series has the same hours, at 0.
        for (const auto &ponto : modulo->ppTChart_HorarioFunc->Series[0].Points)
            EXPECT_EQ(ponto.second, 0) << ponto.first.toStdString();
        EXPECT_EQ(modulo->ppTChart_HorarioFunc->Series[0].Title, u"Domingo"_s);
        EXPECT_EQ(modulo->ppTChart_HorarioFunc->Series[6].Title, u"Sábado"_s);
    }
}

TEST_F(HorarioFuncionamento, RangesAddUpAndTheStatusChoiceKeepsOnlyThatStatus)
{
    Cliente(502, u"LOJA FECHADA"_s, 2);
    Faixa(kPadaria, u"08:00"_s, u"10:00"_s, u"NSSSSSN"_s);
    Faixa(kMercado, u"09:00"_s, u"11:00"_s, u"NSNNNNN"_s);
    Faixa(502, u"09:00"_s, u"09:30"_s, u"NSNNNNN"_s);
    auto todos = std::make_unique<TDMRel_SuporteHorarioFuncionamento>();
    todos->PrepararSintetico();
    todos->PreencherGrafico();
    EXPECT_EQ(Pontos(*todos, 1), (QStringList { u"8=1"_s, u"9=3"_s, u"10=2"_s, u"11=1"_s }));
    EXPECT_EQ(Pontos(*todos, 2), (QStringList { u"8=1"_s, u"9=1"_s, u"10=1"_s, u"11=0"_s }));

    auto ativos = std::make_unique<TDMRel_SuporteHorarioFuncionamento>();
    ativos->FStatus = 1;
    ativos->PrepararSintetico();
    ativos->PreencherGrafico();
    EXPECT_EQ(Pontos(*ativos, 1), (QStringList { u"8=1"_s, u"9=2"_s, u"10=2"_s, u"11=1"_s }));
    ativos->PrepararAnalitico();
    EXPECT_EQ(Coluna(*ativos->FQuery_Analitico, u"LKP_CADASTRO"_s),
        (QStringList { u"PADARIA PAO BOM"_s, u"MERCADO BOA COMPRA"_s }));
}

TEST_F(HorarioFuncionamento, TheAnalyticListMarksTheDaysAndTheDaylightSavingTime)
{
    Faixa(kPadaria, u"07:30"_s, u"12:00"_s, u"NSNSNSN"_s, u"S"_s);
    auto modulo = std::make_unique<TDMRel_SuporteHorarioFuncionamento>();
    modulo->PrepararAnalitico();
    const auto paginas = Paginas(*modulo->ppRep_Analitico);
    const QStringList marcas = paginas->Page(0)->TextsOf(u"ppDBText_CHK_SEGUNDA"_s)
        + paginas->Page(0)->TextsOf(u"ppDBText_CHK_TERCA"_s);
    EXPECT_EQ(marcas, (QStringList { u"X"_s, QString() }));
    EXPECT_EQ(paginas->Page(0)->TextsOf(u"ppDBText_UTILIZA_HORA_VERAO"_s), QStringList { u"Sim"_s });
    EXPECT_EQ(paginas->Page(0)->TextsOf(u"ppDBText_HORA_INICIAL"_s), QStringList { u"07:30"_s });
    EXPECT_TRUE(paginas->Page(0)->Text().contains(u"HORÁRIO DE FUNCIONAMENTO - ANALÍTICO"_s));
}

TEST_F(HorarioFuncionamento, TheListingNamesCustomersWithoutRangesAndBlanksPunctuationOnlyPhones)
{
    Faixa(kPadaria, u"08:00"_s, u"18:00"_s, u"NSSSSSN"_s);
    Executar(u"insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, FONE, CELULAR, CONTATO) "
             "values (900, 501, 0, '(  )    -    ', '(48) 99912-3456', 'ROBERTO')"_s);
    auto modulo = std::make_unique<TDMRel_SuporteHorarioFuncionamento>();
    modulo->PrepararListagem();
    const auto paginas = Paginas(*modulo->ppRep_Listagem);
    EXPECT_EQ(paginas->Page(0)->TextsOf(u"ppDBText_FANTASIA"_s), QStringList { u"MERCADO BOA COMPRA"_s });
    EXPECT_EQ(paginas->Page(0)->TextsOf(u"ppDBText_FONE"_s), QStringList { QString() });
    EXPECT_EQ(paginas->Page(0)->TextsOf(u"ppDBText_CELULAR"_s), QStringList { u"(48) 99912-3456"_s });
}

TEST_F(HorarioFuncionamento, EachLayoutWritesAPdf)
{
    Faixa(kPadaria, u"08:00"_s, u"18:00"_s, u"NSSSSSN"_s);
    auto *sintetico = new TDMRel_SuporteHorarioFuncionamento;
    sintetico->PrepararSintetico();
    EXPECT_TRUE(TextoPdf(sintetico, *sintetico->ppRep_Sintetico, u"Grafico"_s)
                    .contains(u"HORARIO DE FUNCIONAMENTO - GRÁFICO"_s));
    auto *analitico = new TDMRel_SuporteHorarioFuncionamento;
    analitico->PrepararAnalitico();
    EXPECT_TRUE(
        TextoPdf(analitico, *analitico->ppRep_Analitico, u"Analitico"_s).contains(u"PADARIA PAO BOM"_s));
    auto *listagem = new TDMRel_SuporteHorarioFuncionamento;
    listagem->PrepararListagem();
    EXPECT_TRUE(
        TextoPdf(listagem, *listagem->ppRep_Listagem, u"Listagem"_s).contains(u"MERCADO BOA COMPRA"_s));
}

// The chart on paper: its axes titled, the hours upright one by one, a mark for every customer
// and seven weekdays each in a colour of its own with its name whole in the legend.
TEST_F(HorarioFuncionamento, TheChartNamesItsAxesAndTellsTheWeekdaysApartOnPaper)
{
    using namespace TestGraficos;
    Faixa(kPadaria, u"08:00"_s, u"18:00"_s, u"NSSSSSN"_s);
    Faixa(kMercado, u"07:00"_s, u"12:00"_s, u"SNNNNNS"_s);
    auto *sintetico = new TDMRel_SuporteHorarioFuncionamento;
    sintetico->PrepararSintetico();
    const TRptChart &grafico = *sintetico->ppTChart_HorarioFunc;
    ConferirModelo(grafico, { QString(), u"Horario de Funcionamento"_s, u"Quantidade"_s });
    EXPECT_EQ(grafico.AxisXLabelsAngle, -90);
    EXPECT_EQ(grafico.AxisYIncrement, 1);
    ASSERT_EQ(grafico.Series.size(), 7u);
    EXPECT_TRUE(grafico.ShowLegend);
    const std::vector<TGrafico> graficos { Ver(grafico) };
    ConferirPdf(Pdf(sintetico, *sintetico->ppRep_Sintetico, u"Grafico"_s), graficos);
}

} // namespace
