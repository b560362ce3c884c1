#pragma once
// The classic lookup dialog: a filter bar (which filter, how to compare, the value) above a
// grid of the lookup's rows. Enter in a value field searches, Enter or a double click on a row
// closes it with OK, Escape leaves without a choice; a click on a column title sorts by that
// column. Without a title bar (the dashboard's borderless look) a strip on top shows the caption. The
// filter searched with is remembered in the search settings file and chosen again at the next
// showing. It keeps its own copy of the definition, so the lookup runner can cache it, and
// queries through a query object of its own on the connection the runner names.

#include "lookup/TConsultaCondicao.h"
#include "lookup/TConsultaDialogo.h"
#include "ui_vcl/dialogs/TModal.h"

#include <QPointer>

class QMouseEvent;
class TFiltroPadrao;
class TModeloColunasConsulta;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNLabel;
class TPNMaskEdit;
class TPNNumericEdit;
class TPNPanel;
class TPNScrollBox;

class TfCns_Generica : public TModal, public TConsultaDialogo {
    Q_OBJECT

public:
    // With pPaginada the rows come in pages of 100 (pPaginadaOnFiltroDinamico drops rows as
    // they load); otherwise all at once.
    explicit TfCns_Generica(QWidget *AOwner = nullptr, bool pPaginada = false,
        const TAbsDataSetFiltroDinamico &pPaginadaOnFiltroDinamico = {});
    ~TfCns_Generica() override;

    void SetFiltroPadrao(TFiltroPadrao *pFiltroPadrao) override;
    void SetLayout() override;
    void SetLayoutLazyLoad() override;
    TModalResult MostrarModal() override { return ShowModal(); }

    void ConsultaAutomatica();
    // A search with rows is remembered in "PESQUISA.INI" unless pLembrarFiltro is off.
    void ExecutarConsulta(bool pLembrarFiltro = true);

    // An optional client-side filter of the shown rows (the dataset's filter text).
    const QString &FiltroDataSet() const { return FFiltroDataSet; }
    void SetFiltroDataSet(const QString &pFiltro) { FFiltroDataSet = pFiltro; }

    TPNGrid *Grid() const { return DBGrid; }
    // The order a title click gave, kept while the dialog is cached.
    const QString &SQLOrdem() const { return FDados.Definicao.SQLOrdem; }

    // Text broken into lines of at most 90 characters at the blank before each 90th place.
    static QString QuebrarLinhas(const QString &pTexto);

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void CriarTitulo();
    void MostrarTitulo();
    void CriarBarraFiltro();
    void CriarLegenda();
    void FormShow();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void WmAfterShow();
    void LimparFiltros();
    void CmbBox_FiltrarPorChange();
    void PosicionarEditores(TFiltroTipo pTipo);
    void ConfigurarDatasUmaVez();
    void PopularTipoFiltro(TFiltroTipo pTipo);
    void CarregarFiltroIni(const TConsultaFiltro &pFiltro);
    void SalvarFiltroIni();
    void AplicarFiltroPadrao();
    void PreencherEditores(const TValorFiltro &pValor, TFiltroTipo pTipo);
    TValorFiltro ValorDosEditores() const;
    void MostrarLegenda();
    void DimensionarColunas();
    int LarguraMaximaDasColunas() const;
    int LarguraDoDialogo() const;
    void AplicarLarguras(const QList<int> &pLarguras);
    void PosicionarGrade();
    void AjustarColunasAosTextos();
    void DBGridTitleClick(int pColuna);
    void DBGridMouseMove(const QPoint &pPosicao);
    bool EscolherComDuploClique(const QMouseEvent &pClique);
    void Ed_TextValorCampoKeyPress(QChar &Key);
    void NumEd_IntValorCampoKeyPress(QChar &Key);
    void PesquisarPeloTeclado();
    void ConfirmarLinha();
    void AcompanharLinhaAtual(const QModelIndex &pAtual);
    const TConsultaFiltro *FiltroSelecionado() const;
    QString SecaoIni() const;
    bool TemRegistros() const;

    QPointer<TFiltroPadrao> FFiltroPadrao;
    bool FExecutadoSetup = false;
    QString FOrderField;
    bool FOrderDesc = false;
    QString FFiltroDataSet;
    TModeloColunasConsulta *FModelo = nullptr;
    int FLarguraColunas = 0;
    // The columns' widths before their texts are known: the definition's, or their titles'.
    QList<int> FLargurasProjetadas;
    QString FUltimaDica;

    TPNPanel *Pnl_Titulo_Topo_Form = nullptr;
    TPNLabel *Lbl_Titulo = nullptr;
    TPNPanel *Panel = nullptr;
    TPNLabel *Lbl_FiltrarPor = nullptr;
    TPNComboBox *CmbBox_FiltrarPor = nullptr;
    TPNLabel *Lbl_TextTipoFiltro = nullptr;
    TPNComboBox *CmbBox_TextTipo = nullptr;
    TPNLabel *Lbl_ValorCampo = nullptr;
    TPNEdit *Ed_TextValorCampo = nullptr;
    TPNNumericEdit *NumEd_IntValorCampo = nullptr;
    TPNLabel *Lbl_DtInicial = nullptr;
    TPNLabel *Lbl_DtFinal = nullptr;
    TPNMaskEdit *MskEd_DtIni = nullptr;
    TPNMaskEdit *MskEd_DtFim = nullptr;
    TPNMaskEdit *MskEd_FiltroComMascara = nullptr;
    TPNPanel *Pn_Legenda = nullptr;
    TPNPanel *Pn_Negativados = nullptr;
    TPNPanel *Pn_EstUnificado = nullptr;
    TPNPanel *Pnl_Mediator = nullptr;
    TPNPanel *Pnl_EmailGoogle = nullptr;
    TPNScrollBox *ScrollBox1 = nullptr;
    TPNGrid *DBGrid = nullptr;
};
