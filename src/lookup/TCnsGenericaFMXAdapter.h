#pragma once
// The rows of the touch list lookup: the adapter reads the whole result of the lookup's query
// once into a table of texts (a table model, one row per record, one text per column) and
// builds one row view per row in sight of the list. The table is read again only when the
// dataset opens, closes or changes its rows; moving the current record does not touch it, nor
// do the adapter's own walks over the dataset. Each change of columns, row height or data
// shape raises the layout generation: a recycled row view rebuilds its cells only when the
// generation it was built for is not the adapter's.

#include "core/TConsultaColuna.h"
#include "data/dataset/TDataSetTypes.h"
#include "ui_fmx/toolkit/TFmxControles.h"
#include "ui_fmx/toolkit/TNorviaFMXListView.h"

#include <QAbstractTableModel>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class IConsultaGenerica;
class TAbsTransaction;
class TCnsGenericaFMXAdapter;
class TDataSet;

// One row: the selection bar at the left and one text cell per column.
class TCnsGenericaFMXItemView : public TViewGroup {
    Q_OBJECT
public:
    explicit TCnsGenericaFMXItemView(QWidget *pParent = nullptr);

    QList<TTextView *> Values;
    TView *SelectionBar = nullptr;
    int LayoutGeneration = -1;
};

// Tells the adapter that its table is stale: the dataset opened, closed or changed rows.
class TCnsGenericaFMXDataLink : public QObject {
    Q_OBJECT
public:
    TCnsGenericaFMXDataLink(TCnsGenericaFMXAdapter *pAdapter, TDataSet *pDataSet);
    void Detach();

private:
    void ActiveChanged();
    void DataSetChanged();
    void RecordChanged();

    TCnsGenericaFMXAdapter *FAdapter;
    QList<QMetaObject::Connection> FLigacoes;
};

// The table of texts, as a model: display text and horizontal alignment per cell.
class TCnsGenericaFMXLinhas : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &pPai = {}) const override;
    int columnCount(const QModelIndex &pPai = {}) const override;
    QVariant data(const QModelIndex &pIndice, int pPapel) const override;

    const QList<QStringList> &Linhas() const { return FLinhas; }
    Qt::Alignment Alinhamento(int pColuna) const;
    void Substituir(QList<QStringList> pLinhas, QList<Qt::Alignment> pAlinhamentos, int pColunas);

private:
    QList<QStringList> FLinhas;
    QList<Qt::Alignment> FAlinhamentos;
    int FColunas = 0;
};

class TCnsGenericaFMXAdapter : public TListAdapterBase {
    Q_OBJECT
public:
    static constexpr float kItemHeightPadrao = 46;
    static constexpr int kLarguraPadrao = 140;
    static constexpr TAlphaColor kCorSelecaoPadrao = 0xFF3066A9;

    explicit TCnsGenericaFMXAdapter(IConsultaGenerica *ACnsConsulta, QObject *pParent = nullptr);
    ~TCnsGenericaFMXAdapter() override;

    const TArrayOfConsultaColuna &Colunas() const { return FColunas; }
    // Rebuilds the list from the result as it is now.
    void SetColunas(const TArrayOfConsultaColuna &pColunas);
    float ItemHeight() const { return FItemHeight; }
    void SetItemHeight(float AValue);
    int SelectedIndex() const { return FSelectedIndex; }
    // An index outside the rows clears the selection.
    void SetSelectedIndex(int AIndex);
    // Puts the dataset on row AIndex; false (the dataset untouched) when there is no such row.
    bool SelectItem(int AIndex);
    void Clear() override;
    int LayoutGeneration() const { return FLayoutGeneration; }

    TDataSet *ConsultaDataSet() const;
    TAbsTransaction *GetConsultaTransaction() const;
    // The table of texts, read first when stale.
    TCnsGenericaFMXLinhas *Linhas();
    // The width each column's texts need in the first pLinhas rows, as a row draws them.
    QList<int> LargurasDosTextos(int pLinhas);

    float GetItemDefaultHeight() override { return FItemHeight; }
    int GetCount() override;
    QWidget *GetView(int AIndex, QWidget *AConvertView, QWidget *AParent) override;

    void InvalidateRows();

private:
    class TCaminhada;

    void LoadRows();
    void EnsureItemLayout(TCnsGenericaFMXItemView &pView);
    void BindItem(TCnsGenericaFMXItemView &pView, int AIndex);
    void UpdateSelection(TCnsGenericaFMXItemView &pView, int AIndex) const;
    void NovaGeracao();

    IConsultaGenerica *FCnsConsulta;
    std::unique_ptr<TCnsGenericaFMXDataLink> FDataLink;
    TArrayOfConsultaColuna FColunas;
    TCnsGenericaFMXLinhas FRows;
    bool FRowsValid = false;
    int FLayoutGeneration = 0;
    float FItemHeight = kItemHeightPadrao;
    int FSelectedIndex = -1;
    int FInternalNavigationCount = 0;
};
