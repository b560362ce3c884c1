// The most-recurrent-customers report on a real database: only tickets of status 0 to 3 count,
// a reversed period is ignored, departments join with "or", both orderings, the minutes are
// the seconds divided by 60, and customers without a company group appear under "SEM GRUPO".

#include "RelClientesTeste.h"

#include "customers/reports/TDMRel_ClienteRecorrente.h"
#include "data/TAbsQuery.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestRelClientes;

namespace {

using TOrdem = TDMRel_ClienteRecorrente::TOrdem;

class ClienteRecorrente : public TRelClientesTeste {
protected:
    void SetUp() override
    {
        TRelClientesTeste::SetUp();
        Executar(u"insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (1, 'SUPORTE')"_s);
        Executar(u"insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (2, 'IMPLANTACAO')"_s);
        Cliente({ 20, "MERCADO BOA VISTA", kGrupoSul });
        Cliente({ 21, "PADARIA PAO DOURADO", kGrupoSul });
        Cliente({ 22, "FARMACIA NORTE", kGrupoNorte });
        Cliente({ 23, "AVULSO SEM GRUPO" });
        // South: 20 has 3, 21 has 1; north: 22 has 2; no group: 23 has 5.
        Ticket(20, 0, 1, u"2026-03-02"_s, 5400);
        Ticket(20, 3, 1, u"2026-03-03"_s, 600);
        Ticket(20, 2, 2, u"2026-03-20"_s, 0);
        Ticket(21, 1, 1, u"2026-03-02"_s, 60);
        Ticket(22, 0, 2, u"2026-03-02"_s, 120);
        Ticket(22, 0, 2, u"2026-03-05"_s, 120);
        for (int i = 0; i < 5; ++i)
            Ticket(23, 0, 1, u"2026-03-0%1"_s.arg(i + 1), 60);
        // Cancelled or any other status never counts.
        Ticket(21, 4, 1, u"2026-03-02"_s, 999);
        Ticket(22, 9, 1, u"2026-03-02"_s, 999);
    }

    void Ticket(int pCliente, int pStatus, int pDepartamento, const QString &pDia, int pSegundos)
    {
        const int id = ++FTickets;
        Executar(u"insert into NEW_SUPORTE (ID, PROTOCOLO, FK_EMPRESA, STATUS, FK_CADASTRO_DEPARTAMENTO, "
                 "DATA_INICIAL, TEMPO_TOTAL) values (%1, '%2', %3, %4, %5, '%6 10:00', %7)"_s.arg(id)
                     .arg(QString::number(id).rightJustified(10, u'0'))
                     .arg(pCliente)
                     .arg(pStatus)
                     .arg(pDepartamento)
                     .arg(pDia)
                     .arg(pSegundos));
    }

    static QStringList Resultado(TDMRel_ClienteRecorrente &pModulo, TOrdem pOrdem)
    {
        pModulo.Preparar(pOrdem);
        return Linhas(*pModulo.Query,
            { u"ID_GRUPO"_s, u"LKP_GRUPO"_s, u"ID_CLIENTE"_s, u"CONTAGEM_GRUPO"_s, u"CONTAGEM_PROTOCOLO"_s,
                u"TEMPO_TOTAL"_s });
    }

    int FTickets = 0;
};

TEST_F(ClienteRecorrente, BothOrderingsRankWhatStatusesZeroToThreeCount)
{
    TDMRel_ClienteRecorrente modulo;
    EXPECT_EQ(Resultado(modulo, TOrdem::Resumido),
        (QStringList { u"|SEM GRUPO|23|5|5|5"_s, u"5|GRUPO SUL|20|4|3|100"_s, u"6|GRUPO NORTE|22|2|2|4"_s,
            u"5|GRUPO SUL|21|4|1|1"_s }));
    TDMRel_ClienteRecorrente grupos;
    EXPECT_EQ(Resultado(grupos, TOrdem::GrupoEmpresa),
        (QStringList { u"|SEM GRUPO|23|5|5|5"_s, u"5|GRUPO SUL|20|4|3|100"_s, u"5|GRUPO SUL|21|4|1|1"_s,
            u"6|GRUPO NORTE|22|2|2|4"_s }));
}

TEST_F(ClienteRecorrente, PeriodAndDepartmentsNarrowTheTicketsAndAReversedPeriodIsIgnored)
{
    struct TCaso {
        const char *Nome;
        QDate Inicio;
        QDate Fim;
        QList<int> Departamentos;
        QStringList Linhas;
    };
    const TCaso casos[] = {
        { "one day", QDate(2026, 3, 2), QDate(2026, 3, 2), {},
            { u"5|GRUPO SUL|20|2|1|90"_s, u"5|GRUPO SUL|21|2|1|1"_s, u"6|GRUPO NORTE|22|1|1|2"_s,
                u"|SEM GRUPO|23|1|1|1"_s } },
        { "reversed", QDate(2026, 3, 31), QDate(2026, 3, 1), { 2 },
            { u"6|GRUPO NORTE|22|2|2|4"_s, u"5|GRUPO SUL|20|1|1|0"_s } },
        { "two departments", QDate(), QDate(), { 1, 2 },
            { u"|SEM GRUPO|23|5|5|5"_s, u"5|GRUPO SUL|20|4|3|100"_s, u"6|GRUPO NORTE|22|2|2|4"_s,
                u"5|GRUPO SUL|21|4|1|1"_s } },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        TDMRel_ClienteRecorrente modulo;
        if (caso.Inicio.isValid()) {
            modulo.DataIni = Rtl::FromQDate(caso.Inicio);
            modulo.DataFim = Rtl::FromQDate(caso.Fim);
        }
        modulo.Departamento = caso.Departamentos;
        QStringList linhas = Resultado(modulo, TOrdem::Resumido);
        EXPECT_EQ(linhas, caso.Linhas);
    }
    TDMRel_ClienteRecorrente dois;
    dois.Departamento = { 1, 2 };
    EXPECT_TRUE(dois.GerarFiltro().contains(
        u"(\n(a.FK_CADASTRO_DEPARTAMENTO = 1) or \n(a.FK_CADASTRO_DEPARTAMENTO = 2)) and (a.STATUS in (0,1,2,3))"_s))
        << dois.GerarFiltro().toStdString();
}

TEST_F(ClienteRecorrente, GroupLayoutTotalsEachGroupAndShowsTheMinutes)
{
    TDMRel_ClienteRecorrente modulo;
    modulo.Preparar(TOrdem::GrupoEmpresa);
    const auto paginas = Paginas(*modulo.ppRep_ClienteRecorrenteGrpEmpresa);
    EXPECT_EQ(Textos(*paginas, u"ppDBText_LKP_GRUPO"_s),
        (QStringList { u"SEM GRUPO"_s, u"GRUPO SUL"_s, u"GRUPO NORTE"_s }));
    EXPECT_EQ(Textos(*paginas, u"ppDBText_CONTAGEM_GRUPO"_s), (QStringList { u"5"_s, u"4"_s, u"2"_s }));
    EXPECT_EQ(Textos(*paginas, u"ppDBCalc_TempoGrupo"_s), (QStringList { u"5"_s, u"101"_s, u"4"_s }));
    EXPECT_TRUE(Textos(*paginas, u"ppDBText_TEMPO_TOTAL"_s).contains(u"100"_s));
    EXPECT_EQ(Textos(*paginas, u"ppLbl_Titulo"_s),
        QStringList { u"Clientes - Mais Recorrentes por Grupo de Empresa"_s });
    EXPECT_EQ(Textos(*paginas, u"ppLbl_Empresa_Fantasia"_s), QStringList { u"NORVIA"_s });
}

} // namespace
