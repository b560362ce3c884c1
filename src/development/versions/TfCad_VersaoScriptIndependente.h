#pragma once
// "Scripts para Clientes" ("Desenvolvimento" > "Script"): the scripts customers run apart from
// any version, found by code and part of the description, and written with their text. The
// text is stored as typed; nothing here runs it.

#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_VersaoScriptIndependente;
class TCns_VersaoScriptIndependente;
class TPNEdit;
class TPNLabel;
class TPNMemo;

class TfCad_VersaoScriptIndependente : public TfCadastroPadrao {
    Q_OBJECT

public:
    explicit TfCad_VersaoScriptIndependente(QWidget *pParent = nullptr);
    ~TfCad_VersaoScriptIndependente() override;

    TPNEdit *Ed_Codigo = nullptr;
    TPNEdit *Ed_Descricao = nullptr;
    TPNLabel *DBLbl_Codigo = nullptr;
    TPNEdit *DBEd_Descricao = nullptr;
    TPNLabel *DBLbl_Usuario = nullptr;
    TPNMemo *DBMemo_Script = nullptr;

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();

    TCns_VersaoScriptIndependente *FCns = nullptr;
    TCad_VersaoScriptIndependente *FCad = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_VersaoScriptIndependente> fCad_VersaoScriptIndependente;
