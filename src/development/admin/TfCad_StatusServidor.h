#pragma once
// The service monitoring screen ("Cadastro" > "Monitoramento de Serviço"): the checks the
// monitor service runs, found by description, kind and status and written one a row. Nothing
// here runs a check: the monitor does, on its own server.

#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_StatusServidor;
class TCns_StatusServidor;
class TPNComboBox;
class TPNEdit;
class TPNLabel;

class TfCad_StatusServidor : public TfCadastroPadrao {
    Q_OBJECT

public:
    explicit TfCad_StatusServidor(QWidget *pParent = nullptr);
    ~TfCad_StatusServidor() override;

    TPNEdit *Ed_Descricao = nullptr;
    TPNComboBox *CmbBox_Tipo = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNLabel *DBLbl_Codigo = nullptr;
    TPNEdit *DBEd_Descricao = nullptr;
    TPNComboBox *DBCmbBox_Tipo = nullptr;
    TPNComboBox *DBCmbBox_Status = nullptr;
    TPNEdit *DBEd_Endereco = nullptr;
    TPNEdit *DBEd_Parametro = nullptr;

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();

    TCns_StatusServidor *FCns = nullptr;
    TCad_StatusServidor *FCad = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_StatusServidor> fCad_StatusServidor;
