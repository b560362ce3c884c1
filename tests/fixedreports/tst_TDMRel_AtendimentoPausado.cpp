// The paused attendances report on a real database: only paused tickets, each filter narrowing
// the rows, the end date read from the ticket's latest attendance, the eight orders with the
// last one not by department first, the grade texts, the period label, the analytic kind's line
// per attendance and a PDF of each layout.

#include "SuporteRelatorioTeste.h"

#include "fixedreports/TDMRel_AtendimentoPausado.h"
#include "reportengine/TRptPage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace TestSuporteRel;

namespace {

class AtendimentoPausado : public TSuporteRelTeste {
protected:
    void SetUp() override
    {
        TSuporteRelTeste::SetUp();
        // Paused: the bakery's in SUPORTE (grade 0, recorded by Ana, held by Ana, started on the
        // 2nd, its second attendance ending on the 5th), the supermarket's in IMPLANTACAO (grade
        // 5, recorded by Bruno, held by Carla, the 3rd) and the bakery's external one in SUPORTE
        // (grade 6, recorded by Carla, held by Bruno, the 4th). Finished and waiting tickets of
        // the same days stay out.
        Pausado(1, kPadaria, kSuporte, kUsuAna, kAna, 0, u"2026-03-02"_s);
        Atender(1, kAna, kUsuAna, kSuporte, u"2026-03-05 10:00"_s, u"2026-03-05 10:20"_s, 0, u"Retomado"_s);
        Pausado(2, kMercado, kImplantacao, kUsuBruno, kCarla, 5, u"2026-03-03"_s);
        Pausado(3, kPadaria, kSuporte, kUsuCarla, kBruno, 6, u"2026-03-04"_s, 1);
        const int finalizado = Ticket(kPadaria, 3, kSuporte, u"2026-03-03 08:00"_s, kUsuAna);
        Atender(finalizado, kAna, kUsuAna, kSuporte, u"2026-03-03 09:00"_s, u"2026-03-03 09:10"_s);
        const int espera = Ticket(kMercado, 1, kSuporte, u"2026-03-04 08:00"_s, kUsuAna);
        Executar(u"update NEW_SUPORTE set FK_TECNICO = %1 where ID in (%2, %3)"_s.arg(kAna)
                     .arg(finalizado)
                     .arg(espera));
    }

    // Ticket pEsperado (the ids come in order) paused after one attendance on pDia at 09:00.
    void Pausado(int pEsperado, int pCliente, int pDepartamento, int pUsuario, int pTecnico, int pGrau,
        const QString &pDia, int pTipo = 0)
    {
        const int ticket = Ticket(pCliente, 2, pDepartamento, pDia + u" 08:00"_s, pUsuario, 1, pTipo);
        ASSERT_EQ(ticket, pEsperado);
        Executar(
            u"update NEW_SUPORTE set FK_TECNICO = %1, GRAU = %2 where ID = %3"_s.arg(pTecnico).arg(pGrau).arg(
                ticket));
        Atender(ticket, pTecnico, pUsuario, pDepartamento, pDia + u" 09:00"_s, pDia + u" 09:30"_s, pGrau,
            u"Aguardando o cliente %1"_s.arg(ticket));
    }

    static std::unique_ptr<TDMRel_AtendimentoPausado> Modulo(
        const std::function<void(TDMRel_AtendimentoPausado &)> &pFiltro = {})
    {
        auto modulo = std::make_unique<TDMRel_AtendimentoPausado>();
        if (pFiltro)
            pFiltro(*modulo);
        modulo->MontarSintetico();
        return modulo;
    }
    static std::unique_ptr<TDMRel_AtendimentoPausado> Analitico(
        const std::function<void(TDMRel_AtendimentoPausado &)> &pFiltro = {})
    {
        auto modulo = std::make_unique<TDMRel_AtendimentoPausado>();
        if (pFiltro)
            pFiltro(*modulo);
        modulo->MontarAnalitico();
        return modulo;
    }
    static QStringList Suportes(TDMRel_AtendimentoPausado &pModulo)
    {
        return Coluna(*pModulo.Query, u"ID"_s);
    }
    static std::function<void(TDMRel_AtendimentoPausado &)> Periodo(
        TSuportePeriodo pPeriodo, int pInicio, int pFim)
    {
        return [=](TDMRel_AtendimentoPausado &m) {
            m.FPeriodo = pPeriodo;
            m.FDataIni = Rtl::EncodeDate(2026, 3, pInicio);
            m.FDataFim = Rtl::EncodeDate(2026, 3, pFim);
        };
    }
};

TEST_F(AtendimentoPausado, OnlyPausedTicketsByDepartmentNewestFirst)
{
    auto modulo = Modulo();
    EXPECT_EQ(Suportes(*modulo), (QStringList { u"3"_s, u"1"_s, u"2"_s }));
    EXPECT_EQ(Coluna(*modulo->Query, u"STATUS"_s), (QStringList { u"2"_s, u"2"_s, u"2"_s }));
    EXPECT_EQ(Coluna(*modulo->Query, u"LKP_DEPARTAMENTO"_s),
        (QStringList { u"SUPORTE"_s, u"SUPORTE"_s, u"IMPLANTACAO"_s }));
}

TEST_F(AtendimentoPausado, EachFilterNarrowsTheRows)
{
    struct TCaso {
        const char *Nome;
        std::function<void(TDMRel_AtendimentoPausado &)> Filtro;
        QStringList Suportes;
    };
    const QList<TCaso> casos {
        { "customer", [](auto &m) { m.FCliente = kMercado; }, { u"2"_s } },
        { "recording user", [](auto &m) { m.FSuporte = kUsuBruno; }, { u"2"_s } },
        { "technician", [](auto &m) { m.FTecnico = kBruno; }, { u"3"_s } },
        { "kind", [](auto &m) { m.FTipoSup = 1; }, { u"3"_s } },
        { "every kind", [](auto &m) { m.FTipoSup = -1; }, { u"3"_s, u"1"_s, u"2"_s } },
        // The recording user's department, not the ticket's: Carla is of IMPLANTACAO.
        { "department", [](auto &m) { m.FDpto = kImplantacao; }, { u"3"_s } },
        { "start date", Periodo(TSuportePeriodo::Suporte_DataInicio, 2, 3), { u"1"_s, u"2"_s } },
        // The bakery's ticket started on the 2nd and was last attended on the 5th.
        { "end date", Periodo(TSuportePeriodo::Suporte_DataFinal, 5, 5), { u"1"_s } },
        { "end date, not the start", Periodo(TSuportePeriodo::Suporte_DataFinal, 2, 2), {} },
        { "no period", Periodo(TSuportePeriodo::Suporte_NaoFiltrar, 9, 9), { u"3"_s, u"1"_s, u"2"_s } },
        { "reversed", Periodo(TSuportePeriodo::Suporte_DataInicio, 4, 2), {} },
    };
    for (const TCaso &caso : casos)
        EXPECT_EQ(Suportes(*Modulo(caso.Filtro)), caso.Suportes) << caso.Nome;
}

TEST_F(AtendimentoPausado, TheEightOrdersAndTheLastOneNotByDepartmentFirst)
{
    const QList<QStringList> ordens { { u"3"_s, u"1"_s, u"2"_s }, { u"1"_s, u"3"_s, u"2"_s },
        { u"1"_s, u"3"_s, u"2"_s }, { u"3"_s, u"1"_s, u"2"_s }, { u"1"_s, u"3"_s, u"2"_s },
        { u"3"_s, u"1"_s, u"2"_s }, { u"1"_s, u"3"_s, u"2"_s }, { u"3"_s, u"2"_s, u"1"_s } };
    for (int ordem = 0; ordem < ordens.size(); ++ordem)
        EXPECT_EQ(Suportes(*Modulo([ordem](auto &m) { m.FOrdem = ordem; })), ordens[ordem]) << ordem;

    // By recording user descending SUPORTE comes back after IMPLANTACAO: two groups of it.
    auto porNome = Modulo([](auto &m) { m.FOrdem = 7; });
    EXPECT_EQ(Paginas(*porNome->ppRep_SuporteSintetico)->Page(0)->TextsOf(u"ppDBText_LKP_DEPARTAMENTO"_s),
        (QStringList { u"SUPORTE"_s, u"IMPLANTACAO"_s, u"SUPORTE"_s }));
    auto porDepartamento = Modulo([](auto &m) { m.FOrdem = 6; });
    const auto paginas = Paginas(*porDepartamento->ppRep_SuporteSintetico);
    EXPECT_EQ(paginas->Page(0)->TextsOf(u"ppDBText_LKP_DEPARTAMENTO"_s),
        (QStringList { u"SUPORTE"_s, u"IMPLANTACAO"_s }));
    EXPECT_EQ(paginas->Page(0)->TextsOf(u"ppDBClc_TotalAtendimentos"_s), (QStringList { u"2"_s, u"1"_s }));
}

TEST_F(AtendimentoPausado, GradeTexts)
{
    EXPECT_EQ(Coluna(*Modulo()->Query, u"GRAU_TEC"_s), (QStringList { u"6"_s, u"ADMNISTRADOR"_s, u"5"_s }));
    for (int grau = 1; grau <= 4; ++grau) {
        Executar(u"update NEW_SUPORTE set GRAU = %1 where ID = 1"_s.arg(grau));
        EXPECT_EQ(Coluna(*Modulo([](auto &m) {
            m.FCliente = kPadaria;
            m.FTipoSup = 0;
        })->Query,
                      u"GRAU_TEC"_s),
            QStringList { u"GRAU %1"_s.arg(grau) });
    }
}

TEST_F(AtendimentoPausado, APeriodShowsItsLabelAndNoneLeavesItHidden)
{
    auto semPeriodo = Modulo();
    EXPECT_FALSE(semPeriodo->ppLbl_Periodo->Visible);
    const auto pagina = Paginas(*semPeriodo->ppRep_SuporteSintetico);
    EXPECT_TRUE(pagina->Page(0)->TextsOf(u"ppLbl_Periodo"_s).isEmpty());
    EXPECT_TRUE(pagina->Page(0)->Text().contains(u"RELATÓRIO DE ATENDIMENTOS PAUSADOS"_s));

    for (TSuportePeriodo periodo :
        { TSuportePeriodo::Suporte_DataInicio, TSuportePeriodo::Suporte_DataFinal }) {
        auto modulo = Modulo(Periodo(periodo, 1, 31));
        EXPECT_TRUE(modulo->ppLbl_Periodo->Visible);
        EXPECT_EQ(Paginas(*modulo->ppRep_SuporteSintetico)->Page(0)->TextsOf(u"ppLbl_Periodo"_s),
            QStringList { u"Periodo: Período de 01/03/2026 à 31/03/2026"_s });
        auto analitico = Analitico(Periodo(periodo, 1, 31));
        EXPECT_TRUE(analitico->ppLbl_PeriodoAnalitico->Visible);
        EXPECT_FALSE(analitico->ppLbl_Periodo->Visible);
    }
}

TEST_F(AtendimentoPausado, TheAnalyticKindHasALinePerAttendanceWithItsOwnTimesAndMinutes)
{
    auto modulo = Analitico();
    EXPECT_EQ(Coluna(*modulo->Query, u"ID_SUPORTE"_s), (QStringList { u"1"_s, u"3"_s, u"2"_s, u"1"_s }));
    EXPECT_EQ(
        Coluna(*modulo->Query, u"DIFERENCA_MINUTOS"_s), (QStringList { u"20"_s, u"30"_s, u"30"_s, u"30"_s }));
    const auto paginas = Paginas(*modulo->ppRep_SuporteAnalitico);
    const TRptPage &pagina = *paginas->Page(0);
    EXPECT_EQ(pagina.TextsOf(u"ppDBText_DATA_INICIAL_ATEND"_s).first(), u"05/03/2026 10:00"_s);
    EXPECT_EQ(pagina.TextsOf(u"ppDBText_STATUS"_s), QStringList(4, u"Atendimento Pausado"_s));
    EXPECT_TRUE(pagina.TextsOf(u"ppDBText_TIPO_SUPORTE"_s).contains(u"Suporte Externo"_s));
    EXPECT_TRUE(pagina.Text().contains(u"Retomado"_s));
    EXPECT_EQ(Coluna(*Analitico([](auto &m) { m.FTecnico = kCarla; })->Query, u"ID_SUPORTE"_s),
        QStringList { u"2"_s });
    EXPECT_EQ(Coluna(*Analitico(Periodo(TSuportePeriodo::Suporte_DataFinal, 5, 5))->Query, u"ID_SUPORTE"_s),
        QStringList { u"1"_s });
}

TEST_F(AtendimentoPausado, EachLayoutWritesAPdf)
{
    auto *sintetico = Modulo().release();
    const QString textoSintetico = TextoPdf(sintetico, *sintetico->ppRep_SuporteSintetico, u"Sintetico"_s);
    EXPECT_TRUE(textoSintetico.contains(u"ADMNISTRADOR"_s)) << textoSintetico.toStdString();
    // Every column head on one line, "Rep." whole in its narrow column.
    EXPECT_TRUE(
        textoSintetico.contains(u"Id Cliente Horário Inicial Rep. Contato Tent. Grau Horário Final"_s))
        << textoSintetico.toStdString();
    auto *analitico = Analitico().release();
    EXPECT_TRUE(TextoPdf(analitico, *analitico->ppRep_SuporteAnalitico, u"Analitico"_s)
                    .contains(u"Aguardando o cliente 2"_s));
}

} // namespace
