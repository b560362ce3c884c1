// The systems-per-customer report on a real database: the subtitle and the conditions each
// filter adds, the last version by system and customer-system kind, one line per customer
// system and main address, the state bound and the total printed in the summary.

#include "RelClientesTeste.h"

#include "customers/reports/TDMRel_SistemaCliente.h"
#include "data/TAbsQuery.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestRelClientes;

namespace {

class SistemaCliente : public TRelClientesTeste {
protected:
    void SetUp() override
    {
        TRelClientesTeste::SetUp();
        Executar(u"insert into VERSAO (ID, DESCRICAO) values (9, '7.2 LOJA')"_s);
        // Generic builds of the ERP: the newest released one is 5.1 build 20.
        for (const char *versao : { "(1, '5.0.10', 0, 0, null, 1, 50, 10)",
                 "(2, '5.1.20', 0, 0, null, 1, 51, 20)", "(3, '5.1.30 BETA', 1, 0, null, 1, 51, 30)",
                 "(4, '5.1.25 SUL', 0, 1, 5, 1, 51, 25)", "(5, '5.1.26 NORTE', 0, 1, 6, 1, 51, 26)" })
            Executar(
                u"insert into VERSAO_PROGRAMA (ID, DESCRICAO, STATUS, TIPO, FK_CADASTRO_GRUPO, FK_SISTEMA, "
                "FK_VERSAO, BUILD) values "_s
                + QString::fromLatin1(versao));
        Cliente({ 20, "MERCADO BOA VISTA", kGrupoSul, "SP", 1 }, u"TIPO_SISTEMA = 0, FK_ECM_VERSAO = 9"_s);
        Cliente({ 21, "PADARIA PAO DOURADO", kGrupoNorte, "SP", 2 }, u"TIPO_SISTEMA = 1"_s);
        Cliente({ 22, "FARMACIA CURITIBA", 0, "PR", 3 }, u"TIPO_SISTEMA = 0, STATUS = 2"_s);
        Cliente({ 23, "SEM ENDERECO", 0, "SP", 0, false });
        SistemaDoCliente(20, kErp, 0);
        SistemaDoCliente(20, kLoja, 0);
        SistemaDoCliente(21, kErp, 1);
        SistemaDoCliente(22, kErp, 0);
        SistemaDoCliente(23, kErp, 0);
        SistemaDoCliente(22, kPdv, 0);
    }

    static std::unique_ptr<TDMRel_SistemaCliente> Modulo(int pSistema = kErp)
    {
        auto modulo = std::make_unique<TDMRel_SistemaCliente>();
        modulo->Sistema = pSistema;
        return modulo;
    }
};

TEST_F(SistemaCliente, SubtitleAndConditionsFollowThePlaceAndKindFilters)
{
    struct TCaso {
        const char *Nome;
        int Cidade;
        const char *Estado;
        quint8 Tipo;
        QString Subtitulo;
        QString Filtro;
    };
    const QString erp = u" que utilizam o sistema NORVIA ERP"_s;
    const TCaso casos[] = {
        { "no place", 0, "", 255, u"Todos os clientes que utilizam o sistema NORVIA ERP"_s,
            u"(CadSis.FK_SISTEMA = 1)"_s },
        { "a city", kCampinas, "", 255, u"Todos os clientes da cidade CAMPINAS"_s + erp,
            u"(CadSis.FK_SISTEMA = 1) and (IBGE.CODIGO_MUNICIPIO = 3509502)"_s },
        { "a state", 0, "SP", 255, u"Todos os clientes do estado de São Paulo"_s + erp,
            u"(CadSis.FK_SISTEMA = 1) and (CadEnd.UF = :ESTADO)"_s },
        { "abroad", 0, "EX", 255, u"Todos os clientes do estado de EX"_s + erp,
            u"(CadSis.FK_SISTEMA = 1) and (CadEnd.UF = :ESTADO)"_s },
        { "city and state", kCampinas, "SP", 0,
            u"Todos os clientes da cidade de CAMPINAS - SP"_s + erp + u" (Genérico)"_s,
            u"(CadSis.FK_SISTEMA = 1) and (CadEnd.UF = :ESTADO) and (IBGE.CODIGO_MUNICIPIO = 3509502) and "
            "(CadCli.TIPO_SISTEMA = 0)"_s },
        { "specific", 0, "", 1, u"Todos os clientes que utilizam o sistema NORVIA ERP (Específico)"_s,
            u"(CadSis.FK_SISTEMA = 1) and (CadCli.TIPO_SISTEMA = 1)"_s },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        auto modulo = Modulo();
        modulo->Cidade = caso.Cidade;
        modulo->Estado = QString::fromLatin1(caso.Estado);
        modulo->TipoSistema = caso.Tipo;
        modulo->Preparar();
        EXPECT_EQ(modulo->ppLbl_SubTitulo->Caption, caso.Subtitulo);
        EXPECT_EQ(modulo->GerarFiltro(), caso.Filtro);
        EXPECT_EQ(modulo->ppLbl_Empresa->Caption, u"NORVIA"_s);
    }
}

TEST_F(SistemaCliente, RowsFollowTheFiltersAndTheStateIsBound)
{
    struct TCaso {
        const char *Nome;
        std::function<void(TDMRel_SistemaCliente &)> Ajuste;
        QStringList Linhas;
    };
    const TCaso casos[] = {
        { "every customer of the system with a main address", [](TDMRel_SistemaCliente &) {},
            { u"20|5.1.20"_s, u"21|5.1.26 NORTE"_s, u"22|5.1.20"_s } },
        { "active only", [](TDMRel_SistemaCliente &m) { m.Status = 1; },
            { u"20|5.1.20"_s, u"21|5.1.26 NORTE"_s } },
        { "inactive only", [](TDMRel_SistemaCliente &m) { m.Status = 2; }, { u"22|5.1.20"_s } },
        { "a state", [](TDMRel_SistemaCliente &m) { m.Estado = u"PR"_s; }, { u"22|5.1.20"_s } },
        { "a quote in the state finds nothing", [](TDMRel_SistemaCliente &m) { m.Estado = u"'"_s; }, {} },
        { "a city", [](TDMRel_SistemaCliente &m) { m.Cidade = kSantos; }, { u"21|5.1.26 NORTE"_s } },
        { "generic customers", [](TDMRel_SistemaCliente &m) { m.TipoSistema = 0; },
            { u"20|5.1.20"_s, u"22|5.1.20"_s } },
        { "the customer's own e-commerce version", [](TDMRel_SistemaCliente &m) { m.Sistema = kLoja; },
            { u"20|7.2 LOJA"_s } },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        auto modulo = Modulo();
        caso.Ajuste(*modulo);
        modulo->Preparar();
        EXPECT_EQ(Linhas(*modulo->FQuery, { u"ID_CLIENTE"_s, u"ULTIMA_VERSAO"_s }), caso.Linhas);
    }
}

TEST_F(SistemaCliente, NoReleasedBuildLeavesTheVersionEmptyAndTheTotalCountsEachCustomerSystem)
{
    // The PDV has no build at all; the customer holds it twice.
    SistemaDoCliente(22, kPdv, 0);
    auto modulo = Modulo(kPdv);
    modulo->Preparar();
    EXPECT_EQ(
        Linhas(*modulo->FQuery, { u"ID_CLIENTE"_s, u"ULTIMA_VERSAO"_s, u"TOTAL_REGISTRO"_s, u"FONE"_s }),
        (QStringList { u"22||2|193322"_s, u"22||2|193322"_s }));
    modulo->FQuery->Close();
    const auto paginas = Paginas(*modulo->ppRep_Sistemas);
    EXPECT_EQ(Textos(*paginas, u"ppDBCalc_Total"_s), QStringList { u"4"_s });
    EXPECT_EQ(Textos(*paginas, u"ppLbl_Titulo"_s), QStringList { u"RELAÇÃO DE SISTEMAS / CLIENTES"_s });
}

} // namespace
