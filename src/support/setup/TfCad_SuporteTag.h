#pragma once
// The tags screen ("Cadastro" > "Suporte" > "Tag"): find tags by code, part of the name and
// status ("Consulta", active ones at first), and write one ("Principal"): its name in upper
// case and whether it is still offered.

#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_SuporteTag;
class TCns_SuporteTag;
class TPNComboBox;
class TPNEdit;
class TPNLabel;

class TfCad_SuporteTag : public TfCadastroPadrao {
    Q_OBJECT

public:
    explicit TfCad_SuporteTag(QWidget *pParent = nullptr);
    ~TfCad_SuporteTag() override;

    TPNEdit *Ed_Codigo = nullptr;
    TPNEdit *Ed_Descricao = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNLabel *DBLbl_Codigo = nullptr;
    TPNEdit *DBEd_Descricao = nullptr;
    TPNComboBox *DBCmbBox_Status = nullptr;

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void LimparFiltros() override;
    bool ConfirmarCancelamento() override { return true; }

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();

    TCns_SuporteTag *FCns = nullptr;
    TCad_SuporteTag *FCad = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_SuporteTag> fCad_SuporteTag;
