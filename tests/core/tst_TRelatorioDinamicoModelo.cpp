// The layout kinds: their texts (which are also kind-folder names), their groups, and finding
// a kind back from its text.

#include "core/TRelatorioDinamicoModelo.h"

#include <gtest/gtest.h>

namespace {

using M = TRelatorioDinamicoModelo;
using G = TRelatorioDinamicoGrupo;

TEST(TRelatorioDinamicoModelo, EveryKindHasItsTextAndGroup)
{
    const struct {
        M Modelo;
        const char16_t *Texto;
        G Grupo;
    } casos[] = {
        { M::TRDinTp_Todos, u"Todos", G::TRDinGrp_Nenhum },
        { M::TRDinTp_Pedido_PedVenda, u"Pedido de Venda", G::TRDinGrp_Documentos },
        { M::TRDinTp_Pedido_Conferencia, u"Conferência de Pedido", G::TRDinGrp_Documentos },
        { M::TRDinTp_Etiqueta_Gondula, u"Gôndola", G::TRDinGrp_Etiquetas },
        { M::TRDinTp_RelatorioDinamico, u"Relatório Dinamico", G::TRDinGrp_RelatorioDinamico },
        { M::TRDinTp_Cobranca_Eletronica, u"Cobrança Eletrônica", G::TRDinGrp_Cobranca },
        { M::TrDinTp_Catalogo, u"Catálogo", G::TRDinGrp_Documentos },
        { M::TRDinTp_Pedido_Remessa, u"Remessa/Transferencia", G::TRDinGrp_Documentos },
        { M::TRDinTp_Cozinha, u"Impressão de Cozinha", G::TRDinGrp_Cozinha },
        { M::TRDinTp_CozinhaCancelamento, u"Impressão de Cancelamento de Cozinha", G::TRDinGrp_Cozinha },
        { M::TRDinTp_FreteSC, u"Etiqueta de Frete (Sem Contrato)", G::TRDinGrp_Etiquetas },
        { M::TRDinTp_FaturaMensalidade, u"Fatura Mensalidade", G::TRDinGrp_Cobranca },
        { M::TRDinTp_Pedido_VendaDevolucao, u"Devolução de Venda", G::TRDinGrp_Documentos },
    };
    for (const auto &caso : casos) {
        EXPECT_EQ(TextoModelo(caso.Modelo), QString::fromUtf16(caso.Texto)) << int(caso.Modelo);
        EXPECT_EQ(GrupoModelo(caso.Modelo), caso.Grupo) << int(caso.Modelo);
    }
}

TEST(TRelatorioDinamicoModelo, GroupsSplitTheKindsAsTheDialogsListThem)
{
    const struct {
        G Grupo;
        qsizetype Quantidade;
    } casos[] = {
        { G::TRDinGrp_Nenhum, 1 },
        { G::TRDinGrp_Documentos, 28 },
        { G::TRDinGrp_Etiquetas, 9 },
        { G::TRDinGrp_RelatorioDinamico, 1 },
        { G::TRDinGrp_Cobranca, 2 },
        { G::TRDinGrp_Cozinha, 2 },
    };
    qsizetype total = 0;
    for (const auto &caso : casos) {
        EXPECT_EQ(ModelosDoGrupo(caso.Grupo).size(), caso.Quantidade) << int(caso.Grupo);
        total += ModelosDoGrupo(caso.Grupo).size();
    }
    EXPECT_EQ(total, EnumCount<M>);
    EXPECT_EQ(ModelosDoGrupo(G::TRDinGrp_Cozinha),
        (QList<M> { M::TRDinTp_Cozinha, M::TRDinTp_CozinhaCancelamento }));
}

TEST(TRelatorioDinamicoModelo, TheTextsAreDistinctSoEachFolderNamesOneKind)
{
    QStringList textos;
    for (int i = 0; i < EnumCount<M>; ++i)
        textos << TextoModelo(M(i));
    textos.removeDuplicates();
    EXPECT_EQ(textos.size(), EnumCount<M>);
}

TEST(TRelatorioDinamicoModelo, AKindIsFoundBackOnlyFromItsExactText)
{
    const struct {
        const char16_t *Texto;
        M Anterior;
        bool Achou;
        M Resultado;
    } casos[] = {
        { u"Pedido de Venda", M::TRDinTp_Todos, true, M::TRDinTp_Pedido_PedVenda },
        { u"Devolução de Venda", M::TRDinTp_Boleto, true, M::TRDinTp_Pedido_VendaDevolucao },
        { u"Todos", M::TRDinTp_Recibo, true, M::TRDinTp_Todos },
        // Letter case, accents and blanks all count: the previous kind stays.
        { u"pedido de venda", M::TRDinTp_Recibo, false, M::TRDinTp_Recibo },
        { u"Devolucao de Venda", M::TRDinTp_Recibo, false, M::TRDinTp_Recibo },
        { u"Pedido de Venda ", M::TRDinTp_Boleto, false, M::TRDinTp_Boleto },
        { u"", M::TRDinTp_Cozinha, false, M::TRDinTp_Cozinha },
    };
    for (const auto &caso : casos) {
        M modelo = caso.Anterior;
        EXPECT_EQ(ModeloPorTexto(QString::fromUtf16(caso.Texto), modelo), caso.Achou)
            << QString::fromUtf16(caso.Texto).toStdString();
        EXPECT_EQ(modelo, caso.Resultado) << QString::fromUtf16(caso.Texto).toStdString();
    }
}

TEST(TRelatorioDinamicoModelo, EveryTextLeadsBackToItsOwnKind)
{
    for (int i = 0; i < EnumCount<M>; ++i) {
        M modelo = M::TRDinTp_Todos;
        ASSERT_TRUE(ModeloPorTexto(TextoModelo(M(i)), modelo)) << i;
        EXPECT_EQ(int(modelo), i);
    }
}

} // namespace
