#pragma once
// Watches, for one grid, the dataset whose rows the grid's title clicks sort. Owned by that
// dataset (a query, a paged set or an in-memory set), it keeps the fields' display hooks and
// formats across the re-open a sort causes, and after every re-open or index change shows
// the sorted column's title in bold. Once the grid is gone it does nothing.

#include "data/dataset/TField.h"
#include "widgets/TPNControles.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class TAbsQuery;
class TBasePesquisaPaginada;
class TDataSet;

class TPNInterfaceGridListener : public QObject {
    Q_OBJECT

public:
    TPNInterfaceGridListener(QObject *AOwner, TPNGrid *pGrid);

    // The listener pOwner owns for pGrid; nullptr when none.
    static TPNInterfaceGridListener *Encontrar(const QObject *pOwner, const TPNGrid *pGrid);

    bool EhDaGrid(const TPNGrid *pGrid) const { return FGrid == pGrid; }
    void CapturarFormatacao(const TDataSet &pQuery);
    // A kept field the dataset no longer has raises the dataset's field-not-found error.
    void RestaurarFormatacao(TDataSet &pQuery);
    void QueryAfterOpen(TAbsQuery *pSender);
    void DtPaginadoAfterOpen(TBasePesquisaPaginada *pSender);
    void IndexChange(TDataSet *pSender);

private:
    // Bold titles for the columns whose field position (1-based) has its marker in pSQL.
    void MarcarPorSQL(const TDataSet &pDataSet, const QString &pSQL);
    void MarcarTitulos(const QStringList &pCampos);

    QPointer<TPNGrid> FGrid;
    QHash<QString, TField::TFieldGetTextEvent> FEventosTexto;
    QHash<QString, QString> FFormatos;
};
