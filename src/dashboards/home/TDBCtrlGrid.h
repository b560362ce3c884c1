#pragma once
// The repeating grid of the home panel's cards: one fixed-height row per record of a data
// source, each row a line of white texts at fixed widths (the fields' display texts). A click
// or double-click on a row first makes that record the dataset's current one, so the card's
// handler works on the row the user pointed at; a click elsewhere on the grid keeps the
// current record.

#include <QListView>
#include <QPointer>
#include <QString>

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

Q_SIGNALS:
    // pPosicao: the pointer on the screen.
    void Clique(const QPoint &pPosicao);
    void DuploClique();

protected:
    void mouseReleaseEvent(QMouseEvent *pEvento) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvento) override;

private:
    void LigarDataSet();
    void TornarAtual(const QPoint &pPosicao);

    QList<TColunaGrade> FColunas;
    int FAlturaLinha;
    QPointer<TAbsDtSrc> FDataSource;
    TDataSetModel *FModelo = nullptr;
};
