// The tax-guide containers own what they hold: new ones start with empty lists and freeing one
// frees every object its lists hold, so callers never free a code or a guide themselves.

#include "billing/gnre/TGNRETipos.h"

#include <gtest/gtest.h>

namespace {

// A detail code that counts its own destruction.
class TDetalhamentoContado : public TGNREReceitasDetalhamento {
public:
    explicit TDetalhamentoContado(int &pDestruidos) : FDestruidos(pDestruidos) {}
    ~TDetalhamentoContado() override { ++FDestruidos; }

private:
    int &FDestruidos;
};

TEST(TGNRETipos, NovosContainersComecamComListasVazias)
{
    TGNREReceitas receita;
    EXPECT_TRUE(receita.detalhementoReceitas.empty());
    EXPECT_TRUE(receita.produtos.empty());
    EXPECT_TRUE(receita.periodoApuracao.empty());
    EXPECT_TRUE(receita.tipoDocumentoOrigem.empty());
    EXPECT_TRUE(receita.camposAdicionais.empty());

    TGNREConfigUFResposta config;
    EXPECT_TRUE(config.receitas.empty());

    TGNREResultadoLoteRetorno lote;
    EXPECT_TRUE(lote.resultado.isEmpty());
    EXPECT_TRUE(lote.resultadoProcessado.empty());
    EXPECT_TRUE(lote.resultadoProcessadoErro.empty());
}

TEST(TGNRETipos, AConfiguracaoLiberaAsReceitasEOsCodigosDelas)
{
    int destruidos = 0;
    {
        TGNREConfigUFResposta config;
        for (int i = 0; i < 2; ++i) {
            auto receita = std::make_unique<TGNREReceitas>(QString::number(100099 + i), QStringLiteral("ICMS"));
            receita->detalhementoReceitas.push_back(std::make_unique<TDetalhamentoContado>(destruidos));
            receita->detalhementoReceitas.push_back(std::make_unique<TDetalhamentoContado>(destruidos));
            config.receitas.push_back(std::move(receita));
        }
        EXPECT_EQ(destruidos, 0);
    }
    EXPECT_EQ(destruidos, 4);
}

TEST(TGNRETipos, AVisaoDeUmaListaGuardaAOrdemEOsProprios)
{
    TGNREReceitas receita;
    receita.produtos.push_back(std::make_unique<TGNREReceitasProduto>(QStringLiteral("89"), QStringLiteral("Cerveja")));
    receita.produtos.push_back(std::make_unique<TGNREReceitasProduto>(QStringLiteral("12"), QStringLiteral("Vinho")));

    const TGNRETiposBasicos visao = VisaoTiposBasicos(receita.produtos);
    ASSERT_EQ(visao.size(), 2u);
    EXPECT_EQ(visao[0], receita.produtos[0].get());
    EXPECT_EQ(visao[1]->codigo, QStringLiteral("12"));
}

} // namespace
