// The holiday query against a real embedded database: each filter alone, the free text typed
// as a date, and the order of the list.

#include "PontoTeste.h"

#include "agenda/TCns_Feriado.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class Feriado : public TestPonto::TBasePonto {
protected:
    void SetUp() override
    {
        TBasePonto::SetUp();
        Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (5, 'FILIAL CINCO', "
                   "'S', 1)",
            "insert into FERIADO (ID, DESCRICAO, DIA, MES, ANO, TIPO, FK_EMPRESA, DATA_HORA_IMPORTADO) "
            "values "
            "(1, 'INDEPENDENCIA', 7, 9, 2024, 1, null, '2024-01-01 08:00')",
            "insert into FERIADO (ID, DESCRICAO, DIA, MES, ANO, TIPO, FK_EMPRESA, DATA_HORA_IMPORTADO) "
            "values "
            "(2, 'ANIVERSARIO DA FILIAL', 20, 3, 2024, 3, 5, '2024-01-01 08:00')",
            "insert into FERIADO (ID, DESCRICAO, DIA, MES, ANO, TIPO, FK_EMPRESA, DATA_HORA_IMPORTADO) "
            "values "
            "(3, 'ANIVERSARIO DA CASA', 9, 7, 2024, 3, 1, '2024-01-01 08:00')",
            "insert into FERIADO (ID, DESCRICAO, DIA, MES, ANO, TIPO, FK_EMPRESA, DATA_HORA_IMPORTADO) "
            "values "
            "(4, 'TIRADENTES', 21, 4, 2025, 1, null, '2024-01-01 08:00')",
            "insert into FERIADO (ID, DESCRICAO, DIA, MES, ANO, TIPO, FK_EMPRESA, DATA_HORA_IMPORTADO) "
            "values "
            "(5, 'CONFRATERNIZACAO', 1, 1, 2025, 1, null, '2024-06-01 08:00')",
            "insert into FERIADO (ID, DESCRICAO, DIA, MES, ANO, TIPO, FK_EMPRESA, DATA_HORA_IMPORTADO) "
            "values "
            "(6, 'NATAL', 25, 12, 2024, 1, null, '2024-01-01 08:00')" });
        FConsulta.reset(TBasePesquisa::Create<TCns_Feriado>(nullptr));
    }

    QList<int> Ids(const std::function<void(TCns_Feriado &)> &pFiltro)
    {
        pFiltro(*FConsulta);
        FConsulta->Abrir();
        QList<int> ids;
        for (TDataSet *dados = FConsulta->DtSet(); !dados->Eof(); dados->Next())
            ids << dados->FieldByName(u"ID"_s).AsInteger();
        FConsulta->Fechar(true);
        return ids;
    }

    std::unique_ptr<TCns_Feriado> FConsulta;
};

TEST_F(Feriado, EachFilterNarrowsTheListKeptInImportOrder)
{
    const struct {
        const char *Caso;
        std::function<void(TCns_Feriado &)> Filtro;
        QList<int> Esperados;
    } casos[] = {
        // The newest import first, then the latest year, then month and day ascending.
        { "no filter", [](TCns_Feriado &) {}, { 5, 4, 2, 3, 1, 6 } },
        { "one holiday", [](TCns_Feriado &c) { c.ID = 4; }, { 4 } },
        { "company 5 with the holidays of every company", [](TCns_Feriado &c) { c.EMPRESA = 5; },
            { 5, 4, 2, 1, 6 } },
        { "part of the description", [](TCns_Feriado &c) { c.DESCRICAO = u"ANIVERS"_s; }, { 2, 3 } },
        { "a quote in the description finds nothing", [](TCns_Feriado &c) { c.DESCRICAO = u"D'A"_s; }, {} },
        { "days 1 to 15",
            [](TCns_Feriado &c) {
                c.DIA = 1;
                c.DIAFim = 15;
            },
            { 5, 3, 1 } },
        { "one day", [](TCns_Feriado &c) { c.DIA = 21; }, { 4 } },
        { "months 3 to 7",
            [](TCns_Feriado &c) {
                c.MES = 3;
                c.MESFim = 7;
            },
            { 4, 2, 3 } },
        { "a period",
            [](TCns_Feriado &c) {
                c.SetPeriodoIni(Rtl::EncodeDate(2024, 7, 1));
                c.SetPeriodoFim(Rtl::EncodeDate(2024, 12, 31));
            },
            { 3, 1, 6 } },
        { "a reversed period adds nothing",
            [](TCns_Feriado &c) {
                c.SetPeriodoIni(Rtl::EncodeDate(2024, 12, 31));
                c.SetPeriodoFim(Rtl::EncodeDate(2024, 7, 1));
            },
            { 5, 4, 2, 3, 1, 6 } },
        { "7/9 matched as 07/09", [](TCns_Feriado &c) { c.FiltroPadrao = u"7/9"_s; }, { 1 } },
        { "9/7 is another day", [](TCns_Feriado &c) { c.FiltroPadrao = u"9/7"_s; }, { 3 } },
        { "day, month and year as typed", [](TCns_Feriado &c) { c.FiltroPadrao = u"21//04//2025"_s; },
            { 4 } },
        { "a text without a slash adds nothing", [](TCns_Feriado &c) { c.FiltroPadrao = u"NATAL"_s; },
            { 5, 4, 2, 3, 1, 6 } },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(Ids(caso.Filtro), caso.Esperados) << caso.Caso;
}

TEST_F(Feriado, RowsCarryTheirDateTextsAndCompany)
{
    FConsulta->ID = 2;
    FConsulta->Abrir();
    EXPECT_EQ(FConsulta->Campo(u"DATA"_s)->AsString(), u"20/3/2024"_s);
    EXPECT_EQ(Rtl::ToQDate(FConsulta->Campo(u"DATA_FERIADO"_s)->AsDateTime()), QDate(2024, 3, 20));
    EXPECT_EQ(FConsulta->Campo(u"LKP_EMPRESA"_s)->AsString(), u"FILIAL CINCO"_s);
    FConsulta->Fechar(true);
    EXPECT_EQ(FConsulta->ID, 0);
}

} // namespace
