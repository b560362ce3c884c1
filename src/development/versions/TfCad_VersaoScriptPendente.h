#pragma once
// "Meus Scripts" ("Desenvolvimento" > "Script"): the logged-in user's own version scripts,
// found by code, part of the description and status, and written with their version, system,
// description and text. An approved script is only read; changing a rejected one sends it
// back to analysis, its reason shown until then.

#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_VersaoScript;
class TCns_VersaoScript;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNLabel;
class TPNMemo;

class TfCad_VersaoScriptPendente : public TfCadastroPadrao {
    Q_OBJECT

public:
    explicit TfCad_VersaoScriptPendente(QWidget *pParent = nullptr);
    ~TfCad_VersaoScriptPendente() override;

    TCad_VersaoScript *Cadastro() const { return FCad; }

    TPNEdit *Ed_Codigo = nullptr;
    TPNEdit *Ed_Descricao = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNLabel *DBLbl_Codigo = nullptr;
    TPNButtonEdit *DBBtnEd_Versao = nullptr;
    TPNLabel *DBLbl_Versao = nullptr;
    TPNButtonEdit *DBBtnEd_Sistema = nullptr;
    TPNLabel *DBLbl_Sistema = nullptr;
    TPNEdit *DBEd_Descricao = nullptr;
    TPNLabel *DBLbl_Status = nullptr;
    TPNLabel *DBLbl_Motivo = nullptr;
    TPNMemo *DBMemo_Script = nullptr;

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void AntesDeEditar() override;
    void AntesDeExcluir() override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();

    TCns_VersaoScript *FCns = nullptr;
    TCad_VersaoScript *FCad = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_VersaoScriptPendente> fCad_VersaoScriptPendente;
