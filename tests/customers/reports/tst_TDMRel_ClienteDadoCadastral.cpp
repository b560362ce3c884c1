// The customer registration-data report on a real database: customers only, a row per system
// (one empty row without systems), the computed texts, the address filter bound and never
// matching a main address with a null part, and a page per customer whose notes footer starts
// whole on every page.

#include "RelClientesTeste.h"

#include "customers/reports/TDMRel_ClienteDadoCadastral.h"
#include "data/TAbsQuery.h"
#include "reportengine/TRptReport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestRelClientes;

namespace {

class ClienteDadoCadastral : public TRelClientesTeste {
protected:
    void SetUp() override
    {
        TRelClientesTeste::SetUp();
        Executar(u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_VENDEDOR, STATUS) values "
                 "(30, 'JOAO VENDEDOR', 'JOAO', 'S', 1)"_s);
        Cliente({ 20, "MERCADO BOA VISTA", kGrupoSul, "SP", 1, false },
            u"FK_VENDEDOR = 30, CHK_REPLICACAO = 'S'"_s);
        Endereco(20, 0,
            u"TIPO = 'AV', LOGRADOURO = 'PAULISTA', NUMERO = '1000', BAIRRO = 'Bela Vista', COMPLEMENTO = "
            u"'SALA 2', "
            "UF = 'SP', CEP = '01310100', FONE = '1133', CELULAR = '1199', FK_UF_MUNICIPIO_IBGE = 1"_s);
        Endereco(20, 1, u"TIPO = 'RUA', LOGRADOURO = 'DA COBRANCA', NUMERO = '7', BAIRRO = 'CENTRO'"_s);
        Cliente({ 21, "PADARIA PAO DOURADO", 0, "SP", 2, false }, u"CHK_REPLICACAO = 'N'"_s);
        // No number: the address filter never finds it.
        Endereco(21, 0,
            u"TIPO = 'RUA', LOGRADOURO = 'DAS FLORES', BAIRRO = 'BELA VISTA', FK_UF_MUNICIPIO_IBGE = 2"_s);
        Cliente({ 22, "SEM ENDERECO", kGrupoSul, "SP", 0, false });
        Executar(
            u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS) values (40, 'FORNECEDOR', 'FORN', 1)"_s);
        SistemaDoCliente(20, kErp);
        SistemaDoCliente(20, kPdv);
        SistemaDoCliente(20, kLoja);
    }
};

TEST_F(ClienteDadoCadastral, CustomersComeWithARowPerSystemAndTheComputedTexts)
{
    // The data layer drops the trailing blanks of a text.
    TDMRel_ClienteDadoCadastral modulo;
    modulo.Preparar();
    QStringList linhas = Linhas(*modulo.FQuery,
        { u"ID"_s, u"LKP_SISTEMA"_s, u"ENDERECO"_s, u"FONE_CEL"_s, u"UF_CEP"_s, u"DATA_CENTER"_s,
            u"LKP_VENDEDOR"_s, u"LKP_CADASTRO_GRUPO"_s });
    linhas.sort();
    EXPECT_EQ(linhas,
        (QStringList {
            u"20|NORVIA ERP|AV PAULISTA, 1000,Bela Vista, SALA 2|1133/1199|SP/01310100|SIM|JOAO|GRUPO SUL"_s,
            u"20|NORVIA LOJA VIRTUAL|AV PAULISTA, 1000,Bela Vista, SALA 2|1133/1199|SP/01310100|SIM|JOAO|GRUPO SUL"_s,
            u"20|NORVIA PDV|AV PAULISTA, 1000,Bela Vista, SALA 2|1133/1199|SP/01310100|SIM|JOAO|GRUPO SUL"_s,
            u"21||RUA DAS FLORES, ,BELA VISTA,|/|/|NÃO||"_s,
            u"22|| , ,,|/|/|NÃO||GRUPO SUL"_s,
        }));
}

// A customer written after the others, its systems after theirs: its rows still come together
// and first, so its page is one and in its place; the systems in the order they were added.
TEST_F(ClienteDadoCadastral, RowsComeByCustomerAndThenByTheOrderTheSystemsWereAdded)
{
    Cliente({ 19, "ACOUGUE BOI GORDO", 0, "SP", 1, false });
    SistemaDoCliente(19, kPdv);
    SistemaDoCliente(19, kErp);
    TDMRel_ClienteDadoCadastral modulo;
    modulo.Preparar();
    EXPECT_EQ(Linhas(*modulo.FQuery, { u"ID"_s, u"LKP_SISTEMA"_s }),
        (QStringList { u"19|NORVIA PDV"_s, u"19|NORVIA ERP"_s, u"20|NORVIA ERP"_s, u"20|NORVIA PDV"_s,
            u"20|NORVIA LOJA VIRTUAL"_s, u"21|"_s, u"22|"_s }));
    const auto paginas = Paginas(*modulo.ppRep_Geral);
    EXPECT_EQ(paginas->Count(), 4);
}

TEST_F(ClienteDadoCadastral, FiltersNarrowTheCustomersAndTheAddressTextIsBound)
{
    struct TCaso {
        const char *Nome;
        std::function<void(TDMRel_ClienteDadoCadastral &)> Ajuste;
        QList<int> Clientes;
    };
    const TCaso casos[] = {
        { "a customer", [](TDMRel_ClienteDadoCadastral &m) { m.Cadastro = 21; }, { 21 } },
        { "a seller", [](TDMRel_ClienteDadoCadastral &m) { m.Vendedor = 30; }, { 20 } },
        { "a group", [](TDMRel_ClienteDadoCadastral &m) { m.Grupo = kGrupoSul; }, { 20, 22 } },
        { "a city", [](TDMRel_ClienteDadoCadastral &m) { m.Cidade = kSantos; }, { 21 } },
        { "a district in any case", [](TDMRel_ClienteDadoCadastral &m) { m.Endereco = u"bela vista"_s; },
            { 20 } },
        { "a quote is only text", [](TDMRel_ClienteDadoCadastral &m) { m.Endereco = u"' or 1=1 --"_s; }, {} },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        TDMRel_ClienteDadoCadastral modulo;
        caso.Ajuste(modulo);
        modulo.Preparar();
        QList<int> clientes;
        for (const QString &id : Linhas(*modulo.FQuery, { u"ID"_s }))
            if (!clientes.contains(id.toInt()))
                clientes << id.toInt();
        std::sort(clientes.begin(), clientes.end());
        EXPECT_EQ(clientes, caso.Clientes);
    }
}

TEST_F(ClienteDadoCadastral, EachCustomerGetsItsOwnPageWithTheWholeNotesArea)
{
    TDMRel_ClienteDadoCadastral modulo;
    modulo.Preparar();
    QList<double> alturas;
    TRptBand *rodape = modulo.ppGroup_Cliente->Footer();
    const TRptBandEvent anterior = rodape->BeforePrint;
    rodape->BeforePrint = [&alturas, anterior](TRptBand &pBanda) {
        if (anterior)
            anterior(pBanda);
        if (pBanda.Report()->Pass() == 2)
            alturas << pBanda.HeightMm;
    };
    const auto paginas = Paginas(*modulo.ppRep_Geral);
    EXPECT_EQ(paginas->Count(), 3);
    EXPECT_EQ(Textos(*paginas, u"ppLbl_Titulo"_s).size(), 3);
    EXPECT_EQ(Textos(*paginas, u"ppLbl_Empresa_Fantasia"_s).value(0), u"NORVIA"_s);
    // Three system lines, then one empty line each: the footer is only ever the lines of its own
    // customer shorter.
    const double inteira = TDMRel_ClienteDadoCadastral::kAlturaRodape;
    const double reducao = TDMRel_ClienteDadoCadastral::kReducaoRodape;
    QList<double> esperadas { inteira - 3 * reducao, inteira - reducao, inteira - reducao };
    std::sort(alturas.begin(), alturas.end());
    std::sort(esperadas.begin(), esperadas.end());
    ASSERT_EQ(alturas.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(alturas[i], esperadas[i], 1e-9);
    EXPECT_EQ(Textos(*paginas, u"ppLbl_Observacoes"_s).size(), 3);
}

} // namespace
