#pragma once
// The states of a task (TAREFA.STATUS), by their stored number, as users read them: the task
// record, the task lists and the support desk's page of a customer's tasks show the same.

#include <QString>
#include <QStringList>

namespace TTarefaStatus {

enum Valor : int {
    TrfSts_AguardandoAnalise,
    TrfSts_AnaliseAprovada,
    TrfSts_AnaliseReprovada,
    TrfSts_AguardandoReanalise,
    TrfSts_AguardandoDesenvolvimento,
    TrfSts_EmDesenvolvimento,
    TrfSts_AguardandoTeste,
    TrfSts_EmTeste,
    TrfSts_AguardandoVersao,
    TrfSts_Disponivel
};

inline const QStringList &Textos()
{
    static const QStringList textos { QStringLiteral("Aguardando Análise"),
        QStringLiteral("Análise Aprovada"), QStringLiteral("Análise Reprovada"),
        QStringLiteral("Aguardando Reanálise"), QStringLiteral("Aguardando Desenvolvimento"),
        QStringLiteral("Em Desenvolvimento"), QStringLiteral("Aguardando Teste"), QStringLiteral("Em Teste"),
        QStringLiteral("Aguardando Versão"), QStringLiteral("Disponível") };
    return textos;
}

// Empty for a number that is no state.
inline QString Texto(int pStatus)
{
    return pStatus >= 0 && pStatus < Textos().size() ? Textos()[pStatus] : QString();
}

} // namespace TTarefaStatus
