#include "data/TMemoLookup.h"

#include "core/TExceptions.h"

#include <gtest/gtest.h>

TEST(TMemoLookupTest, OneKindPerMemoNamedAfterIt)
{
    QObject memo;
    memo.setObjectName(QStringLiteral("Mm_Obs"));
    EXPECT_EQ(TMemoLookup::De(&memo), nullptr) << "a memo without one holds general notes";

    auto *marcador = new TMemoLookup(&memo, TObservacaoTipo::ObsTp_PedidoVenda);
    EXPECT_EQ(marcador->objectName(), QStringLiteral("Mm_Obs_MemoLookup"));
    EXPECT_EQ(TMemoLookup::De(&memo), marcador);
    EXPECT_EQ(marcador->GetTipo(), TObservacaoTipo::ObsTp_PedidoVenda);

    try {
        new TMemoLookup(&memo, TObservacaoTipo::ObsTp_NotaFiscal);
        ADD_FAILURE() << "a second one was created";
    } catch (const EComponentError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A component named Mm_Obs_MemoLookup already exists."));
    }
    EXPECT_EQ(memo.children().size(), 1);
    EXPECT_THROW(TMemoLookup(nullptr, TObservacaoTipo::ObsTp_Geral), EArgumentNilException);
}
