#include "data/dataset/TAbsMemDataSet.h"

#include <gtest/gtest.h>

namespace {

void FillCodes(TDataSet &pDataSet, const QList<int> &pCodes)
{
    pDataSet.FieldDefs().Add("CODIGO", ftInteger);
    pDataSet.FieldDefs().Add("GRUPO", ftString, 5);
    pDataSet.FieldDefs().Add("VALOR", ftBCD).Precision = 15;
    pDataSet.FieldDefs().Add("TAXA", ftFloat);
    pDataSet.CreateDataSet();
    for (int code : pCodes) {
        pDataSet.Append();
        pDataSet.FieldByName("CODIGO").SetAsInteger(code);
        pDataSet.FieldByName("GRUPO").SetAsString(code % 2 ? "IMPAR" : "PAR");
        pDataSet.Post();
    }
}

QList<int> Codes(TDataSet &pDataSet)
{
    QList<int> codes;
    for (pDataSet.First(); !pDataSet.Eof(); pDataSet.Next())
        codes.append(pDataSet.FieldByName("CODIGO").AsInteger());
    return codes;
}

} // namespace

TEST(TAbsMemDataSet, IndexAddSortsFindsAndClears)
{
    TAbsMemDataSet ds;
    FillCodes(ds, { 3, 1, 4, 2 });
    int told = 0;
    ds.AddEventIndex([&told](TDataSet *) { ++told; });
    ds.AddEventIndex(nullptr); // ignored
    ds.IndexAdd("CODIGO_DESC", "CODIGO", true);
    EXPECT_EQ(ds.IndexName(), "CODIGO_DESC");
    EXPECT_EQ(Codes(ds), (QList<int> { 4, 3, 2, 1 }));
    ds.IndexAdd("GRUPO_CODIGO", "GRUPO;CODIGO", false, "CODIGO");
    EXPECT_EQ(Codes(ds), (QList<int> { 3, 1, 4, 2 })); // IMPAR before PAR, codes descending within
    ASSERT_NE(ds.IndexFind("codigo_desc"), nullptr);
    EXPECT_EQ(ds.IndexFind("codigo_desc")->Fields, "CODIGO");
    EXPECT_EQ(ds.IndexFind("NENHUM"), nullptr);
    EXPECT_THROW(ds.IndexAdd("RUIM", "NADA"), EDatabaseError);
    EXPECT_EQ(ds.IndexFind("RUIM"), nullptr);
    ds.ClearIndex();
    EXPECT_EQ(ds.IndexName(), "");
    EXPECT_EQ(ds.IndexDefs().Count(), 0);
    EXPECT_EQ(Codes(ds), (QList<int> { 3, 1, 4, 2 }));
    EXPECT_EQ(told, 3);
}

TEST(TAbsMemDataSet, AFailingIndexListenerIsDroppedAndTheOthersStillRun)
{
    TAbsMemDataSet ds;
    FillCodes(ds, { 1, 2 });
    QStringList calls;
    ds.AddEventIndex([&calls](TDataSet *) { calls << "first"; });
    ds.AddEventIndex([&calls](TDataSet *) {
        calls << "failing";
        throw Exception("falhou");
    });
    ds.AddEventIndex([&calls](TDataSet *) { calls << "last"; });
    EXPECT_NO_THROW(ds.IndexAdd("A", "CODIGO"));
    EXPECT_EQ(calls, (QStringList { "last", "failing", "first" })); // from the last to the first
    calls.clear();
    ds.ClearIndex();
    EXPECT_EQ(calls, (QStringList { "last", "first" }));
}

TEST(TAbsMemDataSet, AfterPostListenersRunInOrderAndTheirErrorsAreDiscarded)
{
    TAbsMemDataSet ds;
    FillCodes(ds, {});
    QStringList calls;
    ds.AfterPost = [&calls](TDataSet *) { calls << "event"; };
    ds.AddAfterPost([&calls](TDataSet *) {
        calls << "failing";
        throw Exception("falhou");
    });
    ds.AddAfterPost([&calls](TDataSet *) { calls << "second"; });
    ds.AddAfterPost(nullptr);
    for (int i = 0; i < 2; ++i) {
        ds.Append();
        ds.FieldByName("CODIGO").SetAsInteger(i);
        EXPECT_NO_THROW(ds.Post());
    }
    EXPECT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(calls, (QStringList { "event", "failing", "second", "event", "failing", "second" }));
}

TEST(TAbsMemDataSet, SwitchingTheFilterOnMakesTheFirstVisibleRowCurrent)
{
    TAbsMemDataSet mem;
    TAbsRelDataset rel;
    for (TDataSet *ds : std::initializer_list<TDataSet *> { &mem, &rel }) {
        FillCodes(*ds, { 1, 2, 3, 4 });
        ds->Last();
        ds->SetFilter("GRUPO = 'PAR'");
        ds->SetFiltered(true);
        EXPECT_EQ(ds->RecNo(), 1);
        EXPECT_TRUE(ds->Bof());
        EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 2);
    }
    TAbsMemDataSet empty;
    FillCodes(empty, {});
    empty.SetFilter("GRUPO = 'PAR'");
    EXPECT_NO_THROW(empty.SetFiltered(true));
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(TAbsMemDataSet, SetPrecisionFollowsTheFieldKind)
{
    TAbsMemDataSet ds;
    FillCodes(ds, { 1 });
    ds.SetPrecision(" TAXA ", 4);
    EXPECT_EQ(ds.FieldByName("TAXA").Precision(), 4);
    ds.SetPrecision("VALOR", 8); // an open table's decimal field does not change
    EXPECT_EQ(ds.FieldByName("VALOR").Precision(), 15);
    try {
        ds.SetPrecision("CODIGO", 2);
        FAIL();
    } catch (const TExceptionErroInterno &pError) {
        EXPECT_EQ(pError.Message(), "O campo \"CODIGO\" nao suporta configuracao de precisao.");
    }
    EXPECT_THROW(ds.SetPrecision("NADA", 2), EDatabaseError);

    ds.Close(); // closed: the decimal definition takes it for the next open
    ds.SetPrecision("VALOR", 8);
    ds.Open();
    EXPECT_EQ(ds.FieldByName("VALOR").Precision(), 8);
}

TEST(TAbsDataSetPaginado, LoadingSilencesTheAfterScrollListeners)
{
    TAbsDataSetPaginado ds;
    FillCodes(ds, { 1, 2, 3 });
    int events = 0, listened = 0;
    ds.AfterScroll = [&events](TDataSet *) { ++events; };
    ds.AddAfterScrollListener([&listened](TDataSet *) { ++listened; });
    ds.AddAfterScrollListener([](TDataSet *) { throw Exception("falhou"); });
    ds.AddAfterScrollListener(nullptr);

    ds.BeginLoading();
    ds.BeginLoading();
    ds.EndLoading();
    EXPECT_TRUE(ds.Loading());
    ds.Next();
    EXPECT_EQ(events, 1); // the platform event still runs
    EXPECT_EQ(listened, 0);
    ds.EndLoading();
    EXPECT_FALSE(ds.Loading());
    EXPECT_NO_THROW(ds.Next());
    EXPECT_EQ(listened, 1);
    ds.EndLoading(); // stays at zero
    EXPECT_FALSE(ds.Loading());
    ds.BeginLoading();
    EXPECT_TRUE(ds.Loading());
}

TEST(TAbsRelDataset, IsAReadOnlyCapableReportTable)
{
    TAbsRelDataset ds;
    FillCodes(ds, { 5, 6 });
    ds.SetReadOnly(true);
    EXPECT_THROW(ds.Append(), EDatabaseError);
    EXPECT_EQ(ds.RecordCount(), 2);
}
