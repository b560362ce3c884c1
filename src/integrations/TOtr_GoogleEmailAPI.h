#pragma once
// The Gmail client: the OAuth 2.0 provider of a Gmail sending account (scope
// "https://mail.google.com/", which SMTP's XOAUTH2 login needs). It signs in at the addresses
// of the Google client ("GOOGLE_AUTH_URL", "GOOGLE_TOKEN_URL", "GOOGLE_REVOKE_URL") with its
// credentials ("GOOGLE_CLIENT_ID", "GOOGLE_CLIENT_SECRET", else the house's utility API). The
// account's tokens are handled by TEmailOAuth; the lock keeps one renewal at a time.

#include <QMutex>

#include <memory>

struct TOAuth2Provedor;

class TOtr_GoogleEmailAPI {
public:
    // Creates the lock.
    static void INICIALIZAR();
    static TOAuth2Provedor Provedor();
    static QMutex &Lock();

private:
    static std::unique_ptr<QMutex> FLock;
};
