#pragma once
// The records of an open dataset shown as panels inside a scrolling container of a form: one
// panel per record, stacked full width (top alignment) or as tiles wrapped into rows (no
// alignment). The grid only lays the panels out; the caller's IncrementoObjeto builds the
// inside of a new panel and IncrementoDados fills a panel from the current record. Records
// come a page at a time (Range, 50 by default); a "+" panel after the last one loads the next.
//
// The grid runs no query: the caller opens the dataset behind DataSource and calls Consultar.
// A fresh query reuses the panels already made for its first records, makes panels only past
// them and hides the ones it does not need. Record panel k (0-based) shows record k + 1 and is
// named after the container: its name + "_panel" + k (+ the record number with PanelPorRecNo).

#include "data/TBase.h"
#include "widgets/TPNAlinhamento.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QScrollBar;
class QWidget;
class TAbsDtSrc;
class TDataSet;
class TPNButton;
class TPNForm;
class TPNPanel;

using TAbsDinamicDataSetGridEvent = std::function<void(QWidget *pControl, TDataSet *pDtSet)>;
using TAbsDinamicDataSetGridDBEvent
    = std::function<void(QWidget *pControl, TDataSet *pDtSet, const QString &pTagField)>;

class TGridDinamicoDataSet : public TBase {
    Q_OBJECT
public:
    enum TTipoConsulta : quint8 { TpCns_Limpar, TpCns_Adicionar };

    // AOwner must be a form (TExceptionRecursoNaoDisponivel "Owner tem que ser o form").
    explicit TGridDinamicoDataSet(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TGridDinamicoDataSet() override;

    // A fresh query from the first record, or the next page.
    void Consultar(TTipoConsulta pTipoConsulta);
    // Frees every record panel; the next panel goes back to the top left.
    void Limpar();
    // The dataset's field of that name (its own error when there is none).
    TField *Campo(const QString &pFieldName) override;
    // The name of control pCompName inside record panel pTag.
    QString GetCompName(const QString &pTag, const QString &pCompName) const;

    TAbsDtSrc *DataSource() const { return FDataSource; }
    void SetDataSource(TAbsDtSrc *pDataSource) { FDataSource = pDataSource; }
    // A scroll area receives the panels in its inner widget and is scrolled; any other
    // widget receives them itself.
    QWidget *MainParent() const { return FMainParent; }
    void SetMainParent(QWidget *pMainParent) { FMainParent = pMainParent; }
    // The record panels made, in number order.
    QList<TPNPanel *> ObjectList() const;
    TPNPanel *PanelPaginacao() const { return FPanelPaginacao; }
    TPNButton *ButtonPaginacao() const { return FButtonPaginacao; }
    const QString &TagField() const { return FTagField; }
    void SetTagField(const QString &pTagField) { FTagField = pTagField; }
    bool Paginacao() const { return FPaginacao; }
    void SetPaginacao(bool pPaginacao) { FPaginacao = pPaginacao; }
    int Range() const { return FRange; }
    void SetRange(int pRange) { FRange = pRange; }
    int PanelHeight() const { return FPanelHeight; }
    void SetPanelHeight(int pHeight) { FPanelHeight = pHeight; }
    int PanelWidth() const { return FPanelWidth; }
    void SetPanelWidth(int pWidth) { FPanelWidth = pWidth; }
    // alTop (a list) or alNone (tiles); any other is refused when a panel is placed.
    TAlign PanelAlign() const { return FPanelAlign; }
    void SetPanelAlign(TAlign pAlign) { FPanelAlign = pAlign; }
    // Panels named by record number, and only records whose "SELECIONADO" is true get one.
    bool PanelPorRecNo() const { return FPanelPorRecNo; }
    void SetPanelPorRecNo(bool pPorRecNo) { FPanelPorRecNo = pPorRecNo; }
    bool Carregado() const { return FCarregado; }

    TAbsDinamicDataSetGridEvent IncrementoObjeto;
    TAbsDinamicDataSetGridDBEvent IncrementoDados;

private:
    static QObject *FormObrigatorio(QObject *AOwner);
    TPNForm *Form() const;
    TDataSet *DataSetObrigatorio() const;
    QWidget *Area() const;
    QScrollBar *BarraVertical() const;
    int LarguraContainer() const;
    QString NomeContainer() const;
    void CriarPainelPaginacao();
    void ClicarPaginacao();
    void AjustarLarguraDosBlocos();
    TPNPanel *CriarPainel(int pRecNo, TDataSet *pDtSet);
    void AvancarCursor();
    TPNPanel *PainelDoRegistro(int pRecNo) const;
    bool RegistroSelecionado(TDataSet *pDtSet) const;
    // The records from pInicio on, up to a page; the number of the last one, pInicio - 1 when none.
    int PreencherRegistros(TDataSet *pDtSet, int pInicio);
    void PosicionarPaginacao(int pUltimo);
    void ExibirPaineis(int pUltimo, TDataSet *pDtSet);
    void EmpilharNoTopo();
    void AjustarArea();

    int FContador = 0;
    QPointer<TAbsDtSrc> FDataSource;
    QPointer<TPNPanel> FPanelAtual;
    QPointer<QWidget> FMainParent;
    // Indexed by panel number; empty where PanelPorRecNo skipped a record.
    QList<QPointer<TPNPanel>> FPaineis;
    QPointer<TPNPanel> FPanelPaginacao;
    QPointer<TPNButton> FButtonPaginacao;
    QString FTagField = QStringLiteral("ID");
    bool FPaginacao = true;
    int FRangeCount = 0;
    int FRange = 50;
    int FPanelHeight = 100;
    int FPanelWidth = 0;
    TAlign FPanelAlign = TAlign::alTop;
    bool FPanelPorRecNo = false;
    int FTopPanel = 0;
    int FLeftPanel = 0;
    bool FCarregado = false;
};
