#include "data/TAbsSQLTextProxy.h"

#include <QRegularExpression>

TAbsSQLTextProxy::TAbsSQLTextProxy(TOnChanging pOnChanging)
    : FOnChanging(std::move(pOnChanging))
{
}

void TAbsSQLTextProxy::Changing()
{
    if (FOnChanging)
        FOnChanging();
}

void TAbsSQLTextProxy::SetStrings(int pIndex, const QString &pLine)
{
    Changing();
    FLines[pIndex] = pLine;
}

QString TAbsSQLTextProxy::Text() const
{
    return FLines.join(QStringLiteral("\r\n"));
}

void TAbsSQLTextProxy::SetText(const QString &pText)
{
    Changing();
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    FLines = pText.isEmpty() ? QStringList() : pText.split(quebra);
    // A closing line break ends the last line; it does not start a new one.
    if (!FLines.isEmpty() && FLines.last().isEmpty())
        FLines.removeLast();
}

void TAbsSQLTextProxy::Add(const QString &pLine)
{
    Changing();
    FLines.append(pLine);
}

void TAbsSQLTextProxy::Insert(int pIndex, const QString &pLine)
{
    Changing();
    FLines.insert(pIndex, pLine);
}

void TAbsSQLTextProxy::Delete(int pIndex)
{
    Changing();
    FLines.removeAt(pIndex);
}

void TAbsSQLTextProxy::Clear()
{
    Changing();
    FLines.clear();
}

void TAbsSQLTextProxy::Assign(const QStringList &pLines)
{
    Changing();
    FLines = pLines;
}

void TAbsSQLTextProxy::Assign(const TAbsSQLTextProxy &pOther)
{
    if (&pOther == this)
        return;
    Assign(pOther.FLines);
}
