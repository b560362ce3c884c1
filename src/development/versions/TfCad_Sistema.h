#pragma once
// The systems screen ("Cadastro" > "Atualização" > "Sistema"): find systems by code, part of
// the name and kind ("Consulta"), and write one ("Principal"): the code typed once at its
// insert, its name in upper case, its kind and whether it is a utility. A system that the
// database still sees in use is not deleted, and the screen says by what.

#include "core/IMainForm.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_Sistema;
class TCns_Sistema;
class TPNCheckBox;
class TPNComboBox;
class TPNEdit;

class TfCad_Sistema : public TfCadastroPadrao, public IRegisterForm {
    Q_OBJECT

public:
    explicit TfCad_Sistema(QWidget *pParent = nullptr);
    ~TfCad_Sistema() override;

    // The screen on system pID; refused while a system is being inserted or edited.
    void getRegistro(int pID, const Variant &pTipo) override;

    TPNEdit *Ed_Codigo = nullptr;
    TPNEdit *Ed_Descricao = nullptr;
    TPNComboBox *CmbBox_Tipo = nullptr;
    TPNEdit *DBEd_Codigo = nullptr;
    TPNEdit *DBEd_Descricao = nullptr;
    TPNComboBox *DBCmbBox_Tipo = nullptr;
    TPNCheckBox *DBChk_Utilitario = nullptr;

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void AoMudarModo(bool pEditando) override;
    void FalhaExclusao(const std::exception &E) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();

    TCns_Sistema *FCns = nullptr;
    TCad_Sistema *FCad = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_Sistema> fCad_Sistema;
