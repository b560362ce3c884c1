#pragma once
// "Norvia.ini" beside the executable: the databases the program may open and a few
// process-wide switches. Read once at start-up, before the login; never written.
//
// Installation settings read here (each falls back to its default when unset):
//   "NORVIA_INI_CHAVE_AES256"  key of the current password cipher (at least 32 characters)
//   "NORVIA_INI_CHAVE_AES"     key of the older password cipher
//   "FIREBIRD_SENHA_PADRAO"    database password when a section names none
// Existing files only read back with the keys they were enciphered with.

#include "core/Rtl_Ansi.h"

#include <QList>
#include <QString>

// One "BASE_NN" section.
struct TCfcDatabase {
    int EmpresaDefaultId = 0;
    int Porta = 3050;
    QString Senha;
    QString Alias;
    QString IP;
    QString Path;
    QString CEPIP;
    QString CEPPath;
    QString BackupPath;
    QString TerminalPath;
};

extern QList<TCfcDatabase> ConfiguracoesBase;
// Number (from 1) of the database the login takes when it does not ask.
extern int BaseDefault;
extern QString ImgPath;

// Loads the executable's "Norvia.ini" and fires the start-up event of a loaded ini.
// Raises TExceptionErroInterno "Arquivo de configuração não localizado!" when it is missing,
// and TExceptionErroInterno saying what is wrong when it is a folder, unreadable, empty,
// has neither [GERAL] nor [BASE_01], or its QTDE_BASE is not a number from 0 to 999.
void CarregarConfiguracaoIni();
// The same load from another file.
void CarregarConfiguracaoIni(const QString &pArquivoIni);
QString GetArquivoConfiguracaoIni();

AnsiString GetChaveSenhaAES256();
AnsiString GetChaveSenhaAES();
QString GetSenhaPadraoBanco();
