// Copies and quiet stores give the same table as the full row steps, and fall back to them
// whenever something listens.

#include "data/TDtSetTemp.h"
#include "data/dataset/TDataSet.h"

#include <QSet>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct TSourceRow {
    Variant Id, Nome, Valor, Data;
};

const QList<TSourceRow> SourceRows = {
    { 1, QStringLiteral("Um"), 1.5, Variant::DateTime(45000) },
    { 2, Variant::Null(), 2.25, Variant::Null() },
    { 3, QStringLiteral("Três ç"), Variant::Null(), Variant::DateTime(45002.5) },
    { 4, QString(), -4.0, Variant::DateTime(0) },
};

void DefineLikeSource(TDataSet &pDataSet)
{
    pDataSet.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    pDataSet.FieldDefs().Add(QStringLiteral("NOME"), ftString, 20);
    pDataSet.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
    pDataSet.FieldDefs().Add(QStringLiteral("DATA"), ftDate);
    pDataSet.CreateDataSet();
}

void FillSource(TDataSet &pSource)
{
    DefineLikeSource(pSource);
    for (const TSourceRow &row : SourceRows) {
        pSource.Append();
        pSource.FieldByName(QStringLiteral("ID")).SetAsVariant(row.Id);
        pSource.FieldByName(QStringLiteral("NOME")).SetAsVariant(row.Nome);
        pSource.FieldByName(QStringLiteral("VALOR")).SetAsVariant(row.Valor);
        pSource.FieldByName(QStringLiteral("DATA")).SetAsVariant(row.Data);
        pSource.Post();
    }
    pSource.First();
}

// Kinds that differ from the source's (a large integer, a date-time, a decimal) and a
// column the source lacks.
void DefineTarget(TDataSet &pTarget)
{
    pTarget.FieldDefs().Add(QStringLiteral("ID"), ftLargeint);
    pTarget.FieldDefs().Add(QStringLiteral("NOME"), ftString, 20);
    pTarget.FieldDefs().Add(QStringLiteral("VALOR"), ftBCD);
    pTarget.FieldDefs().Add(QStringLiteral("DATA"), ftDateTime);
    pTarget.FieldDefs().Add(QStringLiteral("EXTRA"), ftInteger);
    pTarget.CreateDataSet();
}

QList<QList<Variant>> Cells(const TDataSet &pDataSet)
{
    QList<QList<Variant>> rows;
    for (int row = 0; row < pDataSet.RecordCount(); ++row) {
        QList<Variant> cells;
        for (int field = 0; field < pDataSet.FieldCount(); ++field)
            cells.append(pDataSet.ValueAt(row, field));
        rows.append(cells);
    }
    return rows;
}

// The reference: every row through Append and Post, made so by an after-post listener.
QList<QList<Variant>> CopiedWithEvents(int pFromRow)
{
    TDataSet source;
    FillSource(source);
    source.SetRecNo(pFromRow);
    TDataSet target;
    DefineTarget(target);
    target.AfterPost = [](TDataSet *) {};
    target.CopyDataSet(source);
    return Cells(target);
}

struct TTargetCase {
    const char *Name;
    std::function<void(TDataSet &, int &pPosts)> Listen;
    bool Heard;
};

} // namespace

TEST(TDataSetCopy, EveryTargetGetsTheSameRowsAndPositionWhetherOrNotItsStepsAreHeard)
{
    const TTargetCase cases[] = {
        { "nothing listens", [](TDataSet &, int &) {}, false },
        { "after post",
            [](TDataSet &pSet, int &pPosts) { pSet.AfterPost = [&pPosts](TDataSet *) { ++pPosts; }; }, true },
        { "before insert",
            [](TDataSet &pSet, int &pPosts) { pSet.BeforeInsert = [&pPosts](TDataSet *) { ++pPosts; }; },
            true },
        { "after scroll",
            [](TDataSet &pSet, int &pPosts) { pSet.AfterScroll = [&pPosts](TDataSet *) { ++pPosts; }; },
            true },
        { "a field's change",
            [](TDataSet &pSet, int &pPosts) {
                pSet.FieldByName(QStringLiteral("EXTRA")).OnChange = [&pPosts](TField *) { ++pPosts; };
            },
            false },
    };
    for (int fromRow : { 1, 3 }) {
        const QList<QList<Variant>> expected = CopiedWithEvents(fromRow);
        ASSERT_EQ(expected.size(), SourceRows.size() - fromRow + 1);
        for (const TTargetCase &test : cases) {
            SCOPED_TRACE(test.Name);
            TDataSet source;
            FillSource(source);
            source.SetRecNo(fromRow);
            TDataSet target;
            DefineTarget(target);
            int heard = 0;
            test.Listen(target, heard);
            target.CopyDataSet(source);
            EXPECT_EQ(Cells(target), expected);
            EXPECT_TRUE(source.Eof());
            EXPECT_EQ(target.State(), dsBrowse);
            EXPECT_EQ(target.RecNo(), target.RecordCount());
            EXPECT_FALSE(target.Eof());
            if (test.Heard) {
                EXPECT_GE(heard, int(expected.size()));
            }
        }
    }
}

TEST(TDataSetCopy, NewRowsKeepWhatTheirNewRecordStepGives)
{
    TDataSet source;
    FillSource(source);
    TDtSetTemp target;
    DefineLikeSource(target);
    target.SetStatus(DtSetSt_Loading);
    target.CopyDataSet(source);
    target.SetStatus(DtSetSt_Browsing);
    ASSERT_EQ(target.RecordCount(), SourceRows.size());
    for (int row = 0; row < target.RecordCount(); ++row) {
        target.SetRecNo(row + 1);
        EXPECT_FALSE(target.FieldByName(TDtSetTemp::RegSt).IsNull());
        EXPECT_EQ(target.FieldByName(TDtSetTemp::RegSt).AsInteger(), int(RegSt_Browsing));
        EXPECT_TRUE(target.FieldByName(TDtSetTemp::RegSt_UUID).IsNull());
        EXPECT_EQ(target.FieldByName(QStringLiteral("ID")).AsInteger(), row + 1);
    }

    // A post reporter gives each new row an identity of its own.
    TDtSetTemp reported;
    DefineLikeSource(reported);
    reported.SetOnPostReg([](TDataSet *, const QString &, TPostEventTipo) {});
    reported.SetStatus(DtSetSt_Loading);
    source.First();
    reported.CopyDataSet(source);
    QSet<QString> uuids;
    for (reported.First(); !reported.Eof(); reported.Next())
        uuids.insert(reported.FieldByName(TDtSetTemp::RegSt_UUID).AsString());
    EXPECT_EQ(uuids.size(), SourceRows.size());
}

TEST(TDataSetCopy, ARowWithoutARequiredValueStopsTheCopyAsPostDoes)
{
    for (const bool heard : { false, true }) {
        SCOPED_TRACE(heard ? "heard" : "quiet");
        TDataSet source;
        FillSource(source);
        TDataSet target;
        target.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        target.FieldDefs().Add(QStringLiteral("NOME"), ftString, 20, true);
        target.CreateDataSet();
        if (heard)
            target.AfterPost = [](TDataSet *) {};
        EXPECT_THROW(target.CopyDataSet(source), EDatabaseError);
        EXPECT_EQ(target.RecordCount(), 1); // the second row has no NOME
        EXPECT_EQ(target.State(), dsInsert);
        EXPECT_EQ(source.RecNo(), 2);
        EXPECT_FALSE(target.ControlsDisabled());
    }
}

TEST(TDataSetCopy, AValueThatDoesNotConvertStopsTheCopyAsTheRowStepsDo)
{
    for (const bool heard : { false, true }) {
        SCOPED_TRACE(heard ? "heard" : "quiet");
        TDataSet source;
        source.FieldDefs().Add(QStringLiteral("CODIGO"), ftString, 10);
        source.CreateDataSet();
        for (const char *codigo : { "1", "2", "três", "4" }) {
            source.Append();
            source.FieldByName(QStringLiteral("CODIGO")).SetAsString(QString::fromUtf8(codigo));
            source.Post();
        }
        source.First();
        TDataSet target;
        target.FieldDefs().Add(QStringLiteral("CODIGO"), ftInteger);
        target.CreateDataSet();
        if (heard)
            target.AfterPost = [](TDataSet *) {};
        EXPECT_THROW(target.CopyDataSet(source), EConvertError);
        EXPECT_EQ(target.State(), dsInsert);
        target.Cancel();
        EXPECT_EQ(target.RecordCount(), 2);
        target.Last();
        EXPECT_EQ(target.FieldByName(QStringLiteral("CODIGO")).AsInteger(), 2);
        EXPECT_EQ(source.RecNo(), 3);
    }
}

namespace {

class TQuietSet : public TDataSet {
public:
    using TDataSet::StoreQuietly;
};

struct TQuietFixture {
    TQuietSet Set;
    TDataSet Clone;

    TQuietFixture()
    {
        Set.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        Set.FieldDefs().Add(QStringLiteral("RegSt"), ftInteger);
        Set.CreateDataSet();
        for (int id = 1; id <= 3; ++id) {
            Set.Append();
            Set.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
            Set.FieldByName(QStringLiteral("RegSt")).SetAsInteger(1);
            Set.Post();
        }
        Set.SetFilter(QStringLiteral("RegSt <> 0"));
        Set.SetFiltered(true);
        Set.First();
        Clone.CloneCursor(Set);
    }

    TField &RegSt() { return Set.FieldByName(QStringLiteral("RegSt")); }
};

} // namespace

TEST(TDataSetStoreQuietly, TheRowLeavesTheFilteredViewAndTheNextOneIsCurrent)
{
    TQuietFixture f;
    ASSERT_TRUE(f.Set.StoreQuietly(f.RegSt(), Variant(0)));
    EXPECT_EQ(f.Set.RecordCount(), 2);
    EXPECT_EQ(f.Set.FieldByName(QStringLiteral("ID")).AsInteger(), 2);
    EXPECT_EQ(f.Set.State(), dsBrowse);
    f.Clone.First();
    EXPECT_EQ(f.Clone.FieldByName(QStringLiteral("RegSt")).AsInteger(), 0); // the shared row changed
    EXPECT_TRUE(f.Set.StoreQuietly(f.RegSt(), Variant(0)));
    EXPECT_TRUE(f.Set.StoreQuietly(f.RegSt(), Variant(0)));
    EXPECT_TRUE(f.Set.IsEmpty());
    EXPECT_FALSE(f.Set.StoreQuietly(f.RegSt(), Variant(0))); // no current row
}

TEST(TDataSetStoreQuietly, RefusedWhenTheEditOrPostStepsAreNeeded)
{
    const std::function<void(TQuietFixture &)> cases[] = {
        [](TQuietFixture &f) { f.Set.AfterPost = [](TDataSet *) {}; },
        [](TQuietFixture &f) { f.Set.BeforeEdit = [](TDataSet *) {}; },
        [](TQuietFixture &f) { f.RegSt().OnValidate = [](TField *) {}; },
        [](TQuietFixture &f) { f.RegSt().SetReadOnly(true); },
        [](TQuietFixture &f) { f.Set.Edit(); },
        [](TQuietFixture &f) {
            f.Set.Edit();
            f.Set.FieldByName(QStringLiteral("ID")).Clear();
            f.Set.Post();
            f.Set.FieldByName(QStringLiteral("ID")).SetRequired(true);
        },
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        TQuietFixture f;
        cases[i](f);
        const int count = f.Set.RecordCount();
        EXPECT_FALSE(f.Set.StoreQuietly(f.RegSt(), Variant(0)));
        EXPECT_EQ(f.Set.RecordCount(), count);
        EXPECT_EQ(f.RegSt().AsInteger(), 1);
    }
}
