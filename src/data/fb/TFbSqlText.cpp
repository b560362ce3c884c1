#include "data/fb/TFbSqlText.h"

#include <QRegularExpression>

namespace {

bool isIdentChar(QChar pChar)
{
    return pChar.isLetterOrNumber() || pChar == QLatin1Char('_') || pChar == QLatin1Char('$');
}

int quotedLength(const QString &pSql, int pPos, QChar pQuote)
{
    // A doubled quote stands for one quote character inside the literal.
    int i = pPos + 1;
    while (i < pSql.size()) {
        if (pSql[i] == pQuote) {
            if (i + 1 < pSql.size() && pSql[i + 1] == pQuote) {
                i += 2;
                continue;
            }
            return i + 1 - pPos;
        }
        ++i;
    }
    return pSql.size() - pPos;
}

QChar closingDelimiter(QChar pOpen)
{
    switch (pOpen.unicode()) {
    case '(':
        return QLatin1Char(')');
    case '[':
        return QLatin1Char(']');
    case '{':
        return QLatin1Char('}');
    case '<':
        return QLatin1Char('>');
    default:
        return pOpen;
    }
}

// q'{...}' style literal: no escapes, ends at the closing delimiter followed by a quote.
int alternativeQuoteLength(const QString &pSql, int pPos)
{
    const QChar close = closingDelimiter(pSql[pPos + 2]);
    for (int i = pPos + 3; i + 1 < pSql.size(); ++i)
        if (pSql[i] == close && pSql[i + 1] == QLatin1Char('\''))
            return i + 2 - pPos;
    return pSql.size() - pPos;
}

bool startsAlternativeQuote(const QString &pSql, int pPos)
{
    return (pSql[pPos] == QLatin1Char('q') || pSql[pPos] == QLatin1Char('Q')) && pPos + 2 < pSql.size()
        && pSql[pPos + 1] == QLatin1Char('\'') && (pPos == 0 || !isIdentChar(pSql[pPos - 1]));
}

enum class TParamScope { Everywhere, BlockHeader, Nowhere };

TParamScope paramScope(const QString &pSql)
{
    static const QRegularExpression psqlDefinition(
        QStringLiteral(
            "^\\s*(CREATE\\s+OR\\s+ALTER|CREATE|ALTER|RECREATE)\\s+(PROCEDURE|TRIGGER|FUNCTION|PACKAGE)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression executeBlock(
        QStringLiteral("^\\s*EXECUTE\\s+BLOCK\\b"), QRegularExpression::CaseInsensitiveOption);
    const QString code = TFbSqlText::StripComments(pSql);
    if (psqlDefinition.match(code).hasMatch())
        return TParamScope::Nowhere;
    if (executeBlock.match(code).hasMatch())
        return TParamScope::BlockHeader;
    return TParamScope::Everywhere;
}

bool isKeywordAt(const QString &pSql, int pPos, QLatin1String pKeyword)
{
    const int end = pPos + int(pKeyword.size());
    return end <= pSql.size()
        && QStringView(pSql).mid(pPos, pKeyword.size()).compare(pKeyword, Qt::CaseInsensitive) == 0
        && (pPos == 0 || !isIdentChar(pSql[pPos - 1])) && (end == pSql.size() || !isIdentChar(pSql[end]));
}

} // namespace

QHash<QString, QList<int>> TFbParsedSql::Positions() const
{
    QHash<QString, QList<int>> positions;
    for (int i = 0; i < Names.size(); ++i)
        positions[Names[i]].append(i);
    return positions;
}

int TFbSqlText::OpaqueLength(const QString &pSql, int pPos)
{
    const QChar c = pSql[pPos];
    const QChar next = pPos + 1 < pSql.size() ? pSql[pPos + 1] : QChar();
    if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
        return quotedLength(pSql, pPos, c);
    if (startsAlternativeQuote(pSql, pPos))
        return alternativeQuoteLength(pSql, pPos);
    if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
        const int end = pSql.indexOf(QLatin1Char('\n'), pPos);
        return (end < 0 ? pSql.size() : end) - pPos;
    }
    if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
        const int end = pSql.indexOf(QLatin1String("*/"), pPos + 2);
        return (end < 0 ? pSql.size() : end + 2) - pPos;
    }
    return 0;
}

TFbParsedSql TFbSqlText::ConvertNamedParams(const QString &pSql)
{
    TFbParsedSql parsed;
    const TParamScope scope = paramScope(pSql);
    if (scope == TParamScope::Nowhere) {
        parsed.Sql = pSql;
        return parsed;
    }
    parsed.Sql.reserve(pSql.size());
    int depth = 0;
    int i = 0;
    while (i < pSql.size()) {
        if (const int opaque = OpaqueLength(pSql, i)) {
            parsed.Sql += QStringView(pSql).mid(i, opaque);
            i += opaque;
            continue;
        }
        const QChar c = pSql[i];
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        if (scope == TParamScope::BlockHeader && depth == 0 && isKeywordAt(pSql, i, QLatin1String("AS"))) {
            parsed.Sql += QStringView(pSql).mid(i);
            break;
        }
        if (c == QLatin1Char(':') && i + 1 < pSql.size() && isIdentChar(pSql[i + 1])
            && (i == 0 || !isIdentChar(pSql[i - 1]))) {
            int end = i + 1;
            while (end < pSql.size() && isIdentChar(pSql[end]))
                ++end;
            parsed.Names.append(pSql.mid(i + 1, end - i - 1).toUpper());
            parsed.Sql += QLatin1Char('?');
            i = end;
            continue;
        }
        parsed.Sql += c;
        ++i;
    }
    return parsed;
}

QString TFbSqlText::StripComments(const QString &pSql)
{
    QString code;
    code.reserve(pSql.size());
    int i = 0;
    while (i < pSql.size()) {
        const int opaque = OpaqueLength(pSql, i);
        const QChar c = pSql[i];
        const bool comment = opaque > 0 && c != QLatin1Char('\'') && c != QLatin1Char('"')
            && !startsAlternativeQuote(pSql, i);
        if (comment) {
            code += QLatin1Char(' ');
            i += opaque;
        } else if (opaque > 0) {
            code += QStringView(pSql).mid(i, opaque);
            i += opaque;
        } else {
            code += c;
            ++i;
        }
    }
    return code.trimmed();
}
