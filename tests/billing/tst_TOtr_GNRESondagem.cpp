#include "billing/TOtr_GNRESondagem.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

const TGnreRejeicao k703 { QStringLiteral("703"), QStringLiteral("Lote em processamento"), QStringLiteral("lote") };
const TGnreRejeicao kValor { QStringLiteral("215"), QStringLiteral("Valor inválido"), QStringLiteral("valor") };

// Answers the batch results in order, recording every wait and progress message.
class SondagemGnre : public ::testing::Test {
protected:
    void TearDown() override { TInstallSettings::Clear(); }

    TGnreSituacaoLote Aguardar(QList<TGnreSituacaoLote> pRespostas, int pTempoEstimadoMs = 5000)
    {
        FRespostas = std::move(pRespostas);
        TOtr_GNRESondagem sondagem(
            [this] {
                ++FConsultas;
                if (FRespostas.isEmpty())
                    throw EExceptionInternalError(QStringLiteral("consulted after the last answer"));
                return FRespostas.takeFirst();
            },
            [this](int pMs) { FEsperas.append(pMs); }, [this](const QString &pMensagem) { FProgresso.append(pMensagem); });
        return sondagem.Aguardar(pTempoEstimadoMs);
    }
    QString Falha(QList<TGnreSituacaoLote> pRespostas)
    {
        try {
            Aguardar(std::move(pRespostas));
        } catch (const TExceptionValidacao &E) {
            return E.Message();
        }
        ADD_FAILURE() << "the wait ended well";
        return {};
    }
    static QList<TGnreSituacaoLote> Repetir(const TGnreSituacaoLote &pSituacao, int pVezes)
    {
        return QList<TGnreSituacaoLote>(pVezes, pSituacao);
    }

    QList<TGnreSituacaoLote> FRespostas;
    int FConsultas = 0;
    QList<int> FEsperas;
    QStringList FProgresso;
};

TEST_F(SondagemGnre, OnlyReceptionCode100CountsAsSent)
{
    EXPECT_NO_THROW(TOtr_GNRESondagem::ConferirRecepcao(100, QStringLiteral("Lote recebido com sucesso")));
    try {
        TOtr_GNRESondagem::ConferirRecepcao(101, QStringLiteral("Certificado revogado"));
        ADD_FAILURE() << "a refused batch counted as sent";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Erro ao enviar Lote de GNRE: Certificado revogado"));
    }
}

TEST_F(SondagemGnre, InProcessingAnswersArePolledUncountedUntilTheBatchIsProcessed)
{
    QList<TGnreSituacaoLote> respostas = Repetir({ 400, QStringLiteral("Em processamento"), {} }, 30);
    respostas += Repetir({ 401, QStringLiteral("Em processamento"), {} }, 10);
    respostas += Repetir({ 403, QStringLiteral("Processado com pendência"), { k703 } }, 24);
    respostas.append({ 402, QStringLiteral("Processado com sucesso"), {} });
    const TGnreSituacaoLote resultado = Aguardar(respostas, 7000);
    EXPECT_EQ(resultado.Codigo, 402);
    EXPECT_EQ(FConsultas, 65);
    ASSERT_EQ(FEsperas.size(), 65);
    EXPECT_EQ(FEsperas.first(), 7000) << "the estimated time comes first";
    EXPECT_EQ(FEsperas.count(3000), 64);
    EXPECT_EQ(FProgresso.count(QStringLiteral("Consultando lote da GNRE")), 65);
    EXPECT_EQ(FProgresso.count(QStringLiteral("Ainda em Processamento, tentando novamente!")), 64);
}

TEST_F(SondagemGnre, The25thAnswerWithReason703FailsListingEveryRejection)
{
    QList<TGnreSituacaoLote> respostas = Repetir({ 400, {}, {} }, 5);
    respostas += Repetir({ 403, {}, { k703 } }, 24);
    respostas.append({ 403, {}, { kValor, k703 } });
    EXPECT_EQ(Falha(respostas),
        QStringLiteral("Erro no processamento do lote :\r\n215 - Valor inválido( valor)\r\n703 - Lote em processamento( lote)"));
    EXPECT_EQ(FConsultas, 30) << "answers 400 are not counted";

    // The same count runs through answers 402 that still carry 703.
    FConsultas = 0;
    respostas = Repetir({ 402, {}, { k703 } }, 12) + Repetir({ 403, {}, { k703 } }, 12);
    respostas.append({ 402, {}, { k703 } });
    EXPECT_EQ(Falha(respostas), QStringLiteral("Erro no processamento do lote:\r\n703 - Lote em processamento (lote)"));
    EXPECT_EQ(FConsultas, 25);
    EXPECT_EQ(FProgresso.count(QStringLiteral("Ainda em processamento, tentando novamente!")), 12);
}

TEST_F(SondagemGnre, RejectionsWithoutReason703FailAtOnce)
{
    EXPECT_EQ(Falha({ { 403, {}, { kValor } } }), QStringLiteral("Erro no processamento do lote :\r\n215 - Valor inválido( valor)"));
    EXPECT_EQ(Falha({ { 402, {}, { kValor } } }), QStringLiteral("Erro no processamento do lote:\r\n215 - Valor inválido (valor)"));
    EXPECT_EQ(FConsultas, 2);
}

TEST_F(SondagemGnre, AStatusWithoutItsOwnHandlingFailsWithItsDescription)
{
    EXPECT_EQ(Falha({ { 404, QStringLiteral("Recibo inexistente"), {} } }),
        QStringLiteral("Situação do lote da GNRE não esperada: 404 - Recibo inexistente"));
    EXPECT_EQ(FConsultas, 1);
}

TEST_F(SondagemGnre, TheLongestWaitSettingEndsABatchThatStaysInProcessing)
{
    TInstallSettings::Set(QStringLiteral("GNRE_ESPERA_MAXIMA_SEGUNDOS"), QStringLiteral("20"));
    EXPECT_EQ(Falha(Repetir({ 401, QStringLiteral("Aguardando"), {} }, 100)),
        QStringLiteral("O lote da GNRE continua em processamento após 20 segundos: 401 - Aguardando"));
    // 5 s estimated and five intervals of 3 s fit in 20 s; the sixth poll gives up.
    EXPECT_EQ(FConsultas, 6);
}

} // namespace
