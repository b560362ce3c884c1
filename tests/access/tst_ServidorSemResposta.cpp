// A server that stops answering (its process stopped with SIGSTOP) while the window loads and
// saves: the call of the main thread gives up at the wait limit with the lost-connection
// sentence, nothing is written, and once the server goes on the next load connects again.

#include "access/TPN_TraducaoErro.h"
#include "core/TInstallSettings.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TField.h"
#include "data/fb/TFbTransaction.h"
#include "support/TServidorFirebirdTeste.h"

#include <QElapsedTimer>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/types.h>

using namespace Qt::StringLiterals;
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

class ServidorSemResposta : public ::testing::Test {
protected:
    static void SetUpTestSuite() { FMotivo = TServidorFirebirdTeste::Iniciar(); }
    static void TearDownTestSuite() { TServidorFirebirdTeste::Parar(); }

    void SetUp() override
    {
        if (!FMotivo.isEmpty())
            GTEST_SKIP() << FMotivo.toStdString();
        TInstallSettings::Set(u"BANCO_TEMPO_ESPERA"_s, QString::number(kLimiteMs / 1000.0));
        TInstallSettings::Set(u"BANCO_TEMPO_CONEXAO"_s, u"2"_s);
        auto conexao = TFbAttachment::CreateDatabase(TServidorFirebirdTeste::Params(u"espera.fdb"_s));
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
            TServidorFirebirdTeste::Raiz() + u"/espera.fdb"_s, u"SYSDBA"_s, TServidorFirebirdTeste::Senha(),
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

    static inline QString FMotivo;
    TAbsDataBase FDb { nullptr };
};

TEST_F(ServidorSemResposta, TheMainThreadGivesUpAtTheWaitLimitAndTheNextLoadConnectsAgain)
{
    const QString perdida = u"A conexão com o banco de dados foi perdida. Verifique a rede e entre novamente "
                            "no sistema."_s;
    // The bound is generous: the wait limit is what counts, the benchmark times it.
    const qint64 teto = kLimiteMs + 10000;
    qint64 esperou = 0;

    std::unique_ptr<TCad_Espera> registro = Carregar();
    registro->Editar();
    registro->Campo(u"NOME"_s)->SetAsString(u"Bruno"_s);
    registro->Gravar();
    EXPECT_EQ(ComServidorParado([&] { registro->SendToDB(); }, esperou), perdida);
    EXPECT_GE(esperou, kLimiteMs);
    EXPECT_LT(esperou, teto);

    EXPECT_EQ(ComServidorParado([&] { Carregar(); }, esperou), perdida);
    EXPECT_LT(esperou, teto);

    // Stopped in the middle of a list: its first rows came, the rest never does.
    std::unique_ptr<TAbsTransactionReadOnly> leitura(FDb.GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> lista(leitura->GetNewAbsQuery());
    lista->SetFetchOnDemand(50);
    lista->SQL().SetText(u"select ID, NOME from ESPERA order by ID"_s);
    leitura->StartTransaction();
    lista->Open();
    ASSERT_FALSE(lista->Eof());
    EXPECT_EQ(ComServidorParado([&] { lista->Last(); }, esperou), perdida);
    EXPECT_LT(esperou, teto);
    lista.reset();
    leitura.reset();

    // The server goes on: the next load connects again and finds the row as it was.
    EXPECT_EQ(Carregar()->Campo(u"NOME"_s)->AsString(), u"Ana"_s);
}

} // namespace

#include "tst_ServidorSemResposta.moc"
