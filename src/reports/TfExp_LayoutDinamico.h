#pragma once
// "Transfere Layout Dinamico" ("Desenvolvimento" > "Relatórios Dinâmicos" > "Transferência de
// Layout"): logs into another database of the house and carries a layout of the chosen company,
// kind folder and kind, or a dynamic report with its layout and filters (kind "Relatório
// Dinamico"), into it. The passwords typed are emptied after each export, on "Desconectar" and
// when the screen closes; "Senha" starts with the default database password setting.

#include "core/TTipoComumEnums.h"
#include "widgets/TPNForm.h"

#include <QPointer>

class TCaixasConsulta;
class TExp_LayoutDinamico;
class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNGroupBox;
class TPNLabel;

class TfExp_LayoutDinamico : public TPNForm {
    Q_OBJECT

public:
    explicit TfExp_LayoutDinamico(QWidget *pParent = nullptr);
    ~TfExp_LayoutDinamico() override;

    // Selects the dynamic report whose layout is pLayout, with its company and kind folder.
    void LoadRelatorio(int pLayout);

    TExp_LayoutDinamico *Exportador() const { return FExp_LayoutDinamico; }

    TPNGroupBox *Grp_Layout = nullptr;
    TPNComboBox *CmbBox_Empresa = nullptr;
    TPNComboBox *CmbBox_Genero = nullptr;
    TPNComboBox *CmbBox_Modelo = nullptr;
    TPNButtonEdit *BtnEd_Layout = nullptr;
    TPNLabel *Lbl_Layout = nullptr;
    TPNGroupBox *Grp_Destino = nullptr;
    TPNEdit *Ed_IP = nullptr;
    TPNEdit *Ed_Alias = nullptr;
    TPNEdit *Ed_Usuario = nullptr;
    TPNEdit *Ed_Senha = nullptr;
    TPNEdit *Ed_Porta = nullptr;
    TPNEdit *Ed_UsuarioSistema = nullptr;
    TPNEdit *Ed_SenhaSistema = nullptr;
    TPNButton *Btn_Conectar = nullptr;
    TPNButton *Btn_Desconectar = nullptr;
    TPNButton *Btn_Transferir = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void closeEvent(QCloseEvent *pEvento) override;

private:
    void Montagem();
    void LigarAcoes();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void SetConectado(bool pConectado);
    void PreencherEmpresas();
    void CmbBox_EmpresaExit();
    void CmbBox_ModeloExit();
    int PastaEmpresa() const;
    int PastaGenero() const;
    bool ExportaRelatorio();
    int PesquisarLayout();
    void Btn_ConectarClick();
    void Btn_DesconectarClick();
    void Btn_TransferirClick();

    TExp_LayoutDinamico *FExp_LayoutDinamico = nullptr;
    TCaixasConsulta *FCaixas = nullptr;
};

// The instance the menu opens.
extern QPointer<TfExp_LayoutDinamico> fExp_LayoutDinamico;
