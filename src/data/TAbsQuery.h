#pragma once
// A query whose rows stay open for reading. Opening does not apply the executar_antes
// prefix: the callers that open texts with one run it themselves first.

#include "data/TAbsCustomQuery.h"

class TAbsQuery : public TAbsCustomQuery {
    Q_OBJECT

public:
    using TOnAfterOpen = std::function<void(TAbsQuery *pQuery)>;

    explicit TAbsQuery(QObject *AOwner = nullptr);

    // One way only: rows cannot be revisited; the current row and the next are kept.
    bool UniDirectional() const { return FUniDirectional; }
    void SetUniDirectional(bool pValue);

    // Runs the text when the query is not open yet; then tells every listener, also when it
    // was open already. A listener's error is dropped and the next listener runs.
    void Open() override;
    void AddAfterOpen(TOnAfterOpen pOpenEvent) { FListAfterOpen.append(std::move(pOpenEvent)); }

private:
    QList<TOnAfterOpen> FListAfterOpen;
};

// The time of day of a field's date-time value: the fraction of its day.
TTime FieldTime(const TField &pField);
// Null reads as 0.
qint64 FieldAsInt64(const TField &pField);
