// A server that stops answering (its process stopped with SIGSTOP) while the window loads and
// saves: the call of the main thread gives up at the wait limit with the watchdog's own words,
// without waiting for a new connection to the still stopped server, and once the server goes on
// the next action connects again. A commit cut off that way is told as of unknown outcome; the
// next save reads the database back first, tells whether it arrived and never sends it twice.

#include "../data/tst_TAbsHelpers.h"
#include "access/TPN_TraducaoErro.h"
#include "core/TInstallSettings.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TField.h"
#include "data/fb/TFbTransaction.h"
#include "support/DialogosDeFalha.h"
#include "support/TServidorFirebirdTeste.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/types.h>

using namespace Qt::StringLiterals;
using TestSupport::TObservador;
using TestSupport::TServidorFirebirdTeste;

class TCad_Espera : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        FDefTabela.SetPrimaryKeys({ u"ID"_s });
        FDefTabela.TableName = u"ESPERA"_s;
        FDefTabela.SQL_Select = u"select E.* from ESPERA E where E.ID = :ID"_s;
    }
};

namespace {

constexpr int kLimiteMs = 2000;
// Long beside the limit, so that a call that connected again to the stopped server within the
// same action would show as a wait of the limit plus this.
constexpr int kTempoConexaoMs = 8000;

class ServidorSemResposta : public ::testing::Test {
protected:
    static void SetUpTestSuite() { FMotivo = TServidorFirebirdTeste::Iniciar(); }
    static void TearDownTestSuite() { TServidorFirebirdTeste::Parar(); }

    void SetUp() override
    {
        if (!FMotivo.isEmpty())
            GTEST_SKIP() << FMotivo.toStdString();
        TInstallSettings::Set(u"BANCO_TEMPO_ESPERA"_s, QString::number(kLimiteMs / 1000.0));
        TInstallSettings::Set(u"BANCO_TEMPO_CONEXAO"_s, QString::number(kTempoConexaoMs / 1000));
        // A database of each test's own: the server may still hold the last one open.
        FArquivo = u"espera_%1.fdb"_s.arg(
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()).left(40));
        auto conexao = TFbAttachment::CreateDatabase(TServidorFirebirdTeste::Params(FArquivo));
        TFbTransaction transacao(*conexao);
        transacao.Start();
        conexao->ExecuteImmediate(transacao,
            u"create table ESPERA (ID integer not null primary key, "
            "NOME varchar(20))"_s);
        transacao.Commit();
        transacao.Start();
        conexao->ExecuteImmediate(transacao, u"insert into ESPERA values (1, 'Ana')"_s);
        // Rows enough that a list read on demand still has some on the server.
        conexao->ExecuteImmediate(transacao,
            u"execute block as declare i integer = 2; begin while (i <= 20000) do begin "
            "insert into ESPERA values (:i, 'Linha ' || :i); i = i + 1; end end"_s);
        transacao.Commit();
        conexao.reset();
        ASSERT_TRUE(FDb.Conectar(TServidorFirebirdTeste::Porta(), u"127.0.0.1"_s,
            TServidorFirebirdTeste::Raiz() + u'/' + FArquivo, u"SYSDBA"_s, TServidorFirebirdTeste::Senha(),
            u"WIN1252"_s, u"N"_s));
    }

    void TearDown() override
    {
        FDb.Desconectar(true);
        TInstallSettings::Remove(u"BANCO_TEMPO_ESPERA"_s);
        TInstallSettings::Remove(u"BANCO_TEMPO_CONEXAO"_s);
    }

    std::unique_ptr<TCad_Espera> Carregar()
    {
        std::unique_ptr<TCad_Espera> registro(TBaseSistema::Create<TCad_Espera>(nullptr, &FDb));
        registro->LoadFromDB({ Variant(1) });
        return registro;
    }

    // The sentence pAcao ends with while the server is stopped, and how long it waited.
    static QString ComServidorParado(const std::function<void()> &pAcao, qint64 &pEsperouMs)
    {
        const pid_t servidor = pid_t(TServidorFirebirdTeste::ProcessoId());
        kill(servidor, SIGSTOP);
        const auto continuar = qScopeGuard([servidor] { kill(servidor, SIGCONT); });
        QElapsedTimer relogio;
        relogio.start();
        QString sentenca = u"(nenhuma falha)"_s;
        try {
            pAcao();
        } catch (const std::exception &E) {
            sentenca = TPN_TraducaoErro::Traduzir(E).value_or(ExceptionMessage(E));
        }
        pEsperouMs = relogio.elapsed();
        return sentenca;
    }

    // What the person did next: another action, once the event loop has run.
    static void ProximaAcao() { QCoreApplication::processEvents(); }

    static inline QString FMotivo;
    QString FArquivo;
    TAbsDataBase FDb { nullptr };
};

TEST_F(ServidorSemResposta, TheMainThreadGivesUpAtTheWaitLimitAndTheNextActionConnectsAgain)
{
    const QString perdida
        = u"O servidor do banco de dados não respondeu em 2 segundos. A próxima ação conecta "
          "novamente ao banco de dados."_s;
    // Generous for a loaded machine, yet below the limit plus a new connection's time-out: the
    // stopped server is waited for once, never twice in one action.
    const qint64 teto = kLimiteMs + kTempoConexaoMs / 2;
    qint64 esperou = 0;

    std::unique_ptr<TCad_Espera> registro = Carregar();
    registro->Editar();
    registro->Campo(u"NOME"_s)->SetAsString(u"Bruno"_s);
    registro->Gravar();
    EXPECT_EQ(ComServidorParado([&] { registro->SendToDB(); }, esperou), perdida);
    EXPECT_GE(esperou, kLimiteMs);
    EXPECT_LT(esperou, teto);
    RecordProperty("abandono_ms", int(esperou));

    // The next action connects again; to a server still stopped that waits the connection's
    // time-out, and says the connection is lost.
    ProximaAcao();
    EXPECT_EQ(ComServidorParado([&] { Carregar(); }, esperou),
        u"A conexão com o banco de dados foi perdida. Verifique a rede e entre novamente no sistema."_s);
    ProximaAcao();
    registro = Carregar();
    EXPECT_EQ(ComServidorParado([&] { Carregar(); }, esperou), perdida);
    EXPECT_LT(esperou, teto);

    // Stopped in the middle of a list: its first rows came, the rest never does.
    ProximaAcao();
    std::unique_ptr<TAbsTransactionReadOnly> leitura(FDb.GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> lista(leitura->GetNewAbsQuery());
    lista->SetFetchOnDemand(50);
    lista->SQL().SetText(u"select ID, NOME from ESPERA order by ID"_s);
    leitura->StartTransaction();
    lista->Open();
    ASSERT_FALSE(lista->Eof());
    // The client's read of the next rows fails as the abort closes the connection under it.
    EXPECT_EQ(ComServidorParado([&] { lista->Last(); }, esperou),
        u"A conexão com o banco de dados foi perdida. Verifique a rede e entre novamente no sistema."_s);
    EXPECT_LT(esperou, teto);
    lista.reset();
    leitura.reset();

    // The server goes on: the next load connects again and finds the row as it was.
    ProximaAcao();
    EXPECT_EQ(Carregar()->Campo(u"NOME"_s)->AsString(), u"Ana"_s);
}

// The commit of a save is cut off: by the server stopping with it in its socket, by the server
// ending the connection before the commit, or after the commit's work reached the database (the
// rows it wrote put there as it would have). Each time the person is told the outcome is
// unknown; the next save reads the database back, tells what it holds, and sends nothing twice.
TEST_F(ServidorSemResposta, ACommitCutOffIsToldAsUnknownThenCheckedBeforeTheSameSaveIsSentAgain)
{
    const QString incerta = u"O registro pode ter sido gravado ou não"_s;
    const QString chegou
        = u"A gravação anterior chegou ao banco de dados: o registro está gravado. Nada foi enviado novamente."_s;
    const QString naoChegou
        = u"A gravação anterior não chegou ao banco de dados: nada foi gravado. Grave novamente para enviá-la."_s;
    const pid_t servidor = pid_t(TServidorFirebirdTeste::ProcessoId());
    TObservador observador(TServidorFirebirdTeste::Params(FArquivo));
    const auto encerrarConexao = [&] {
        observador.Executar(u"delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID <> current_connection and "
                            "MON$SYSTEM_FLAG = 0"_s);
    };
    enum class TDesfecho { ComoOBanco, NaoChegou, Chegou };
    const struct {
        const char *Caso;
        std::function<void(const QString &pEscrita)> NoCommit; // the rows written, the commit next
        std::function<void()> Depois;
        TDesfecho Desfecho;
    } casos[] = {
        { "the server stops with the commit in its socket", [&](const QString &) { kill(servidor, SIGSTOP); },
            [&] { kill(servidor, SIGCONT); }, TDesfecho::ComoOBanco },
        { "the server ends the connection before the commit", [&](const QString &) { encerrarConexao(); },
            [] {}, TDesfecho::NaoChegou },
        { "the connection ends once the commit's work is in the database",
            [&](const QString &pEscrita) {
                encerrarConexao();
                observador.Executar(pEscrita);
            },
            [] {}, TDesfecho::Chegou },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        observador.Executar(u"update ESPERA set NOME = 'Ana' where ID = 1"_s);
        observador.Executar(u"delete from ESPERA where ID = 30001"_s);
        ProximaAcao();
        // An edit and, in a second record, an insert: each checked back by its own kind.
        std::unique_ptr<TCad_Espera> registro = Carregar();
        registro->Editar();
        registro->Campo(u"NOME"_s)->SetAsString(u"Carla"_s);
        registro->Gravar();
        std::unique_ptr<TCad_Espera> novo(TBaseSistema::Create<TCad_Espera>(nullptr, &FDb));
        novo->Incluir();
        novo->Campo(u"ID"_s)->SetAsInteger(30001);
        novo->Campo(u"NOME"_s)->SetAsString(u"Nova"_s);
        novo->Gravar();
        const struct {
            TCad_Espera *Registro;
            QString Escrita; // what its commit puts in the database
            QString Gravada; // 1 when the database holds it
        } gravacoes[] = {
            { registro.get(), u"update ESPERA set NOME = 'Carla' where ID = 1"_s,
                u"select count(*) from ESPERA where ID = 1 and NOME = 'Carla'"_s },
            { novo.get(), u"insert into ESPERA values (30001, 'Nova')"_s,
                u"select count(*) from ESPERA where ID = 30001"_s },
        };
        for (const auto &gravacao : gravacoes) {
            bool cortado = false;
            gravacao.Registro->SetOnAfterSendDB([&](QObject *) {
                cortado = true;
                caso.NoCommit(gravacao.Escrita);
            });
            QString mensagem;
            try {
                gravacao.Registro->SendToDB();
            } catch (const std::exception &E) {
                mensagem = TPN_TraducaoErro::Traduzir(E).value_or(ExceptionMessage(E));
            }
            caso.Depois();
            gravacao.Registro->SetOnAfterSendDB({});
            ASSERT_TRUE(cortado);
            EXPECT_TRUE(mensagem.contains(incerta)) << mensagem.toStdString();
            ProximaAcao();
            // The same save again: the database is read back first.
            QString conferida;
            for (int tentativa = 0; tentativa < 50 && conferida.isEmpty(); ++tentativa)
                try {
                    gravacao.Registro->SendToDB();
                    conferida = u"(enviada sem conferir)"_s;
                } catch (const TExceptionValidacao &E) {
                    // The server may still hold the connection that sent it, its commit pending.
                    if (!E.Message().startsWith(u"A gravação anterior ainda está sendo concluída"_s))
                        conferida = E.Message();
                    else
                        QThread::msleep(200);
                } catch (const EFbError &) {
                    // The server is still resuming: the outcome stays unknown, nothing was sent.
                    QThread::msleep(200);
                    ProximaAcao();
                }
            const bool gravada = observador.Valor(gravacao.Gravada).AsInteger() == 1;
            if (caso.Desfecho != TDesfecho::ComoOBanco)
                EXPECT_EQ(gravada, caso.Desfecho == TDesfecho::Chegou);
            EXPECT_EQ(conferida, gravada ? chegou : naoChegou) << "what is told is what the database holds";
            // Then the save is sent, or there is nothing left to send.
            EXPECT_NO_THROW(gravacao.Registro->SendToDB());
            EXPECT_EQ(observador.Valor(gravacao.Gravada).AsInteger(), 1);
        }
        EXPECT_EQ(observador.Valor(u"select count(*) from ESPERA where ID = 30001"_s).AsInteger(), 1);
    }
}

// The server stops answering during a save, and then an administrator shuts the database down
// (gfix -shut full -force 0) while the program holds it open: both layouts' dialogs tell each as
// what it is, never as an unidentified error nor by a class name, and nothing of the save is
// stored.
TEST_F(ServidorSemResposta, AFrozenServerAndAShutdownReadAsTheirSentencesInBothLayouts)
{
    const QString gfix = QStandardPaths::findExecutable(u"gfix"_s);
    if (gfix.isEmpty())
        GTEST_SKIP() << "gfix is not installed";
    TObservador observador(TServidorFirebirdTeste::Params(FArquivo));
    const auto falha = [](const std::function<void()> &pAcao) -> std::exception_ptr {
        try {
            pAcao();
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    };
    const auto mostra = [](const std::exception_ptr &pErro, const QString &pFrase) {
        if (!pErro)
            return ::testing::AssertionFailure() << "nothing was raised";
        try {
            std::rethrow_exception(pErro);
        } catch (const std::exception &E) {
            return DialogosDeFalha::MostraAFrase(E, pFrase);
        }
        return ::testing::AssertionFailure();
    };

    std::unique_ptr<TCad_Espera> registro = Carregar();
    registro->Editar();
    registro->Campo(u"NOME"_s)->SetAsString(u"Bruno"_s);
    registro->Gravar();
    qint64 esperou = 0;
    std::exception_ptr erro;
    ComServidorParado([&] { erro = falha([&] { registro->SendToDB(); }); }, esperou);
    EXPECT_TRUE(mostra(erro, u"O servidor do banco de dados não respondeu em 2 segundos."_s));
    ProximaAcao();
    EXPECT_EQ(observador.Valor(u"select NOME from ESPERA where ID = 1"_s).AsString(), u"Ana"_s);

    registro = Carregar();
    QProcess desligar;
    desligar.setProcessChannelMode(QProcess::MergedChannels);
    desligar.start(gfix,
        { u"-shut"_s, u"full"_s, u"-force"_s, u"0"_s,
            u"127.0.0.1/%1:%2"_s.arg(TServidorFirebirdTeste::Porta())
                .arg(TServidorFirebirdTeste::Raiz() + u'/' + FArquivo),
            u"-user"_s, u"SYSDBA"_s, u"-password"_s, TServidorFirebirdTeste::Senha() });
    ASSERT_TRUE(desligar.waitForFinished(30000));
    ASSERT_EQ(desligar.exitCode(), 0) << desligar.readAll().toStdString();
    ProximaAcao();
    registro->Editar();
    registro->Campo(u"NOME"_s)->SetAsString(u"Carla"_s);
    registro->Gravar();
    EXPECT_TRUE(mostra(
        falha([&] { registro->SendToDB(); }), u"O banco de dados foi desligado pelo seu administrador."_s));
    ProximaAcao();
    EXPECT_TRUE(
        mostra(falha([&] { Carregar(); }), u"O banco de dados foi desligado pelo seu administrador."_s))
        << "connecting again is refused the same way";
}

} // namespace

#include "tst_ServidorSemResposta.moc"
