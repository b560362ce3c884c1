#include "data/TEsperaLinha.h"

#include "data/fb/EFbError.h"

#include <QElapsedTimer>
#include <QThread>

namespace TEsperaLinha {

bool Executar(const std::function<void()> &pEscrita, int pEsperaMs)
{
    QElapsedTimer espera;
    espera.start();
    for (;;) {
        try {
            pEscrita();
            return true;
        } catch (const EFbError &E) {
            if (!E.IsWriteConflict())
                throw;
            if (espera.hasExpired(pEsperaMs))
                return false;
        }
        QThread::msleep(5);
    }
}

} // namespace TEsperaLinha
