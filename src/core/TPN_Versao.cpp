#include "core/TPN_Versao.h"

#include "core/Rtl_Format.h"
#include "core/TExceptions.h"
#include "core/TPN_String.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>

#if !defined(CALDRIX_VERSAO_MAJOR) || !defined(CALDRIX_VERSAO_MINOR) || !defined(CALDRIX_VERSAO_RELEASE)     \
    || !defined(CALDRIX_VERSAO_BUILD)
#error "The build passes the project version to this file"
#endif

namespace {

// This program's code among the house's product lines, carried by its InternalName.
constexpr const char *kInternalName = "2001";

struct TCaches {
    QRecursiveMutex Lock;
    TVersaoSistema Numeros;
    TVersaoExtendido Textos;
};

TCaches &Caches()
{
    static TCaches caches;
    return caches;
}

QString NomeComparavel(const QString &pFileName)
{
    return pFileName.trimmed().toUpper();
}

QString ExecutavelAtual()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

bool EhExecutavelAtual(const QString &pFileName)
{
    return NomeComparavel(pFileName) == NomeComparavel(ExecutavelAtual());
}

TVersaoSistema VersaoCompilada()
{
    return TVersaoSistema { CALDRIX_VERSAO_MAJOR, CALDRIX_VERSAO_MINOR, CALDRIX_VERSAO_RELEASE,
        CALDRIX_VERSAO_BUILD, false };
}

// The running program's string table, key by key in the order of TVersaoExtendido.
struct TEntradaTexto {
    QString TVersaoExtendido::*Campo;
    QString Valor;
};

QList<TEntradaTexto> TabelaDeTextosCompilada()
{
    const QString versao = Rtl::FromAnsi(TPN_Versao::GetVersion(VersaoCompilada()));
    return {
        { &TVersaoExtendido::CompanyName, QStringLiteral("Norvia Sistemas") },
        { &TVersaoExtendido::FileDescription, QStringLiteral("Caldrix") },
        { &TVersaoExtendido::FileVersion, versao },
        { &TVersaoExtendido::InternalName, QString::fromLatin1(kInternalName) },
        { &TVersaoExtendido::LegalCopyright, QStringLiteral("NorviaGenerico") },
        { &TVersaoExtendido::LegalTradeMarks, QString() },
        { &TVersaoExtendido::OriginalFilename, QStringLiteral("caldrix") },
        { &TVersaoExtendido::ProductName, QStringLiteral("Caldrix") },
        { &TVersaoExtendido::ProductVersion, versao },
        { &TVersaoExtendido::Comments, QString() },
        { &TVersaoExtendido::Author, QString() },
    };
}

TVersaoExtendido LerTabelaDeTextos(const QList<TEntradaTexto> &pTabela)
{
    TVersaoExtendido resultado;
    for (const TEntradaTexto &entrada : pTabela)
        if (!entrada.Valor.trimmed().isEmpty())
            resultado.*entrada.Campo = entrada.Valor.trimmed();
    return resultado;
}

QString SaidaDoBadging(const QString &pAaptPath, const QString &pApkPath)
{
    QProcess processo;
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(pAaptPath, { QStringLiteral("dump"), QStringLiteral("badging"), pApkPath });
    if (!processo.waitForStarted())
        return QString();
    processo.waitForFinished(-1);
    return QString::fromLocal8Bit(processo.readAll());
}

// The text after key=' up to the next quote.
QString ValorDoBadging(const QString &pSaida, const QString &pChave)
{
    const qsizetype posicao = pSaida.indexOf(pChave);
    if (posicao < 0)
        return QString();
    const qsizetype inicio = posicao + pChave.size() + 2;
    const qsizetype fim = pSaida.indexOf(QLatin1Char('\''), inicio);
    return fim < 0 ? QString() : pSaida.mid(inicio, fim - inicio);
}

} // namespace

void TPN_Versao::INICIALIZAR()
{
    QMutexLocker locker(&Caches().Lock);
    Caches().Numeros = TVersaoSistema();
    Caches().Textos = TVersaoExtendido();
}

TVersaoExtendido TPN_Versao::GetCurrentVersionInformation()
{
    QMutexLocker locker(&Caches().Lock);
    if (!Caches().Textos.Cached) {
        Caches().Textos = GetEXEVersionInformation(ExecutavelAtual());
        Caches().Textos.Cached = true;
    }
    return Caches().Textos;
}

TVersaoExtendido TPN_Versao::GetEXEVersionInformation(const QString &pFileName)
{
    {
        QMutexLocker locker(&Caches().Lock);
        if (Caches().Textos.Cached && EhExecutavelAtual(pFileName))
            return Caches().Textos;
    }
    if (!EhExecutavelAtual(pFileName))
        return TVersaoExtendido();
    return LerTabelaDeTextos(TabelaDeTextosCompilada());
}

TVersaoSistema TPN_Versao::GetCurrentVersion()
{
    QMutexLocker locker(&Caches().Lock);
    if (!Caches().Numeros.Cached) {
        Caches().Numeros = GetEXEVersion(Rtl::ToAnsi(ExecutavelAtual()));
        Caches().Numeros.Cached = true;
    }
    return Caches().Numeros;
}

TVersaoSistema TPN_Versao::GetEXEVersion(const AnsiString &pFileName)
{
    const QString arquivo = Rtl::FromAnsi(pFileName);
    {
        QMutexLocker locker(&Caches().Lock);
        if (Caches().Numeros.Cached && EhExecutavelAtual(arquivo))
            return Caches().Numeros;
    }
    if (!QFileInfo::exists(arquivo))
        throw TExceptionValidacao(QStringLiteral("Arquivo não existe"));
    return EhExecutavelAtual(arquivo) ? VersaoCompilada() : TVersaoSistema();
}

AnsiString TPN_Versao::GetVersion(const TVersaoSistema &pVersion)
{
    return AnsiString::number(pVersion.MajorVersion) + '.' + AnsiString::number(pVersion.MinorVersion) + '.'
        + AnsiString::number(pVersion.Release) + '.' + AnsiString::number(pVersion.Build);
}

bool TPN_Versao::IsCurrentInternalName(TTipoModuloSistema pSistema)
{
    const int codigo = Rtl::StrToInt(TPN_String::GetNumber(GetCurrentVersionInformation().InternalName));
    return codigo == TiposModuloSistema[static_cast<int>(pSistema)].Codigo;
}

QString TPN_Versao::GetAPKVersionCode(const QString &pAaptPath, const QString &pApkPath)
{
    return ValorDoBadging(SaidaDoBadging(pAaptPath, pApkPath), QStringLiteral("versionCode"));
}

QString TPN_Versao::GetAPKVersionName(const QString &pAaptPath, const QString &pApkPath)
{
    return ValorDoBadging(SaidaDoBadging(pAaptPath, pApkPath), QStringLiteral("versionName"));
}
