#include "data/TMemoLookup.h"

#include "core/TExceptions.h"

#include <gtest/gtest.h>

TEST(TMemoLookup, AMemoCarriesOneKindNamedAfterIt)
{
    QObject memo;
    memo.setObjectName(QStringLiteral("Mm_Observacao"));
    EXPECT_EQ(TMemoLookup::TipoDe(&memo), TObservacaoTipo::ObsTp_Geral);
    auto *lookup = new TMemoLookup(&memo, TObservacaoTipo::ObsTp_PedidoVenda);
    EXPECT_EQ(lookup->objectName(), QStringLiteral("Mm_Observacao_MemoLookup"));
    EXPECT_EQ(lookup->parent(), &memo);
    EXPECT_EQ(TMemoLookup::TipoDe(&memo), TObservacaoTipo::ObsTp_PedidoVenda);
    EXPECT_THROW({ TMemoLookup segundo(&memo, TObservacaoTipo::ObsTp_SPED); }, EComponentError);
    EXPECT_EQ(memo.findChildren<TMemoLookup *>().size(), 1);
}
