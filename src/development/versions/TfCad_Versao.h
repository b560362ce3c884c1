#pragma once
// The versions screen ("Cadastro" > "Atualização" > "Versão"): find versions by code, part of
// the name and stage, and write one: its name and its stage, with the stages it went through
// ("Status", oldest first) and its builds ("Programas") below.
//
// Taking a version into test first asks, before anything is written, for the version in
// development that receives the work not finished yet; giving the question up saves nothing.

#include "core/IMainForm.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_Versao;
class TCns_Versao;
class TCns_VersaoLog;
class TCns_VersaoPrograma;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNLabel;
class TPNPageControl;
class TPNTabSheet;

class TfCad_Versao : public TfCadastroPadrao, public IRegisterForm {
    Q_OBJECT

public:
    explicit TfCad_Versao(QWidget *pParent = nullptr);
    ~TfCad_Versao() override;

    // The screen on version pID; refused while a version is being inserted or edited.
    void getRegistro(int pID, const Variant &pTipo) override;

    TPNEdit *Ed_Codigo = nullptr;
    TPNEdit *Ed_Descricao = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNLabel *DBLbl_Codigo = nullptr;
    TPNEdit *DBEd_Descricao = nullptr;
    TPNComboBox *DBCmbBox_Status = nullptr;
    TPNPageControl *PgCtrl_Detalhe = nullptr;
    TPNTabSheet *TabSht_Status = nullptr;
    TPNTabSheet *TabSht_Programas = nullptr;
    TPNGrid *DBGrd_Status = nullptr;
    TPNGrid *DBGrd_Programas = nullptr;

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void Carregar(const Variant &pId) override;
    void AposIncluir() override;
    void ValidarGravacao() override;
    void AposGravar(const Variant &pId) override;
    void AposCancelar() override;
    void FalhaExclusao(const std::exception &E) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    // The stages and builds of version pId; none for 0.
    void AbrirDetalhes(int pId);

    TCns_Versao *FCns = nullptr;
    TCad_Versao *FCad = nullptr;
    TCns_VersaoLog *FLog = nullptr;
    TCns_VersaoPrograma *FProgramas = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_Versao> fCad_Versao;
