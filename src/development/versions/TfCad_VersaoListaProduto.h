#pragma once
// The customers' product lists screen ("Cadastro" > "Clientes - Lista de Produtos"): a list
// per customer and version, with a text and one file, which opens with the desktop's program.
// A file is chosen by its path (typed, or through the file dialog) and read as the list is
// saved; one over 10 MB is refused with the list still being edited.

#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_VersaoListaProduto;
class TCns_VersaoListaProduto;
class TPNButtonEdit;
class TPNEdit;
class TPNLabel;
class TPNMemo;

class TfCad_VersaoListaProduto : public TfCadastroPadrao {
    Q_OBJECT

public:
    explicit TfCad_VersaoListaProduto(QWidget *pParent = nullptr);
    ~TfCad_VersaoListaProduto() override;

    TPNEdit *Ed_Cliente = nullptr;
    TPNEdit *Ed_Versao = nullptr;
    TPNLabel *DBLbl_Codigo = nullptr;
    TPNButtonEdit *DBBtnEd_Cliente = nullptr;
    TPNLabel *DBLbl_Cliente = nullptr;
    TPNButtonEdit *DBBtnEd_Versao = nullptr;
    TPNLabel *DBLbl_Versao = nullptr;
    TPNMemo *DBMemo_Descricao = nullptr;
    TPNButtonEdit *BtnEd_Arquivo = nullptr;
    TPNLabel *DBLbl_Arquivo = nullptr;
    TPNButton *Btn_AbrirArquivo = nullptr;

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void ValidarGravacao() override;
    void AoMudarModo(bool pEditando) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    void LigarAcoes();

    TCns_VersaoListaProduto *FCns = nullptr;
    TCad_VersaoListaProduto *FCad = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_VersaoListaProduto> fCad_VersaoListaProduto;
