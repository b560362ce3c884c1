#include "data/dataset/TDataSet.h"
#include "data/dataset/TDataSetStore.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TFieldDef Def(const char *pName, TFieldType pType)
{
    TFieldDef def;
    def.Name = QString::fromLatin1(pName);
    def.DataType = pType;
    return def;
}

// ID integer, BIG bigint, VALOR float, DATA date, ATIVO boolean, NOME text, OBS memo.
QList<TFieldDef> Defs()
{
    return { Def("ID", ftInteger), Def("BIG", ftLargeint), Def("VALOR", ftBCD), Def("DATA", ftDate),
        Def("ATIVO", ftBoolean), Def("NOME", ftString), Def("OBS", ftMemo) };
}

void FillTyped(TDataSetStore &pStore, int pSlot, int pId, const QString &pNome)
{
    pStore.SetInt32(0, pSlot, pId);
    pStore.SetInt64(1, pSlot, Q_INT64_C(9007199254740993) + pId);
    pStore.SetDouble(2, pSlot, pId + 0.25);
    pStore.SetDouble(3, pSlot, 45000 + pId);
    pStore.SetBool(4, pSlot, pId % 2 == 0);
    pStore.SetText(5, pSlot, pNome);
}

TEST(TDataSetStore, TypedCellsReadBackAsTheVariantsWouldStoreThem)
{
    TDataSetStore typed(Defs());
    TDataSetStore variants(Defs());
    const int a = typed.AddRow(-1);
    const int b = variants.AddRow(-1);
    FillTyped(typed, a, 4, QStringLiteral("Ação"));
    variants.Store(0, b, Variant(4));
    variants.Store(1, b, Variant(Q_INT64_C(9007199254740997)));
    variants.Store(2, b, Variant(4.25));
    variants.Store(3, b, Variant::DateTime(45004));
    variants.Store(4, b, Variant(true));
    variants.Store(5, b, Variant(QStringLiteral("Ação")));
    for (int column = 0; column < typed.ColumnCount(); ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(typed.IsNull(column, a), variants.IsNull(column, b));
        EXPECT_EQ(typed.Get(column, a), variants.Get(column, b));
    }
    EXPECT_TRUE(typed.IsNull(6, a)); // a new row starts null
    typed.SetNull(5, a);
    EXPECT_TRUE(typed.IsNull(5, a));

    // Numbers read in place, as the filter reads them.
    EXPECT_EQ(typed.IntegerAt(0, a), 4);
    EXPECT_EQ(typed.IntegerAt(1, a), Q_INT64_C(9007199254740997));
    EXPECT_EQ(typed.IntegerAt(4, a), 1);
    EXPECT_EQ(typed.NumberAt(2, a), 4.25);
    EXPECT_EQ(typed.NumberAt(3, a), 45004.0);
    EXPECT_EQ(typed.NumberAt(0, a), 4.0);
}

TEST(TDataSetStore, ATypedValueOfAnotherStorageIsRefusedAndChangesNothing)
{
    TDataSetStore store(Defs());
    const int slot = store.AddRow(-1);
    EXPECT_THROW(store.SetInt32(5, slot, 1), EDatabaseError);
    EXPECT_THROW(store.SetText(0, slot, u"x"), EDatabaseError);
    EXPECT_THROW(store.SetDouble(1, slot, 1.5), EDatabaseError);
    EXPECT_THROW(store.SetInt64(2, slot, 1), EDatabaseError);
    EXPECT_THROW(store.SetBool(6, slot, true), EDatabaseError);
    for (int column = 0; column < store.ColumnCount(); ++column)
        EXPECT_TRUE(store.IsNull(column, slot)) << column;
}

// A one-way query's window: one row kept, the next ones added, many times over.
TEST(TDataSetStore, KeepingOneRowKeepsItsValuesAndRetiresTheOthers)
{
    TDataSetStore store(Defs());
    int kept = store.AddRow(-1);
    FillTyped(store, kept, 0, QStringLiteral("linha 0"));
    for (int id = 1; id <= 500; ++id) {
        const int slot = store.AddRow(-1);
        FillTyped(store, slot, id, QStringLiteral("linha %1 ").arg(id).repeated(id % 7 + 1));
        const quint32 generation = store.Generation(kept);
        store.RemoveAllRowsBut(slot);
        ASSERT_FALSE(store.IsAlive(kept));
        ASSERT_NE(store.Generation(kept), generation); // bookmarks of the old row no longer match
        ASSERT_EQ(store.RowCount(), 1);
        ASSERT_EQ(store.Order().front(), slot);
        ASSERT_EQ(store.Get(0, slot).AsInteger(), id);
        ASSERT_EQ(store.StringView(5, slot), QStringLiteral("linha %1 ").arg(id).repeated(id % 7 + 1));
        ASSERT_TRUE(store.IsNull(6, slot));
        kept = slot;
    }
    // A kept row without text, then rows that reuse the retired slots.
    store.SetNull(5, kept);
    const int next = store.AddRow(-1);
    store.SetText(5, next, u"depois");
    store.RemoveAllRowsBut(kept);
    EXPECT_TRUE(store.IsNull(5, kept));
    const int reused = store.AddRow(-1);
    EXPECT_TRUE(store.IsNull(5, reused));
    store.SetText(5, reused, u"nova");
    EXPECT_EQ(store.StringView(5, reused), QStringLiteral("nova"));
    EXPECT_EQ(store.RowCount(), 2);

    store.RemoveAllRowsBut(-1); // a slot the store does not hold: every row goes
    EXPECT_EQ(store.RowCount(), 0);
}

class TFilledDataSet : public TDataSet {
public:
    using TDataSet::AppendStoredCells;
};

TEST(TDataSetStore, ARowWhoseFillingFailsIsNotKept)
{
    TFilledDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("NOME"), ftString, 10);
    ds.CreateDataSet();
    ds.AppendStoredCells([](TDataSetStore &pStore, int pSlot) { pStore.SetInt32(0, pSlot, 1); });
    EXPECT_THROW(ds.AppendStoredCells([](TDataSetStore &pStore, int pSlot) {
        pStore.SetInt32(0, pSlot, 2);
        throw std::runtime_error("the server failed halfway");
    }),
        std::runtime_error);
    EXPECT_EQ(ds.RecordCount(), 1);
    ds.First();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ID")).AsInteger(), 1);
}

} // namespace
