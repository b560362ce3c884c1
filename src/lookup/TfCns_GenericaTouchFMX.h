#pragma once
// The lookup dialog of the touch list interface: it covers the screen and slides in from the
// right, with a filter strip on an editing card beside the retractable on-screen keyboard, a
// header with the column captions above the result rows, and "Fechar" and "Pesquisar" at the
// bottom. A tap on a row chooses it; "Fechar" and Escape leave without a choice, both through
// the slide-out, so only the first of two quick closes counts. Every search reads the whole
// result into the list adapter, which builds views only for the rows in sight. A lookup
// without filters shows its rows at once, with neither filter strip nor keyboard.

#include "core/TConsultaColuna.h"
#include "lookup/TConsultaCondicao.h"
#include "lookup/TConsultaDialogo.h"
#include "lookup/TModalTecladoTouchRetratilFMX.h"

#include <QPointer>

class QScrollArea;
class TButtonView;
class TCnsGenericaFMXAdapter;
class TFmxEdit;
class TNorviaFMXListView;
class TNorviaTouchComboBox;
class TPN_FMXBindContext;
class TTextView;
class TView;
class TViewGroup;

class TfCns_GenericaTouchFMX : public TModalTecladoTouchRetratilFMX, public TConsultaDialogo {
    Q_OBJECT

public:
    explicit TfCns_GenericaTouchFMX(QWidget *AOwner = nullptr, bool pPaginada = false,
        const TAbsDataSetFiltroDinamico &pPaginadaOnFiltroDinamico = {});
    ~TfCns_GenericaTouchFMX() override;

    // Only a date period acts here; it must name a period filter.
    void SetFiltroPadrao(TFiltroPadrao *pFiltroPadrao) override;
    void SetLayout() override;
    void SetLayoutLazyLoad() override;
    TModalResult MostrarModal() override { return ShowModal(); }

    void ConsultaAutomatica();
    void ExecutarConsulta();

    TCnsGenericaFMXAdapter *Adapter() const { return FAdapter; }
    // The columns with the widths they are shown at.
    const TArrayOfConsultaColuna &ColunasLayout() const { return FColunasLayout; }
    // A text typed into a date edit, made "dd/mm/yyyy" from eight digits; TExceptionValidacao
    // "Data invalida!" for a text that is no date.
    static QString NormalizarData(const QString &pTexto);

    TView *ScaledLayout1 = nullptr;
    TViewGroup *Vw_Top = nullptr;
    TTextView *TxtVw_Titulo = nullptr;
    TTextView *TxtVw_SubTitulo = nullptr;
    TViewGroup *Vw_Bottom = nullptr;
    TButtonView *Btn_Pesquisar = nullptr;
    TButtonView *Btn_Fechar = nullptr;
    TViewGroup *Vw_Content = nullptr;
    TViewGroup *Vw_Editor = nullptr;
    TViewGroup *Vw_Filtros = nullptr;
    TTextView *TxtVw_FiltrarPorLabel = nullptr;
    TNorviaTouchComboBox *CmbBox_FiltrarPor = nullptr;
    TTextView *TxtVw_TextTipoFiltro = nullptr;
    TNorviaTouchComboBox *CmbBox_TextTipo = nullptr;
    TTextView *TxtVw_ValorCampo = nullptr;
    TFmxEdit *Ed_TextValorCampo = nullptr;
    TFmxEdit *Ed_NumValorCampo = nullptr;
    TFmxEdit *Ed_FiltroComMascara = nullptr;
    TTextView *TxtVw_DtInicial = nullptr;
    TFmxEdit *Ed_DtIni = nullptr;
    TTextView *TxtVw_DtFinal = nullptr;
    TFmxEdit *Ed_DtFim = nullptr;
    QScrollArea *HorzScrl_Consulta = nullptr;
    QWidget *Lyt_Consulta = nullptr;
    TViewGroup *Vw_ColunasCabecalho = nullptr;
    TNorviaFMXListView *LsVw_Consulta = nullptr;

protected:
    TViewGroup *ObterCardEditor() override { return Vw_Editor; }
    TViewGroup *ObterContainerTeclado() override { return Vw_Content; }
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void CriarTopo();
    void CriarConteudo();
    void CriarFiltros();
    void CriarRodape();
    void FormCreate();
    void FormShow(QObject *Sender) override;
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void CmbBox_FiltrarPorChange();
    void CmbBox_TextTipoChange();
    void OrganizarFiltros(TFiltroTipo pTipo);
    void PopularTipoFiltro(TFiltroTipo pTipo);
    void CarregarFiltroIni(const TConsultaFiltro &pFiltro);
    void EditDateExit(TFmxEdit *pEdit);
    void EditNumberChangeTracking();
    void LsVw_ConsultaItemClick(int AIndex);
    void AtualizarAdapter();
    void CalcularLarguraColunas();
    void AjustarColunasAosTextos();
    void MontarCabecalhoColunas();
    void AjustarLarguraConsulta();
    void AplicarFiltroPadraoPeriodo();
    void LimparFiltros();
    void MostrarFiltros(bool pMostrar);
    bool EditorComFoco() const;
    const TConsultaFiltro *FiltroSelecionado() const;
    TValorFiltro ValorDosEditores();
    QString ValidarData(TFmxEdit *pEdit);

    TArrayOfConsultaColuna FColunasLayout;
    // The columns' widths before their texts are known: a fifth more than the definition's, or their titles'.
    QList<int> FLargurasProjetadas;
    QPointer<TFiltroPadrao> FFiltroPadraoPeriodo;
    bool FConsulAutomatica = false;
    bool FTemFiltroPadraoPeriodo = false;
    QString FDataIniFiltroPadrao;
    QString FDataFimFiltroPadrao;
    bool FLoadingCombos = false;
    bool FAjustandoNumero = false;
    TCnsGenericaFMXAdapter *FAdapter = nullptr;
    TPN_FMXBindContext *FBindContext = nullptr;
};
