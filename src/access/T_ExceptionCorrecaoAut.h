#pragma once
// Automatic correction of errors with a known cure, offered by the exception dialogs as
// "Correção Automática":
//   - a primary or unique key collision: the database's generators are brought up to the
//     keys already stored (procedure SP_SET_ALL_GENERATOR);
//   - errors of the fiscal XML layer (missing or outdated schema files): the schema folder of
//     the install folder is refreshed from the "Schemas" folder beside the executable and then
//     from the schema archive of the correction server.
//
// The archive is applied only when it can be checked: it is fetched over HTTPS, its SHA-256
// digest must equal the configured one, and no entry may lead outside its folder. Only schema
// files are written; nothing downloaded is run and no program file is replaced.
//
// Installation settings:
//   "CORRECAO_SERVIDOR"           base address of the correction server (https://...); empty
//                                 (the default) leaves the schema archive out
//   "CORRECAO_ARQUIVO_SCHEMAS"    path of the archive on that server
//   "CORRECAO_SHA256_SCHEMAS"     expected SHA-256 digest of the archive, in hexadecimal
//   "CORRECAO_TESTE_HTTP_LOCAL"   "S" also accepts plain HTTP from 127.0.0.1; for test servers only

#include "core/TTipoComum.h"

#include <QString>

#include <nlohmann/json.hpp>

class TAbsTransaction;

// Stored by the dialogs as an ordinal.
enum class TTpException : quint8 {
    TTpExcpt_Generator,
    TTpExcpt_ElementNotExpected,
    TTpExcpt_SchemaNotFound,
    TTpExcpt_InvalidSchema,
    TTpExcpt_SchemaFileNotFound,
};

// What became of one refresh of a folder from the schema archive.
enum class TAtualizacaoPasta {
    Aplicada,
    NaoConfigurada,
    EnderecoInseguro,
    DownloadFalhou,
    DigestDiferente,
    ArquivoInvalido,
    NadaSubstituido,
};

class T_ExceptionCorrecaoAut {
public:
    T_ExceptionCorrecaoAut() = delete;

    // True when pErro (an exception's message) has a cure; pTipoExcept is then its kind.
    // pMetaData always comes back empty.
    static bool verificaCorrecaoAut(
        const QString &pErro, TTpException &pTipoExcept, nlohmann::ordered_json &pMetaData);
    // Applies the cure of pTipoExcept; pReiniciar tells whether anything was applied, which
    // a restart then puts into effect. The generator cure runs in pTransaction, or in a
    // transaction of its own on the default connection when none is given. A cure that could
    // not be applied has been explained to the user with a notice.
    static void executeCorrecaoAuto(TTpException pTipoExcept, const nlohmann::ordered_json &pMetaData,
        bool &pReiniciar, TAbsTransaction *pTransaction);
    // Closes every window as the user would (a screen may refuse, and then the program goes
    // on); once all are closed, ends the main loop and, as it ends, starts a new instance with
    // the argument "restarting".
    static void reiniciarSistema();

    // The correction button of the exception dialogs: applies the cure, offers the restart
    // when something was applied, and turns a failure into a notice. The dialog closes after.
    static void CorrecaoClick(TTpException pTipoExcept, const nlohmann::ordered_json &pMetaData);

    // Refreshes pPasta from the archive at pEndereco whose digest must be pDigest; pProgresso
    // receives the download's progress.
    static TAtualizacaoPasta AtualizarPasta(const QString &pPasta, const QString &pEndereco,
        const QString &pDigest, const TAbsProgressEvent &pProgresso);
    // The notice for a refresh that applied nothing; empty for Aplicada.
    static QString TextoAtualizacao(TAtualizacaoPasta pResultado);
    // The schema folder of the install folder, with a trailing separator.
    static QString PastaSchemas();
};
