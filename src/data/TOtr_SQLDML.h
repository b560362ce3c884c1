#pragma once
// The data object of the free-SQL console: one query on the object's own transaction, which
// stays open from the first statement until the user commits or rolls back.

#include "data/TBase.h"

class TAbsDtSrc;
class TAbsQuery;

class TOtr_SQLDML : public TBase {
    Q_OBJECT

public:
    explicit TOtr_SQLDML(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    // No named fields: the rows are whatever the typed text returns.
    TField *Campo(const QString &pFieldName) override;

    TAbsQuery *Query() const { return FQuery; }
    TAbsDtSrc *DtSrc() const { return FDtSrc; }
    bool TransacaoAtiva() const;

    // Both start the transaction when it is not active and leave it open.
    void Abrir();
    void Executar();
    // Nothing happens without an active transaction.
    void Commit();
    void Rollback();

    QString SQLTexto;

private:
    void Preparar();

    TAbsQuery *FQuery; // owned
    TAbsDtSrc *FDtSrc; // owned
};
