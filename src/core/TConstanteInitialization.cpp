#include "core/TConstanteInitialization.h"

#include "core/TInstallSettings.h"

#include <QDir>

QString PastaBase;
QString ArquivoPesquisaIni;
QString ArquivoLog;
QString MascaraValor;

void TConstanteInitialization::INICIALIZAR()
{
    PastaBase = GetPastaInstalacao();
    ArquivoPesquisaIni = PastaBase + QStringLiteral("PESQUISA.INI");
    ArquivoLog = PastaBase + QStringLiteral("norvia.log");
    MascaraValor = QStringLiteral(",0.00");
}

QString TConstanteInitialization::GetPastaInstalacao()
{
    QString raiz = qEnvironmentVariable("CALDRIX_ROOT");
    if (raiz.isEmpty())
        raiz = QDir::homePath();
    return QDir::cleanPath(raiz + QStringLiteral("/NORVIA")) + QLatin1Char('/');
}

QString TConstanteInitialization::GetSaltCodigoValidacao()
{
    return TInstallSettings::Get(QStringLiteral("SALT_CODIGO_VALIDACAO"), QStringLiteral("Cdx#CodVal@2001"));
}
