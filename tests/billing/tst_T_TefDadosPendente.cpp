#include "billing/T_TefDadosPendente.h"
#include "core/TExceptions.h"

#include <gtest/gtest.h>

namespace {

class TefDadosPendente : public ::testing::Test {
protected:
    void SetUp() override { T_TefDadosPendente::INICIALIZAR(); }

    static TDadosPendente &Adicionar(const QString &pDescricao, double pValor, const QString &pUUID)
    {
        auto dados = std::make_unique<TDadosPendente>();
        dados->DescricaoPagto = pDescricao;
        dados->ValorTotal = pValor;
        dados->UUID = pUUID;
        TDadosPendente &adicionado = *dados;
        T_TefDadosPendente::GetInstance().DadosPendente().push_back(std::move(dados));
        return adicionado;
    }

    static TDadosPendente &Buscar(
        const QString &pPgto, double pValor, const QString &pEncontrados = QString())
    {
        return T_TefDadosPendente::GetInstance().GetDadosPendentes(pPgto, pValor, pEncontrados);
    }

    static void EsperarNaoEncontrado(
        const QString &pPgto, double pValor, const QString &pEncontrados = QString())
    {
        try {
            Buscar(pPgto, pValor, pEncontrados);
            ADD_FAILURE() << "found " << pPgto.toStdString();
        } catch (const TExceptionValidacao &E) {
            EXPECT_EQ(E.Message(), QStringLiteral("Dados Pendentes não encontrado !"));
        }
    }
};

TEST_F(TefDadosPendente, AnEmptyStoreFindsNothing)
{
    EXPECT_TRUE(T_TefDadosPendente::GetInstance().DadosPendente().empty());
    EsperarNaoEncontrado(QStringLiteral("CARTAO"), 10);
}

TEST_F(TefDadosPendente, TheStartUpEmptiesTheStore)
{
    Adicionar(QStringLiteral("CARTAO"), 10, QStringLiteral("A"));
    T_TefDadosPendente::INICIALIZAR();
    EsperarNaoEncontrado(QStringLiteral("CARTAO"), 10);
}

TEST_F(TefDadosPendente, EqualTransactionsAreTakenInTurnByTheirUUIDs)
{
    TDadosPendente &primeira = Adicionar(QStringLiteral("CARTAO CREDITO"), 50, QStringLiteral("uuid-1"));
    TDadosPendente &segunda = Adicionar(QStringLiteral("CARTAO CREDITO"), 50, QStringLiteral("uuid-2"));
    EXPECT_EQ(&Buscar(QStringLiteral("CARTAO CREDITO"), 50), &primeira);
    EXPECT_EQ(&Buscar(QStringLiteral("CARTAO CREDITO"), 50, QStringLiteral("uuid-1")), &segunda);
    EXPECT_EQ(&Buscar(QStringLiteral("CARTAO CREDITO"), 50, QStringLiteral("   ")), &primeira);
    EsperarNaoEncontrado(QStringLiteral("CARTAO CREDITO"), 50, QStringLiteral("uuid-1;uuid-2"));
    // The UUID test is case-sensitive.
    EXPECT_EQ(&Buscar(QStringLiteral("CARTAO CREDITO"), 50, QStringLiteral("UUID-1")), &primeira);
}

TEST_F(TefDadosPendente, ValuesAgreeInCentsRoundedHalfAwayFromZero)
{
    const struct {
        double Transacao;
        double Pagamento;
        bool Encontra;
    } casos[] = {
        { 10.005, 10.01, true },
        { 10.01, 10.005, true },
        { 10.004, 10.01, false },
        { 10.004, 10.00, true },
        { 10.0, 10.001, true },
    };
    for (const auto &caso : casos) {
        T_TefDadosPendente::INICIALIZAR();
        Adicionar(QStringLiteral("PIX"), caso.Transacao, QStringLiteral("u"));
        if (caso.Encontra)
            EXPECT_NO_THROW(Buscar(QStringLiteral("PIX"), caso.Pagamento))
                << caso.Transacao << " " << caso.Pagamento;
        else
            EsperarNaoEncontrado(QStringLiteral("PIX"), caso.Pagamento);
    }
}

TEST_F(TefDadosPendente, TheDescriptionIsTrimmedOnTheStoreSideOnlyAndKeepsItsCase)
{
    TDadosPendente &dados = Adicionar(QStringLiteral("  DEBITO  "), 5, QStringLiteral("u"));
    EXPECT_EQ(&Buscar(QStringLiteral("DEBITO"), 5), &dados);
    EsperarNaoEncontrado(QStringLiteral(" DEBITO"), 5);
    EsperarNaoEncontrado(QStringLiteral("debito"), 5);
}

TEST_F(TefDadosPendente, ATransactionWithoutUUIDIsNeverTakenForAMatchedOne)
{
    TDadosPendente &dados = Adicionar(QStringLiteral("VOUCHER"), 7, QString());
    EXPECT_EQ(&Buscar(QStringLiteral("VOUCHER"), 7, QStringLiteral("uuid-1,uuid-2")), &dados);
}

} // namespace
