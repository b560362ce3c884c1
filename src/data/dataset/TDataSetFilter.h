#pragma once
// The filter expressions of the in-memory datasets: a field compared with a literal or with
// another field (=, <>, !=, <, >, <=, >=), IS [NOT] NULL, [NOT] LIKE with % and _, joined by
// AND, OR, NOT and parentheses. Field names may be written bare, in [brackets] or in
// "double quotes"; texts in single quotes with '' for a quote; numbers with a '.'; NULL,
// TRUE and FALSE. A comparison with Null is unknown, and an unknown row is not shown, as
// in SQL ("RegSt <> 3" hides a row whose RegSt is null). A literal is read as the kind of
// the field it is compared with, so "Selecionado = 'true'" compares Booleans and a date
// field takes a date text in the short date format.

#include "data/dataset/TDataSetTypes.h"

#include <QString>
#include <memory>

class TDataSetStore;

class TDataSetFilter {
public:
    // Raises EDatabaseError when the text is not an expression of the forms above.
    explicit TDataSetFilter(const QString &pText);
    ~TDataSetFilter();

    // Resolves field names against the store's columns and reads the literals as their
    // fields' kinds; EDatabaseError for an unknown field or a literal that does not fit.
    void Bind(const TDataSetStore &pStore, TFilterOptions pOptions);
    bool Accepts(const TDataSetStore &pStore, int pSlot) const;

    struct TNode;

private:
    std::unique_ptr<TNode> FRoot;
    QString FText;
};
