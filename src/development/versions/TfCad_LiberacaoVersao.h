#pragma once
// The specific release screen ("Teste" > "Liberar Versão (Especifico)"): a version released to
// one company group for the systems listed below it. Saving it releases that group's own tasks
// of the version (see TCad_LiberacaoVersao); who released it and when are filled in.

#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_LiberacaoVersao;
class TCns_LiberacaoVersao;
class TPNButtonEdit;
class TPNEdit;
class TPNGrid;
class TPNLabel;

class TfCad_LiberacaoVersao : public TfCadastroPadrao {
    Q_OBJECT

public:
    explicit TfCad_LiberacaoVersao(QWidget *pParent = nullptr);
    ~TfCad_LiberacaoVersao() override;

    TCad_LiberacaoVersao *Cadastro() const { return FCad; }

    TPNEdit *Ed_Versao = nullptr;
    TPNEdit *Ed_Grupo = nullptr;
    TPNLabel *DBLbl_Codigo = nullptr;
    TPNButtonEdit *DBBtnEd_Versao = nullptr;
    TPNLabel *DBLbl_Versao = nullptr;
    TPNButtonEdit *DBBtnEd_Grupo = nullptr;
    TPNLabel *DBLbl_Grupo = nullptr;
    TPNLabel *DBLbl_Usuario = nullptr;
    TPNLabel *DBLbl_DataHora = nullptr;
    TPNButtonEdit *BtnEd_Sistema = nullptr;
    TPNButton *Btn_Sistema_Adicionar = nullptr;
    TPNButton *Btn_Sistema_Remover = nullptr;
    TPNGrid *DBGrd_Sistemas = nullptr;

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void Carregar(const Variant &pId) override;
    void AoMudarModo(bool pEditando) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    void LigarAcoes();
    void AdicionarSistema();
    void RemoverSistema();

    TCns_LiberacaoVersao *FCns = nullptr;
    TCad_LiberacaoVersao *FCad = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_LiberacaoVersao> fCad_LiberacaoVersao;
