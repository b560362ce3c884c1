#pragma once
// Values an installation may set for itself (cipher keys, the scrambling constant, the
// default database password, service hosts). Each caller names its key and the default it
// falls back to, so the program works unchanged where an installation sets nothing; the
// start-up loads an installation's own values before anything reads them.

#include <QString>

class TInstallSettings {
public:
    static QString Get(const QString &pKey, const QString &pDefault);
    static void Set(const QString &pKey, const QString &pValue);
    static void Remove(const QString &pKey);
    // Forgets every value set, so that defaults apply again.
    static void Clear();
};
