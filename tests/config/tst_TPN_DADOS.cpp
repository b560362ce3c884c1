// The per-user settings of SYS_ATUALIZACAO on a real database: user and global values kept
// apart, updates of the same row, the capitals of card settings, joining a caller's
// transaction, and the rows of remembered legend colours.

#include "config/TOtr_AtualizacaoConfig.h"
#include "config/TPN_DADOS.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/tst_TAbsHelpers.h"

#include <QObject>

#include <gtest/gtest.h>

namespace {

const QString kCartao = QStringLiteral("{6F1C2A9E-4B7D-4E8A-9C3F-2D5B8A1E7C40}");

class TCartaoTeste : public QObject, public TAtualizacaoUUIDProvedor {
public:
    QString GetUUID() const override { return kCartao; }
};

class TPN_DADOSTest : public TestSupport::TBancoPadraoTeste {
protected:
    static void SetUpTestSuite() { TDadosGerais::INICIALIZAR(); }
    void SetUp() override
    {
        TBancoPadraoTeste::SetUp();
        TDadosGerais::getInstance().UsuarioAtual().ID = 7;
    }

    int Linhas()
    {
        return FObservador->Valor(QStringLiteral("select count(*) from SYS_ATUALIZACAO")).AsInteger();
    }
    QString Coluna(const QString &pColuna, int pId)
    {
        return FObservador
            ->Valor(QStringLiteral("select %1 from SYS_ATUALIZACAO where ID = %2").arg(pColuna).arg(pId))
            .AsString();
    }
};

TEST_F(TPN_DADOSTest, UserAndGlobalValuesAreKeptApart)
{
    const int global
        = TPN_DADOS::SetGlobal(QStringLiteral(" U1 "), QStringLiteral("cor"), QStringLiteral("azul"));
    const int usuario7
        = TPN_DADOS::SetValor(QStringLiteral("U1"), QStringLiteral("Cor"), QStringLiteral("Verde"), 7);
    TPN_DADOS::SetValor(QStringLiteral("U1"), QStringLiteral("COR"), QStringLiteral("Roxo"), 8);

    EXPECT_EQ(TPN_DADOS::GetGlobal(QStringLiteral("U1"), QStringLiteral("Cor")), QStringLiteral("azul"));
    EXPECT_EQ(TPN_DADOS::Get(QStringLiteral("U1"), QStringLiteral("cor"), 7), QStringLiteral("Verde"));
    EXPECT_EQ(TPN_DADOS::Get(QStringLiteral("U1"), QStringLiteral("cor"), 8), QStringLiteral("Roxo"));
    EXPECT_EQ(TPN_DADOS::Get(QStringLiteral("U1"), QStringLiteral("cor"), 9), QString());
    EXPECT_EQ(TPN_DADOS::Get(QStringLiteral("U1"), 7), QStringLiteral("Verde"));
    EXPECT_EQ(TPN_DADOS::GetGlobal(QStringLiteral("U1")), QStringLiteral("azul"));
    // Stored: trimmed UUID, parameter in capitals, value as given, no user for the global row.
    EXPECT_EQ(Coluna(QStringLiteral("UUID"), global), QStringLiteral("U1"));
    EXPECT_EQ(Coluna(QStringLiteral("PARAMETRO"), global), QStringLiteral("COR"));
    EXPECT_TRUE(
        FObservador
            ->Valor(QStringLiteral("select FK_SYS_USUARIO from SYS_ATUALIZACAO where ID = %1").arg(global))
            .IsNull());
    EXPECT_EQ(Coluna(QStringLiteral("FK_SYS_USUARIO"), usuario7), QStringLiteral("7"));
}

TEST_F(TPN_DADOSTest, SecondWriteUpdatesTheSameRow)
{
    const int primeiro
        = TPN_DADOS::SetValor(QStringLiteral("U2"), QStringLiteral("Top"), QStringLiteral("10"), 7);
    const int segundo
        = TPN_DADOS::SetValor(QStringLiteral("U2"), QStringLiteral("TOP"), QStringLiteral("25"), 7);

    EXPECT_EQ(primeiro, segundo);
    EXPECT_EQ(Linhas(), 1);
    EXPECT_EQ(TPN_DADOS::Get(QStringLiteral("U2"), QStringLiteral("top"), 7), QStringLiteral("25"));
}

TEST_F(TPN_DADOSTest, ArgumentsAreChecked)
{
    EXPECT_EQ(TPN_DADOS::Get(QStringLiteral("  "), QStringLiteral("X"), 7), QString());
    const struct {
        QString UUID;
        QString Parametro;
        QString Mensagem;
    } casos[] = {
        { QStringLiteral(" "), QStringLiteral("X"), QStringLiteral("UUID deve ser informado.") },
        { QStringLiteral("U3"), QStringLiteral(" "), QStringLiteral("Parametro deve ser informado.") },
    };
    for (const auto &caso : casos) {
        try {
            TPN_DADOS::SetValor(caso.UUID, caso.Parametro, QStringLiteral("v"), 7);
            ADD_FAILURE() << caso.Mensagem.toStdString();
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), caso.Mensagem);
        }
    }
    EXPECT_EQ(Linhas(), 0);
}

TEST_F(TPN_DADOSTest, JoinsTheCallersTransactionAndLeavesItsOutcomeToIt)
{
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    transacao->StartTransaction();
    TPN_DADOS::SetValor(QStringLiteral("U4"), QStringLiteral("A"), QStringLiteral("1"), 7, transacao.get());
    TPN_DADOS::SetValor(QStringLiteral("U4"), QStringLiteral("B"), QStringLiteral("2"), 7, transacao.get());
    EXPECT_TRUE(transacao->InTransaction());
    EXPECT_EQ(Linhas(), 0);
    transacao->Rollback();
    EXPECT_EQ(Linhas(), 0);
    transacao->Release();
}

TEST_F(TPN_DADOSTest, CardSettingsAreStoredInCapitalsForTheLoggedInUser)
{
    TCartaoTeste cartao;
    TOtr_AtualizacaoConfig config(&cartao);
    EXPECT_EQ(config.FUUID, kCartao);
    EXPECT_EQ(config.getConfig(QStringLiteral("Visible")), QString());

    config.setConfig(QStringLiteral("Visible"), QStringLiteral("True"));

    EXPECT_EQ(config.getConfig(QStringLiteral("visible")), QStringLiteral("TRUE"));
    EXPECT_EQ(TPN_DADOS::Get(kCartao, QStringLiteral("VISIBLE"), 7), QStringLiteral("TRUE"));
    EXPECT_EQ(TPN_DADOS::Get(kCartao, QStringLiteral("VISIBLE"), 8), QString());
}

TEST_F(TPN_DADOSTest, ACardWithoutUUIDStoresNothing)
{
    QObject semCartao;
    TOtr_AtualizacaoConfig config(&semCartao);
    config.setConfig(QStringLiteral("Left"), QStringLiteral("12"));
    EXPECT_EQ(Linhas(), 0);
}

} // namespace
