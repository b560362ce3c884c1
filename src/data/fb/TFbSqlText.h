#pragma once
// Reading SQL text the way the server does: string literals, quoted identifiers and
// comments are opaque. The named-parameter conversion and the script splitter share it.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct TFbParsedSql {
    QString Sql; // the text with every ":NAME" replaced by "?"
    QStringList Names; // the parameter name of each "?", in order; upper-cased
    QHash<QString, QList<int>> Positions() const; // name -> 0-based positions
};

class TFbSqlText {
public:
    // Length of the literal, quoted identifier or comment starting at pPos; 0 when the
    // text there is plain code. An unterminated one runs to the end of the text.
    static int OpaqueLength(const QString &pSql, int pPos);

    // Replaces ":NAME" parameters by "?". Procedure, trigger and function bodies and the
    // body of EXECUTE BLOCK use ":NAME" for their own variables, so only the header of an
    // EXECUTE BLOCK is scanned and other PSQL definitions are left as they are.
    static TFbParsedSql ConvertNamedParams(const QString &pSql);

    // The text without comments, trimmed; empty for a text that is only comments.
    static QString StripComments(const QString &pSql);
};
