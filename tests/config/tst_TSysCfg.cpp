#include "config/TSysCfg.h"

#include "core/TExceptions.h"

#include <gtest/gtest.h>

namespace {

TEST(TSysCfg, FreshTreeHoldsDefaults)
{
    TSysCfg cfg;
    EXPECT_FALSE(cfg.Carregado);
    EXPECT_EQ(cfg.Geral.CfgDefault().EmpresaId, 0);
    EXPECT_EQ(cfg.Geral.CfgDefault().ClienteId, 0);
    EXPECT_EQ(cfg.Geral.CfgDefault().PesquisaDataPadrao, TDataPadrao::TSessenta);
    EXPECT_FALSE(cfg.Geral.MultiEmpresa);
    EXPECT_TRUE(cfg.Geral.CfgDefault().ConferenciaPedidoStatusInicio.IsEmpty());
    EXPECT_TRUE(cfg.EmpresasList().empty());
    EXPECT_TRUE(cfg.ValorVendaList().empty());
    EXPECT_TRUE(cfg.UsuarioList().empty());
}

TEST(TSysCfg, GetOrCreateKeepsOneEntryPerKeyWithItsKeyRecorded)
{
    TSysCfg cfg;
    TSysCfgEmpresa &sete = cfg.Empresa(7);
    EXPECT_EQ(sete.EmpresaId, 7);
    EXPECT_EQ(sete.FIdentificador, 7);
    EXPECT_TRUE(sete.RazaoSocial.isEmpty());
    EXPECT_EQ(sete.Fiscal().NFe().Ambiente, TNFEParImpIndentAmbiente::ParImpAmb_Producao);
    sete.Fiscal().NFe().Ambiente = TNFEParImpIndentAmbiente::ParImpAmb_Homologacao;
    EXPECT_EQ(&cfg.Empresa(7), &sete);
    EXPECT_EQ(cfg.Empresa(7).Fiscal().NFe().Ambiente, TNFEParImpIndentAmbiente::ParImpAmb_Homologacao);
    EXPECT_NE(&cfg.Empresa(8), &sete);
    EXPECT_EQ(cfg.EmpresasList().size(), 2u);

    TSysCfgTipoPedido &tipo = cfg.TipoPedido(3);
    EXPECT_EQ(tipo.TipoPedidoId, 3);
    EXPECT_EQ(tipo.FIdentificador, 3);
    EXPECT_EQ(&cfg.TipoPedido(3), &tipo);
    TSysCfgValorVenda &regra = cfg.ValorVendaAtualiza(4);
    EXPECT_EQ(regra.ParametroValorVendaID, 4);
    EXPECT_EQ(regra.FIdentificador, 4);
    EXPECT_EQ(&cfg.ValorVendaAtualiza(4), &regra);
    EXPECT_EQ(cfg.ValorVendaList().size(), 1u);
}

TEST(TSysCfg, LazySectionLoadsOnceOnlyAfterItsLoaderIsAttached)
{
    TSysCfg cfg;
    TSysCfgGeralFiscal *fiscal = &cfg.Geral.Fiscal();
    EXPECT_FALSE(fiscal->Loaded);
    int cargas = 0;
    fiscal->onLoad = [&](TSysCfgAncestral *pClass) {
        EXPECT_EQ(pClass, fiscal);
        ++cargas;
    };
    EXPECT_EQ(cargas, 0);
    EXPECT_EQ(&cfg.Geral.Fiscal(), fiscal);
    cfg.Geral.Fiscal();
    EXPECT_EQ(cargas, 1);
    EXPECT_TRUE(cfg.Geral.Fiscal().Loaded);
    // A direct section never runs a loader.
    cfg.Geral.Financeiro().onLoad = [&](TSysCfgAncestral *) { ++cargas; };
    cfg.Geral.Financeiro();
    EXPECT_EQ(cargas, 1);
}

TEST(TSysCfg, SectionWhoseLoaderRaisesStaysUnloadedAndRetries)
{
    TSysCfg cfg;
    TSysCfgGeralVenda *venda = &cfg.Geral.Venda();
    int tentativas = 0;
    venda->onLoad = [&](TSysCfgAncestral *) {
        if (++tentativas == 1)
            throw Exception(QStringLiteral("falhou"));
    };
    EXPECT_THROW(cfg.Geral.Venda(), Exception);
    EXPECT_FALSE(venda->Loaded);
    EXPECT_TRUE(cfg.Geral.Venda().Loaded);
    EXPECT_EQ(tentativas, 2);

    TSysCfgEmpresa &empresa = cfg.Empresa(5);
    int falhas = 0;
    empresa.Estoque().onLoad = [&](TSysCfgAncestralLista *, int) {
        ++falhas;
        throw Exception(QStringLiteral("falhou"));
    };
    EXPECT_THROW(empresa.Estoque(), Exception);
    EXPECT_THROW(empresa.Estoque(), Exception);
    EXPECT_EQ(falhas, 2);
}

TEST(TSysCfg, CompanySectionsTakeTheirOwnersKeyBeforeAnyLoader)
{
    TSysCfg cfg;
    TSysCfgEmpresa &empresa = cfg.Empresa(7);
    EXPECT_EQ(empresa.Frete().FIdentificador, 7);
    EXPECT_FALSE(empresa.Frete().Loaded);
    EXPECT_EQ(empresa.Fiscal().SAT().FIdentificador, 7);

    QList<int> chaves;
    empresa.Fiscal().MDFe().onLoad = [&](TSysCfgAncestralLista *, int pIndex) { chaves.append(pIndex); };
    empresa.Fiscal().MDFe();
    empresa.Fiscal().MDFe();
    EXPECT_EQ(chaves, QList<int>({ 7 }));
    EXPECT_EQ(empresa.Compra().FIdentificador, 0);
}

TEST(TSysCfg, UserEntryLoadsOnceAndRetriesAfterAFailure)
{
    TSysCfg cfg;
    EXPECT_FALSE(cfg.Usuario(9).Loaded);
    QList<int> cargas;
    bool falhar = true;
    cfg.onLoadUsuario = [&](TSysCfgAncestralLista *pClass, int pIndex) {
        EXPECT_EQ(static_cast<TSysCfgUsuarios *>(pClass)->UsuarioId, pIndex);
        cargas.append(pIndex);
        if (std::exchange(falhar, false))
            throw Exception(QStringLiteral("falhou"));
    };
    EXPECT_THROW(cfg.Usuario(4), Exception);
    EXPECT_EQ(cfg.UsuarioList().size(), 2u);
    EXPECT_TRUE(cfg.Usuario(4).Loaded);
    cfg.Usuario(4);
    cfg.Usuario(9);
    EXPECT_EQ(cargas, QList<int>({ 4, 4, 9 }));
    EXPECT_EQ(cfg.UsuarioList().size(), 2u);
}

} // namespace
