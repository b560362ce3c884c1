#pragma once
// The kiosk codes screen ("Suporte" > "Token" > "Kiosk" > "Cadastro de Código de Liberação"):
// find codes by customer, company group, central base and code ("Consulta"), and issue one
// ("Principal"): the customer, the type ("Firebird" on a central base, "MySQL" by address
// and alias) and the authorised CNPJ, the customer's own or one of the active members of its
// company group. Customer, type and central base are chosen only for a new code.

#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_TokenKiosk;
class TCns_TokenKiosk;
class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNLabel;

class TfCad_TokenKiosk : public TfCadastroPadrao {
    Q_OBJECT

public:
    explicit TfCad_TokenKiosk(QWidget *pParent = nullptr);
    ~TfCad_TokenKiosk() override;

    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) override;
    void DBCmbBox_TipoChange();
    void DBBtnEd_ClienteExit();
    void Btn_CnpjAutorizadoClick();

    TCad_TokenKiosk *Cad_TokenKiosk() const { return FCadastro; }
    TCns_TokenKiosk *Cns_TokenKiosk() const { return FConsulta; }

    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNButtonEdit *BtnEd_GrupoEmpresa = nullptr;
    TPNLabel *Lbl_GrupoEmpresa = nullptr;
    TPNButtonEdit *BtnEd_ReplicadorCentral = nullptr;
    TPNLabel *Lbl_ReplicadorCentral = nullptr;
    TPNEdit *Ed_Token = nullptr;
    TPNLabel *DBLbl_ID = nullptr;
    TPNComboBox *DBCmbBox_Tipo = nullptr;
    TPNButtonEdit *DBBtnEd_Cliente = nullptr;
    TPNLabel *DBLbl_Cliente = nullptr;
    TPNButtonEdit *DBBtnEd_ReplicadorCentral = nullptr;
    TPNLabel *DBLbl_ReplicadorCentral = nullptr;
    TPNEdit *DBEd_Token = nullptr;
    TPNEdit *DBEd_MySQLIP = nullptr;
    TPNEdit *DBEd_MySQLAlias = nullptr;
    TPNLabel *DBLbl_Usuario = nullptr;
    TPNLabel *DBLbl_DataCadastro = nullptr;
    TPNEdit *DBEd_CnpjAutorizado = nullptr;
    TPNButton *Btn_CnpjAutorizado = nullptr;

protected:
    void CopiarFiltros() override;
    // After a save the list shows every kiosk code.
    void FiltrarPorId(const Variant &) override { }
    void AposGravar(const Variant &pId) override;
    void AposCancelar() override;
    void AoMudarModo(bool pEditando) override;
    void FalhaExclusao(const std::exception &E) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    void LigarCampos();
    void LigarConsultas();
    void Pesquisar(TPNButtonEdit *pEdit);
    int ClienteDoRegistro() const;

    TCad_TokenKiosk *FCadastro = nullptr;
    TCns_TokenKiosk *FConsulta = nullptr;
    bool FDeGravar = false;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_TokenKiosk> fCad_TokenKiosk;
