#include "integrations/TOtr_MicrosoftAPI.h"

#include "core/TInstallSettings.h"
#include "integrations/TOAuth2Desktop.h"
#include "services/TOtr_ApiUtilNorvia.h"

std::unique_ptr<QMutex> TOtr_MicrosoftAPI::FLock;

void TOtr_MicrosoftAPI::INICIALIZAR()
{
    FLock = std::make_unique<QMutex>();
}

QMutex &TOtr_MicrosoftAPI::Lock()
{
    if (!FLock)
        FLock = std::make_unique<QMutex>();
    return *FLock;
}

TOAuth2Provedor TOtr_MicrosoftAPI::Provedor()
{
    TOAuth2Provedor provedor;
    provedor.AuthUrl = TInstallSettings::Get(QStringLiteral("MICROSOFT_AUTH_URL"),
        QStringLiteral("https://login.microsoftonline.com/common/oauth2/v2.0/authorize"));
    provedor.TokenUrl = TInstallSettings::Get(QStringLiteral("MICROSOFT_TOKEN_URL"),
        QStringLiteral("https://login.microsoftonline.com/common/oauth2/v2.0/token"));
    provedor.Escopo = QStringLiteral("offline_access https://outlook.office.com/SMTP.Send");
    provedor.ParametrosAutorizacao = { { QStringLiteral("prompt"), QStringLiteral("select_account") } };
    TOAuth2Credenciais::Carregar(provedor, QStringLiteral("MICROSOFT"), QStringLiteral("Microsoft"),
        [](QString &pId, QString &pSegredo) {
            return TOtr_ApiUtilNorvia().ConsultaTokenMicrosoft(
                TApiUtilControllers::TApUtlUsr_Norvia, pId, pSegredo);
        });
    return provedor;
}
