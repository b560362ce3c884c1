#pragma once
// The SQL text of a query or statement, as lines. Every change of the text first tells the
// owner, which unprepares and drops the parameters, so that they are built again from the
// new text.

#include <QString>
#include <QStringList>
#include <functional>

class TAbsSQLTextProxy {
public:
    using TOnChanging = std::function<void()>;

    explicit TAbsSQLTextProxy(TOnChanging pOnChanging);

    int Count() const { return int(FLines.size()); }
    QString Strings(int pIndex) const { return FLines.at(pIndex); }
    void SetStrings(int pIndex, const QString &pLine);
    // Lines joined by line breaks; writing splits at CR, LF and CR LF.
    QString Text() const;
    void SetText(const QString &pText);
    const QStringList &Lines() const { return FLines; }

    void Add(const QString &pLine);
    void Insert(int pIndex, const QString &pLine);
    void Delete(int pIndex);
    void Clear();
    void Assign(const QStringList &pLines);
    void Assign(const TAbsSQLTextProxy &pOther);

private:
    void Changing();

    TOnChanging FOnChanging;
    QStringList FLines;
};
