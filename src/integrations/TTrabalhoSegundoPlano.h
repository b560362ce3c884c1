#pragma once
// A piece of network work off the main thread with its outcome back on it: the sending
// dialogs stay responsive while a server answers, and a dialog closed meanwhile is simply not
// called.

#include <QObject>
#include <QString>

#include <functional>

class TTrabalhoSegundoPlano {
public:
    TTrabalhoSegundoPlano() = delete;

    // pTrabalho runs on a pool thread; then pConcluido, or pFalha with the exception's message,
    // runs on the main thread while pContexto lives.
    static void Executar(QObject *pContexto, std::function<void()> pTrabalho,
        std::function<void()> pConcluido, std::function<void(const QString &pErro)> pFalha);
};
