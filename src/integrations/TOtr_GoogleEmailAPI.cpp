#include "integrations/TOtr_GoogleEmailAPI.h"

#include "integrations/TOAuth2Desktop.h"
#include "integrations/TOtr_GoogleAPI.h"

std::unique_ptr<QMutex> TOtr_GoogleEmailAPI::FLock;

void TOtr_GoogleEmailAPI::INICIALIZAR()
{
    FLock = std::make_unique<QMutex>();
}

QMutex &TOtr_GoogleEmailAPI::Lock()
{
    if (!FLock)
        FLock = std::make_unique<QMutex>();
    return *FLock;
}

// The Google client's addresses and credentials; only the scope is the mailbox's.
TOAuth2Provedor TOtr_GoogleEmailAPI::Provedor()
{
    TOAuth2Provedor provedor = TOtr_GoogleAPI::Provedor();
    provedor.Escopo = QStringLiteral("https://mail.google.com/");
    return provedor;
}
