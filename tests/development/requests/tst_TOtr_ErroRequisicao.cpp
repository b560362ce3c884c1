// The request-error watcher on an embedded database with a short interval: it reminds at a
// tick only while the logged-in developer, by his id, has a request in test error whose
// customer, system and version exist, and never at construction.

#include "RequisicaoTeste.h"

#include "core/TRequisicaoStatus.h"
#include "development/requests/TOtr_ErroRequisicao.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

class ErroRequisicao : public TRequisicaoTeste {
protected:
    void SetUp() override
    {
        TRequisicaoTeste::SetUp();
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = kPedro;
        logado.Nome = u"PEDRO"_s;
        FVigia = std::make_unique<TOtr_ErroRequisicao>(nullptr);
        FVigia->OnErro = [this] { ++FLembretes; };
    }
    void TearDown() override
    {
        FVigia.reset();
        TRequisicaoTeste::TearDown();
    }
    // The reminders of the next tick.
    int Tique()
    {
        const int antes = FLembretes;
        QSignalSpy tique(&FVigia->Timer(), &QTimer::timeout);
        EXPECT_TRUE(tique.wait(5000));
        return FLembretes - antes;
    }

    std::unique_ptr<TOtr_ErroRequisicao> FVigia;
    int FLembretes = 0;
};

TEST_F(ErroRequisicao, NothingIsQueriedAtConstructionAndTheIntervalIsFifteenMinutes)
{
    RequisicaoGravada(TRequisicaoStatus::ReqSt_ErroTeste);
    EXPECT_EQ(FVigia->Timer().interval(), 900000);
    EXPECT_TRUE(FVigia->Timer().isActive());
    EXPECT_EQ(FLembretes, 0);
    EXPECT_EQ(FVigia->Quantidade(), 0);
}

// Reminded at every tick while the request stays in error, not after it left it.
TEST_F(ErroRequisicao, ItRemindsAtEachTickWhileTheUserHasARequestInError)
{
    FVigia->Timer().setInterval(10);
    EXPECT_EQ(Tique(), 0);
    const int id = RequisicaoGravada(TRequisicaoStatus::ReqSt_ErroTeste);
    RequisicaoGravada(TRequisicaoStatus::ReqSt_Teste);
    EXPECT_EQ(Tique(), 1);
    EXPECT_EQ(FVigia->Quantidade(), 1);
    EXPECT_EQ(Tique(), 1);
    Executar(u"update REQUISICAO set STATUS = 3 where ID = %1"_s.arg(id));
    EXPECT_EQ(Tique(), 0);
}

// The session's name is not what counts: PEDRO logged in under PAULO's name is not reminded of
// PAULO's request in error. A request of his whose customer, system or version is gone reminds
// nobody either.
TEST_F(ErroRequisicao, OnlyTheUsersOwnRequestsByIdWithTheirRowsCount)
{
    FVigia->Timer().setInterval(10);
    TDadosGerais::getInstance().UsuarioAtual().Nome = u"PAULO"_s;
    const int dePaulo = RequisicaoGravada(TRequisicaoStatus::ReqSt_ErroTeste);
    Executar(u"update REQUISICAO set FK_PROGRAMADOR = %1 where ID = %2"_s.arg(kPaulo).arg(dePaulo));
    for (const char *semLinha : { "FK_CADASTRO", "FK_SISTEMA", "FK_VERSAO" }) {
        const int id = RequisicaoGravada(TRequisicaoStatus::ReqSt_ErroTeste);
        Executar(u"update REQUISICAO set %1 = 999 where ID = %2"_s.arg(QString::fromLatin1(semLinha)).arg(id));
    }
    EXPECT_EQ(Tique(), 0);
    EXPECT_EQ(FVigia->Quantidade(), 0);
}

} // namespace
