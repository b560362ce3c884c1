#include "tst_TAbsHelpers.h"

#include "core/TExceptions.h"
#include "data/TAbsQuery.h"

#include <functional>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;

namespace {

class AbsSQL : public TestSupport::TConexaoTeste {
protected:
    void SetUp() override
    {
        TConexaoTeste::SetUp();
        if (HasFatalFailure())
            return;
        FSQL.reset(FTransacao->GetNewAbsSQL());
        FQuery.reset(FTransacao->GetNewAbsQuery());
    }

    void Inserir(int pId, const QString &pCodigo = QStringLiteral("T"))
    {
        FDb.ExecuteSQL(FTransacao.get(),
            QStringLiteral("insert into TERMINAL (ID, COD_TERMINAL) values (?, ?)"), { pId, pCodigo });
    }

    std::unique_ptr<TAbsSQL> FSQL;
    std::unique_ptr<TAbsQuery> FQuery;
};

TEST_F(AbsSQL, NothingRunsOutsideAStartedTransaction)
{
    const QString insercao = QStringLiteral("insert into TERMINAL (ID) values (1)");
    TAbsSQL semTransacao;
    const std::function<void()> acoes[] = {
        [&] {
            FQuery->SQL().SetText(QStringLiteral("select * from TERMINAL"));
            FQuery->Open();
        },
        [&] {
            FQuery->SQL().SetText(insercao);
            FQuery->ExecSQL();
        },
        [&] {
            FSQL->SQL().SetText(insercao);
            FSQL->ExecQuery();
        },
        [&] {
            semTransacao.SQL().SetText(insercao);
            semTransacao.ExecQuery();
        },
    };
    for (const auto &acao : acoes) {
        try {
            acao();
            ADD_FAILURE() << "ran without a started transaction";
        } catch (const TExceptionErroInterno &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Não foi iniciado a transação!"));
        }
    }
    EXPECT_EQ(FObservador->Terminais(), 0);
}

TEST_F(AbsSQL, TheExecutarAntesBlockRunsFirstAndRollsBackWithItsTransaction)
{
    FTransacao->StartTransaction();
    Inserir(1);
    FTransacao->Commit();
    const QString textos[] = {
        QStringLiteral(
            "/*<executar_antes>delete from TERMINAL</executar_antes>*/\rselect count(*) QTDE from TERMINAL"),
        QStringLiteral(" \r\n  /*<EXECUTAR_ANTES>delete from TERMINAL</EXECUTAR_ANTES>*/ select count(*) "
                       "QTDE from TERMINAL"),
        QStringLiteral(
            "select /*<Executar_Antes>delete from TERMINAL</executar_ANTES>*/ count(*) QTDE from TERMINAL"),
    };
    for (const QString &texto : textos) {
        FTransacao->StartTransaction();
        FSQL->SQL().SetText(texto);
        FSQL->ExecQuery();
        EXPECT_EQ(FSQL->FieldByName(QStringLiteral("QTDE")).AsInteger(), 0) << texto.toStdString();
        FTransacao->Rollback();
        EXPECT_EQ(FObservador->Terminais(), 1);
    }
}

TEST_F(AbsSQL, ThePrefixIsTheTextBetweenTheMarkers)
{
    const struct {
        const char *Texto;
        bool Possui;
        const char *Prefixo;
    } casos[] = {
        { "select 1 from RDB$DATABASE", false, "" },
        { "/*<executar_antes>Delete From X</executar_antes>*/ select 1", true, "Delete From X" },
        { "  /*<EXECUTAR_ANTES>a</EXECUTAR_ANTES>*/", true, "a" },
        { "/*<executar_antes>sem fim select 1", true, "" },
    };
    for (const auto &caso : casos) {
        const QString texto = QString::fromUtf8(caso.Texto);
        EXPECT_EQ(TAbsSQL::PossuiExecutarAntes(texto), caso.Possui) << caso.Texto;
        EXPECT_EQ(TAbsSQL::GetExecutarAntes(texto), QString::fromUtf8(caso.Prefixo)) << caso.Texto;
    }
}

TEST_F(AbsSQL, AnOpeningMarkerWithoutClosingRunsAnEmptyPrefixThatFails)
{
    FTransacao->StartTransaction();
    Inserir(1);
    FSQL->SQL().SetText(
        QStringLiteral("/*<executar_antes>delete from TERMINAL select count(*) from TERMINAL"));
    EXPECT_ANY_THROW(FSQL->ExecQuery());
    FTransacao->Commit();
    EXPECT_EQ(FObservador->Terminais(), 1);
}

TEST_F(AbsSQL, ExecuteBlockOpensRowsOnlyWhenItReturnsValues)
{
    FTransacao->StartTransaction();
    FQuery->SQL().SetText(
        QStringLiteral("execute block returns (N integer) as begin N = 1; suspend; N = 2; suspend; end"));
    FQuery->Open();
    ASSERT_TRUE(FQuery->Active());
    EXPECT_EQ(FQuery->RecordCount(), 2);
    FQuery->Next();
    EXPECT_EQ(FQuery->FieldByName(QStringLiteral("n")).AsInteger(), 2);

    FSQL->SQL().SetText(QStringLiteral(
        "execute block as begin insert into TERMINAL (ID, COD_TERMINAL) values (7, 'B'); end"));
    FSQL->ExecQuery();
    EXPECT_FALSE(FSQL->Active());
    FTransacao->Commit();
    EXPECT_EQ(FObservador->Terminais(), 1);
}

TEST_F(AbsSQL, ANewTextDropsTheParametersAndUnprepares)
{
    FTransacao->StartTransaction();
    FSQL->SQL().SetText(QStringLiteral("select COD_TERMINAL from TERMINAL where ID = :ID"));
    FSQL->ParamByName(QStringLiteral("id")).SetAsInteger(1);
    FSQL->Prepare();
    EXPECT_TRUE(FSQL->Prepared());
    FSQL->SQL().Add(QStringLiteral("and COD_TERMINAL = :COD"));
    EXPECT_FALSE(FSQL->Prepared());
    EXPECT_TRUE(FSQL->ParamByName(QStringLiteral("ID")).Value().IsEmpty());
    FSQL->SQL().SetText(QStringLiteral("select 1 from RDB$DATABASE"));
    EXPECT_THROW(FSQL->ParamByName(QStringLiteral("ID")), TExceptionErroInterno);
    FTransacao->Commit();
}

TEST_F(AbsSQL, OpenOfAnOpenQueryOnlyCallsTheListenersAgain)
{
    FTransacao->StartTransaction();
    Inserir(1);
    QStringList chamadas;
    FQuery->AddAfterOpen([&](TAbsQuery *) {
        chamadas.append(QStringLiteral("primeiro"));
        throw TExceptionValidacao(QStringLiteral("falha do ouvinte"));
    });
    FQuery->AddAfterOpen([&](TAbsQuery *pQuery) { chamadas.append(QString::number(pQuery->RecordCount())); });
    FQuery->SQL().SetText(QStringLiteral("select ID from TERMINAL"));
    EXPECT_NO_THROW(FQuery->Open());
    Inserir(2);
    FQuery->Open();
    EXPECT_EQ(chamadas,
        (QStringList { QStringLiteral("primeiro"), QStringLiteral("1"), QStringLiteral("primeiro"),
            QStringLiteral("1") }));

    // A statement run again while open is closed and run anew.
    FSQL->SQL().SetText(QStringLiteral("select ID from TERMINAL order by ID"));
    FSQL->ExecQuery();
    Inserir(3);
    FSQL->ExecQuery();
    EXPECT_EQ(FSQL->RecordCount(), 3);
    FTransacao->Rollback();
}

TEST_F(AbsSQL, FieldsReadByNameWithNullsAsEmptyValues)
{
    FTransacao->StartTransaction();
    Inserir(1, QStringLiteral("Ação  "));
    FSQL->SQL().SetText(QStringLiteral(
        "select ID, COD_TERMINAL, cast(null as integer) NADA, cast(2.5 as double precision) VALOR, "
        "cast(9000000000 as bigint) GRANDE, cast('2024-03-01 10:30:00' as timestamp) QUANDO from TERMINAL"));
    FSQL->ExecQuery();
    EXPECT_EQ(FSQL->FieldCount(), 6);
    EXPECT_EQ(FSQL->FieldByName(QStringLiteral("id")).AsInteger(), 1);
    EXPECT_EQ(FSQL->FieldByName(QStringLiteral("COD_TERMINAL")).AsString(), QStringLiteral("Ação"));
    EXPECT_TRUE(FSQL->FieldByName(QStringLiteral("NADA")).IsNull());
    EXPECT_EQ(FSQL->FieldByName(QStringLiteral("NADA")).AsString(), QString());
    EXPECT_EQ(FSQL->FieldByName(QStringLiteral("NADA")).AsInteger(), 0);
    EXPECT_DOUBLE_EQ(FSQL->FieldByName(QStringLiteral("VALOR")).AsFloat(), 2.5);
    EXPECT_EQ(FSQL->FieldByName(QStringLiteral("GRANDE")).AsLargeInt(), Q_INT64_C(9000000000));
    EXPECT_DOUBLE_EQ(FSQL->FieldByName(QStringLiteral("QUANDO")).AsDateTime(),
        Rtl::EncodeDateTime(2024, 3, 1, 10, 30, 0, 0));
    EXPECT_THROW(FSQL->FieldByName(QStringLiteral("NAO_EXISTE")), EDatabaseError);
    FTransacao->Rollback();
}

TEST_F(AbsSQL, AOneWayQueryKeepsOnlyTheCurrentRow)
{
    FTransacao->StartTransaction();
    for (int id = 1; id <= 3; ++id)
        Inserir(id);
    FQuery->SetUniDirectional(true);
    FQuery->SQL().SetText(QStringLiteral("select ID from TERMINAL order by ID"));
    FQuery->Open();
    QList<int> ids;
    for (; !FQuery->Eof(); FQuery->Next())
        ids.append(FQuery->FieldByName(QStringLiteral("ID")).AsInteger());
    EXPECT_EQ(ids, (QList<int> { 1, 2, 3 }));
    EXPECT_THROW(FQuery->First(), TExceptionErroInterno);
    FTransacao->Rollback();
}

TEST_F(AbsSQL, ExecuteSQLBindsValuesByPositionAndRefusesAMismatch)
{
    FTransacao->StartTransaction();
    Inserir(1, QStringLiteral("A"));
    EXPECT_THROW(
        FDb.ExecuteSQL(FTransacao.get(),
            QStringLiteral("update TERMINAL set COD_TERMINAL = :C where ID = :I"), { QStringLiteral("B") }),
        TExceptionErroInterno);
    FDb.ExecuteSQL(FTransacao.get(), QStringLiteral("update TERMINAL set COD_TERMINAL = :C where ID = :I"),
        { QStringLiteral("B"), 1 });
    EXPECT_TRUE(FTransacao->InTransaction());
    FTransacao->Commit();
    EXPECT_EQ(FObservador->Valor(QStringLiteral("select COD_TERMINAL from TERMINAL")).AsString(),
        QStringLiteral("B"));
}

// A guarded move is decided by the count: the second identical move finds nothing to change.
TEST_F(AbsSQL, ExecuteSQLLinhasAnswersTheRowsTheStatementChanged)
{
    FTransacao->StartTransaction();
    Inserir(1, QStringLiteral("A"));
    Inserir(2, QStringLiteral("A"));
    const QString mover
        = QStringLiteral("update TERMINAL set COD_TERMINAL = ? where ID = ? and COD_TERMINAL = ?");
    EXPECT_EQ(
        FDb.ExecuteSQLLinhas(FTransacao.get(), mover, { QStringLiteral("B"), 1, QStringLiteral("A") }), 1);
    EXPECT_EQ(
        FDb.ExecuteSQLLinhas(FTransacao.get(), mover, { QStringLiteral("B"), 1, QStringLiteral("A") }), 0);
    EXPECT_EQ(FDb.ExecuteSQLLinhas(FTransacao.get(), QStringLiteral("update TERMINAL set COD_TERMINAL = ?"),
                  { QStringLiteral("C") }),
        2);
    FTransacao->Commit();
    EXPECT_EQ(FDb.ExecuteSQLLinhas(nullptr, QStringLiteral("delete from TERMINAL where ID = ?"), { 2 }), 1);
    EXPECT_TRUE(FDb.ExecuteSQL(nullptr, QStringLiteral("delete from TERMINAL where ID = ?"), { 2 }));
}

} // namespace
