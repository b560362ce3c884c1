#pragma once
// Fills an in-memory table from a statement or from another dataset. The statement runs in
// the caller's transaction (one level of it) or in one of its own on the calling thread's
// default connection; an executar_antes block runs first. A closed target receives the
// result's fields; a TDtSetTemp target is loading while the rows arrive, so they arrive
// unchanged (RegSt_Browsing).

#include "core/Rtl_DateTime.h"
#include "core/Rtl_Variant.h"

#include <QList>
#include <QString>

class QIODevice;
class TAbsParam;
class TAbsTransaction;
class TDataSet;
class TField;

class TAbsLoader {
public:
    TAbsLoader() = delete;

    // An empty result leaves the target as it was: a closed target stays closed.
    static void LoadToDtSet(const QString &pSQL, TDataSet *pDtSet, TAbsTransaction *pTrans = nullptr);
    // The statement's parameters take pKeyValue by position; a closed target always
    // receives its fields and opens, also for an empty result.
    static void LoadToDtSet(const QString &pSQL, TDataSet *pDtSet, const QList<Variant> &pKeyValue,
        TAbsTransaction *pTrans = nullptr);
    // The rows of pOrigem from its first one.
    static void LoadToDtSet(TDataSet *pOrigem, TDataSet *pDestino);
};

// A blob field's bytes, or any other field's text as UTF-16 code units (little-endian, no
// terminator); nothing for an empty text.
void CampoParaStream(const TField &pField, QIODevice &pStream);
// The date part only.
void ParametroDefinirData(TAbsParam pParam, TDateTime pData);
// The file's bytes as the parameter's blob value. The parameter's type is the one the
// statement describes.
void ParametroCarregarArquivo(TAbsParam pParam, const QString &pFileName);
// Every byte from the stream's position to its end; no bytes leave the parameter null.
void ParametroCarregarStream(TAbsParam pParam, QIODevice &pStream);
