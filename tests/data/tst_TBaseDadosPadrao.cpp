#include "tst_TAbsHelpers.h"

#include "core/TConstanteInitialization.h"
#include "core/TErrorReportSink.h"
#include "core/TExceptions.h"
#include "core/TPN_Geral.h"
#include "data/TBaseDadosPadrao.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <thread>

using TestSupport::ConectarTeste;

namespace {

class BaseDadosPadrao : public ::testing::Test {
protected:
    void TearDown() override
    {
        TErrorReportSink::Install(nullptr);
        TBaseDadosPadrao::AddonGetEspecificoID(nullptr);
    }

    // BD as a worker thread sees it: the connection, or the message it raised.
    static std::pair<TAbsDataBase *, QString> BDNoTrabalhador(quint32 *pThreadId = nullptr)
    {
        std::pair<TAbsDataBase *, QString> resultado { nullptr, QString() };
        std::thread trabalhador([&] {
            if (pThreadId)
                *pThreadId = TPN_Geral::GetCurrentThreadID();
            try {
                resultado.first = TBaseDadosPadrao::BD();
            } catch (const TExceptionRecursoNaoDisponivel &e) {
                resultado.second = e.Message();
            }
        });
        trabalhador.join();
        return resultado;
    }
};

TEST_F(BaseDadosPadrao, TheMainThreadGetsOneInstanceNotYetConnected)
{
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    ASSERT_NE(bd, nullptr);
    EXPECT_TRUE(bd->inherits("TBaseDadosPadrao"));
    EXPECT_FALSE(bd->Connected());
    EXPECT_EQ(TBaseDadosPadrao::BD(), bd);
}

TEST_F(BaseDadosPadrao, AnUnregisteredWorkerIsRefusedAndReported)
{
    QStringList relatados;
    TErrorReportSink::Install([&](const std::exception &e, int pClienteId, const QString &pUsuario) {
        relatados.append(
            QStringLiteral("%1|%2|%3").arg(pClienteId).arg(pUsuario, QString::fromUtf8(e.what())));
    });
    const QString mensagem = QStringLiteral(
        "TBaseDadosPadrao dentro de TThread - Use a função register, e unregister por favor!!!");
    EXPECT_EQ(BDNoTrabalhador().second, mensagem);
    EXPECT_EQ(relatados, QStringList { QStringLiteral("9999|TBaseDadosPadrao em TThread|") + mensagem });
}

TEST_F(BaseDadosPadrao, AWorkerFindsTheConnectionRegisteredUnderItsId)
{
    // A thread id is only known once the thread runs, so the key comes from the provider.
    TBaseDadosPadrao::AddonGetEspecificoID([] { return QStringLiteral("SESSAO-7"); });
    TAbsDataBase conexao(nullptr);
    TBaseDadosPadrao::RegisterTThread(QStringLiteral("SESSAO-7"), &conexao);
    EXPECT_EQ(BDNoTrabalhador().first, &conexao);
    EXPECT_EQ(TBaseDadosPadrao::UnRegisterTThread(QStringLiteral("SESSAO-7")), &conexao);
    EXPECT_FALSE(BDNoTrabalhador().second.isEmpty());
    TBaseDadosPadrao::AddonGetEspecificoID(nullptr);

    quint32 id = 0;
    BDNoTrabalhador(&id);
    EXPECT_NE(id, 0u);
    EXPECT_NE(id, TPN_Geral::GetCurrentThreadID());
}

TEST_F(BaseDadosPadrao, IntegerAndTextKeysReachOneEntry)
{
    auto *primeira = new TAbsDataBase(nullptr);
    QPointer<TAbsDataBase> vigiaPrimeira(primeira);
    EXPECT_EQ(TBaseDadosPadrao::RegisterTThread(1234, primeira), primeira);
    EXPECT_EQ(TBaseDadosPadrao::GetRegisterTThread(QStringLiteral("1234")), primeira);
    TBaseDadosPadrao::RegisterTThread(QStringLiteral("1234"), primeira);
    EXPECT_FALSE(vigiaPrimeira.isNull()); // the same connection again frees nothing

    auto *segunda = new TAbsDataBase(nullptr);
    TBaseDadosPadrao::RegisterTThread(QStringLiteral("1234"), segunda);
    EXPECT_TRUE(vigiaPrimeira.isNull());
    EXPECT_EQ(TBaseDadosPadrao::GetRegisterTThread(1234), segunda);

    std::unique_ptr<TAbsDataBase> devolvida(TBaseDadosPadrao::UnRegisterTThread(1234));
    EXPECT_EQ(devolvida.get(), segunda);
    EXPECT_EQ(TBaseDadosPadrao::UnRegisterTThread(1234), nullptr);
    EXPECT_EQ(TBaseDadosPadrao::GetRegisterTThread(QStringLiteral("1234")), nullptr);
}

class BaseDadosPadraoLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        FPastaOriginal = PastaBase;
        ASSERT_TRUE(ConectarTeste(FDb, TestSupport::TestDatabase::NewDatabase()));
        FTransacao.reset(FDb.GetNewAbsTransactionReadOnly());
        FSQL.reset(FTransacao->GetNewAbsSQL());
        FSQL->setObjectName(QStringLiteral("SQLRastreado"));
    }

    void TearDown() override { PastaBase = FPastaOriginal; }

    void Consultar(int pVezes)
    {
        FTransacao->StartTransaction();
        FSQL->SQL().SetText(QStringLiteral("select ID from TERMINAL where ID = :ID"));
        for (int i = 0; i < pVezes; ++i) {
            FSQL->ParamByName(QStringLiteral("ID")).SetAsInteger(i);
            FSQL->ExecQuery();
        }
        FTransacao->Commit();
    }

    static QStringList Arquivos(const QString &pPasta)
    {
        return QDir(pPasta).entryList({ QStringLiteral("SQLNorvia_*.log") }, QDir::Files);
    }

    QString FPastaOriginal;
    TAbsDataBase FDb { nullptr };
    std::unique_ptr<TAbsTransaction> FTransacao;
    std::unique_ptr<TAbsSQL> FSQL;
};

TEST_F(BaseDadosPadraoLog, TheTraceGoesToTheInstallFolderWithThreeLinesPerCommand)
{
    QTemporaryDir pasta;
    PastaBase = pasta.path() + QLatin1Char('/');
    auto *padrao = static_cast<TBaseDadosPadrao *>(TBaseDadosPadrao::BD());
    EXPECT_FALSE(padrao->LogGerar());
    padrao->SetLogGerar(true);
    Consultar(1001); // more than the list keeps in memory at once
    padrao->SetLogGerar(false);
    Consultar(1); // not traced any more

    const QStringList arquivos = Arquivos(pasta.path());
    ASSERT_FALSE(arquivos.isEmpty());
    QStringList linhas;
    for (const QString &nome : arquivos) {
        QFile arquivo(QDir(pasta.path()).filePath(nome));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly | QIODevice::Text));
        linhas += QString::fromUtf8(arquivo.readAll()).split(QLatin1Char('\n'));
    }
    EXPECT_EQ(linhas.filter(QRegularExpression(QStringLiteral("^Data Hora: "))).size(), 1001);
    EXPECT_TRUE(
        linhas.contains(QStringLiteral("TAbsSQL.SQLRastreado: select ID from TERMINAL where ID = :ID")));
    EXPECT_TRUE(linhas.contains(QStringLiteral(":ID = 1000")));
}

TEST_F(BaseDadosPadraoLog, WithoutTheInstallFolderNothingIsWritten)
{
    QTemporaryDir pasta;
    const QString ausente = pasta.path() + QStringLiteral("/NORVIA/");
    PastaBase = ausente;
    auto *padrao = static_cast<TBaseDadosPadrao *>(TBaseDadosPadrao::BD());
    padrao->SetLogGerar(true);
    Consultar(2);
    EXPECT_NO_THROW(padrao->SetLogGerar(false));
    EXPECT_FALSE(QDir(ausente).exists());
    EXPECT_TRUE(Arquivos(pasta.path()).isEmpty());
}

} // namespace
