#include "tst_TAbsHelpers.h"

#include "core/TExceptions.h"
#include "data/TBase.h"
#include "data/TBaseDadosPadrao.h"

#include <QPointer>
#include <thread>

using TestSupport::ConectarTeste;

namespace {

class Base : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ConectarTeste(FDb, TestSupport::TestDatabase::NewDatabase())); }

    TAbsDataBase FDb { nullptr };
    QObject FTela;
};

} // namespace

TEST_F(Base, WhereTheTransactionComesFrom)
{
    TBase padrao(&FTela);
    EXPECT_EQ(padrao.Transaction()->parent(), &padrao);
    EXPECT_EQ(padrao.Transaction()->AbsDataBase(), TBaseDadosPadrao::BD());
    EXPECT_EQ(padrao.MasterBase(), nullptr);

    TBase proprio(&FTela, &FDb);
    EXPECT_EQ(proprio.Transaction()->AbsDataBase(), &FDb);

    TBase detalhe(&proprio);
    EXPECT_EQ(detalhe.Transaction(), proprio.Transaction());
    EXPECT_EQ(detalhe.MasterBase(), &proprio);

    TAbsTransaction transacao;
    TBase emprestado(&transacao);
    EXPECT_EQ(emprestado.Transaction(), &transacao);
    EXPECT_EQ(emprestado.MasterBase(), nullptr);
    EXPECT_EQ(emprestado.Campo(QStringLiteral("ID")), nullptr);
}

TEST_F(Base, AConnectionWithAnOwnerThatHasATransactionIsRefusedAndNothingIsLeft)
{
    TBase mestre(&FTela, &FDb);
    const int filhos = mestre.children().size();
    try {
        TBase detalhe(&mestre, &FDb);
        FAIL();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(),
            QStringLiteral(
                "Quando o Owner for uma Transação ou um TBase não é necessario passar a Base de conexão"));
    }
    EXPECT_EQ(mestre.children().size(), filhos);
    TAbsTransaction transacao;
    EXPECT_THROW(TBase(&transacao, &FDb), TExceptionErroInterno);
}

TEST_F(Base, AWorkerWithoutARegisteredConnectionCannotMakeADataObject)
{
    bool recusado = false;
    std::thread trabalhador([&] {
        try {
            TBase objeto(nullptr);
        } catch (const TExceptionRecursoNaoDisponivel &) {
            recusado = true;
        }
    });
    trabalhador.join();
    EXPECT_TRUE(recusado);
}
