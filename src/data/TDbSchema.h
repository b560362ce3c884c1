#pragma once
// Builds a database from the ordered DDL files of a schema folder (NNN_<name>.sql). The
// files are isql-style scripts: statements end with the terminator, which SET TERM
// changes so that procedure and trigger bodies can hold ';'.

#include <QString>
#include <QStringList>

#include <functional>

class EFbError;
class TFbAttachment;

class TDbSchema {
public:
    // The statements of a script in order, without their terminators and without
    // statements that are only comments. SET TERM is applied, not returned.
    static QStringList SplitScript(const QString &pScript);
    // The schema files of a folder in the order they apply.
    static QStringList SchemaFiles(const QString &pFolder);

    // Each file runs in a transaction of its own, committed at its end.
    static void ApplyFile(TFbAttachment &pAttachment, const QString &pFile);
    static void ApplyFolder(TFbAttachment &pAttachment, const QString &pFolder);

    // The record of applied scripts lives in the database it describes: a file beside it can be
    // lost or copied apart from it. Each script is recorded in the transaction that applies it,
    // so the record never names a script that was not applied, nor misses one that was.
    static bool HasRecord(TFbAttachment &pAttachment);
    // Creates the record holding pApplied (names as ApplyMissing gives them), in one transaction.
    static void CreateRecord(TFbAttachment &pAttachment, const QStringList &pApplied = {});
    static QStringList AppliedScripts(TFbAttachment &pAttachment);
    // Adds to the record the names of pApplied it does not hold yet, in one transaction.
    static void Record(TFbAttachment &pAttachment, const QStringList &pApplied);
    // Applies, in order, the files of pFiles that the record does not name yet; a file is named
    // by its path relative to pSchema. A failing script changes nothing and stops the run with
    // its file name and the server's message.
    //
    // pMayBeApplied names the scripts that may have been applied without being recorded (a
    // record made from a list that earlier builds wrote only at the end of a run, so that a run
    // stopped half-way left it short). Those builds applied each script in a transaction of its
    // own, so such a script is wholly there: one whose new run fails only because what it
    // creates or inserts exists already is recorded as applied instead of stopping the run.
    // Answers the scripts so taken.
    static QStringList ApplyMissing(TFbAttachment &pAttachment, const QString &pSchema,
        const QStringList &pFiles, const std::function<bool(const QString &pName)> &pMayBeApplied = {});
    // The failure says that what the statement creates or inserts exists already.
    static bool AlreadyThere(const EFbError &pError);
};
