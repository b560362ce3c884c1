#pragma once
// Values an installation may set for itself (cipher keys, the scrambling constant, the
// default database password, service hosts). Each caller names its key and the default it
// falls back to, so the program works unchanged where an installation sets nothing; the
// program and the database tool load an installation's own values ("Instalacao.ini") before
// anything reads them.

#include <QString>

class TInstallSettings {
public:
    static QString Get(const QString &pKey, const QString &pDefault);
    static void Set(const QString &pKey, const QString &pValue);
    static void Remove(const QString &pKey);
    // Forgets every value set, so that defaults apply again.
    static void Clear();

    // Sets every key of the [INSTALACAO] section of pArquivo; a missing file sets nothing.
    // The file keeps keys and passwords in the clear: only the installation's account reads it.
    static void Carregar(const QString &pArquivo);
    // $CALDRIX_INSTALACAO, else "Instalacao.ini" in the folder of pArquivoConfiguracao
    // (the "Norvia.ini" in use).
    static QString ArquivoDaInstalacao(const QString &pArquivoConfiguracao);
};
