#include "data/TDbSchema.h"

#include "core/TExceptions.h"
#include "data/fb/EFbError.h"
#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbSqlText.h"
#include "data/fb/TFbStatement.h"
#include "data/fb/TFbTransaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <ibase.h>

namespace {

// "SET TERM ^" (its own terminator already removed): the new terminator, or empty.
QString setTermTerminator(const QString &pStatement)
{
    static const QRegularExpression setTerm(
        QStringLiteral("^SET\\s+TERM\\s+(\\S+)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = setTerm.match(TFbSqlText::StripComments(pStatement));
    return match.hasMatch() ? match.captured(1) : QString();
}

const QString kRecordTable = QStringLiteral("SYS_SCHEMA_SCRIPT");

void recordScript(TFbAttachment &pAttachment, TFbTransaction &pTransaction, const QString &pName)
{
    TFbStatement insert(pAttachment);
    insert.Prepare(pTransaction, QStringLiteral("insert into %1 (NOME) values (:NOME)").arg(kRecordTable));
    insert.SetParam(QStringLiteral("NOME"), pName);
    insert.Execute(pTransaction);
}

void executeAlone(TFbAttachment &pAttachment, const QString &pSql)
{
    TFbTransaction transaction(pAttachment);
    transaction.Start();
    pAttachment.ExecuteImmediate(transaction, pSql);
    transaction.Commit();
}

void runScript(TFbAttachment &pAttachment, TFbTransaction &pTransaction, const QString &pFile)
{
    QFile file(pFile);
    if (!file.open(QIODevice::ReadOnly))
        throw CannotOpenFile(pFile, file.errorString());
    const QStringList statements = TDbSchema::SplitScript(QString::fromUtf8(file.readAll()));
    for (const QString &statement : statements) {
        try {
            pAttachment.ExecuteImmediate(pTransaction, statement);
        } catch (const EFbError &e) {
            throw EFbError(
                QStringLiteral("%1: %2\n%3").arg(QFileInfo(pFile).fileName(), e.Message(), statement),
                e.Codes());
        }
    }
}

// Some failures (a unique index that existing rows break) come only when the script's work is
// committed; they name the script too.
void commitScript(TFbTransaction &pTransaction, const QString &pFile)
{
    try {
        pTransaction.Commit();
    } catch (const EFbError &e) {
        throw EFbError(QStringLiteral("%1: %2").arg(QFileInfo(pFile).fileName(), e.Message()), e.Codes());
    }
}

} // namespace

QStringList TDbSchema::SplitScript(const QString &pScript)
{
    QStringList statements;
    QString terminator = QStringLiteral(";");
    int start = 0;
    int i = 0;
    const auto take = [&](int pEnd) {
        const QString statement = pScript.mid(start, pEnd - start).trimmed();
        const QString newTerminator = setTermTerminator(statement);
        if (!newTerminator.isEmpty())
            terminator = newTerminator;
        else if (!TFbSqlText::StripComments(statement).isEmpty())
            statements.append(statement);
    };
    while (i < pScript.size()) {
        if (const int opaque = TFbSqlText::OpaqueLength(pScript, i)) {
            i += opaque;
            continue;
        }
        if (QStringView(pScript).mid(i, terminator.size()) == terminator) {
            const int terminatorLength = int(terminator.size()); // take may change it
            take(i);
            i += terminatorLength;
            start = i;
            continue;
        }
        ++i;
    }
    take(int(pScript.size()));
    return statements;
}

QStringList TDbSchema::SchemaFiles(const QString &pFolder)
{
    static const QRegularExpression schemaName(QStringLiteral("^\\d{3}_.+\\.sql$"));
    QStringList files;
    const QDir folder(pFolder);
    for (const QString &name : folder.entryList({ QStringLiteral("*.sql") }, QDir::Files, QDir::Name))
        if (schemaName.match(name).hasMatch())
            files.append(folder.filePath(name));
    return files;
}

void TDbSchema::ApplyFile(TFbAttachment &pAttachment, const QString &pFile)
{
    TFbTransaction transaction(pAttachment);
    transaction.Start();
    runScript(pAttachment, transaction, pFile);
    transaction.Commit();
}

void TDbSchema::ApplyFolder(TFbAttachment &pAttachment, const QString &pFolder)
{
    const QStringList files = SchemaFiles(pFolder);
    if (files.isEmpty())
        throw EFOpenError(QStringLiteral("Nenhum arquivo de esquema em %1").arg(pFolder));
    for (const QString &file : files)
        ApplyFile(pAttachment, file);
}

bool TDbSchema::HasRecord(TFbAttachment &pAttachment)
{
    TFbTransaction transaction(pAttachment);
    transaction.Start();
    TFbStatement query(pAttachment);
    query.Prepare(
        transaction, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :NOME"));
    query.SetParam(QStringLiteral("NOME"), kRecordTable);
    query.Open(transaction);
    const bool found = query.Fetch() && query.IntegerValue(0) > 0;
    query.CloseCursor();
    transaction.Commit();
    return found;
}

void TDbSchema::CreateRecord(TFbAttachment &pAttachment, const QStringList &pApplied)
{
    // A table takes rows only once its creation is committed; should the rows then fail, the
    // table goes too, so that no record claims that nothing was applied.
    executeAlone(pAttachment,
        QStringLiteral("create table %1 (NOME varchar(255) not null, "
                       "APLICADO_EM timestamp default current_timestamp not null, "
                       "constraint PK_%1 primary key (NOME))")
            .arg(kRecordTable));
    try {
        TFbTransaction transaction(pAttachment);
        transaction.Start();
        for (const QString &name : QSet<QString>(pApplied.cbegin(), pApplied.cend()))
            recordScript(pAttachment, transaction, name);
        transaction.Commit();
    } catch (...) {
        executeAlone(pAttachment, QStringLiteral("drop table %1").arg(kRecordTable));
        throw;
    }
}

QStringList TDbSchema::AppliedScripts(TFbAttachment &pAttachment)
{
    TFbTransaction transaction(pAttachment);
    transaction.Start();
    TFbStatement query(pAttachment);
    query.Prepare(transaction, QStringLiteral("select NOME from %1 order by NOME").arg(kRecordTable));
    query.Open(transaction);
    QStringList applied;
    while (query.Fetch())
        applied << query.Value(0).AsString();
    transaction.Commit();
    return applied;
}

bool TDbSchema::AlreadyThere(const EFbError &pError)
{
    // A column added again breaks a unique index of the system tables; a sequence or a
    // procedure created again answers codes the client's header does not name.
    constexpr qint64 kSequenceExists = 336068862;
    constexpr qint64 kProcedureExists = 336068743;
    static const qint64 codes[] = { isc_no_dup, isc_unique_key_violation, isc_dyn_dup_table,
        isc_dyn_dup_index, isc_dyn_domain_name_exists, isc_dyn_field_name_exists, isc_primary_key_exists,
        kSequenceExists, kProcedureExists };
    for (const qint64 code : codes)
        if (pError.HasCode(code))
            return true;
    return false;
}

void TDbSchema::Record(TFbAttachment &pAttachment, const QStringList &pApplied)
{
    const QStringList recorded = AppliedScripts(pAttachment);
    TFbTransaction transaction(pAttachment);
    transaction.Start();
    for (const QString &name : QSet<QString>(pApplied.cbegin(), pApplied.cend()))
        if (!recorded.contains(name))
            recordScript(pAttachment, transaction, name);
    transaction.Commit();
}

QStringList TDbSchema::ApplyMissing(TFbAttachment &pAttachment, const QString &pSchema,
    const QStringList &pFiles, const std::function<bool(const QString &pName)> &pMayBeApplied)
{
    const QStringList applied = AppliedScripts(pAttachment);
    QStringList foundApplied;
    for (const QString &file : pFiles) {
        const QString name = QDir(pSchema).relativeFilePath(file);
        if (applied.contains(name))
            continue;
        try {
            TFbTransaction transaction(pAttachment);
            transaction.Start();
            runScript(pAttachment, transaction, file);
            recordScript(pAttachment, transaction, name);
            commitScript(transaction, file);
        } catch (const EFbError &e) {
            if (!pMayBeApplied || !pMayBeApplied(name) || !AlreadyThere(e))
                throw;
            Record(pAttachment, { name });
            foundApplied << name;
        }
    }
    return foundApplied;
}
