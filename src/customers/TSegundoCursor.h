#pragma once
// A second cursor over the rows a record set shows (its row-status filter, and optionally a
// further condition), so that checks can walk the rows, and read the stored values of the row
// in edit, without moving the record set or touching its edit.

#include "core/Rtl_Variant.h"
#include "data/dataset/TDataSet.h"

class TSegundoCursor {
public:
    // pCondicao, a filter text written by the program, is joined to the set's own filter.
    explicit TSegundoCursor(TDataSet &pOrigem, const QString &pCondicao = QString());

    TDataSet &Linhas() { return FCursor; }
    int Quantidade() const { return FCursor.RecordCount(); }

    // The value pCampo of pOrigem's current row as it stands in the set, before the edit in
    // progress; Null while a new row is inserted.
    static Variant ValorGravado(TDataSet &pOrigem, const QString &pCampo);

private:
    TDataSet FCursor;
};
