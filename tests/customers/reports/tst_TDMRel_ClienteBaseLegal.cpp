// The legal-base update report on a real database: only update runs that ended strictly
// before the chosen day count, on the date part; a customer is listed with its latest counted
// run, once, in either statement form; a customer without a main address is left out.

#include "RelClientesTeste.h"

#include "customers/reports/TDMRel_ClienteBaseLegal.h"
#include "data/TAbsQuery.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestRelClientes;

namespace {

class ClienteBaseLegal : public TRelClientesTeste {
protected:
    void SetUp() override
    {
        TRelClientesTeste::SetUp();
        Cliente({ 20, "MERCADO BOA VISTA", kGrupoSul });
        Cliente({ 21, "PADARIA PAO DOURADO", kGrupoSul });
        Cliente({ 22, "FARMACIA CENTRAL" });
        Cliente({ 23, "SEM ENDERECO", kGrupoNorte, "SP", 0, false });
        Cliente({ 24, "SO NO DIA", kGrupoNorte });
        // The bakery is a satellite of the south group's central base.
        Executar(u"insert into REPLICADOR_CENTRAL (ID, DESCRICAO, FK_GRUPO) values (5, 'CENTRAL SUL', 5)"_s);
        Executar(
            u"insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, FK_REPLICADOR_CENTRAL) values (7, 21, 5)"_s);
        Atualizacao(20, u"2026-02-10 08:00"_s);
        Atualizacao(20, u"2026-03-09 23:59"_s); // the day before
        Atualizacao(20, u"2026-03-10 00:01"_s); // the chosen day itself
        Atualizacao(21, u"2026-01-05 10:00"_s);
        Atualizacao(22, u"2026-03-01 10:00"_s);
        Atualizacao(23, u"2026-01-01 10:00"_s);
        Atualizacao(24, u"2026-03-10 09:00"_s);
    }

    void Atualizacao(int pCliente, const QString &pFim)
    {
        Executar(u"insert into BASE_LEGAL_CONTROLE (ID, FK_CADASTRO, DATA_HORA_FIM) values "
                 "(next value for GEN_BASE_LEGAL_CONTROLE, %1, '%2')"_s.arg(pCliente)
                     .arg(pFim));
    }

    static std::unique_ptr<TDMRel_ClienteBaseLegal> Modulo(bool pIntegrar)
    {
        auto modulo = std::make_unique<TDMRel_ClienteBaseLegal>();
        modulo->DataAnterior = Rtl::FromQDate(QDate(2026, 3, 10));
        modulo->IntegrarReplicacao = pIntegrar;
        return modulo;
    }
};

TEST_F(ClienteBaseLegal, BothFormsListEachCustomerOnceWithItsLatestRunBeforeTheDay)
{
    for (bool integrar : { false, true }) {
        SCOPED_TRACE(integrar);
        auto modulo = Modulo(integrar);
        modulo->Preparar();
        QStringList linhas
            = Linhas(*modulo->FQuery, { u"GRUPO_ID"_s, u"ID"_s, u"FONE"_s, u"DATA_HORA_FIM"_s });
        // Where the database puts the customers without a group is its choice.
        linhas.sort();
        EXPECT_EQ(linhas,
            (QStringList { u"5|20|193320|09/03/2026 23:59:00"_s, u"5|21|193321|05/01/2026 10:00:00"_s,
                u"|22|193322|01/03/2026 10:00:00"_s }));
    }
}

TEST_F(ClienteBaseLegal, DateConditionsAreStrictlyEarlierOnTheDatePartAndTheUnionSeparatesSatellites)
{
    auto simples = Modulo(false);
    const QString sql = simples->Sql();
    EXPECT_TRUE(sql.contains(
        u"where (CAST(Bs.DATA_HORA_FIM AS DATE) < '03/10/2026')\nGROUP BY  1,2,3,4,5\nORDER BY  1,2"_s))
        << sql.toStdString();
    EXPECT_FALSE(sql.contains(u"union"_s));
    const QString uniao = Modulo(true)->Sql();
    EXPECT_EQ(uniao.count(u"(CAST(B.DATA_HORA_FIM AS DATE) < '03/10/2026')"_s), 2);
    EXPECT_TRUE(uniao.contains(u"WHERE C.ID IN(select R.FK_CADASTRO"_s)) << uniao.toStdString();
    EXPECT_TRUE(uniao.contains(u"\n\nunion\n\n"_s));
    EXPECT_TRUE(uniao.contains(u"WHERE Not(C.ID IN(select"_s));
    EXPECT_TRUE(uniao.endsWith(u"GROUP BY  1,2,3,4,5\nORDER BY  1,2"_s));
}

TEST_F(ClienteBaseLegal, LayoutPrintsTheTitleTheCaptionsAndARowPerCustomer)
{
    auto modulo = Modulo(true);
    modulo->Preparar();
    const auto paginas = Paginas(*modulo->ppRep_Geral);
    EXPECT_EQ(
        Textos(*paginas, u"ppLbl_Titulo"_s), QStringList { u"Relatório de Atualização de Base Legal"_s });
    EXPECT_EQ(Textos(*paginas, u"ppLbl_Coluna6"_s), QStringList { u"ÚLTIMA ATUALIZAÇÃO"_s });
    QStringList razoes = Textos(*paginas, u"ppDBText_RAZAO_SOCIAL"_s);
    razoes.sort();
    EXPECT_EQ(
        razoes, (QStringList { u"FARMACIA CENTRAL"_s, u"MERCADO BOA VISTA"_s, u"PADARIA PAO DOURADO"_s }));
}

} // namespace
