#pragma once
// The mobile time-clock codes screen ("Suporte" > "Token" > "Mobile Ponto" > "Cadastro de
// Token"): find codes by customer, description and code, whatever its case ("Consulta"), and
// issue one ("Principal") for a customer and one of its central replicators, which only a new
// code chooses; afterwards only the description changes.

#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_TokenMobilePonto;
class TCns_TokenMobilePonto;
class TPNButtonEdit;
class TPNEdit;
class TPNLabel;

class TfCad_TokenMobilePonto : public TfCadastroPadrao {
    Q_OBJECT

public:
    explicit TfCad_TokenMobilePonto(QWidget *pParent = nullptr);
    ~TfCad_TokenMobilePonto() override;

    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) override;

    TCad_TokenMobilePonto *Cad_TokenMobilePonto() const { return FCadastro; }
    TCns_TokenMobilePonto *Cns_TokenMobilePonto() const { return FConsulta; }

    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNEdit *Ed_Descricao = nullptr;
    TPNEdit *Ed_Token = nullptr;
    TPNLabel *DBLbl_ID = nullptr;
    TPNLabel *DBLbl_Usuario = nullptr;
    TPNLabel *DBLbl_DataCadastro = nullptr;
    TPNButtonEdit *DBBtnEd_Cliente = nullptr;
    TPNLabel *DBLbl_Cliente = nullptr;
    TPNEdit *DBEd_Descricao = nullptr;
    TPNEdit *DBEd_Token = nullptr;
    TPNButtonEdit *DBBtnEd_ReplicadorCentral = nullptr;
    TPNLabel *DBLbl_ReplicadorCentral = nullptr;

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    // The list stays as it was: closed, or showing what was searched.
    void AposGravar(const Variant &) override { }
    void AposCancelar() override;
    bool ConfirmarCancelamento() override { return true; }
    void AoMudarModo(bool pEditando) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    void LigarCampos();
    void Pesquisar(TPNButtonEdit *pEdit);

    TCad_TokenMobilePonto *FCadastro = nullptr;
    TCns_TokenMobilePonto *FConsulta = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_TokenMobilePonto> fCad_TokenMobilePonto;
