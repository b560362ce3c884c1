#pragma once
// The kinds of a task (TAREFA.TIPO), by their stored number, as users read them: the choice
// list that sets a task's kind, the task record and the dashboard cards that count tasks by
// kind show the same. A new task has no kind yet (-1), which shows nothing.

#include <QString>
#include <QStringList>

namespace TTarefaTipo {

enum Valor : int {
    TrfTp_Erro,
    TrfTp_NovaFuncao,
    TrfTp_Importacao,
    TrfTp_ErroCritico,
    TrfTp_Configuracao,
    TrfTp_AnaliseProblema,
    TrfTp_CheckList,
    TrfTp_TesteAutomatizado,
    TrfTp_Dinamico
};

inline constexpr int kNaoInformado = -1;

inline const QStringList &Textos()
{
    static const QStringList textos { QStringLiteral("Erro"), QStringLiteral("Nova Função"),
        QStringLiteral("Importação"), QStringLiteral("Erro Crítico"), QStringLiteral("Configuração"),
        QStringLiteral("Análise Problema"), QStringLiteral("Check List"),
        QStringLiteral("Teste Automatizado"), QStringLiteral("Dinâmico") };
    return textos;
}

// Empty for a number that is no kind.
inline QString Texto(int pTipo)
{
    return pTipo >= 0 && pTipo < Textos().size() ? Textos()[pTipo] : QString();
}

} // namespace TTarefaTipo
