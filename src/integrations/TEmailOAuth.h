#pragma once
// The OAuth 2.0 tokens of a sending account of table EMAIL. The provider is the account's
// (OAUTH_PROVEDOR), else the one its SMTP host names; the refresh token is kept enciphered
// like the password in OAUTH_REFRESH_TOKEN, the access token only in memory, renewed before
// each sending. A refresh token the provider refuses is deleted, so the next login test links
// the account again. The log (category "caldrix.email") names steps, never a token.

#include "integrations/T_EMail.h"

namespace TEmailOAuth {

// Google for Gmail's SMTP hosts, Microsoft for Outlook's and Microsoft 365's; none for another.
TEmailProvedorOAuth ProvedorDoServidor(const QString &pServidor);

// A new access token into pConfig.TokenOAuth (and a new refresh token stored, when the provider
// sends one). An account not linked, or whose link the provider refused, raises
// TExceptionOAuthRevogado asking to link it again.
void Renovar(TEMailConfig &pConfig);

// Signs the account in through the browser and stores its provider and refresh token.
void Vincular(TEMailConfig &pConfig);

// The login test's step: links an account without a refresh token the provider accepts, else
// renews its access token.
void Preparar(TEMailConfig &pConfig);

} // namespace TEmailOAuth
