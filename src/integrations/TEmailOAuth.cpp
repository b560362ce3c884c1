#include "integrations/TEmailOAuth.h"

#include "access/Tf_Progress.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "integrations/TOAuth2Desktop.h"
#include "integrations/TOtr_GoogleEmailAPI.h"
#include "integrations/TOtr_MicrosoftAPI.h"

#include <QLoggingCategory>
#include <QMutexLocker>

Q_LOGGING_CATEGORY(lcEmailOAuth, "caldrix.email")

namespace {

const QString kRevincular
    = QStringLiteral("Use \"Testar Conexao\" na configuração do e-mail para vincular a conta novamente.");

TOAuth2Provedor ProvedorOAuth(TEmailProvedorOAuth pProvedor)
{
    return pProvedor == TEmailProvedorOAuth::EmailOAuth_Google ? TOtr_GoogleEmailAPI::Provedor()
                                                               : TOtr_MicrosoftAPI::Provedor();
}

QMutex &Trava(TEmailProvedorOAuth pProvedor)
{
    return pProvedor == TEmailProvedorOAuth::EmailOAuth_Google ? TOtr_GoogleEmailAPI::Lock()
                                                               : TOtr_MicrosoftAPI::Lock();
}

TEmailProvedorOAuth ProvedorDaConta(const TEMailConfig &pConfig)
{
    if (pConfig.ProvedorOAuth != TEmailProvedorOAuth::EmailOAuth_Nenhum)
        return pConfig.ProvedorOAuth;
    const TEmailProvedorOAuth proposto = TEmailOAuth::ProvedorDoServidor(pConfig.Servidor);
    if (proposto == TEmailProvedorOAuth::EmailOAuth_Nenhum)
        throw TExceptionValidacao(QStringLiteral(
            "O servidor \"%1\" não tem login OAuth 2.0 conhecido. Use smtp.gmail.com (Google) ou "
            "smtp.office365.com (Microsoft), ou outro tipo de autenticação.")
                                      .arg(pConfig.Servidor.trimmed()));
    return proposto;
}

void GravarVinculo(const TEMailConfig &pConfig)
{
    TBaseDadosPadrao::BD()->ExecuteSQL(nullptr,
        QStringLiteral("update EMAIL set OAUTH_PROVEDOR = ?, OAUTH_REFRESH_TOKEN = ? where ID = ?"),
        { Variant(int(pConfig.ProvedorOAuth)),
            pConfig.RefreshTokenOAuth.isEmpty() ? Variant::Null()
                                                : Variant(T_EMail::CifrarSenha(pConfig.RefreshTokenOAuth)),
            Variant(pConfig.ID) });
}

} // namespace

TEmailProvedorOAuth TEmailOAuth::ProvedorDoServidor(const QString &pServidor)
{
    const QString host = pServidor.trimmed().toLower();
    const auto de = [&host](std::initializer_list<const char *> pDominios) {
        for (const char *dominio : pDominios) {
            const QString d = QString::fromLatin1(dominio);
            if (host == d || host.endsWith(QLatin1Char('.') + d))
                return true;
        }
        return false;
    };
    if (de({ "gmail.com", "googlemail.com", "google.com" }))
        return TEmailProvedorOAuth::EmailOAuth_Google;
    if (de({ "office365.com", "outlook.com", "hotmail.com", "live.com" }))
        return TEmailProvedorOAuth::EmailOAuth_Microsoft;
    return TEmailProvedorOAuth::EmailOAuth_Nenhum;
}

void TEmailOAuth::Renovar(TEMailConfig &pConfig)
{
    if (pConfig.RefreshTokenOAuth.isEmpty())
        throw TExceptionOAuthRevogado(
            QStringLiteral("A conta de e-mail %1 não está vinculada. ").arg(pConfig.Email) + kRevincular);
    const TEmailProvedorOAuth provedor = ProvedorDaConta(pConfig);
    QMutexLocker trava(&Trava(provedor));
    TOAuth2Tokens tokens;
    try {
        qCInfo(lcEmailOAuth) << "renovando o token da conta" << pConfig.ID;
        tokens = TOAuth2Desktop(ProvedorOAuth(provedor)).Renovar(pConfig.RefreshTokenOAuth);
    } catch (const TExceptionOAuthRevogado &) {
        qCInfo(lcEmailOAuth) << "o provedor recusou o vínculo da conta" << pConfig.ID;
        pConfig.RefreshTokenOAuth.clear();
        GravarVinculo(pConfig);
        throw TExceptionOAuthRevogado(
            QStringLiteral("O acesso da conta de e-mail %1 foi revogado ou expirou. ").arg(pConfig.Email)
            + kRevincular);
    }
    pConfig.ProvedorOAuth = provedor;
    pConfig.TokenOAuth = tokens.AccessToken;
    if (tokens.RefreshToken != pConfig.RefreshTokenOAuth) {
        pConfig.RefreshTokenOAuth = tokens.RefreshToken;
        GravarVinculo(pConfig);
    }
}

void TEmailOAuth::Vincular(TEMailConfig &pConfig)
{
    if (pConfig.ID == 0)
        throw TExceptionValidacao(QStringLiteral("Salve a conta de e-mail antes de vinculá-la."));
    const TEmailProvedorOAuth provedor = ProvedorDaConta(pConfig);
    TOAuth2Desktop oauth(ProvedorOAuth(provedor));
    bool cancelado = false;
    oauth.Cancelado = [&cancelado] { return cancelado; };
    const auto progresso = AbrirProgressoOAuth(
        QStringLiteral("Conclua no navegador o login da conta %1.").arg(pConfig.Email), &cancelado);
    qCInfo(lcEmailOAuth) << "vinculando a conta" << pConfig.ID;
    const TOAuth2Tokens tokens = oauth.Autorizar();
    if (tokens.RefreshToken.isEmpty())
        throw TExceptionValidacao(QStringLiteral(
            "O provedor não concedeu acesso permanente à conta de e-mail. Tente vincular novamente."));
    pConfig.ProvedorOAuth = provedor;
    pConfig.RefreshTokenOAuth = tokens.RefreshToken;
    pConfig.TokenOAuth = tokens.AccessToken;
    GravarVinculo(pConfig);
}

void TEmailOAuth::Preparar(TEMailConfig &pConfig)
{
    if (!pConfig.RefreshTokenOAuth.isEmpty()) {
        try {
            Renovar(pConfig);
            return;
        } catch (const TExceptionOAuthRevogado &) {
            // The stored link is gone: the test links the account anew.
        }
    }
    Vincular(pConfig);
}
