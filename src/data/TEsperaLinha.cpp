#include "data/TEsperaLinha.h"

#include "data/fb/EFbError.h"

#include <QElapsedTimer>
#include <QThread>

namespace TEsperaLinha {

namespace {

// False, or with pRaise the conflict itself, once the row stayed held for pEsperaMs.
bool Esperar(const std::function<void()> &pEscrita, int pEsperaMs, bool pRaise)
{
    QElapsedTimer espera;
    espera.start();
    for (;;) {
        try {
            pEscrita();
            return true;
        } catch (const EFbError &E) {
            if (!E.IsWriteConflict() || (pRaise && espera.hasExpired(pEsperaMs)))
                throw;
            if (espera.hasExpired(pEsperaMs))
                return false;
        }
        QThread::msleep(5);
    }
}

} // namespace

bool Executar(const std::function<void()> &pEscrita, int pEsperaMs)
{
    return Esperar(pEscrita, pEsperaMs, false);
}

void ExecutarOuFalhar(const std::function<void()> &pEscrita, int pEsperaMs)
{
    Esperar(pEscrita, pEsperaMs, true);
}

} // namespace TEsperaLinha
