#pragma once
// Base of the configuration loaders: typed column readers that never raise. A column the
// database lacks, or a value that does not convert, gives the reader's default and is handed
// to OnError when one is set.

#include "data/TBase.h"

#include <functional>

class Exception;
class TDataSet;

using TExceptionEvent = std::function<void(QObject *Sender, const Exception &E)>;

class TSysCfgLoaderDefault : public TBase {
    Q_OBJECT

public:
    // Without pBase the loader works on the calling thread's default connection.
    explicit TSysCfgLoaderDefault(QObject *AOwner = nullptr, TAbsDataBase *pBase = nullptr);

    const TExceptionEvent &OnError() const { return FOnError; }
    void SetOnError(TExceptionEvent pOnError) { FOnError = std::move(pOnError); }

    // True only for the text "S".
    bool ReadBoolean(TDataSet *pDtSet, const QString &pCampo, bool pDefault);
    // Null gives 0, as does a failed read.
    int ReadInteger(TDataSet *pDtSet, const QString &pCampo);
    double ReadFloat(TDataSet *pDtSet, const QString &pCampo);
    // Null gives empty; a failed read gives pDefault, or empty when OnError is set.
    QString ReadString(TDataSet *pDtSet, const QString &pCampo, const QString &pDefault);

private:
    void Reportar(const Exception &E);

    TExceptionEvent FOnError;
};
