#pragma once
// The repeating grid of the home panel's cards: one fixed-height row per record of a data
// source, each row a line of white texts (the fields' display texts) in columns of the card's
// design, a column widened to its widest text from the room the grid and the other columns'
// texts leave, so that a date or a version shows whole; a text cut still ends in "…". A click
// or double-click on a row first makes that record the dataset's current one, so the card's
// handler works on the row the user pointed at; a click elsewhere on the grid keeps the
// current record.

#include <QListView>
#include <QPointer>
#include <QString>
#include <QVariantList>

class TAbsDtSrc;
class TDataSetModel;

struct TColunaGrade {
    QString Nome; // the text's name, as the card's design calls it
    QString Campo;
    int Largura;
    Qt::Alignment Alinhamento = Qt::AlignLeft;
};

class TDBCtrlGrid : public QListView {
    Q_OBJECT

public:
    TDBCtrlGrid(const QString &pNome, QList<TColunaGrade> pColunas, int pAlturaLinha, QWidget *pParent);

    // The rows follow the data source's dataset, also when the source is given another one.
    void SetDataSource(TAbsDtSrc *pDataSource);
    const QList<TColunaGrade> &Colunas() const { return FColunas; }
    int AlturaLinha() const { return FAlturaLinha; }
    // The text of column pColuna on row pLinha; empty outside the rows.
    QString Texto(int pLinha, const QString &pColuna) const;
    // The width each column is painted in now, measured again first when the rows, the size or
    // the font changed since.
    const QList<int> &Larguras() const;
    // What the grid paints in the rows in sight, for a reader of the window: one map per text
    // with "texto", "area" (where it is drawn, in the grid's coordinates), "fonte" and "alinhamento".
    Q_INVOKABLE QVariantList TextosPintados() const;
    // The room a column's text is drawn in on the row pLinha, its column starting at pEsquerda.
    static QRect AreaDoTexto(const QRect &pLinha, int pEsquerda, int pLargura);

Q_SIGNALS:
    // pPosicao: the pointer on the screen.
    void Clique(const QPoint &pPosicao);
    void DuploClique();

protected:
    void resizeEvent(QResizeEvent *pEvento) override;
    void changeEvent(QEvent *pEvento) override;
    void mouseReleaseEvent(QMouseEvent *pEvento) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvento) override;

private:
    void LigarDataSet();
    void TornarAtual(const QPoint &pPosicao);
    void DimensionarColunas();

    QList<TColunaGrade> FColunas;
    // Measured when first read after a change: rows copied in one at a time are measured once.
    mutable QList<int> FLarguras;
    mutable bool FLargurasVencidas = true;
    int FAlturaLinha;
    QPointer<TAbsDtSrc> FDataSource;
    TDataSetModel *FModelo = nullptr;
};
