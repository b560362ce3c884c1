#include "data/TDbSchema.h"

#include "core/TExceptions.h"
#include "data/fb/EFbError.h"
#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbSqlText.h"
#include "data/fb/TFbTransaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// "SET TERM ^" (its own terminator already removed): the new terminator, or empty.
QString setTermTerminator(const QString &pStatement)
{
    static const QRegularExpression setTerm(
        QStringLiteral("^SET\\s+TERM\\s+(\\S+)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = setTerm.match(TFbSqlText::StripComments(pStatement));
    return match.hasMatch() ? match.captured(1) : QString();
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
    QFile file(pFile);
    if (!file.open(QIODevice::ReadOnly))
        throw CannotOpenFile(pFile, file.errorString());
    const QStringList statements = SplitScript(QString::fromUtf8(file.readAll()));
    TFbTransaction transaction(pAttachment);
    transaction.Start();
    for (const QString &statement : statements) {
        try {
            pAttachment.ExecuteImmediate(transaction, statement);
        } catch (const EFbError &e) {
            throw EFbError(
                QStringLiteral("%1: %2\n%3").arg(QFileInfo(pFile).fileName(), e.Message(), statement),
                e.Codes());
        }
    }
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
