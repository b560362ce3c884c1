#include "config/TSysCfg.h"

#include <gtest/gtest.h>

namespace {

TEST(TSysCfg, FreshTreeHoldsDefaults)
{
    TSysCfg cfg;
    EXPECT_FALSE(cfg.Carregado);
    EXPECT_EQ(cfg.Geral.CfgDefault.EmpresaId, 0);
    EXPECT_EQ(cfg.Geral.CfgDefault.ClienteId, 0);
    EXPECT_EQ(cfg.Geral.CfgDefault.PesquisaDataPadrao, TDataPadrao::TSessenta);
    EXPECT_TRUE(cfg.EmpresasList().empty());
}

TEST(TSysCfg, EmpresaCreatesAnEmptySectionOnceAndKeepsIt)
{
    TSysCfg cfg;
    TSysCfgEmpresa &sete = cfg.Empresa(7);
    EXPECT_EQ(sete.EmpresaId, 7);
    EXPECT_EQ(sete.Fiscal().NFCe().Ambiente, TNFEParImpIndentAmbiente::ParImpAmb_Producao);
    EXPECT_EQ(sete.Fiscal().NFe().Ambiente, TNFEParImpIndentAmbiente::ParImpAmb_Producao);

    sete.Fiscal().NFe().Ambiente = TNFEParImpIndentAmbiente::ParImpAmb_Homologacao;
    EXPECT_EQ(&cfg.Empresa(7), &sete);
    EXPECT_EQ(cfg.Empresa(7).Fiscal().NFe().Ambiente, TNFEParImpIndentAmbiente::ParImpAmb_Homologacao);
    EXPECT_NE(&cfg.Empresa(8), &sete);
    EXPECT_EQ(cfg.EmpresasList().size(), 2u);
}

} // namespace
