#include "data/fb/EFbError.h"
#include "data/fb/TFbStatement.h"
#include "data/fb/TFbTransaction.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using TestSupport::TestDatabase;

namespace {

class FbTransaction : public ::testing::Test {
protected:
    void SetUp() override
    {
        FPath = TestDatabase::NewDatabase();
        FAttachment = TestDatabase::Connect(FPath);
    }

    int CountTerminals(TFbTransaction &pTransaction)
    {
        TFbStatement statement(*FAttachment);
        statement.Prepare(pTransaction, QStringLiteral("select count(*) from TERMINAL"));
        statement.Open(pTransaction);
        EXPECT_TRUE(statement.Fetch());
        return statement.Value(0).AsInteger();
    }

    void InsertTerminal(TFbTransaction &pTransaction, int pId)
    {
        TFbStatement statement(*FAttachment);
        statement.Prepare(
            pTransaction, QStringLiteral("insert into TERMINAL (ID, COD_TERMINAL) values (:ID, 'T')"));
        statement.SetParam(QStringLiteral("ID"), pId);
        statement.Execute(pTransaction);
    }

    QString FPath;
    std::unique_ptr<TFbAttachment> FAttachment;
};

TEST_F(FbTransaction, TwoTransactionsOfOneAttachmentSeeOnlyCommittedWork)
{
    TFbTransaction writer(*FAttachment);
    TFbTransaction reader(*FAttachment, TFbTransactionMode::ReadOnly);
    writer.Start();
    reader.Start();
    InsertTerminal(writer, 1);
    EXPECT_EQ(CountTerminals(writer), 1);
    EXPECT_EQ(CountTerminals(reader), 0);
    writer.Commit();
    EXPECT_FALSE(writer.IsActive());
    EXPECT_EQ(CountTerminals(reader), 1); // read committed
    reader.Commit();
}

TEST_F(FbTransaction, CommitRetainingKeepsTheTransactionUsable)
{
    TFbTransaction writer(*FAttachment);
    TFbTransaction reader(*FAttachment, TFbTransactionMode::ReadOnly);
    writer.Start();
    reader.Start();
    InsertTerminal(writer, 1);
    writer.CommitRetaining();
    EXPECT_TRUE(writer.IsActive());
    InsertTerminal(writer, 2);
    writer.Rollback();
    EXPECT_EQ(CountTerminals(reader), 1);
}

TEST_F(FbTransaction, ReadOnlyTransactionRefusesWrites)
{
    TFbTransaction transaction(*FAttachment, TFbTransactionMode::ReadOnly);
    transaction.Start();
    EXPECT_THROW(InsertTerminal(transaction, 1), EFbError);
    transaction.Rollback();
    transaction.SetMode(TFbTransactionMode::ReadWrite);
    transaction.Start();
    InsertTerminal(transaction, 1);
    transaction.Commit();
}

TEST_F(FbTransaction, NoWaitOnALockedRow)
{
    TFbTransaction first(*FAttachment);
    first.Start();
    InsertTerminal(first, 1);
    first.Commit();
    first.Start();
    TFbTransaction second(*FAttachment);
    second.Start();
    TFbStatement update(*FAttachment);
    update.Prepare(first, QStringLiteral("update TERMINAL set COD_TERMINAL = 'A'"));
    update.Execute(first);
    EXPECT_THROW(update.Execute(second), EFbError); // update conflict at once, no waiting
}

TEST_F(FbTransaction, MisuseIsReportedNotCrashed)
{
    TFbTransaction transaction(*FAttachment);
    EXPECT_THROW(transaction.Commit(), EFbError);
    EXPECT_THROW(transaction.CommitRetaining(), EFbError);
    EXPECT_THROW(transaction.Rollback(), EFbError);
    transaction.Start();
    EXPECT_THROW(transaction.Start(), EFbError);
}

TEST_F(FbTransaction, DestroyingAnActiveTransactionRollsItBack)
{
    {
        TFbTransaction transaction(*FAttachment);
        transaction.Start();
        InsertTerminal(transaction, 1);
    }
    TFbTransaction reader(*FAttachment, TFbTransactionMode::ReadOnly);
    reader.Start();
    EXPECT_EQ(CountTerminals(reader), 0);
}

TEST_F(FbTransaction, AKilledAttachmentReportsTheLostConnection)
{
    TFbTransaction own(*FAttachment);
    own.Start();
    TFbStatement id(*FAttachment);
    id.Prepare(own, QStringLiteral("select current_connection from RDB$DATABASE"));
    id.Open(own);
    ASSERT_TRUE(id.Fetch());
    const qint64 attachmentId = id.Value(0).AsInt64();
    id.Unprepare();
    own.Commit();
    FAttachment->Ping();

    auto other = TestDatabase::Connect(FPath);
    TFbTransaction killer(*other);
    killer.Start();
    TFbStatement kill(*other);
    kill.Prepare(killer, QStringLiteral("delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID = :ID"));
    kill.SetParam(QStringLiteral("ID"), attachmentId);
    kill.Execute(killer);
    killer.Commit();

    try {
        FAttachment->Ping();
        FAIL() << "the killed attachment still answers";
    } catch (const EFbError &e) {
        EXPECT_TRUE(e.IsConnectionLost()) << e.what();
        EXPECT_FALSE(e.IsLoginError());
    }
    TFbTransaction after(*FAttachment);
    try {
        after.Start();
        FAIL() << "a transaction started on the killed attachment";
    } catch (const EFbError &e) {
        EXPECT_TRUE(e.IsConnectionLost()) << e.what();
    }
    FAttachment.reset(); // releasing a dead attachment must not raise
}

} // namespace
