#pragma once
// "Cadastro de Layout Dinâmico" ("Desenvolvimento" > "Relatórios Dinâmicos" > "Layouts
// Dinamico"): searches the document layouts by code, customer, name and kind folder, and opens
// the layout designer on a new layout ("Novo [F2]") or on the chosen one ("Editar [F3]", a double
// click). An edited layout's saves take the kind chosen in the kind box, not the row's own.

#include "core/TTipoComumEnums.h"
#include "widgets/TPNForm.h"

#include <QPointer>

class TCaixasConsulta;
class TCns_LayoutDinamico;
class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNLabel;

class TfCad_LayoutDinamico : public TPNForm {
    Q_OBJECT

public:
    explicit TfCad_LayoutDinamico(QWidget *pParent = nullptr);
    ~TfCad_LayoutDinamico() override;

    // The kind chosen in the kind box.
    TRelatorioDinamicoModelo Modelo() const { return FModelo; }

    TPNEdit *Ed_Codigo = nullptr;
    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_LkpCliente = nullptr;
    TPNEdit *Ed_Descricao = nullptr;
    TPNComboBox *CmbBox_Modelo = nullptr;
    TPNButton *Btn_Pesquisar = nullptr;
    TPNButton *Btn_LimparPesquisa = nullptr;
    TPNButton *Btn_Novo = nullptr;
    TPNButton *Btn_Editar = nullptr;
    TPNGrid *Grd_Layouts = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void Montagem();
    void LigarAcoes();
    void PreencherModelos();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void CmbBox_ModeloExit();
    void Btn_PesquisarClick();
    void Btn_LimparPesquisaClick();
    void Btn_EditarClick();

    TCns_LayoutDinamico *FCnsLayoutDinamico = nullptr;
    TCaixasConsulta *FCaixas = nullptr;
    TRelatorioDinamicoModelo FModelo = TRelatorioDinamicoModelo::TRDinTp_Todos;
};

// The instance the menu opens.
extern QPointer<TfCad_LayoutDinamico> fCad_LayoutDinamico;
