#pragma once
// The support departments screen ("Cadastro" > "Suporte" > "Departamento"): find departments
// ("Consulta", active ones at first) and write one ("Principal"): the company department it
// stands for, status, grade count, waiting-list order, e-mail account, the minutes a ticket
// may stay at each grade in use ("Tempo Suporte ") and its members with their grades
// ("Integrantes").
//
// Two nested edit states: the department's, as every record screen has, and inside it the
// member row's, which must be saved or cancelled before the department is. The members can
// be loaded from the company department's employees and two grades swapped among them.

#include "core/IMainForm.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

#include <array>

class TCad_SuporteDepartamento;
class TCad_SuporteDepartamentoIntegrantes;
class TCns_SuporteDepartamento;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNLabel;
class TPNNumericEdit;
class TPNPanel;

class TfCad_SuporteDepartamento : public TfCadastroPadrao, public IRegisterForm {
    Q_OBJECT

public:
    static constexpr int kGraus = 7; // "Administrador" and "Grau 1" to "Grau 6"

    explicit TfCad_SuporteDepartamento(QWidget *pParent = nullptr);
    ~TfCad_SuporteDepartamento() override;

    // Opens the screen on the department pID; refused while a department is being edited.
    void getRegistro(int pID, const Variant &pTipo) override;
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) override;

    TCad_SuporteDepartamento *Cad_SuporteDepartamento() const { return FCad; }
    bool EditandoIntegrante() const;

    TPNEdit *Ed_Codigo = nullptr;
    TPNEdit *Ed_Descricao = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;

    TPNLabel *DBLbl_Codigo = nullptr;
    TPNButtonEdit *DBBtnEd_Departamento = nullptr;
    TPNLabel *DBLbl_Departamento = nullptr;
    TPNComboBox *DBCmbBox_Status = nullptr;
    TPNComboBox *DBCmbBox_Suporte = nullptr;
    TPNComboBox *DBCmbBox_Grau = nullptr;
    TPNComboBox *DBCmbBox_ListaEspera = nullptr;
    TPNButtonEdit *DBBtnEd_Email = nullptr;
    TPNLabel *DBLbl_Email = nullptr;

    TPNPageControl *PgCtrl_Detalhe = nullptr;
    TPNTabSheet *TbSht_Tempo = nullptr;
    TPNTabSheet *TbSht_Integrantes = nullptr;
    // Per grade ordinal: its caption, minutes edit and "Minutos".
    std::array<TPNLabel *, kGraus> Lbl_Grau {};
    std::array<TPNNumericEdit *, kGraus> DBNumEd_Tempo {};
    std::array<TPNLabel *, kGraus> Lbl_Minutos {};

    TPNPanel *Pnl_Integrante = nullptr;
    TPNButtonEdit *DBBtnEd_Integrante = nullptr;
    TPNLabel *DBLbl_Integrante = nullptr;
    TPNComboBox *DBCmbBox_GrauIntegrante = nullptr;
    TPNButton *Btn_NovoIntegrante = nullptr;
    TPNButton *Btn_EditarIntegrante = nullptr;
    TPNButton *Btn_ExcluirIntegrante = nullptr;
    TPNButton *Btn_GravarIntegrante = nullptr;
    TPNButton *Btn_CancelarIntegrante = nullptr;
    TPNButton *Btn_InverterGrau = nullptr;
    TPNButton *Btn_Carregar = nullptr;
    TPNGrid *Grd_Integrantes = nullptr;

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    // The department with its members.
    void Carregar(const Variant &pId) override;
    void ValidarGravacao() override;
    bool ConfirmarCancelamento() override;
    void AoMudarModo(bool pEditando) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    TPN_Layout::TItem Tempos();
    TPN_Layout::TItem Integrantes();
    void LigarCampos();
    void LigarAcoes();

    void ModoIntegrante(bool pEditando);
    // Each grade's minutes shown only while the grade count reaches it.
    void MostrarTemposDosGraus();
    void ExigirIntegranteGravado() const;
    void ExigirDepartamento(const QString &pMensagem) const;
    // The employee lookup of the department's company department; 0 when left.
    int ConsultarFuncionario() const;
    // F5 or the button of a button edit; false for another control.
    bool ConsultarCodigo(QWidget *pEdit);
    void LocalizarIntegrante();

    void Btn_NovoIntegranteClick();
    void Btn_EditarIntegranteClick();
    void Btn_ExcluirIntegranteClick();
    void Btn_GravarIntegranteClick();
    void Btn_CancelarIntegranteClick();
    void Btn_InverterGrauClick();
    void Btn_CarregarClick();

    TCns_SuporteDepartamento *FCns = nullptr;
    TCad_SuporteDepartamento *FCad = nullptr;
    TCad_SuporteDepartamentoIntegrantes *FIntegrantes = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_SuporteDepartamento> fCad_SuporteDepartamento;
