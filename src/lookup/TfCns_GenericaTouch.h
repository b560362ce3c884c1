#pragma once
// The lookup dialog of the touch interface: finger-sized controls, a filter bar at the top,
// the result rows as cards in a scroll box (a page of 50 at a time, a "+" card for the next)
// and "Fechar" at the bottom. A tap anywhere on a card chooses its record; "Fechar" or Escape
// leave without a choice. Laid out for 1024 x 769 and stretched to the screen, fonts too.

#include "lookup/TConsultaCondicao.h"
#include "lookup/TConsultaDialogo.h"
#include "ui_vcl/dialogs/TModal.h"

class TGridDinamicoDataSet;
class TLyt_ConsultaGenericaTouch;
class TPNButton;
class TPNComboBox;
class TPNEdit;
class TPNLabel;
class TPNMaskEdit;
class TPNNumericEdit;
class TPNPanel;
class TPNScrollBox;

class TfCns_GenericaTouch : public TModal, public TConsultaDialogo {
    Q_OBJECT

public:
    static constexpr int kLarguraDesenho = 1024;
    static constexpr int kAlturaDesenho = 769;

    explicit TfCns_GenericaTouch(QWidget *AOwner = nullptr, bool pPaginada = false,
        const TAbsDataSetFiltroDinamico &pPaginadaOnFiltroDinamico = {});
    ~TfCns_GenericaTouch() override;

    // Default filters are the classic dialog's; this one has none.
    void SetFiltroPadrao(TFiltroPadrao *) override { }
    void SetLayout() override;
    void SetLayoutLazyLoad() override;
    TModalResult MostrarModal() override { return ShowModal(); }

    void ConsultaAutomatica();
    void ExecutarConsulta();

    TGridDinamicoDataSet *GridConsulta() const { return FGridConsulta; }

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
    TPNButton *Btn_Pesquisar = nullptr;
    TPNScrollBox *ScrBox_ConsultaGenerica = nullptr;
    TPNPanel *sPanel2 = nullptr;
    TPNButton *Btn_Fechar = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void CriarBarraFiltro();
    void CriarRodape();
    void FormCreate();
    void FormShow();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void CmbBox_FiltrarPorChange();
    void CmbBox_TextTipoChange();
    void OrganizarFiltros(TFiltroTipo pTipo);
    void ConfigurarDatasUmaVez();
    void PopularTipoFiltro(TFiltroTipo pTipo);
    void CarregarFiltroIni(const TConsultaFiltro &pFiltro);
    void Ed_TextValorCampoKeyPress(QChar &Key);
    void PnGridClick(QObject *Sender);
    void CriarGrid();
    const TConsultaFiltro *FiltroSelecionado() const;
    TValorFiltro ValorDosEditores() const;

    bool FConsulAutomatica = false;
    bool FExecutadoSetup = false;
    TLyt_ConsultaGenericaTouch *FLayoutConsulta = nullptr;
    TGridDinamicoDataSet *FGridConsulta = nullptr;
};
