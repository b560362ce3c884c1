#pragma once
// The two moves a developer makes on a request of his: "Finalizar" (a request in development
// goes to test, or straight to "Teste Finalizado" when the task's team does not test or the
// task is an automated test; a request back from test with an error goes to test again as
// re-evaluated) and "Contestar Erro" (a test error rejected with a written reason). Each loads
// the request afresh and writes it with its analysis rows, and the testers' runs it marks, in
// one transaction: a failure writes nothing.

#include "core/Rtl_Variant.h"

#include <QString>

#include <functional>

class TCad_Requisicao;

class TAcoesRequisicao {
public:
    TAcoesRequisicao() = delete;

    // What "Finalizar" asks the user; a missing answer counts as "no".
    struct TPerguntas {
        // A request marked generic for a customer with specific systems: finish it as generic?
        std::function<bool()> FinalizarComoGenerica;
        // A specific request: the documentation dialog on the request's DOCUMENTACAO and
        // DOCUMENTACAO_JUSTIFICATIVA; false when it was not confirmed.
        std::function<bool(TCad_Requisicao &)> Documentacao;
    };

    enum class TResultado { Desistiu, Finalizada, Reavaliada };

    static constexpr int kMinimoMotivo = 15;

    // Finishes request pID. Refused with TExceptionValidacao for no request or one neither in
    // development nor in test error; "Desistiu" when the user said no to a question.
    static TResultado Finalizar(int pID, const TPerguntas &pPerguntas);

    // Contests the test error of request pID with the reason pMotivo returns (Null: the user
    // cancelled, nothing happens, false). Refused for no request, one not in test error and a
    // reason of fewer than 15 characters after trimming.
    static bool Contestar(int pID, const std::function<Variant()> &pMotivo);

    // The text a contest appends to the solution.
    static QString TextoContestacao(const QString &pMotivo);
};
