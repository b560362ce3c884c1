#pragma once
// The ticket query screen ("Consulta de Suportes", "Suporte" > "Suporte" > "Consulta de
// Suporte"): a filter panel over every ticket of the desk, the result coloured by ticket
// state with its legend, and the read-only "Dados" page of the ticket opened. The result is
// paged: the first rows show at once and the rest follow as the grid scrolls.

#include "widgets/TPNForm.h"

#include <QHash>
#include <QPointer>

#include <functional>

class TCns_SuporteNovo;
class TDadosSuporte;
class TMultiSelect;
class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNLabel;
class TPNMaskEdit;
class TPNPageControl;
class TPNTabSheet;

class TFCns_SuporteNovo : public TPNForm {
    Q_OBJECT

public:
    explicit TFCns_SuporteNovo(QWidget *pParent = nullptr);
    ~TFCns_SuporteNovo() override;

    TPNPageControl *PgCtrl_Consulta = nullptr;
    TPNTabSheet *TabSht_Pesquisa = nullptr;
    TPNTabSheet *TabSht_Dados = nullptr;
    TPNEdit *Edt_Consulta = nullptr;
    TPNButtonEdit *BtnEd_Suporte = nullptr;
    TPNButtonEdit *BtnEd_Tecnico = nullptr;
    TPNButtonEdit *BtnEd_Empresa = nullptr;
    TPNButtonEdit *BtnEd_Norvia = nullptr;
    TPNButtonEdit *BtnEd_Departamento = nullptr;
    TPNButtonEdit *BtnEd_Grupo = nullptr;
    // The captions of the four ids whose record a link opens.
    TPNLabel *Lbl_TituloSuporte = nullptr;
    TPNLabel *Lbl_TituloEmpresa = nullptr;
    TPNLabel *Lbl_TituloNorvia = nullptr;
    TPNLabel *Lbl_TituloGrupo = nullptr;
    TPNLabel *Lbl_Suporte = nullptr;
    TPNLabel *Lbl_tecnico = nullptr;
    TPNLabel *Lbl_Empresa = nullptr;
    TPNLabel *Lbl_Norvia = nullptr;
    TPNLabel *Lbl_Departamento = nullptr;
    TPNLabel *Lbl_Grupo = nullptr;
    TPNEdit *Ed_Protocolo = nullptr;
    TPNMaskEdit *MaskEd_DataIni = nullptr;
    TPNMaskEdit *MaskEd_DataFim = nullptr;
    TPNComboBox *CmbBox_TipoSuporte = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNComboBox *CmbBox_Grau = nullptr;
    TMultiSelect *Mult_Tag = nullptr;
    TMultiSelect *Mult_Estado = nullptr;
    TPNButton *Btn_Pesquisa = nullptr;
    TPNButton *Btn_LimparFiltro = nullptr;
    TPNGrid *DBGrd_Dados = nullptr;
    TDadosSuporte *Dados = nullptr;

    TCns_SuporteNovo &ConsultaPrincipal() const { return *FConsultaPrincipal; }

    // The row colour of ticket state pStatus; invalid outside the five states.
    static QColor CorDoStatus(int pStatus);

private:
    struct TCampoId;

    void Montar();
    void Ligar();
    void LigarCampoId(const TCampoId &pCampo);
    void LigarTags();
    void LigarEstados();
    void Btn_PesquisarClick();
    void Btn_LimparFiltroClick();
    void PgCtrl_ConsultaChange();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void AdicionarEstado(const QString &pTexto);

    TCns_SuporteNovo *FConsultaPrincipal = nullptr;
    // The lookup of each id field, for F5 in it.
    QHash<const QWidget *, std::function<void()>> FConsultas;
};

// The screen the main menu opens and reuses.
extern QPointer<TFCns_SuporteNovo> FCns_SuporteNovo;
