#include "core/TProxyCfgIni.h"

#include "core/Rtl_Ansi.h"
#include "core/TConstanteInitialization.h"
#include "core/TIniFile.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Criptografia.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSysInfo>

namespace {

const QString kSecao = QStringLiteral("PROXY_CONFIGS");
const QString kSenhaProtegida = QStringLiteral("PROXY_PASS_PROTEGIDA");

// A file copied to another computer does not give its password away there.
AnsiString ChaveDaMaquina()
{
    const QByteArray maquina = QSysInfo::machineUniqueId();
    const QByteArray complemento
        = TInstallSettings::Get(QStringLiteral("PROXY_CHAVE"), QStringLiteral("Caldrix.proxyConfig"))
              .toUtf8();
    return QCryptographicHash::hash(QByteArray(maquina + '|' + complemento), QCryptographicHash::Sha256)
        .toHex();
}

void GravarPadrao(TIniFile &pIni)
{
    pIni.WriteString(kSecao, QStringLiteral("PROXY_HOST"), QString());
    pIni.WriteInteger(kSecao, QStringLiteral("PROXY_PORT"), 0);
    pIni.WriteString(kSecao, QStringLiteral("PROXY_USER"), QString());
    pIni.WriteString(kSecao, QStringLiteral("PROXY_PASS"), QString());
    pIni.WriteString(kSecao, QStringLiteral("PROXY_UTILIZA"), QStringLiteral("N"));
}

QString LerSenha(const TIniFile &pIni)
{
    const QString protegida = pIni.ReadString(kSecao, kSenhaProtegida, QString());
    if (protegida.isEmpty())
        return pIni.ReadString(kSecao, QStringLiteral("PROXY_PASS"), QString());
    return QString::fromUtf8(TPN_Criptografia::DescriptografarAES256(protegida.toLatin1(), ChaveDaMaquina()));
}

} // namespace

QString TProxyCfgIni::ArquivoIni()
{
    return PastaBase + QStringLiteral("proxyConfig.ini");
}

TProxyConfigs TProxyCfgIni::RetornaConfigsProxy()
{
    TIniFile ini(ArquivoIni());
    if (!QFile::exists(ArquivoIni())) {
        QDir().mkpath(PastaBase);
        GravarPadrao(ini);
        ini.UpdateFile();
        return {};
    }
    TProxyConfigs configs;
    configs.Proxy_Host = ini.ReadString(kSecao, QStringLiteral("PROXY_HOST"), QString());
    configs.Proxy_port = ini.ReadInteger(kSecao, QStringLiteral("PROXY_PORT"), 0);
    configs.Proxy_user = ini.ReadString(kSecao, QStringLiteral("PROXY_USER"), QString());
    configs.Proxy_pass = LerSenha(ini);
    configs.Proxy_Utiliza = ini.ReadSimNao(kSecao, QStringLiteral("PROXY_UTILIZA"));
    return configs;
}

void TProxyCfgIni::GravaConfigsProxy(
    const QString &pHost, int pPort, const QString &pUser, const QString &pPass, bool pProxyUtiliza)
{
    QDir().mkpath(PastaBase);
    TIniFile ini(ArquivoIni());
    ini.WriteString(kSecao, QStringLiteral("PROXY_HOST"), pHost);
    ini.WriteInteger(kSecao, QStringLiteral("PROXY_PORT"), pPort);
    ini.WriteString(kSecao, QStringLiteral("PROXY_USER"), pUser);
    ini.WriteString(kSecao, QStringLiteral("PROXY_PASS"), QString());
    ini.WriteString(kSecao, kSenhaProtegida,
        pPass.isEmpty()
            ? QString()
            : QString::fromLatin1(TPN_Criptografia::CriptografarAES256(pPass.toUtf8(), ChaveDaMaquina())));
    ini.WriteString(
        kSecao, QStringLiteral("PROXY_UTILIZA"), pProxyUtiliza ? QStringLiteral("S") : QStringLiteral("N"));
    ini.UpdateFile();
}
