#pragma once
// The "Horário Funcionamento" page of the support customer screen: the customer's opening
// days and hours with its time zone, edited in place. "Editar" puts the customer into edit
// (a customer without opening hours gets a new row); "Salvar" writes the customer with its
// details, "Cancelar" discards them. The records are the screen's. Without the customer the
// page only shows the hours, as the ticket search does.

#include "widgets/TPNControles.h"

#include <QList>
#include <array>

class TCad_CadastroFuncionamento;
class TCad_Cliente;
class TPNButton;
class TPNCheckBox;
class TPNComboBox;
class TPNGroupBox;
class TPNMaskEdit;

class TClienteSuporteFuncionamento : public TPNFrame {
    Q_OBJECT

public:
    // pFuncionamento is a detail of pCadastro; both outlive the page.
    TClienteSuporteFuncionamento(
        TCad_Cliente &pCadastro, TCad_CadastroFuncionamento &pFuncionamento, QWidget *pParent = nullptr);
    // Read-only: every control disabled, no buttons.
    explicit TClienteSuporteFuncionamento(
        TCad_CadastroFuncionamento &pFuncionamento, QWidget *pParent = nullptr);

    TPNCheckBox *DBChkBox_UtilizaHoraFunc = nullptr;
    TPNComboBox *DBCmbBox_FusoHorario = nullptr;
    TPNCheckBox *DBChkBox_UtilizaHoraVerao = nullptr;
    TPNGroupBox *GrpBox_PeriodoFuncionamento = nullptr;
    // Sunday to Saturday.
    std::array<TPNCheckBox *, 7> DBChkBox_Dias {};
    TPNMaskEdit *DBEdt_HoraInicial = nullptr;
    TPNMaskEdit *DBEdt_HoraFinal = nullptr;
    TPNButton *Btn_Editar_HorarioFuncionamento = nullptr;
    TPNButton *Btn_Salvar_HorarioFuncionamento = nullptr;
    TPNButton *Btn_Cancelar_HorarioFuncionamento = nullptr;

    // The record's current row shown again: the links of these controls are not told of a
    // load of a record that is not the screen's root.
    void Mostrar();

private:
    TClienteSuporteFuncionamento(
        TCad_Cliente *pCadastro, TCad_CadastroFuncionamento &pFuncionamento, QWidget *pParent);

    void Ligar();
    void Btn_Editar_HorarioFuncionamentoClick();
    void Btn_Salvar_HorarioFuncionamentoClick();
    void Btn_Cancelar_HorarioFuncionamentoClick();
    void HabilitaEdicao(bool pEditando);
    QList<QWidget *> Controles() const;

    TCad_Cliente *FCadastro;
    TCad_CadastroFuncionamento &FCad_Funcionamento;
};
