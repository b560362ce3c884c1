#pragma once
// Which row of table TERMINAL this computer is, kept in the terminal ini
// (`TDadosGerais::PathTerminalIni`, section "TERMINAL"). The receipt printers ask it.

#include <QString>

class T_TerminalCfgIni {
public:
    T_TerminalCfgIni() = delete;

    // 0 when the file is missing or names no known terminal. A file that still holds only the
    // old terminal code ("TERMINAL") is resolved through the database once and then keeps
    // the id ("TERMINAL_ID").
    static int GetIniCodigo();
    // With pCheckID the id must also name an existing row of TERMINAL.
    static bool VerificaExistenciaArquivo(bool pCheckID);
    static void CriaTerminalIni(int pCodTerminal);
    static int GetIniInt(const QString &Section, const QString &Ident, int Valor);
    static void SetIniInt(const QString &Section, const QString &Ident, int Valor);
    static void SetIniStr(const QString &Section, const QString &Ident, const QString &Valor);
};
