#pragma once
// The kinds of a task (TAREFA.TIPO), by their stored number, as users read them: the choice
// list that sets a task's kind and the dashboard cards that count tasks by kind show the same.

#include <QString>
#include <QStringList>

namespace TTarefaTipo {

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
