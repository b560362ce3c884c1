#pragma once
// The data links between kit controls and the fields of a data source's dataset, standing in
// for the data-aware controls of the original.
//
// A field link shows one field of the current row in its control and follows every change of
// row, state and value; what the user types goes into the field, putting the record in edit
// first (a record object through Editar, so that its edit lock applies). Edits show the
// field's edit text while they have the focus and its display text otherwise, and take the
// field's edit mask and, for a text field, its length as their limit. Text that does not
// convert yet (a date half typed) waits in the control and is written when the user leaves
// it or presses Enter; a conversion error then is shown and the focus stays.
//
// A grid link gives a grid the data source's model behind a title model (which shows the
// sorted columns' titles in bold), keeps the grid's columns to the bound field names and
// moves the dataset with the grid's current row. A column layout (the stored grid
// configuration) takes the place of the bound names and survives a later binding; it also
// gives the columns their titles, title alignments and widths.

#include "data/TAbsDtSrc.h"
#include "widgets/TPNControles.h"

#include <QIdentityProxyModel>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

class QWidget;
#include "data/dataset/TDataSet.h"
class TDataSetModel;
class TField;

// The original's edit masks ("!(99) 999999999;1; ") in Qt's input-mask language.
QString MascaraQt(const QString &pMascara);

class QTableView;
// The width a column's values need as the grid draws them, in the rows it shows (its first rows
// while it is not shown yet), drawn selected too: a screen may draw the selected row in bold.
int LarguraDosValores(const QTableView &pGrade, int pColuna);

class TPNFieldDataLink : public QObject {
    Q_OBJECT

public:
    // The link of pControle, made on first use and rebound on later calls.
    static TPNFieldDataLink *Ligar(QWidget *pControle, TAbsDtSrc *pDataSource, const QString &pFieldName);
    // nullptr for a control without a link.
    static TPNFieldDataLink *De(const QObject *pControle);

    TAbsDtSrc *DataSource() const { return FDataSource; }
    TDataSet *DataSet() const;
    // nullptr while the dataset is closed or has no such field.
    TField *Field() const;
    const QString &FieldName() const { return FFieldName; }
    // Writes the control's text still waiting for the field; a conversion error raises.
    void UpdateRecord();
    // Shows the field again.
    void Refresh();

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    explicit TPNFieldDataLink(QWidget *pControle);

    void Vincular(TAbsDtSrc *pDataSource, const QString &pFieldName);
    void OuvirDataSet();
    void LigarEntradaDoUsuario();
    void AplicarMascara();
    static void LimitarAoTamanho(QLineEdit &pEdit, const TField *pCampo);
    void EntradaDoUsuario(const QString &pTexto, bool pEstrito);
    void EntradaDoUsuario(const QVariant &pValor);
    void ColocarEmEdicao();
    void Escrever(TField &pField, const QString &pTexto);
    void SairDoControle();
    void MostrarErro(const std::exception &pErro);
    QString TextoDoControle() const;

    QWidget *FControle;
    QPointer<TAbsDtSrc> FDataSource;
    QPointer<TDataSet> FDataSetOuvido;
    QString FFieldName;
    QList<QMetaObject::Connection> FConexoesDataSet;
    bool FEscrevendo = false;
    bool FMostrando = false;
    bool FPendente = false;
};

// One column of a grid layout. Alignment: 0 left, 1 right, 2 centre; -1 keeps the default.
struct TPNGridColuna {
    QString FieldName;
    QString Titulo; // empty: the field's display label
    int Largura = -1; // pixels at least, widened to the title and values; -1: as wide as they are
    int AlinhamentoTitulo = -1; // 0 left, 1 right, 2 centre; -1: the grid's
    int Alinhamento = -1; // of the cells, coded alike; -1: the field's
    bool LarguraDoUsuario = false; // Largura is the user's own choice: widened to the title only
};

// The data source's model with the sorted columns' titles in bold.
class TPNGridTitleModel : public QIdentityProxyModel {
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    TField *FieldOfColumn(int pColumn) const;
    // Field names compared without regard to case.
    void SetTitulosNegrito(const QStringList &pFieldNames);
    bool TituloNegrito(const QString &pFieldName) const;
    // Titles, title and cell alignments by field name (case-insensitive); empty: the defaults.
    void SetColunas(const QList<TPNGridColuna> &pColunas);
    // The titles shown while the data set is not open, so that an empty list still says what
    // it lists; its own columns replace them as it opens.
    void SetTitulosAntesDosDados(const QStringList &pTitulos);
    // Whether those titles are the columns shown now.
    bool MostraTitulosAntesDosDados() const;
    int columnCount(const QModelIndex &pParent = QModelIndex()) const override;
    QVariant headerData(int pSection, Qt::Orientation pOrientation, int pRole) const override;
    QVariant data(const QModelIndex &pIndex, int pRole) const override;

private:
    TDataSetModel *Origem() const;

    const TPNGridColuna *Coluna(int pSection) const;

    int ColunasDaOrigem() const;

    QSet<QString> FNegrito;
    QList<TPNGridColuna> FColunas;
    QStringList FTitulosAntesDosDados;
};

class TPNGridDataLink : public QObject {
    Q_OBJECT

public:
    // pFields empty: every visible field in its order; otherwise those fields in that order.
    static TPNGridDataLink *Ligar(TPNGrid *pGrid, TAbsDtSrc *pDataSource, const QStringList &pFields);
    static TPNGridDataLink *De(const QObject *pGrid);

    TAbsDtSrc *DataSource() const { return FDataSource; }
    TPNGridTitleModel *Modelo() const { return FModelo; }
    const QStringList &Campos() const { return FCampos; }
    // The field of the column under a title; nullptr for none.
    TField *CampoDaColuna(int pColunaLogica) const;
    // The model column of the field pCampo (any case), also of one no title shows; -1 for none.
    int ColunaDoCampo(const QString &pCampo) const;
    // Replaces the columns by pColunas, in that order; an empty list goes back to the bound
    // names.
    void DefinirColunas(const QList<TPNGridColuna> &pColunas);
    // The column titles shown before the data set opens (a list before its first search).
    void TitulosAntesDosDados(const QStringList &pTitulos);
    const QList<TPNGridColuna> &Colunas() const { return FColunas; }

Q_SIGNALS:
    void TituloClicado(TField *pField);

private:
    explicit TPNGridDataLink(TPNGrid *pGrid);

    void Vincular(TAbsDtSrc *pDataSource, const QStringList &pFields);
    void TrocarModelo();
    void DisporColunas();
    void SeguirLinhaAtual();

    TPNGrid *FGrid;
    TPNGridTitleModel *FModelo;
    QPointer<TAbsDtSrc> FDataSource;
    QStringList NomesDasColunas() const;
    void AplicarLarguras();

    QStringList FCampos;
    QList<TPNGridColuna> FColunas;
    QMetaObject::Connection FConexaoDataSet;
};
