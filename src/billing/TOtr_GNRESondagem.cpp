#include "billing/TOtr_GNRESondagem.h"

#include "core/TExceptions.h"
#include "core/TInstallSettings.h"

#include <algorithm>

namespace {

constexpr int kRecebido = 100;
constexpr int kProcessado = 402;
constexpr int kProcessadoComErro = 403;
const QString kRejeicaoEmProcessamento = QStringLiteral("703");

bool EmProcessamento(int pCodigo)
{
    return pCodigo == 400 || pCodigo == 401;
}

bool Tem703(const TGnreSituacaoLote &pSituacao)
{
    return std::any_of(pSituacao.Rejeicoes.cbegin(), pSituacao.Rejeicoes.cend(),
        [](const TGnreRejeicao &pRejeicao) { return pRejeicao.Codigo.trimmed() == kRejeicaoEmProcessamento; });
}

// The two answers word their lists a little differently, as users have always seen them.
[[noreturn]] void FalharComRejeicoes(
    const QString &pTitulo, const TGnreSituacaoLote &pSituacao, const QString &pAbre, const QString &pFecha)
{
    QString mensagem = pTitulo;
    for (const TGnreRejeicao &rejeicao : pSituacao.Rejeicoes)
        mensagem += QStringLiteral("\r\n") + rejeicao.Codigo + QStringLiteral(" - ") + rejeicao.Descricao + pAbre
            + rejeicao.Campo + pFecha;
    throw TExceptionValidacao(mensagem);
}

qint64 EsperaMaximaMs()
{
    bool ok = false;
    const qint64 segundos
        = TInstallSettings::Get(QStringLiteral("GNRE_ESPERA_MAXIMA_SEGUNDOS"), QStringLiteral("600")).toLongLong(&ok);
    return (ok && segundos > 0 ? segundos : 600) * 1000;
}

} // namespace

void TOtr_GNRESondagem::ConferirRecepcao(int pCodigo, const QString &pDescricao)
{
    if (pCodigo != kRecebido)
        throw TExceptionValidacao(QStringLiteral("Erro ao enviar Lote de GNRE: ") + pDescricao);
}

TOtr_GNRESondagem::TOtr_GNRESondagem(TConsulta pConsulta, TEspera pEspera, TProgresso pProgresso)
    : FConsulta(std::move(pConsulta))
    , FEspera(std::move(pEspera))
    , FProgresso(std::move(pProgresso))
    , FEsperaMaximaMs(EsperaMaximaMs())
{
}

void TOtr_GNRESondagem::Esperar(int pMs)
{
    FEspera(pMs);
    FEsperadoMs += pMs;
}

TGnreSituacaoLote TOtr_GNRESondagem::Aguardar(int pTempoEstimadoMs)
{
    Esperar(std::max(pTempoEstimadoMs, 0));
    int ainda703 = 0;
    for (;;) {
        FProgresso(QStringLiteral("Consultando lote da GNRE"));
        const TGnreSituacaoLote situacao = FConsulta();
        if (EmProcessamento(situacao.Codigo)) {
            // Without a bound a state that never finishes would hold the program for good.
            if (FEsperadoMs + kIntervaloMs > FEsperaMaximaMs)
                throw TExceptionValidacao(
                    QStringLiteral("O lote da GNRE continua em processamento após %1 segundos: %2 - %3")
                        .arg(FEsperadoMs / 1000)
                        .arg(situacao.Codigo)
                        .arg(situacao.Descricao));
            FProgresso(QStringLiteral("Ainda em Processamento, tentando novamente!"));
        } else if (situacao.Codigo == kProcessadoComErro) {
            if (!Tem703(situacao) || ++ainda703 >= kLimite703)
                FalharComRejeicoes(QStringLiteral("Erro no processamento do lote :"), situacao, QStringLiteral("( "),
                    QStringLiteral(")"));
            FProgresso(QStringLiteral("Ainda em Processamento, tentando novamente!"));
        } else if (situacao.Codigo == kProcessado) {
            if (Tem703(situacao) && ++ainda703 < kLimite703) {
                FProgresso(QStringLiteral("Ainda em processamento, tentando novamente!"));
            } else if (!situacao.Rejeicoes.isEmpty()) {
                FalharComRejeicoes(QStringLiteral("Erro no processamento do lote:"), situacao, QStringLiteral(" ("),
                    QStringLiteral(")"));
            } else {
                return situacao;
            }
        } else {
            throw TExceptionValidacao(QStringLiteral("Situação do lote da GNRE não esperada: %1 - %2")
                                          .arg(situacao.Codigo)
                                          .arg(situacao.Descricao));
        }
        Esperar(kIntervaloMs);
    }
}
