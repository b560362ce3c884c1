#pragma once
// The machine's search settings file "PESQUISA.INI" in the install folder: the lookups'
// remembered filters and the small local choices of other screens (chosen database, login
// mode, printers). Every call opens the file, reads or writes one key and closes it, so a
// value written is seen by the next read from any screen; nothing is cached.
//
// A write reads the file, changes one key and stores the whole file again; a lock file beside
// it ("PESQUISA.INI.lock") makes that one step across processes, so two programs writing
// different keys at the same moment lose neither. Reads take no lock: a write replaces the
// file in one rename.

#include <QString>

class TOtr_Consulta {
public:
    TOtr_Consulta() = delete;

    // Creates the install folder and, when the file is missing, the file with
    // "BANCO_DADOS"/"INDEX" = "0".
    static void CriaPesquisaIni();

    // Reads never fail: a missing file, section or key gives the default. A value comes back
    // cut to 2,047 characters.
    static QString GetIniStr(const QString &Section, const QString &Ident, const QString &Valor);
    // A non-zero integer (decimal or "0x" hexadecimal) is true; other text gives the default.
    static bool GetIniBool(const QString &Section, const QString &Ident, bool Valor);

    // Raise EFCreateError "Unable to write to <file>" when the file cannot be written.
    static void SetIniStr(const QString &Section, const QString &Ident, const QString &Valor);
    static void SetIniBool(const QString &Section, const QString &Ident, bool Valor);

    // The lookup key m of a lookup: lower-case hexadecimal MD5 of its SELECT text followed by
    // its title, every character above 127 counted as "?".
    static QString ChaveConsulta(const QString &pSQLSelect, const QString &pFormCaption);
    // "PESQUISA_" followed by m: the lookup's section.
    static QString SecaoConsulta(const QString &pSQLSelect, const QString &pFormCaption);
    // m followed by "_INDEX": the key of the filter chosen last.
    static QString ChaveIndiceFiltro(const QString &pChaveConsulta);
    // The filter's Field followed by "_TIPO": the key of its text comparison.
    static QString ChaveTipoFiltro(const QString &pField);
};
