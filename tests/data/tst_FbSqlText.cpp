#include "data/TDbSchema.h"
#include "data/fb/TFbSqlText.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

struct TParamCase {
    const char *Input;
    const char *Expected;
    QStringList Names;
};

class NamedParams : public ::testing::TestWithParam<TParamCase> { };

TEST_P(NamedParams, ConvertsOnlyParametersOfTheStatement)
{
    const TParamCase &c = GetParam();
    const TFbParsedSql parsed = TFbSqlText::ConvertNamedParams(QString::fromUtf8(c.Input));
    EXPECT_EQ(parsed.Sql, QString::fromUtf8(c.Expected));
    EXPECT_EQ(parsed.Names, c.Names);
}

INSTANTIATE_TEST_SUITE_P(Table, NamedParams,
    ::testing::Values(TParamCase { "select * from T where A = :A and B = :b",
                          "select * from T where A = ? and B = ?", { "A", "B" } },
        TParamCase { "select ':X', 'it''s :Y' from T where C = :C",
            "select ':X', 'it''s :Y' from T where C = ?", { "C" } },
        TParamCase { "select \"A:B\" from T where X=:X", "select \"A:B\" from T where X=?", { "X" } },
        TParamCase {
            "-- :NOTE\nselect :P from RDB$DATABASE", "-- :NOTE\nselect ? from RDB$DATABASE", { "P" } },
        TParamCase { "/* :N */ select 1 from T where A=:A or B=:A",
            "/* :N */ select 1 from T where A=? or B=?", { "A", "A" } },
        TParamCase {
            "select q'{it's :x}' from T where Y=:Y_1$", "select q'{it's :x}' from T where Y=?", { "Y_1$" } },
        TParamCase { "insert into T (A) values (:A) returning ID",
            "insert into T (A) values (?) returning ID", { "A" } },
        TParamCase { "execute block (X int = :X) returns (Y int) as begin Y = :X; suspend; end",
            "execute block (X int = ?) returns (Y int) as begin Y = :X; suspend; end", { "X" } },
        TParamCase { "create procedure P (A int) as begin select 1 from RDB$DATABASE into :A; end",
            "create procedure P (A int) as begin select 1 from RDB$DATABASE into :A; end", {} },
        TParamCase { "select 'unterminated :X", "select 'unterminated :X", {} }));

TEST(NamedParams, PositionsOfARepeatedName)
{
    const TFbParsedSql parsed = TFbSqlText::ConvertNamedParams(QStringLiteral("select :A, :B, :a from T"));
    const QHash<QString, QList<int>> positions = parsed.Positions();
    EXPECT_EQ(positions.value(QStringLiteral("A")), (QList<int> { 0, 2 }));
    EXPECT_EQ(positions.value(QStringLiteral("B")), (QList<int> { 1 }));
}

TEST(SqlText, StripCommentsKeepsLiterals)
{
    EXPECT_EQ(TFbSqlText::StripComments(QStringLiteral("/* a */ select '--x' -- b\n from T")),
        QStringLiteral("select '--x'  \n from T"));
    EXPECT_TRUE(TFbSqlText::StripComments(QStringLiteral("  -- only\n/* comments */ ")).isEmpty());
}

struct TScriptCase {
    const char *Script;
    QStringList Statements;
};

class ScriptSplit : public ::testing::TestWithParam<TScriptCase> { };

TEST_P(ScriptSplit, SplitsOnTheCurrentTerminator)
{
    const TScriptCase &c = GetParam();
    EXPECT_EQ(TDbSchema::SplitScript(QString::fromUtf8(c.Script)), c.Statements);
}

INSTANTIATE_TEST_SUITE_P(Table, ScriptSplit,
    ::testing::Values(TScriptCase { "create table A (X int);\ncreate table B (Y int);",
                          { "create table A (X int)", "create table B (Y int)" } },
        TScriptCase { "insert into A values (';');  -- trailing; comment\n/* only; a comment */;",
            { "insert into A values (';')" } },
        TScriptCase {
            "create table A (X int);\nSET TERM ^ ;\ncreate procedure P as begin X = 1; Y = 2; end^\n"
            "set term ; ^\ncreate table B (Y int);",
            { "create table A (X int)", "create procedure P as begin X = 1; Y = 2; end",
                "create table B (Y int)" } },
        TScriptCase { "SET TERM !! ;\nexecute block as begin /* ! */ end!!\nSET TERM ; !!",
            { "execute block as begin /* ! */ end" } },
        TScriptCase { "create table A (X int)", { "create table A (X int)" } }));

} // namespace
