// The general support report on a real database: the state "Todos" leaves the paused tickets
// out, each state and kind and key narrows the rows, the eight orders, the period on either
// date, the totals shown for a technician or department, the texts of the codes, and a PDF of
// each form.

#include "SuporteRelatorioTeste.h"

#include "data/TAbsQuery.h"
#include "platform/report/TRptComponents.h"
#include "reports/fixed/TDMRel_SuporteGeral.h"

#include <QDate>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace TestSuporteRel;

namespace {

class SuporteGeral : public TSuporteRelTeste {
protected:
    void SetUp() override
    {
        TSuporteRelTeste::SetUp();
        // A ticket in each state, attended on the 2nd to 6th at 9:00 for 10, 20 .. 50 minutes,
        // recorded alternately by Ana and Bruno; the kind is the state's own number.
        for (int status = 0; status <= 4; ++status) {
            const QString dia = u"2026-03-%1"_s.arg(2 + status, 2, 10, QChar(u'0'));
            const int ticket
                = Ticket(kPadaria + status % 2, status, kSuporte, dia + u" 08:00"_s, kUsuAna, 0, status);
            Atender(ticket, status % 2 ? kBruno : kAna, status % 2 ? kUsuBruno : kUsuAna, kSuporte,
                dia + u" 09:00"_s, dia + u" 09:%1"_s.arg((status + 1) * 10 % 60, 2, 10, QChar(u'0')), 1,
                u"Solução %1"_s.arg(status));
        }
    }

    static std::unique_ptr<TDMRel_SuporteGeral> Modulo(
        const std::function<void(TDMRel_SuporteGeral &)> &pFiltro = {})
    {
        auto modulo = std::make_unique<TDMRel_SuporteGeral>();
        if (pFiltro)
            pFiltro(*modulo);
        modulo->Montar();
        return modulo;
    }
    static QStringList Suportes(TDMRel_SuporteGeral &pModulo)
    {
        return Coluna(*pModulo.Query, u"ID_SUPORTE"_s);
    }
};

TEST_F(SuporteGeral, EveryStateButThePausedOneUnlessAStateIsChosen)
{
    EXPECT_EQ(Suportes(*Modulo()), (QStringList { u"5"_s, u"4"_s, u"2"_s, u"1"_s }));
    EXPECT_EQ(Suportes(*Modulo([](auto &m) { m.FStatus = 2; })), QStringList { u"3"_s });
    EXPECT_EQ(Suportes(*Modulo([](auto &m) { m.FStatus = 4; })), QStringList { u"5"_s });
}

TEST_F(SuporteGeral, KeysKindAndPeriodNarrowTheRows)
{
    struct TCaso {
        const char *Nome;
        std::function<void(TDMRel_SuporteGeral &)> Filtro;
        QStringList Suportes;
    };
    const auto periodo = [](TSuportePeriodo pPeriodo, int pInicio, int pFim) {
        return [=](TDMRel_SuporteGeral &m) {
            m.FPeriodo = pPeriodo;
            m.FDataIni = Rtl::FromQDate(QDate(2026, 3, pInicio));
            m.FDataFim = Rtl::FromQDate(QDate(2026, 3, pFim));
        };
    };
    const QList<TCaso> casos {
        { "customer", [](auto &m) { m.FCliente = kMercado; }, { u"4"_s, u"2"_s } },
        { "recording user", [](auto &m) { m.FSuporte = kUsuAna; }, { u"5"_s, u"1"_s } },
        { "technician", [](auto &m) { m.FTecnico = kBruno; }, { u"4"_s, u"2"_s } },
        { "department", [](auto &m) { m.FDpto = kImplantacao; }, {} },
        { "kind", [](auto &m) { m.FTipoSup = 1; }, { u"2"_s } },
        { "start date", periodo(TSuportePeriodo::Suporte_DataInicio, 3, 5), { u"4"_s, u"2"_s } },
        { "end date", periodo(TSuportePeriodo::Suporte_DataFinal, 6, 6), { u"5"_s } },
        { "no period", periodo(TSuportePeriodo::Suporte_NaoFiltrar, 6, 6),
            { u"5"_s, u"4"_s, u"2"_s, u"1"_s } },
        { "reversed", periodo(TSuportePeriodo::Suporte_DataInicio, 6, 2), {} },
    };
    for (const TCaso &caso : casos)
        EXPECT_EQ(Suportes(*Modulo(caso.Filtro)), caso.Suportes) << caso.Nome;
}

TEST_F(SuporteGeral, TheEightOrders)
{
    const QList<QStringList> ordens { { u"5"_s, u"4"_s, u"2"_s, u"1"_s }, { u"1"_s, u"2"_s, u"4"_s, u"5"_s },
        { u"1"_s, u"2"_s, u"4"_s, u"5"_s }, { u"5"_s, u"4"_s, u"2"_s, u"1"_s } };
    for (int ordem = 0; ordem < ordens.size(); ++ordem)
        EXPECT_EQ(Suportes(*Modulo([ordem](auto &m) { m.FOrdem = ordem; })), ordens[ordem]) << ordem;
    const QList<std::pair<int, QString>> porAtendente { { 4, u"10"_s }, { 5, u"11"_s } };
    for (const auto &[ordem, primeiro] : porAtendente)
        EXPECT_EQ(Coluna(*Modulo([ordem](auto &m) { m.FOrdem = ordem; })->Query, u"ID_ATENDENTE"_s).first(),
            primeiro);
    EXPECT_EQ(
        Coluna(*Modulo([](auto &m) { m.FOrdem = 6; })->Query, u"ATENDENTE_DIGITACAO"_s).first(), u"ANA"_s);
    EXPECT_EQ(
        Coluna(*Modulo([](auto &m) { m.FOrdem = 7; })->Query, u"ATENDENTE_DIGITACAO"_s).first(), u"BRUNO"_s);
    EXPECT_EQ(Modulo()->Ordem(), u"order by SupAt.DATA_INICIAL desc"_s);
}

TEST_F(SuporteGeral, ATechnicianOrDepartmentShowsTheDepartmentTotalsInsteadOfTheGeneralOne)
{
    struct TCaso {
        int Tecnico;
        int Dpto;
        bool PorDepartamento;
    };
    for (const TCaso &caso :
        { TCaso { 0, 0, false }, TCaso { kAna, 0, true }, TCaso { 0, kSuporte, true } }) {
        auto modulo = Modulo([&caso](auto &m) {
            m.FTecnico = caso.Tecnico;
            m.FDpto = caso.Dpto;
        });
        const auto paginas = Paginas(*modulo->ppRep_SupSintetico_Departamento);
        const QStringList departamento = paginas->Page(0)->TextsOf(u"ppDBClc_cAtendenteDep"_s);
        const QStringList geral = paginas->Page(0)->TextsOf(u"ppDBClc_cAtendenteGeral"_s);
        EXPECT_EQ(departamento.isEmpty(), !caso.PorDepartamento) << caso.Tecnico << "/" << caso.Dpto;
        EXPECT_EQ(geral.isEmpty(), caso.PorDepartamento) << caso.Tecnico << "/" << caso.Dpto;
        if (!caso.PorDepartamento) {
            EXPECT_EQ(geral, QStringList { u"4"_s });
            // Per technician as the rows come, latest first: Ana, Bruno twice, Ana again.
            EXPECT_EQ(
                paginas->Page(0)->TextsOf(u"ppDBClc_cAtendente"_s), (QStringList { u"1"_s, u"2"_s, u"1"_s }));
        }
    }
}

TEST_F(SuporteGeral, CodesPrintAsTextsAndTheAnalyticFormShowsTheMinutes)
{
    auto modulo = Modulo([](auto &m) {
        m.FTipo = TTipoRelatorio::Suporte_Analitico;
        m.FCliente = kMercado;
    });
    const auto paginas = Paginas(*modulo->ppRep_SuporteAnalitico);
    EXPECT_EQ(
        paginas->Page(0)->TextsOf(u"ppDBText_STATUS"_s), (QStringList { u"Finalizado"_s, u"Em Espera"_s }));
    EXPECT_EQ(paginas->Page(0)->TextsOf(u"ppDBText_TIPO_SUPORTE"_s),
        (QStringList { u"Tarefa Suporte"_s, u"Suporte Externo"_s }));
    EXPECT_EQ(paginas->Page(0)->TextsOf(u"ppDBText_DIFERENCA_MINUTOS"_s), (QStringList { u"40"_s, u"20"_s }));
    EXPECT_TRUE(paginas->Page(0)->Text().contains(u"Solução 3"_s));
    for (int codigo = 0; codigo <= 4; ++codigo)
        EXPECT_FALSE(TDMRel_SuporteGeral::GetStatus(codigo).isEmpty());
    EXPECT_EQ(TDMRel_SuporteGeral::GetStatus(2), u"Atendimento Pausado"_s);
    EXPECT_EQ(TDMRel_SuporteGeral::GetTipo(4), u"Suporte Externo Manual"_s);
}

TEST_F(SuporteGeral, EachFormWritesAPdf)
{
    auto *sintetico = Modulo().release();
    EXPECT_TRUE(TextoPdf(sintetico, *sintetico->ppRep_SupSintetico_Departamento, u"Sintetico"_s)
                    .contains(u"Relatório Sintético"_s));
    auto *analitico = Modulo([](auto &m) { m.FTipo = TTipoRelatorio::Suporte_Analitico; }).release();
    EXPECT_TRUE(
        TextoPdf(analitico, *analitico->ppRep_SuporteAnalitico, u"Analitico"_s).contains(u"Solução 4"_s));
}

} // namespace
