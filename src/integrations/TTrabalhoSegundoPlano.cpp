#include "integrations/TTrabalhoSegundoPlano.h"

#include "core/TExceptions.h"
#include "core/TPN_Threads.h"

#include <QCoreApplication>
#include <QPointer>

void TTrabalhoSegundoPlano::Executar(QObject *pContexto, std::function<void()> pTrabalho,
    std::function<void()> pConcluido, std::function<void(const QString &pErro)> pFalha)
{
    const QPointer<QObject> contexto(pContexto);
    TPN_Threads::Run([contexto, pTrabalho = std::move(pTrabalho), pConcluido = std::move(pConcluido),
                         pFalha = std::move(pFalha)] {
        QString erro;
        bool falhou = false;
        try {
            pTrabalho();
        } catch (const std::exception &e) {
            falhou = true;
            erro = ExceptionMessage(e);
        }
        // Checked on the main thread: a context freed meanwhile drops the call.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [contexto, pConcluido, pFalha, falhou, erro] {
                if (!contexto)
                    return;
                if (falhou)
                    pFalha(erro);
                else
                    pConcluido();
            },
            Qt::QueuedConnection);
    });
}
