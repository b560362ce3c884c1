#pragma once
// Shared by the connection-layer tests: a connection to a fresh database and an
// independent second attachment that sees only committed work and can kill the first.

#include "data/TAbsDataBase.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/fb/TFbStatement.h"
#include "data/fb/TFbTransaction.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace TestSupport {

inline bool ConectarTeste(TAbsDataBase &pDb, const QString &pPath)
{
    return pDb.Conectar(0, QString(), pPath, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"),
        QStringLiteral("N"));
}

// A second attachment to the same database.
class TObservador {
public:
    explicit TObservador(const QString &pPath)
        : FAttachment(TestDatabase::Connect(pPath))
    {
    }
    // A database of a server, for instance.
    explicit TObservador(const TFbConnectParams &pParams)
        : FAttachment(TFbAttachment::Connect(pParams))
    {
    }

    Variant Valor(const QString &pSql)
    {
        TFbTransaction transacao(*FAttachment, TFbTransactionMode::ReadOnly);
        transacao.Start();
        TFbStatement comando(*FAttachment);
        comando.Prepare(transacao, pSql);
        comando.Open(transacao);
        const Variant valor = comando.Fetch() ? comando.Value(0) : Variant::Null();
        comando.Unprepare();
        transacao.Commit();
        return valor;
    }

    int Terminais() { return Valor(QStringLiteral("select count(*) from TERMINAL")).AsInteger(); }

    void Executar(const QString &pSql)
    {
        TFbTransaction transacao(*FAttachment);
        transacao.Start();
        FAttachment->ExecuteImmediate(transacao, pSql);
        transacao.Commit();
    }

    // Kills pDb's attachment; its next server call finds the connection lost.
    void Derrubar(TAbsDataBase &pDb)
    {
        std::unique_ptr<TAbsTransaction> transacao(pDb.GetNewAbsTransactionReadOnly());
        std::unique_ptr<TAbsSQL> id(transacao->GetNewAbsSQL());
        transacao->StartTransaction();
        id->SQL().SetText(QStringLiteral("select current_connection ID from RDB$DATABASE"));
        id->ExecQuery();
        const qint64 attachmentId = id->FieldByName(QStringLiteral("ID")).AsLargeInt();
        id->Close();
        transacao->Commit();
        Executar(
            QStringLiteral("delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID = %1").arg(attachmentId));
    }

private:
    std::unique_ptr<TFbAttachment> FAttachment;
};

// A fresh database, a connection to it, an observer and a transaction of that connection.
class TConexaoTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        FPath = TestDatabase::NewDatabase();
        ASSERT_TRUE(ConectarTeste(FDb, FPath));
        FObservador = std::make_unique<TObservador>(FPath);
        FTransacao.reset(FDb.GetNewAbsTransaction());
    }

    QString FPath;
    TAbsDataBase FDb { nullptr };
    std::unique_ptr<TObservador> FObservador;
    std::unique_ptr<TAbsTransaction> FTransacao;
};

// The default connection on a fresh database, and an observer of it.
class TBancoPadraoTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        FPath = TestDatabase::NewDatabase();
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FPath));
        FObservador = std::make_unique<TObservador>(FPath);
    }
    void TearDown() override { TBaseDadosPadrao::BD()->Desconectar(true); }

    QString FPath;
    std::unique_ptr<TObservador> FObservador;
};

} // namespace TestSupport
