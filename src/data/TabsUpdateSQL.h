#pragma once
// The update object of a query: the statements that write a posted or deleted row to the
// database and the fetch-row text that reads a row again after it was written. Touching the
// fetch-row text, or attaching an object that holds one, makes the query re-read every field
// of a posted row (refresh mode rmAll).
//
// Attached to a query, the object writes each post and delete as it happens, after the
// query's own BeforePost or BeforeDelete handler and before the row is stored in or removed
// from the result; a statement that fails leaves the row as it was, in edit. A parameter
// :NAME takes the field NAME of the row being written, :OLD_NAME the value the field had
// before the edit. An empty statement writes nothing for its kind.
//
// A modify or delete statement that touches no row means the row is no longer as it was read
// (another workstation changed or removed it, when the statement compares the old values): the
// write raises TExceptionRegistroAlterado with MensagemRegistroAlterado(), a generic text an
// owner may replace with its own, and the row stays in edit so the user's change can be
// cancelled.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class TAbsCustomQuery;

enum class TUpdateKind : quint8 { ukModify, ukInsert, ukDelete };

class TabsUpdateSQL : public QObject {
    Q_OBJECT

public:
    explicit TabsUpdateSQL(QObject *AOwner = nullptr);

    // Reading sets the refresh mode too, as writing does.
    QStringList &RefreshSQL();
    void SetRefreshSQL(const QStringList &pLines);
    QStringList &InsertSQL() { return FInsertSQL; }
    QStringList &ModifySQL() { return FModifySQL; }
    QStringList &DeleteSQL() { return FDeleteSQL; }

    TAbsCustomQuery *DataSet() const { return FDataSet; }
    // The attach step.
    void SetDataSet(TAbsCustomQuery *pDataSet);

    const QString &MensagemRegistroAlterado() const { return FMensagemRegistroAlterado; }
    void SetMensagemRegistroAlterado(const QString &pMensagem) { FMensagemRegistroAlterado = pMensagem; }

    // Writes the current row of the attached query with the statement of pKind in the query's
    // transaction; after an insert or a modify the fetch-row text, when there is one, reads
    // the row back into the fields it returns.
    void Apply(TUpdateKind pKind);

private:
    void RefreshAll();
    const QStringList &Statement(TUpdateKind pKind) const;
    // The number of rows the statement touched (0 for an empty statement).
    qint64 Run(const QStringList &pSQL, bool pReadBack);

    QPointer<TAbsCustomQuery> FDataSet;
    QStringList FRefreshSQL;
    QStringList FInsertSQL;
    QStringList FModifySQL;
    QStringList FDeleteSQL;
    QString FMensagemRegistroAlterado;
};
