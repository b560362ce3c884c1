#pragma once
// The FTP servers' screen ("Cadastro" > "FTP"): found by code and description, written with
// their link, port, user and password. The password is typed hidden and never listed.

#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_CadastroFTP;
class TCns_CadastroFTP;
class TPNEdit;
class TPNLabel;

class TfCad_CadastroFTP : public TfCadastroPadrao {
    Q_OBJECT

public:
    explicit TfCad_CadastroFTP(QWidget *pParent = nullptr);
    ~TfCad_CadastroFTP() override;

    TPNEdit *Ed_Codigo = nullptr;
    TPNEdit *Ed_Descricao = nullptr;
    TPNLabel *DBLbl_Codigo = nullptr;
    TPNEdit *DBEd_Descricao = nullptr;
    TPNEdit *DBEd_LinkDestino = nullptr;
    TPNEdit *DBEd_Porta = nullptr;
    TPNEdit *DBEd_Usuario = nullptr;
    TPNEdit *DBEd_Senha = nullptr;

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();

    TCns_CadastroFTP *FCns = nullptr;
    TCad_CadastroFTP *FCad = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_CadastroFTP> fCad_CadastroFTP;
