#pragma once
// The Microsoft mail client: the OAuth 2.0 provider of an Outlook or Microsoft 365 sending
// account (scope "offline_access https://outlook.office.com/SMTP.Send"). Installation
// settings: "MICROSOFT_AUTH_URL", "MICROSOFT_TOKEN_URL" (the common tenant's v2.0 addresses)
// and "MICROSOFT_CLIENT_ID", "MICROSOFT_CLIENT_SECRET" (else the house's utility API). Microsoft
// has no revocation address. The account's tokens are handled by TEmailOAuth; the lock keeps
// one renewal at a time.

#include <QMutex>

#include <memory>

struct TOAuth2Provedor;

class TOtr_MicrosoftAPI {
public:
    // Creates the lock.
    static void INICIALIZAR();
    static TOAuth2Provedor Provedor();
    static QMutex &Lock();

private:
    static std::unique_ptr<QMutex> FLock;
};
