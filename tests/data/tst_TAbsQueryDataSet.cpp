#include "tst_TAbsHelpers.h"

#include "core/TExceptions.h"
#include "data/TAbsQuery.h"
#include "data/TBase.h"
#include "data/dataset/TDataSetModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <functional>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;

namespace {

class AbsQueryDataSet : public TestSupport::TConexaoTeste {
protected:
    void SetUp() override
    {
        TConexaoTeste::SetUp();
        if (HasFatalFailure())
            return;
        FQuery.reset(FTransacao->GetNewAbsQuery());
        FTransacao->StartTransaction();
    }

    void TearDown() override
    {
        if (FTransacao->InTransaction())
            FTransacao->Rollback();
    }

    void Abrir(const QString &pSql)
    {
        FQuery->SQL().SetText(pSql);
        FQuery->Open();
    }

    void InserirTerminais(int pQuantidade)
    {
        FDb.ExecuteSQL(FTransacao.get(),
            QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                           "insert into TERMINAL (ID, COD_TERMINAL) values (:i, 'T' || :i); i = i + 1; "
                           "end end")
                .arg(pQuantidade),
            {});
    }

    std::unique_ptr<TAbsQuery> FQuery;
};

TEST_F(AbsQueryDataSet, EachColumnTypeGivesItsFieldKindAndValue)
{
    FObservador->Executar(QStringLiteral(
        "create table TIPOS (C_SMALL smallint, C_INT integer not null, C_BIG bigint, C_NUM numeric(18, 2), "
        "C_NUM9 numeric(9, 3), C_NUM4 numeric(4, 1), C_FLOAT float, C_DOUBLE double precision, C_DATE date, "
        "C_TIME time, C_TS timestamp, C_CHAR char(3), C_VARCHAR varchar(20), C_BOOL boolean, "
        "C_MEMO blob sub_type text, C_BLOB blob sub_type binary, C_OCTETS char(4) character set octets, "
        "C_SIMNAO D_SIM_NAO)"));
    FObservador->Executar(QStringLiteral(
        "insert into TIPOS values (-7, 42, 9000000000, 1234.56, 12.345, 123.4, 1.5, 2.25, '2024-03-01', "
        "'10:30:00', '2024-03-01 10:30:00', 'ab', 'Ação  ', true, 'memo longo', x'00FF10', x'01020304', "
        "'S')"));
    Abrir(QStringLiteral("select * from TIPOS"));

    const struct {
        const char *Nome;
        TFieldType Tipo;
        int Tamanho;
        int Precisao;
        bool Obrigatorio;
        Variant Valor;
    } casos[] = {
        { "C_SMALL", ftSmallint, 0, 0, false, -7 },
        { "C_INT", ftInteger, 0, 0, true, 42 },
        { "C_BIG", ftLargeint, 0, 0, false, Q_INT64_C(9000000000) },
        { "C_NUM", ftBCD, 2, 18, false, 1234.56 },
        { "C_NUM9", ftBCD, 3, 9, false, 12.345 },
        { "C_NUM4", ftBCD, 1, 4, false, 123.4 },
        { "C_FLOAT", ftSingle, 0, 0, false, 1.5 },
        { "C_DOUBLE", ftFloat, 0, 0, false, 2.25 },
        { "C_DATE", ftDate, 0, 0, false, Variant::DateTime(Rtl::EncodeDate(2024, 3, 1)) },
        { "C_TIME", ftTime, 0, 0, false, Variant::DateTime(Rtl::EncodeTime(10, 30, 0, 0)) },
        { "C_TS", ftTimeStamp, 0, 0, false,
            Variant::DateTime(Rtl::EncodeDateTime(2024, 3, 1, 10, 30, 0, 0)) },
        { "C_CHAR", ftFixedChar, 3, 0, false, QStringLiteral("ab") },
        { "C_VARCHAR", ftString, 20, 0, false, QStringLiteral("Ação") },
        { "C_BOOL", ftBoolean, 0, 0, false, true },
        { "C_MEMO", ftMemo, 0, 0, false, QStringLiteral("memo longo") },
        { "C_BLOB", ftBlob, 0, 0, false, QByteArray::fromHex("00FF10") },
        { "C_OCTETS", ftBytes, 4, 0, false, QByteArray::fromHex("01020304") },
        { "C_SIMNAO", ftFixedChar, 1, 0, false, QStringLiteral("S") },
    };
    ASSERT_EQ(FQuery->FieldCount(), int(std::size(casos)));
    ASSERT_EQ(FQuery->FieldDefs().Count(), int(std::size(casos)));
    for (int i = 0; i < int(std::size(casos)); ++i) {
        const auto &caso = casos[i];
        const TField &campo = FQuery->FieldByName(QString::fromLatin1(caso.Nome));
        EXPECT_EQ(campo.Index(), i) << caso.Nome;
        EXPECT_EQ(campo.DataType(), caso.Tipo) << caso.Nome;
        EXPECT_EQ(campo.Size(), caso.Tamanho) << caso.Nome;
        EXPECT_EQ(campo.Precision(), caso.Precisao) << caso.Nome;
        EXPECT_EQ(campo.Required(), caso.Obrigatorio) << caso.Nome;
        EXPECT_FALSE(campo.ReadOnly()) << caso.Nome;
        EXPECT_EQ(campo.AsVariant(), caso.Valor) << caso.Nome << ": " << campo.AsString().toStdString();
    }
}

TEST_F(AbsQueryDataSet, ExpressionsAreReadOnlyAndRepeatedNamesAreNumbered)
{
    InserirTerminais(1);
    Abrir(QStringLiteral(
        "select T.ID, B.ID, T.ID + 1 PROXIMO, 'x' from TERMINAL T join TERMINAL B on B.ID = T.ID"));
    QStringList nomes;
    QList<bool> somenteLeitura;
    for (int i = 0; i < FQuery->FieldCount(); ++i) {
        nomes.append(FQuery->Fields(i)->FieldName());
        somenteLeitura.append(FQuery->Fields(i)->ReadOnly());
    }
    EXPECT_EQ(nomes, (QStringList { "ID", "ID_1", "PROXIMO", "CONSTANT" }));
    EXPECT_EQ(somenteLeitura, (QList<bool> { false, false, true, true }));
    EXPECT_EQ(FQuery->FieldByName("PROXIMO").AsInteger(), 2);
}

TEST_F(AbsQueryDataSet, PrepareLoadsTheDefinitionsWithoutOpening)
{
    FQuery->SQL().SetText(QStringLiteral("select ID, COD_TERMINAL from TERMINAL"));
    FQuery->Prepare();
    EXPECT_FALSE(FQuery->Active());
    ASSERT_EQ(FQuery->FieldDefs().Count(), 2);
    EXPECT_EQ(FQuery->FieldDefs()[1].Name, QStringLiteral("COD_TERMINAL"));
    EXPECT_EQ(FQuery->FieldDefs()[1].Size, 60);
    EXPECT_TRUE(FQuery->FieldDefs()[0].Required);

    FQuery->SQL().SetText(QStringLiteral("select 1 N from RDB$DATABASE"));
    EXPECT_EQ(FQuery->FieldDefs().Count(), 0);
}

TEST_F(AbsQueryDataSet, RowsAreThereWhenOpenFinishesAndBehaveAsADataSet)
{
    InserirTerminais(5);
    int linhasNoAfterOpen = -1;
    bool eofNoAfterOpen = true;
    FQuery->AfterOpen = [&](TDataSet *pDataSet) {
        linhasNoAfterOpen = pDataSet->RecordCount();
        eofNoAfterOpen = pDataSet->Eof();
    };
    Abrir(QStringLiteral("select ID, COD_TERMINAL from TERMINAL order by ID"));
    EXPECT_EQ(linhasNoAfterOpen, 5);
    EXPECT_FALSE(eofNoAfterOpen);
    EXPECT_FALSE(FQuery->Eof());
    EXPECT_EQ(FQuery->FieldByName("ID").AsInteger(), 1);

    EXPECT_TRUE(FQuery->Locate("COD_TERMINAL", QStringLiteral("T4")));
    EXPECT_EQ(FQuery->FieldByName("ID").AsInteger(), 4);
    FQuery->SetFilter(QStringLiteral("ID > 2"));
    FQuery->SetFiltered(true);
    EXPECT_EQ(FQuery->RecordCount(), 3);
    FQuery->Last();
    EXPECT_EQ(FQuery->FieldByName("ID").AsInteger(), 5);

    // Closing drops the rows; the server cursor goes with them.
    FQuery->Close();
    EXPECT_FALSE(FQuery->Active());
    EXPECT_EQ(FQuery->RecordCount(), 0);
    FQuery->Open();
    EXPECT_EQ(FQuery->RecordCount(), 3);
}

TEST_F(AbsQueryDataSet, AnEmptyResultOpensWithoutRows)
{
    Abrir(QStringLiteral("select ID from TERMINAL"));
    EXPECT_TRUE(FQuery->Active());
    EXPECT_TRUE(FQuery->IsEmpty());
    EXPECT_TRUE(FQuery->Eof());
    EXPECT_TRUE(FQuery->FieldByName("ID").IsNull());
}

TEST_F(AbsQueryDataSet, AGridShowsTheQueryThroughTheModel)
{
    InserirTerminais(3);
    TDataSetModel modelo(FQuery.get());
    QAbstractItemModelTester tester(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&modelo, &QAbstractItemModel::modelReset);

    Abrir(QStringLiteral("select ID, COD_TERMINAL from TERMINAL order by ID"));
    EXPECT_EQ(modelo.rowCount(), 3);
    EXPECT_EQ(modelo.columnCount(), 2);
    EXPECT_EQ(modelo.index(2, 1).data().toString(), QStringLiteral("T3"));
    EXPECT_EQ(modelo.headerData(1, Qt::Horizontal).toString(), QStringLiteral("COD_TERMINAL"));
    EXPECT_GE(resets.count(), 1);

    // A new text closes the query; opening it again shows the new rows.
    Abrir(QStringLiteral("select COD_TERMINAL from TERMINAL where ID = 2"));
    EXPECT_EQ(modelo.rowCount(), 1);
    EXPECT_EQ(modelo.columnCount(), 1);
    EXPECT_EQ(modelo.index(0, 0).data().toString(), QStringLiteral("T2"));
    FQuery->Close();
    EXPECT_EQ(modelo.rowCount(), 0);
}

TEST_F(AbsQueryDataSet, AOneWayQueryHoldsAtMostTwoRowsWhileReadingThemAll)
{
    InserirTerminais(200);
    TDataSetModel modelo(FQuery.get());
    QAbstractItemModelTester tester(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
    FQuery->SetUniDirectional(true);
    Abrir(QStringLiteral("select ID from TERMINAL order by ID"));
    int esperado = 1;
    int maiorRetencao = 0;
    for (; !FQuery->Eof(); FQuery->Next(), ++esperado) {
        maiorRetencao = std::max(maiorRetencao, FQuery->RecordCount());
        ASSERT_EQ(FQuery->FieldByName("ID").AsInteger(), esperado);
        ASSERT_EQ(modelo.rowCount(), FQuery->RecordCount());
    }
    EXPECT_EQ(esperado, 201);
    EXPECT_EQ(maiorRetencao, 2);
    EXPECT_EQ(FQuery->RecordCount(), 1);
    EXPECT_EQ(FQuery->FieldByName("ID").AsInteger(), 200);
    EXPECT_THROW(FQuery->Prior(), TExceptionErroInterno);

    // Last reads on to the final row.
    FQuery->Close();
    FQuery->Open();
    FQuery->Next();
    FQuery->Last();
    EXPECT_TRUE(FQuery->Eof());
    EXPECT_EQ(FQuery->RecordCount(), 1);
    EXPECT_EQ(FQuery->FieldByName("ID").AsInteger(), 200);

    // One row only: no second row to hold.
    FQuery->SQL().SetText(QStringLiteral("select ID from TERMINAL where ID = 7"));
    FQuery->Open();
    EXPECT_EQ(FQuery->RecordCount(), 1);
    FQuery->Next();
    EXPECT_TRUE(FQuery->Eof());
    EXPECT_EQ(FQuery->FieldByName("ID").AsInteger(), 7);
}

// Rows of every column kind, nulls among them, arrive through the one-way window as a query
// that keeps every row holds them.
TEST_F(AbsQueryDataSet, AOneWayQueryReadsEveryKindAsATwoWayQueryDoes)
{
    FObservador->Executar(QStringLiteral(
        "create table MISTURA (ID integer not null, BI bigint, N numeric(15, 2), DBL double precision, "
        "DT date, TS timestamp, B boolean, VC varchar(30), CH char(4), BT blob sub_type text, "
        "BB blob sub_type binary, OC char(2) character set octets)"));
    FDb.ExecuteSQL(FTransacao.get(),
        QStringLiteral(
            "execute block as declare i integer = 1; begin while (i <= 60) do begin "
            "insert into MISTURA values (:i, iif(mod(:i, 3) = 0, null, :i * 10000000000), :i / 7.0, "
            ":i * 0.5, dateadd(:i day to date '2024-01-01'), dateadd(:i minute to timestamp "
            "'2024-01-01 08:00'), mod(:i, 2) = 0, iif(mod(:i, 4) = 0, null, 'texto ' || :i || '  '), "
            "iif(mod(:i, 5) = 0, '', 'c' || mod(:i, 10)), iif(mod(:i, 6) = 0, null, lpad('', :i * 20, "
            "'€a')), iif(mod(:i, 2) = 0, x'00FF', null), x'0102'); i = i + 1; end end"),
        {});
    const QString sql = QStringLiteral("select * from MISTURA order by ID");
    Abrir(sql);
    std::vector<QList<Variant>> esperadas;
    for (FQuery->First(); !FQuery->Eof(); FQuery->Next()) {
        QList<Variant> linha;
        for (int i = 0; i < FQuery->FieldCount(); ++i)
            linha.append(FQuery->Fields(i)->AsVariant());
        esperadas.push_back(linha);
    }
    ASSERT_EQ(esperadas.size(), 60u);
    EXPECT_EQ(esperadas[3][7], Variant::Null());
    EXPECT_EQ(esperadas[0][7].AsString(), QStringLiteral("texto 1")); // trailing blanks dropped
    EXPECT_EQ(esperadas[4][8].AsString(), QString());

    FQuery->Close();
    FQuery->SetUniDirectional(true);
    Abrir(sql);
    size_t linha = 0;
    for (; !FQuery->Eof(); FQuery->Next(), ++linha) {
        ASSERT_LT(linha, esperadas.size());
        for (int i = 0; i < FQuery->FieldCount(); ++i)
            ASSERT_EQ(FQuery->Fields(i)->AsVariant(), esperadas[linha][i])
                << "row " << linha << ", " << FQuery->Fields(i)->FieldName().toStdString();
    }
    EXPECT_EQ(linha, esperadas.size());
}

// ---- reading on demand ------------------------------------------------------------------------

class AbsQuerySobDemanda : public AbsQueryDataSet {
protected:
    static constexpr int Linhas = 230;
    static constexpr int Rowset = 50;

    void SetUp() override
    {
        AbsQueryDataSet::SetUp();
        if (HasFatalFailure())
            return;
        InserirTerminais(Linhas);
        FQuery->SetFetchOnDemand(Rowset);
    }

    void AbrirTerminais() { Abrir(QStringLiteral("select ID, COD_TERMINAL from TERMINAL order by ID")); }

    // Every row read, once each and in the statement's order.
    void EsperarResultadoInteiro()
    {
        EXPECT_FALSE(FQuery->CanFetchMore());
        ASSERT_EQ(FQuery->FetchedCount(), Linhas);
        for (int linha = 0; linha < Linhas; ++linha)
            ASSERT_EQ(FQuery->ValueAt(linha, 0).AsInteger(), linha + 1);
    }
};

// (Qt's model tester reads more rows from inside its own insert notifications, which a model
// that fetches cannot take part in; the inserts are watched instead.)
TEST_F(AbsQuerySobDemanda, AGridSeesTheFirstRowsetAndReadsTheRestAsItScrolls)
{
    TDataSetModel modelo(FQuery.get());
    AbrirTerminais();
    QSignalSpy insercoes(&modelo, &QAbstractItemModel::rowsInserted);
    EXPECT_EQ(FQuery->FetchedCount(), Rowset);
    EXPECT_EQ(modelo.rowCount(), Rowset);
    EXPECT_FALSE(FQuery->IsEmpty());
    EXPECT_EQ(FQuery->FetchedCount(), Rowset);
    EXPECT_EQ(FQuery->FieldByName("ID").AsInteger(), 1);

    ASSERT_TRUE(modelo.canFetchMore(QModelIndex()));
    modelo.fetchMore(QModelIndex());
    EXPECT_EQ(modelo.rowCount(), 2 * Rowset);
    ASSERT_EQ(insercoes.count(), 1);
    EXPECT_EQ(insercoes.at(0).at(1).toInt(), Rowset);
    EXPECT_EQ(insercoes.at(0).at(2).toInt(), 2 * Rowset - 1);
    EXPECT_EQ(modelo.index(2 * Rowset - 1, 1).data().toString(), QStringLiteral("T100"));

    // Walking on reads the next rows as the cursor reaches them; the grid follows.
    FQuery->SetRecNo(120);
    EXPECT_EQ(FQuery->FieldByName("ID").AsInteger(), 120);
    EXPECT_EQ(FQuery->FetchedCount(), 3 * Rowset);
    int ultimo = 0;
    for (; !FQuery->Eof(); FQuery->Next())
        ultimo = FQuery->FieldByName("ID").AsInteger();
    EXPECT_EQ(ultimo, Linhas);
    EXPECT_EQ(modelo.rowCount(), Linhas);
    EXPECT_FALSE(modelo.canFetchMore(QModelIndex()));
    EsperarResultadoInteiro();
}

// What needs the whole result reads the unread rows first.
TEST_F(AbsQuerySobDemanda, WhatNeedsTheWholeResultReadsItFirst)
{
    const struct {
        const char *Caso;
        std::function<void(TAbsQuery &)> Passo;
    } casos[] = {
        { "RecordCount", [](TAbsQuery &q) { EXPECT_EQ(q.RecordCount(), Linhas); } },
        { "Last",
            [](TAbsQuery &q) {
                q.Last();
                EXPECT_EQ(q.FieldByName("ID").AsInteger(), Linhas);
            } },
        { "Locate", [](TAbsQuery &q) { EXPECT_TRUE(q.Locate("COD_TERMINAL", QStringLiteral("T201"))); } },
        { "Lookup",
            [](TAbsQuery &q) {
                EXPECT_EQ(q.Lookup("ID", 222, "COD_TERMINAL").AsString(), QStringLiteral("T222"));
            } },
        { "filter",
            [](TAbsQuery &q) {
                q.SetFilter(QStringLiteral("ID > 220"));
                q.SetFiltered(true);
                EXPECT_EQ(q.FetchedCount(), 10);
                q.SetFiltered(false);
            } },
        { "copy",
            [](TAbsQuery &q) {
                TDataSet copia;
                copia.CopyDataSet(q);
                EXPECT_EQ(copia.RecordCount(), Linhas);
            } },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        AbrirTerminais();
        ASSERT_TRUE(FQuery->CanFetchMore());
        caso.Passo(*FQuery);
        EsperarResultadoInteiro();
    }
}

// The end of the transaction closes the cursor: its rows are read before, once the last level ends.
TEST_F(AbsQuerySobDemanda, TheTransactionsEndReadsTheRowsStillUnread)
{
    for (const bool confirmar : { true, false }) {
        SCOPED_TRACE(confirmar ? "commit" : "rollback");
        if (!FTransacao->InTransaction())
            FTransacao->StartTransaction();
        FTransacao->StartTransaction();
        AbrirTerminais();
        FTransacao->Commit(); // an inner level: the cursor stays
        EXPECT_EQ(FQuery->FetchedCount(), Rowset);
        confirmar ? FTransacao->Commit() : FTransacao->Rollback();
        EXPECT_FALSE(FTransacao->InTransaction());
        EsperarResultadoInteiro();
    }
}

TEST_F(AbsQuerySobDemanda, AQueryFilteredAsItOpensReadsEveryRow)
{
    FQuery->SetFilter(QStringLiteral("ID <= 60"));
    FQuery->SetFiltered(true);
    AbrirTerminais();
    EXPECT_FALSE(FQuery->CanFetchMore());
    EXPECT_EQ(FQuery->FetchedCount(), 60);
}

TEST_F(AbsQueryDataSet, AProcedureResultIsTheOneRowOfTheStatement)
{
    std::unique_ptr<TAbsSQL> sql(FTransacao->GetNewAbsSQL());
    sql->SQL().SetText(QStringLiteral("execute procedure SP_GET_GENERATOR('GEN_TERMINAL')"));
    sql->ExecQuery();
    EXPECT_EQ(sql->RecordCount(), 1);
    EXPECT_EQ(sql->FieldByName("RESULT").AsInteger(), 1);
    sql->ExecQuery();
    EXPECT_EQ(sql->RecordCount(), 1);
    EXPECT_EQ(sql->FieldByName("RESULT").AsInteger(), 2);
}

TEST_F(AbsQueryDataSet, FieldTimeAndFieldAsInt64)
{
    Abrir(QStringLiteral("select cast('2024-03-01 06:00:00' as timestamp) QUANDO, cast(9000000000 as bigint) "
                         "GRANDE, cast(null as bigint) NADA from RDB$DATABASE"));
    EXPECT_DOUBLE_EQ(FieldTime(FQuery->FieldByName("QUANDO")), 0.25);
    EXPECT_EQ(FieldAsInt64(FQuery->FieldByName("GRANDE")), Q_INT64_C(9000000000));
    EXPECT_EQ(FieldAsInt64(FQuery->FieldByName("NADA")), 0);
}

} // namespace

namespace {

TEST_F(AbsQueryDataSet, ADataObjectOwnerLendsItsTransactionAndConnection)
{
    TBase dono(nullptr, &FDb);
    TAbsQuery consulta(&dono);
    EXPECT_EQ(consulta.AbsTransaction(), dono.Transaction());
    EXPECT_EQ(consulta.AbsDataBase(), &FDb);
    TAbsSQL comando(&dono);
    EXPECT_EQ(comando.AbsTransaction(), dono.Transaction());

    QObject outro;
    TAbsQuery solta(&outro);
    EXPECT_EQ(solta.AbsTransaction(), nullptr);
    EXPECT_EQ(solta.AbsDataBase(), nullptr);
}

} // namespace
