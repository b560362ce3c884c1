// The support time statistics on a real database: only finished tickets count, the periods and
// the year they require, whose department each kind filters on, weekday and month names, the
// charts' points and averages, and a PDF of each layout.

#include "GraficosTeste.h"
#include "SuporteRelatorioTeste.h"

#include "core/TExceptions.h"
#include "data/TAbsQuery.h"
#include "fixedreports/TmDMRel_SuporteTempo.h"
#include "reportengine/TRptChart.h"

#include <QDate>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace TestSuporteRel;

namespace {

class SuporteTempo : public TSuporteRelTeste {
protected:
    void SetUp() override
    {
        TSuporteRelTeste::SetUp();
        // One ticket in each state, all attended by Ana on Monday 2 March 2026 for 30 minutes;
        // Bruno attends a finished one of the other customer on Sunday 1 March for 20 minutes.
        for (int status = 0; status <= 4; ++status) {
            const int ticket = Ticket(kPadaria, status, kSuporte, u"2026-03-02 08:00"_s);
            Atender(ticket, kAna, kUsuAna, kSuporte, u"2026-03-02 09:00"_s, u"2026-03-02 09:30"_s,
                1 + status % 3);
        }
        const int domingo = Ticket(kMercado, 3, kImplantacao, u"2026-03-01 10:00"_s, kUsuBruno);
        Atender(domingo, kBruno, kUsuBruno, kImplantacao, u"2026-03-01 10:10"_s, u"2026-03-01 10:30"_s, 2);
    }
};

TEST_F(SuporteTempo, OnlyFinishedTicketsCountInEveryKind)
{
    auto tempo = std::make_unique<TmDMRel_SuporteTempo>();
    tempo->Montar();
    EXPECT_EQ(Coluna(*tempo->Query, u"RAZAO_SOCIAL"_s) + Coluna(*tempo->Query, u"MINUTOS"_s)
            + Coluna(*tempo->Query, u"TOTALSUPORTE"_s),
        (QStringList { u"PADARIA PAO BOM"_s, u"MERCADO BOA COMPRA"_s, u"60"_s, u"20"_s, u"2"_s, u"1"_s }));
    EXPECT_EQ(Coluna(*tempo->Query_Suporte, u"LKP_TECNICO"_s) + Coluna(*tempo->Query_Suporte, u"TOTALGRAU1"_s)
            + Coluna(*tempo->Query_Suporte, u"TOTALGRAU2"_s),
        (QStringList { u"ANA"_s, u"BRUNO"_s, u"1"_s, u"0"_s, u"1"_s, u"1"_s }));

    auto mes = std::make_unique<TDMRel_SuportePorMes>();
    mes->FAno = 2026;
    mes->Montar();
    EXPECT_EQ(Coluna(*mes->Query_Suporte, u"MINUTOS"_s), (QStringList { u"60"_s, u"20"_s }));
    EXPECT_EQ(mes->ppLbl_Ano->Caption, u"Ano: 2026"_s);
    EXPECT_EQ(mes->ppLbl_Departamento->Caption, QString());

    auto dia = std::make_unique<TDMRel_SuportePorDia>();
    dia->FDataIni = Dia(2026, 3, 1);
    dia->FDataFim = Dia(2026, 3, 31);
    dia->MontarHorarioCritico();
    EXPECT_EQ(Coluna(*dia->Query_Suporte, u"HORARIO"_s) + Coluna(*dia->Query_Suporte, u"TOTALATENDIMENTO"_s),
        (QStringList { u"9"_s, u"10"_s, u"2"_s, u"1"_s }));
}

TEST_F(SuporteTempo, PeriodsAndTheYearAreRequiredWhereTheKindNeedsThem)
{
    struct TCaso {
        TDateTime Inicio;
        TDateTime Fim;
    };
    for (const TCaso &caso : { TCaso { 0, 0 }, TCaso { Dia(2026, 3, 1), 0 }, TCaso { 0, Dia(2026, 3, 1) },
             TCaso { Dia(2026, 3, 5), Dia(2026, 3, 1) } }) {
        auto dia = std::make_unique<TDMRel_SuportePorDia>();
        dia->FDataIni = caso.Inicio;
        dia->FDataFim = caso.Fim;
        try {
            dia->MontarDia();
            ADD_FAILURE() << "the weekday kind ran without a period";
        } catch (const TExceptionValidacao &E) {
            EXPECT_EQ(E.Message(), u"Período selecionado invalido !"_s);
        }
        EXPECT_THROW(dia->MontarHorarioCritico(), TExceptionValidacao);
        // Kind 0 simply reads every period and prints no period.
        auto tempo = std::make_unique<TmDMRel_SuporteTempo>();
        tempo->FDataIni = caso.Inicio;
        tempo->FDataFim = caso.Fim;
        tempo->Montar();
        EXPECT_EQ(tempo->ppLbl_Periodo->Caption, QString());
        EXPECT_EQ(Coluna(*tempo->Query, u"ID_EMPRESA"_s).size(), 2);
    }
    auto mes = std::make_unique<TDMRel_SuportePorMes>();
    EXPECT_THROW(mes->Montar(), TExceptionValidacao);

    auto tempo = std::make_unique<TmDMRel_SuporteTempo>();
    tempo->FDataIni = Dia(2026, 3, 2);
    tempo->FDataFim = Dia(2026, 3, 2);
    tempo->Montar();
    EXPECT_EQ(tempo->ppLbl_Periodo->Caption, u"Período: 02/03/2026 à 02/03/2026"_s);
    EXPECT_EQ(Coluna(*tempo->Query, u"RAZAO_SOCIAL"_s), QStringList { u"PADARIA PAO BOM"_s });
}

TEST_F(SuporteTempo, TheFirstKindsFilterTheTechniciansDepartmentTheCriticalOneTheTickets)
{
    // Carla, of IMPLANTACAO, attends a finished ticket of SUPORTE on Tuesday.
    const int ticket = Ticket(kPadaria, 4, kSuporte, u"2026-03-03 08:00"_s, kUsuCarla);
    Atender(ticket, kCarla, kUsuCarla, kSuporte, u"2026-03-03 14:00"_s, u"2026-03-03 14:45"_s);
    const auto tempo = [](int pDepartamento) {
        auto modulo = std::make_unique<TmDMRel_SuporteTempo>();
        modulo->FDepartamento = pDepartamento;
        modulo->Montar();
        return Coluna(*modulo->Query, u"MINUTOS"_s);
    };
    EXPECT_EQ(tempo(kSuporte), (QStringList { u"60"_s, u"20"_s }));
    EXPECT_EQ(tempo(kImplantacao), QStringList { u"45"_s });

    const auto critico = [](int pDepartamento) {
        auto modulo = std::make_unique<TDMRel_SuportePorDia>();
        modulo->FDataIni = Dia(2026, 3, 1);
        modulo->FDataFim = Dia(2026, 3, 31);
        modulo->FDepartamento = pDepartamento;
        modulo->MontarHorarioCritico();
        return Coluna(*modulo->Query_Suporte, u"HORARIO"_s);
    };
    EXPECT_EQ(critico(kSuporte), (QStringList { u"9"_s, u"14"_s }));
    EXPECT_EQ(critico(kImplantacao), QStringList { u"10"_s });

    auto dia = std::make_unique<TDMRel_SuportePorDia>();
    dia->FDataIni = Dia(2026, 3, 1);
    dia->FDataFim = Dia(2026, 3, 31);
    dia->FDepartamento = kImplantacao;
    dia->MontarDia();
    EXPECT_EQ(Coluna(*dia->Query_Suporte, u"LKP_DIA"_s), QStringList { u"2"_s });
    EXPECT_EQ(dia->ppLbl_Departamento->Caption, u"Departamento: IMPLANTACAO"_s);
    dia->MontarHorarioCritico();
    EXPECT_EQ(dia->ppLbl_LkpDepto->Caption, u"Departamento: IMPLANTACAO"_s);
    EXPECT_EQ(dia->ppLbl_Periodo->Caption, u"De 01/03/2026 à 31/03/2026"_s);
}

TEST_F(SuporteTempo, SundayIsDomingoAndTheChartsCarryTheirPoints)
{
    auto dia = std::make_unique<TDMRel_SuportePorDia>();
    dia->FDataIni = Dia(2026, 3, 1);
    dia->FDataFim = Dia(2026, 3, 31);
    dia->MontarDia();
    const QString texto = TextoImpresso(*dia->ppRep_SuporteTempo);
    EXPECT_EQ(
        Pontos(*dia->ppTChart_MinutosporDia), (QStringList { u"DOMINGO=20"_s, u"SEGUNDA - FEIRA=60"_s }));
    EXPECT_TRUE(texto.contains(u"DOMINGO"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"30,00 Min"_s)) << texto.toStdString();
    EXPECT_EQ(dia->ppLbl_PeriodoDiaSemana->Caption, u"Período: 01/03/2026 à 31/03/2026"_s);

    dia->MontarHorarioCritico();
    EXPECT_EQ(Pontos(*dia->ppTChart_SemanaCritico), (QStringList { u"DOMINGO=1"_s, u"SEGUNDA - FEIRA=2"_s }));
    EXPECT_EQ(Pontos(*dia->ppTChart_DiasCriticos), (QStringList { u"1=1"_s, u"2=2"_s }));
    EXPECT_EQ(Pontos(*dia->ppTChart_HorarioCritico), (QStringList { u"9=2"_s, u"10=1"_s }));

    auto tempo = std::make_unique<TmDMRel_SuporteTempo>();
    tempo->Montar();
    const QString impresso = TextoImpresso(*tempo->ppRep_SuporteTempo);
    QStringList pontos = Pontos(*tempo->ppTChart_MinutosFuncionario);
    std::sort(pontos.begin(), pontos.end());
    EXPECT_EQ(pontos, (QStringList { u"ANA=60"_s, u"BRUNO=20"_s }));
    // The customers' total average: 80 minutes over 3 attendances.
    EXPECT_TRUE(impresso.contains(u"26,67"_s)) << impresso.toStdString();

    auto mes = std::make_unique<TDMRel_SuportePorMes>();
    mes->FAno = 2026;
    mes->FDepartamento = kSuporte;
    mes->Montar();
    const QString mensal = TextoImpresso(*mes->ppRep_SuporteTempo);
    EXPECT_EQ(Pontos(*mes->ppTChart_MinutosMes), QStringList { u"MARÇO=80"_s });
    EXPECT_TRUE(mensal.contains(u"MARÇO"_s)) << mensal.toStdString();
    EXPECT_EQ(mes->ppLbl_Departamento->Caption, u"Departamento: SUPORTE"_s);
}

TEST_F(SuporteTempo, EachLayoutWritesAPdf)
{
    auto *tempo = new TmDMRel_SuporteTempo;
    tempo->Montar();
    EXPECT_TRUE(TextoPdf(tempo, *tempo->ppRep_SuporteTempo, u"Tempo"_s).contains(u"PADARIA PAO BOM"_s));
    auto *mes = new TDMRel_SuportePorMes;
    mes->FAno = 2026;
    mes->Montar();
    EXPECT_TRUE(TextoPdf(mes, *mes->ppRep_SuporteTempo, u"Mes"_s).contains(u"MARÇO"_s));
    auto *dia = new TDMRel_SuportePorDia;
    dia->FDataIni = Dia(2026, 3, 1);
    dia->FDataFim = Dia(2026, 3, 31);
    dia->MontarDia();
    EXPECT_TRUE(TextoPdf(dia, *dia->ppRep_SuporteTempo, u"Dia"_s).contains(u"DOMINGO"_s));
    auto *critico = new TDMRel_SuportePorDia;
    critico->FDataIni = Dia(2026, 3, 1);
    critico->FDataFim = Dia(2026, 3, 31);
    critico->MontarHorarioCritico();
    EXPECT_TRUE(TextoPdf(critico, *critico->ppRep_SuporteHorarioCritico, u"Critico"_s)
                    .contains(u"MOMENTOS CRÍTICOS"_s));
}

// Each chart on paper: its axes titled, its own title where it has one, its bars in its colour.
TEST_F(SuporteTempo, EveryChartNamesItsAxesOnPaper)
{
    using namespace TestGraficos;
    auto *tempo = new TmDMRel_SuporteTempo;
    tempo->Montar();
    ConferirModelo(*tempo->ppTChart_MinutosFuncionario, { QString(), u"Funcionário"_s, u"Minutos"_s });
    EXPECT_FALSE(tempo->ppTChart_MinutosFuncionario->ShowLegend);
    std::vector<TGrafico> graficos { Ver(*tempo->ppTChart_MinutosFuncionario) };
    ConferirPdf(Pdf(tempo, *tempo->ppRep_SuporteTempo, u"Tempo"_s), graficos);

    auto *mes = new TDMRel_SuportePorMes;
    mes->FAno = 2026;
    mes->Montar();
    ConferirModelo(*mes->ppTChart_MinutosMes, { QString(), u"Mês"_s, u"Minutos"_s });
    graficos = { Ver(*mes->ppTChart_MinutosMes) };
    ConferirPdf(Pdf(mes, *mes->ppRep_SuporteTempo, u"Mes"_s), graficos);

    auto *dia = new TDMRel_SuportePorDia;
    dia->FDataIni = Dia(2026, 3, 1);
    dia->FDataFim = Dia(2026, 3, 31);
    dia->MontarDia();
    ConferirModelo(*dia->ppTChart_MinutosporDia, { QString(), u"Dia da Semana"_s, u"Minutos"_s });
    graficos = { Ver(*dia->ppTChart_MinutosporDia) };
    ConferirPdf(Pdf(dia, *dia->ppRep_SuporteTempo, u"Dia"_s), graficos);

    auto *critico = new TDMRel_SuportePorDia;
    critico->FDataIni = Dia(2026, 3, 1);
    critico->FDataFim = Dia(2026, 3, 31);
    critico->MontarHorarioCritico();
    ConferirModelo(
        *critico->ppTChart_HorarioCritico, { u"Horários Críticos"_s, u"Horas"_s, u"Atendimentos"_s });
    ConferirModelo(*critico->ppTChart_DiasCriticos, { u"Dias Críticos"_s, u"Dias"_s, u"Atendimentos"_s });
    ConferirModelo(*critico->ppTChart_SemanaCritico,
        { u"Dias da Semana Críticos"_s, u"Dias da Semana"_s, u"Atendimentos"_s });
    graficos = { Ver(*critico->ppTChart_HorarioCritico), Ver(*critico->ppTChart_DiasCriticos),
        Ver(*critico->ppTChart_SemanaCritico) };
    ConferirPdf(Pdf(critico, *critico->ppRep_SuporteHorarioCritico, u"Critico"_s), graficos);
}

} // namespace
