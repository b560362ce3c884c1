#include "data/dataset/TDataSet.h"

#include "core/Rtl_DateTime.h"

#include <QBuffer>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

struct TRow {
    int Id;
    QString Nome;
    double Valor;
    bool Ativo;
    int RegSt;
};

const QList<TRow> SampleRows = {
    { 1, "Beta", 10.5, true, 0 },
    { 2, "alfa", 3.25, false, 1 },
    { 3, "Gama", 7, true, 3 },
    { 4, "Delta", 10.5, false, 2 },
    { 5, "Alfa", 99, true, 0 },
};

void DefineFields(TDataSet &pDataSet)
{
    pDataSet.FieldDefs().Add("ID", ftInteger);
    pDataSet.FieldDefs().Add("NOME", ftString, 10);
    pDataSet.FieldDefs().Add("VALOR", ftFloat);
    pDataSet.FieldDefs().Add("ATIVO", ftBoolean);
    pDataSet.FieldDefs().Add("RegSt", ftInteger);
    pDataSet.FieldDefs().Add("DATA", ftDate);
}

void AppendRow(TDataSet &pDataSet, const TRow &pRow)
{
    pDataSet.Append();
    pDataSet.FieldByName("ID").SetAsInteger(pRow.Id);
    pDataSet.FieldByName("NOME").SetAsString(pRow.Nome);
    pDataSet.FieldByName("VALOR").SetAsFloat(pRow.Valor);
    pDataSet.FieldByName("ATIVO").SetAsBoolean(pRow.Ativo);
    pDataSet.FieldByName("RegSt").SetAsInteger(pRow.RegSt);
    pDataSet.Post();
}

void Fill(TDataSet &pDataSet, const QList<TRow> &pRows = SampleRows)
{
    DefineFields(pDataSet);
    pDataSet.CreateDataSet();
    for (const TRow &row : pRows)
        AppendRow(pDataSet, row);
    pDataSet.First();
}

QList<int> VisibleIds(TDataSet &pDataSet)
{
    QList<int> ids;
    for (pDataSet.First(); !pDataSet.Eof(); pDataSet.Next())
        ids.append(pDataSet.FieldByName("ID").AsInteger());
    return ids;
}

} // namespace

TEST(TDataSet, StatesFollowOpenEditInsertPostCancelAndClose)
{
    TDataSet ds;
    EXPECT_EQ(ds.State(), dsInactive);
    EXPECT_THROW(ds.Open(), EDatabaseError); // no field definitions
    DefineFields(ds);
    ds.CreateDataSet();
    EXPECT_EQ(ds.State(), dsBrowse);
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_TRUE(ds.Eof() && ds.Bof());
    EXPECT_THROW(ds.FieldByName("ID").SetAsInteger(1), EDatabaseError); // not editing

    ds.Edit(); // an empty set inserts
    EXPECT_EQ(ds.State(), dsInsert);
    EXPECT_FALSE(ds.IsEmpty());
    EXPECT_EQ(ds.RecNo(), -1);
    ds.FieldByName("ID").SetAsInteger(7);
    ds.Post();
    EXPECT_EQ(ds.State(), dsBrowse);
    EXPECT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.RecNo(), 1);

    ds.Close();
    EXPECT_EQ(ds.State(), dsInactive);
    EXPECT_EQ(ds.FieldCount(), 0);
    EXPECT_EQ(ds.FieldDefs().Count(), 6);
    ds.Open();
    EXPECT_TRUE(ds.IsEmpty()); // a memory table keeps no rows over a close
}

TEST(TDataSet, NavigationSetsBofAndEofAsThePlatformDoes)
{
    TDataSet ds;
    Fill(ds);
    EXPECT_TRUE(ds.Bof());
    EXPECT_FALSE(ds.Eof());
    EXPECT_EQ(ds.RecNo(), 1);
    ds.Prior();
    EXPECT_TRUE(ds.Bof());
    EXPECT_EQ(ds.RecNo(), 1);
    ds.Next();
    EXPECT_FALSE(ds.Bof());
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 2);
    ds.Last();
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.RecNo(), 5);
    ds.Next();
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.RecNo(), 5);
    ds.SetRecNo(3);
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 3);
    EXPECT_EQ(ds.MoveBy(10), 2);
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.MoveBy(-10), -4);
    EXPECT_TRUE(ds.Bof());
    EXPECT_EQ(VisibleIds(ds), (QList<int> { 1, 2, 3, 4, 5 }));
}

TEST(TDataSet, PostStoresAndCancelRestoresTheRow)
{
    TDataSet ds;
    Fill(ds);
    ds.Edit();
    ds.FieldByName("NOME").SetAsString("Mudado");
    EXPECT_EQ(ds.FieldByName("NOME").AsString(), "Mudado");
    ds.Cancel();
    EXPECT_EQ(ds.FieldByName("NOME").AsString(), "Beta");

    ds.Edit();
    ds.FieldByName("NOME").SetAsString("Nome comprido demais");
    ds.Post();
    EXPECT_EQ(ds.FieldByName("NOME").AsString(), "Nome compr"); // cut to the size

    ds.Append();
    ds.FieldByName("ID").SetAsInteger(9);
    ds.Cancel();
    EXPECT_EQ(ds.RecordCount(), 5);
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 1);

    // moving posts a touched row and drops an untouched new one
    ds.Edit();
    ds.FieldByName("VALOR").SetAsFloat(1.5);
    ds.Next();
    ds.First();
    EXPECT_DOUBLE_EQ(ds.FieldByName("VALOR").AsFloat(), 1.5);
    ds.Append();
    ds.First();
    EXPECT_EQ(ds.RecordCount(), 5);
}

TEST(TDataSet, InsertGoesBeforeTheCurrentRowAndDeleteMovesOn)
{
    TDataSet ds;
    Fill(ds);
    ds.SetRecNo(2);
    ds.Insert();
    ds.FieldByName("ID").SetAsInteger(10);
    ds.Post();
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_EQ(VisibleIds(ds), (QList<int> { 1, 10, 2, 3, 4, 5 }));

    ds.SetRecNo(2);
    ds.Delete();
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 2);
    ds.Last();
    ds.Delete();
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 4);
    EXPECT_EQ(ds.RecordCount(), 4);
    ds.EmptyDataSet();
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_THROW(ds.Delete(), EDatabaseError);
}

TEST(TDataSet, EventsRunInThePlatformOrder)
{
    TDataSet ds;
    DefineFields(ds);
    QStringList log;
    auto record = [&log](const char *pName) { return [&log, pName](TDataSet *) { log << pName; }; };
    ds.BeforeOpen = record("BeforeOpen");
    ds.AfterOpen = record("AfterOpen");
    ds.BeforeInsert = record("BeforeInsert");
    ds.OnNewRecord = [&log](TDataSet *pDataSet) {
        log << "OnNewRecord";
        pDataSet->FieldByName("RegSt").SetAsInteger(1);
    };
    ds.AfterInsert = record("AfterInsert");
    ds.BeforeEdit = record("BeforeEdit");
    ds.AfterEdit = record("AfterEdit");
    ds.BeforePost = record("BeforePost");
    ds.AfterPost = record("AfterPost");
    ds.BeforeCancel = record("BeforeCancel");
    ds.AfterCancel = record("AfterCancel");
    ds.BeforeDelete = record("BeforeDelete");
    ds.AfterDelete = record("AfterDelete");
    ds.BeforeScroll = record("BeforeScroll");
    ds.AfterScroll = record("AfterScroll");
    ds.BeforeClose = record("BeforeClose");
    ds.AfterClose = record("AfterClose");

    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName("ID").SetAsInteger(1);
    ds.Post();
    ds.Edit();
    ds.Cancel();
    ds.Delete();
    ds.Close();
    EXPECT_EQ(log,
        (QStringList { "BeforeOpen", "AfterOpen", "AfterScroll", "BeforeInsert", "BeforeScroll",
            "OnNewRecord", "AfterInsert", "AfterScroll", "BeforePost", "AfterPost", "BeforeEdit", "AfterEdit",
            "BeforeCancel", "AfterCancel", "BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll",
            "BeforeClose", "AfterClose" }));
}

TEST(TDataSet, AnAbortingBeforeInsertLeavesTheSetBrowsing)
{
    TDataSet ds;
    Fill(ds);
    ds.BeforeInsert = [](TDataSet *) { throw EAbort(QString()); };
    EXPECT_THROW(ds.Append(), EAbort);
    EXPECT_EQ(ds.State(), dsBrowse);
    EXPECT_EQ(ds.RecordCount(), 5);
}

TEST(TDataSet, FieldHooksValidateChangeAndText)
{
    TDataSet ds;
    Fill(ds);
    TField &valor = ds.FieldByName("VALOR");
    TField &id = ds.FieldByName("ID");
    QStringList changes;
    valor.OnChange = [&changes](TField *pField) { changes << pField->AsString(); };
    valor.OnValidate = [](TField *pField) {
        if (pField->AsFloat() < 0)
            throw TExceptionValidacao("negativo");
    };
    ds.Edit();
    valor.SetAsFloat(2.5);
    EXPECT_THROW(valor.SetAsFloat(-1), TExceptionValidacao);
    EXPECT_DOUBLE_EQ(valor.AsFloat(), 2.5); // the refused value is not kept
    EXPECT_EQ(changes, QStringList { "2.5" });

    valor.SetText("");
    EXPECT_TRUE(valor.IsNull());
    EXPECT_EQ(valor.AsFloat(), 0);
    EXPECT_EQ(valor.DisplayText(), "");
    EXPECT_THROW(id.SetText("abc"), EConvertError);
    id.SetText(" 42 ");
    EXPECT_EQ(id.AsInteger(), 42);

    valor.SetAsFloat(1234.5);
    valor.SetDisplayFormat(",0.00");
    valor.SetEditFormat("0.00");
    EXPECT_EQ(valor.DisplayText(), "1,234.50");
    EXPECT_EQ(valor.Text(), "1234.50");
    valor.OnGetText = [](TField *, QString &pText, bool pDisplay) {
        if (pDisplay)
            pText = "R$ " + pText;
    };
    EXPECT_EQ(valor.DisplayText(), "R$ 1,234.50");
    valor.OnSetText = [](TField *pField, const QString &pText) { pField->SetAsFloat(pText.size()); };
    valor.SetText("abcd");
    EXPECT_DOUBLE_EQ(valor.AsFloat(), 4);

    TField &data = ds.FieldByName("DATA");
    data.SetAsDateTime(Rtl::EncodeDate(2024, 5, 17));
    data.SetDisplayFormat("yyyy-mm-dd");
    EXPECT_EQ(data.DisplayText(), "2024-05-17");
    data.SetText("  ");
    EXPECT_TRUE(data.IsNull());
    ds.Post();
}

TEST(TDataSet, RequiredAndReadOnlyFieldsAreEnforced)
{
    TDataSet ds;
    ds.FieldDefs().Add("ID", ftInteger, 0, true);
    TFieldDef &fixo = ds.FieldDefs().Add("FIXO", ftString, 5);
    fixo.ReadOnly = true;
    EXPECT_THROW(ds.FieldDefs().Add("id", ftString), EDatabaseError);
    ds.CreateDataSet();
    ds.Append();
    EXPECT_THROW(ds.FieldByName("FIXO").SetAsString("x"), EDatabaseError);
    try {
        ds.Post();
        FAIL();
    } catch (const EDatabaseError &pError) {
        EXPECT_EQ(pError.Message(), "Field 'ID' must have a value");
    }
    EXPECT_EQ(ds.State(), dsInsert);
    ds.FieldByName("ID").SetAsInteger(1);
    ds.Post();
    ds.SetReadOnly(true);
    EXPECT_THROW(ds.Edit(), EDatabaseError);
    EXPECT_THROW(ds.FieldByName("NADA"), EDatabaseError);
    EXPECT_EQ(ds.FindField(" id "), ds.Fields(0));
}

struct TFilterCase {
    const char *Filter;
    QList<int> Ids;
};

class TDataSetFilterTest : public ::testing::TestWithParam<TFilterCase> { };

TEST_P(TDataSetFilterTest, ShowsTheMatchingRows)
{
    TDataSet ds;
    Fill(ds);
    ds.Append(); // a row with nulls: unknown in every comparison
    ds.FieldByName("ID").SetAsInteger(6);
    ds.Post();
    ds.SetFilter(GetParam().Filter);
    ds.SetFiltered(true);
    EXPECT_EQ(VisibleIds(ds), GetParam().Ids) << GetParam().Filter;
}

INSTANTIATE_TEST_SUITE_P(Forms, TDataSetFilterTest,
    ::testing::Values(TFilterCase { "(RegSt <> 3)", { 1, 2, 4, 5 } },
        TFilterCase { "(RegSt <> 0)", { 2, 3, 4 } }, TFilterCase { "RegSt = 0 or RegSt = 2", { 1, 4, 5 } },
        TFilterCase { "ATIVO = 'true'", { 1, 3, 5 } }, TFilterCase { "ATIVO = 'false'", { 2, 4 } },
        TFilterCase { "ativo = TRUE and VALOR > 10", { 1, 5 } }, TFilterCase { "VALOR >= 10.5", { 1, 4, 5 } },
        TFilterCase { "VALOR < '7.5'", { 2, 3 } }, TFilterCase { "NOT (ID <= 2) AND ID != 5", { 3, 4, 6 } },
        TFilterCase { "NOME = 'Alfa'", { 5 } }, TFilterCase { "NOME LIKE 'A%'", { 5 } },
        TFilterCase { "NOME LIKE '%a'", { 1, 2, 3, 4, 5 } }, TFilterCase { "NOME LIKE '_e%'", { 1, 4 } },
        TFilterCase { "NOME NOT LIKE '%l%'", { 1, 3 } }, TFilterCase { "NOME IS NULL", { 6 } },
        TFilterCase { "[NOME] IS NOT NULL and \"ID\" > 4", { 5 } },
        TFilterCase { "NOT (RegSt = 3)", { 1, 2, 4, 5 } },
        TFilterCase { "ID = -1 or (ID > 1 and (ID < 3))", { 2 } }, TFilterCase { "NOME = 'it''s'", {} },
        TFilterCase { "", { 1, 2, 3, 4, 5, 6 } }));

TEST(TDataSet, FilterOptionsCallbackAndErrors)
{
    TDataSet ds;
    Fill(ds);
    ds.SetFilter("NOME = 'alfa'");
    ds.SetFilterOptions(foCaseInsensitive);
    ds.SetFiltered(true);
    EXPECT_EQ(VisibleIds(ds), (QList<int> { 2, 5 }));
    ds.SetOnFilterRecord(
        [](TDataSet *pDataSet, bool &pAccept) { pAccept = pDataSet->FieldByName("ID").AsInteger() > 2; });
    EXPECT_EQ(VisibleIds(ds), QList<int> { 5 });
    ds.SetFilter(QString());
    EXPECT_EQ(VisibleIds(ds), (QList<int> { 3, 4, 5 }));

    for (const char *bad :
        { "ID =", "ID = 1 and", "(ID = 1", "ID 1", "NOME = 'x", "ID = 1 )", "ATIVO LIKE 'x'" })
        EXPECT_THROW(ds.SetFilter(bad), EDatabaseError) << bad;
    EXPECT_THROW(ds.SetFilter("NADA = 1"), EDatabaseError);
    EXPECT_THROW(ds.SetFilter("ID = 'abc'"), EDatabaseError);
    EXPECT_EQ(VisibleIds(ds), (QList<int> { 3, 4, 5 })); // a refused filter changes nothing
}

TEST(TDataSet, PostedRowsLeaveAndJoinTheFilteredView)
{
    TDataSet ds;
    Fill(ds);
    ds.SetFilter("(RegSt <> 3)");
    ds.SetFiltered(true);
    ds.SetRecNo(2); // ID 2
    ds.Edit();
    ds.FieldByName("RegSt").SetAsInteger(3);
    ds.Post();
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 4); // the next row becomes current
    AppendRow(ds, { 8, "Oculta", 0, false, 3 });
    EXPECT_EQ(ds.RecordCount(), 3);
    ds.SetFiltered(false);
    EXPECT_EQ(ds.RecordCount(), 6);
}

TEST(TDataSet, IndexesSortBySeveralFieldsAscendingAndDescending)
{
    TDataSet ds;
    Fill(ds);
    ds.IndexDefs().Add({ "VALOR_NOME", "VALOR;NOME", "", {} });
    ds.IndexDefs().Add({ "VALOR_DESC", "VALOR;ID", "VALOR", {} });
    ds.IndexDefs().Add({ "TUDO_DESC", "VALOR;ID", "", ixDescending });
    ds.IndexDefs().Add({ "NOME_CI", "NOME", "", ixCaseInsensitive });
    ds.SetRecNo(3);
    ds.SetIndexName("VALOR_NOME");
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 3); // the current row stays current
    EXPECT_EQ(VisibleIds(ds), (QList<int> { 2, 3, 1, 4, 5 }));
    ds.SetIndexName("VALOR_DESC");
    EXPECT_EQ(VisibleIds(ds), (QList<int> { 5, 1, 4, 3, 2 }));
    ds.SetIndexName("TUDO_DESC");
    EXPECT_EQ(VisibleIds(ds), (QList<int> { 5, 4, 1, 3, 2 }));
    ds.SetIndexName("NOME_CI");
    EXPECT_EQ(VisibleIds(ds), (QList<int> { 2, 5, 1, 4, 3 })); // alfa, Alfa keep their order

    ds.SetIndexName("VALOR_NOME");
    AppendRow(ds, { 6, "Zeta", 5, true, 0 });
    EXPECT_EQ(ds.RecNo(), 2); // a new row takes its sorted place and stays current
    ds.Edit();
    ds.FieldByName("VALOR").SetAsFloat(1000);
    ds.Post();
    EXPECT_EQ(ds.RecNo(), 6);
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 6);
    ds.SetIndexName("");
    EXPECT_EQ(VisibleIds(ds), (QList<int> { 1, 2, 3, 4, 5, 6 }));
    EXPECT_THROW(ds.SetIndexName("NADA"), EDatabaseError);
    EXPECT_EQ(ds.IndexName(), "");
}

TEST(TDataSet, LocateLookupAndBookmarks)
{
    TDataSet ds;
    Fill(ds);
    EXPECT_TRUE(ds.Locate("NOME", Variant("alfa")));
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 2);
    EXPECT_FALSE(ds.Locate("NOME", Variant("ALF")));
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 2); // a failed search does not move
    EXPECT_TRUE(ds.Locate("NOME", Variant("ALF"), loCaseInsensitive | loPartialKey));
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 2);
    EXPECT_TRUE(ds.Locate("VALOR;ATIVO", QList<Variant> { Variant(10.5), Variant(false) }));
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 4);
    EXPECT_TRUE(ds.Locate("ID", Variant("5")));
    EXPECT_EQ(ds.Lookup("ID", Variant(3), "NOME").AsString(), "Gama");
    EXPECT_TRUE(ds.Lookup("ID", Variant(30), "NOME").IsNull());
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 5);
    EXPECT_THROW(ds.Locate("ID;NOME", Variant(1)), EDatabaseError);

    ds.SetRecNo(3);
    const TBookmark mark = ds.GetBookmark();
    ds.First();
    ds.GotoBookmark(mark);
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 3);
    ds.IndexDefs().Add({ "NOME", "NOME", "", {} });
    ds.SetIndexName("NOME");
    ds.First();
    ds.GotoBookmark(mark); // bookmarks survive a new order
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 3);
    ds.Delete();
    AppendRow(ds, { 9, "Nova", 1, true, 0 }); // may reuse the freed storage
    EXPECT_FALSE(ds.BookmarkValid(mark));
    EXPECT_THROW(ds.GotoBookmark(mark), EDatabaseError);
    EXPECT_FALSE(ds.BookmarkValid(TBookmark()));
}

TEST(TDataSet, StreamRoundTripKeepsEveryRowAndValue)
{
    TDataSet source;
    Fill(source);
    source.Edit();
    source.FieldByName("DATA").SetAsDateTime(Rtl::EncodeDateTime(2024, 2, 29, 13, 45, 0, 0));
    source.Post();
    source.SetFilter("RegSt <> 3");
    source.SetFiltered(true);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    source.SaveToStream(buffer);

    TDataSet copy; // closed: takes the stream's fields
    buffer.seek(0);
    copy.LoadFromStream(buffer);
    EXPECT_EQ(copy.FieldCount(), 6);
    EXPECT_EQ(copy.FieldByName("NOME").Size(), 10);
    EXPECT_EQ(VisibleIds(copy), (QList<int> { 1, 2, 3, 4, 5 })); // the hidden row too
    copy.First();
    EXPECT_DOUBLE_EQ(copy.FieldByName("DATA").AsDateTime(), Rtl::EncodeDateTime(2024, 2, 29, 13, 45, 0, 0));
    copy.Next();
    EXPECT_TRUE(copy.FieldByName("DATA").IsNull());
    EXPECT_EQ(copy.FieldByName("NOME").AsString(), "alfa");
    EXPECT_DOUBLE_EQ(copy.FieldByName("VALOR").AsFloat(), 3.25);
    EXPECT_FALSE(copy.FieldByName("ATIVO").AsBoolean());

    // an open set keeps its own fields and takes the rows again, replacing its own
    source.SetFiltered(false);
    source.EmptyDataSet();
    AppendRow(source, { 77, "Depois", 0, false, 0 });
    buffer.seek(0);
    source.LoadFromStream(buffer);
    EXPECT_EQ(VisibleIds(source), (QList<int> { 1, 2, 3, 4, 5 }));

    QBuffer garbage;
    garbage.setData("not a dataset");
    garbage.open(QIODevice::ReadOnly);
    EXPECT_THROW(copy.LoadFromStream(garbage), EDatabaseError);
}

TEST(TDataSet, DisabledControlsHearNothingUntilTheLastEnable)
{
    TDataSet ds;
    Fill(ds);
    QSignalSpy inserted(&ds, &TDataSet::RowInserted);
    QSignalSpy resets(&ds, &TDataSet::Reset);
    ds.DisableControls();
    ds.DisableControls();
    AppendRow(ds, { 6, "Seis", 6, true, 0 });
    ds.EnableControls();
    EXPECT_TRUE(ds.ControlsDisabled());
    EXPECT_EQ(resets.count(), 0);
    ds.EnableControls();
    EXPECT_FALSE(ds.ControlsDisabled());
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(resets.count(), 1);
    ds.EnableControls(); // never below zero
    EXPECT_FALSE(ds.ControlsDisabled());
    AppendRow(ds, { 7, "Sete", 7, true, 0 });
    EXPECT_EQ(inserted.count(), 1);
}

TEST(TDataSet, CopyAndCloneShareOrCopyRows)
{
    TDataSet source;
    Fill(source);
    source.SetRecNo(4);
    TDataSet target;
    target.CopyDataSet(source);
    EXPECT_TRUE(source.Eof());
    EXPECT_EQ(target.FieldCount(), 6);
    EXPECT_EQ(VisibleIds(target), (QList<int> { 4, 5 }));

    TDataSet clone;
    clone.CloneCursor(source);
    clone.SetFilter("ATIVO = 'true'");
    clone.SetFiltered(true);
    EXPECT_EQ(VisibleIds(clone), (QList<int> { 1, 3, 5 }));
    EXPECT_EQ(source.RecordCount(), 5); // its own filter
    AppendRow(source, { 6, "Seis", 1, true, 0 });
    EXPECT_EQ(VisibleIds(clone), (QList<int> { 1, 3, 5, 6 }));
    clone.Locate("ID", Variant(3));
    clone.Edit();
    clone.FieldByName("NOME").SetAsString("Trocado");
    clone.Post();
    EXPECT_TRUE(source.Locate("ID", Variant(3)));
    EXPECT_EQ(source.FieldByName("NOME").AsString(), "Trocado");
}
