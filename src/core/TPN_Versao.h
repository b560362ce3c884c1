#pragma once
// Version information of executables. The running program's own record is compiled in from
// the project version at build time; other files carry no version record here, so they
// read as zeros and empty texts. The running program's values are cached on first use.

#include "core/Rtl_Ansi.h"
#include "core/TTipoComumEnums.h"

#include <QString>

struct TVersaoSistema {
    int MajorVersion = 0;
    int MinorVersion = 0;
    int Release = 0;
    int Build = 0;
    bool Cached = false;
};

struct TVersaoExtendido {
    QString CompanyName;
    QString FileDescription;
    QString FileVersion;
    QString InternalName;
    QString LegalCopyright;
    QString LegalTradeMarks;
    QString OriginalFilename;
    QString ProductName;
    QString ProductVersion;
    QString Comments;
    QString Author;
    bool Cached = false;
};

class TPN_Versao {
public:
    TPN_Versao() = delete;

    // Empties both caches.
    static void INICIALIZAR();

    static TVersaoExtendido GetCurrentVersionInformation();
    // The running executable is recognised whatever the letter case and surrounding blanks.
    static TVersaoExtendido GetEXEVersionInformation(const QString &pFileName);
    static TVersaoSistema GetCurrentVersion();
    // Raises TExceptionValidacao "Arquivo não existe" for a missing file.
    static TVersaoSistema GetEXEVersion(const AnsiString &pFileName);
    // "major.minor.release.build".
    static AnsiString GetVersion(const TVersaoSistema &pVersion);
    // Whether the digits of the running program's InternalName are pSistema's system code;
    // raises EConvertError when InternalName holds no digits.
    static bool IsCurrentInternalName(TTipoModuloSistema pSistema);

    // Runs pAaptPath with "dump badging" and the package; empty when the tool cannot run or
    // its output lacks the value.
    static QString GetAPKVersionCode(const QString &pAaptPath, const QString &pApkPath);
    static QString GetAPKVersionName(const QString &pAaptPath, const QString &pApkPath);
};
