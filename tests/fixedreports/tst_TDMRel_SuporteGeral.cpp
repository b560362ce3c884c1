// The general support report on a real database: the state "Todos" leaves the paused tickets
// out, each state and kind and key narrows the rows, the eight orders, the period on either
// date, the totals shown for a technician or department, the texts of the codes, and a PDF of
// each form.

#include "SuporteRelatorioTeste.h"

#include "data/TAbsQuery.h"
#include "reportengine/TRptComponents.h"
#include "reportengine/TRptPage.h"
#include "fixedreports/TDMRel_SuporteGeral.h"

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

// Bruno has a second employee record, in another department: each of his attendances is still
// one row with its minutes once, in the department the filter asked for when it asked.
TEST_F(SuporteGeral, AnEmployeeWithTwoEmployeeRecordsListsEachAttendanceOnce)
{
    Executar(u"insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO, FK_DEPARTAMENTO) "
             "values (900, %1, 1, %2)"_s.arg(kBruno)
                 .arg(kImplantacao));
    const auto linhas = [](TDMRel_SuporteGeral &pModulo) -> QString {
        return Coluna(*pModulo.Query, u"ID_ATENDIMENTO"_s).join(u' ') + u" | "_s
            + Coluna(*pModulo.Query, u"ID_DEPARTAMENTO"_s).join(u' ') + u" | "_s
            + Coluna(*pModulo.Query, u"DIFERENCA_MINUTOS"_s).join(u' ');
    };
    EXPECT_EQ(linhas(*Modulo([](auto &m) { m.FSuporte = kUsuBruno; })), u"4 2 | 1 1 | 40 20"_s);
    EXPECT_EQ(linhas(*Modulo([](auto &m) { m.FDpto = kImplantacao; })), u"4 2 | 2 2 | 40 20"_s);
    EXPECT_EQ(Suportes(*Modulo()), (QStringList { u"5"_s, u"4"_s, u"2"_s, u"1"_s }));
    auto modulo = Modulo([](auto &m) { m.FTipo = TTipoRelatorio::Suporte_Analitico; });
    EXPECT_EQ(Paginas(*modulo->ppRep_SuporteAnalitico)->Page(0)->TextsOf(u"ppDBText_DIFERENCA_MINUTOS"_s),
        (QStringList { u"50"_s, u"40"_s, u"20"_s, u"10"_s }));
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

// The texts of a page but for the print time and the page total.
QStringList TextosSemRodape(const TRptPage &pPagina)
{
    QStringList textos;
    for (const TRptItem &item : pPagina.Items())
        if (const auto *texto = std::get_if<TRptTextItem>(&item);
            texto && !texto->ObjectName.startsWith(u"ppSystemVariable"_s))
            textos << texto->ObjectName + u'=' + texto->Text;
    return textos;
}

// Over many attendances the analytic form's preview shows page 1 from the first rows read, still
// on view while the report counts its pages over all of them, and the report's own page 1 is the
// same page with its total.
TEST_F(SuporteGeral, TheAnalyticFormShowsItsFirstPageBeforeEveryRowIsReadAndTheSamePageAtTheEnd)
{
    Executar(u"execute block as declare s integer = 1000; declare dia timestamp; begin "
             "while (s < 1150) do begin "
             "dia = dateadd((s - 1000) * 30 minute to timestamp '2026-04-01 08:00'); "
             "insert into NEW_SUPORTE (ID, PROTOCOLO, FK_EMPRESA, FK_USUARIO_DIGITACAO, "
             "FK_CADASTRO_DEPARTAMENTO, STATUS, TIPO_SUPORTE, ASSUNTO, PROBLEMA, CONTATO, DATA_INICIAL) "
             "values (:s, lpad(:s, 10, '0'), 500 + mod(:s, 2), 100 + mod(:s, 2), 1, 3, 0, 'Rotina', "
             "'Cliente pediu ajuda', 'ROBERTO', :dia); "
             "insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_TECNICO, FK_USUARIO_DIGITACAO, "
             "FK_CADASTRO_DEPARTAMENTO, GRAU, DATA_INICIAL, DATA_FINAL, SOLUCAO) "
             "select next value for GEN_NEW_SUPORTE_ATENDIMENTO, :s, 10 + mod(:s, 2), 100 + mod(:s, 2), 1, "
             "1, dateadd(H * 6 minute to :dia), dateadd(H * 6 + 5 minute to :dia), 'Orientado ' || H "
             "from (select 0 H from RDB$DATABASE union all select 1 from RDB$DATABASE "
             "union all select 2 from RDB$DATABASE union all select 3 from RDB$DATABASE) X; "
             "s = s + 1; end end"_s);
    auto *modulo = new TDMRel_SuporteGeral;
    modulo->FTipo = TTipoRelatorio::Suporte_Analitico;
    struct {
        bool Rascunho = false;
        QStringList Textos;
        QStringList Total;
    } contando;
    modulo->Gerar();
    TfRel_Visualizador *janela = Ultima();
    ASSERT_NE(janela, nullptr);
    QObject::connect(
        modulo->ppRep_SuporteAnalitico, &TRptReport::PageCountChanged, janela, [&contando, janela] {
            contando.Rascunho = janela->ppViewer->ShowsDraft();
            if (janela->ppViewer->PageCount() == 0)
                return;
            const TRptPage &pagina = *janela->ppViewer->Pages().Page(0);
            contando.Textos = TextosSemRodape(pagina);
            contando.Total = pagina.TextsOf(u"ppSystemVariable2"_s);
        });
    ASSERT_TRUE(Concluida(janela));
    ASSERT_TRUE(contando.Rascunho);
    const TRptPageCache &paginas = janela->ppViewer->Pages();
    EXPECT_EQ(contando.Total, QStringList { u"Página 1 de ?"_s });
    EXPECT_EQ(paginas.Page(0)->TextsOf(u"ppSystemVariable2"_s),
        QStringList { u"Página 1 de %1"_s.arg(paginas.Count()) });
    EXPECT_EQ(contando.Textos, TextosSemRodape(*paginas.Page(0)));
    EXPECT_TRUE(contando.Textos.contains(u"ppDBText_ID_SUPORTE=1149"_s)) << "the newest attendance first";
}

} // namespace
