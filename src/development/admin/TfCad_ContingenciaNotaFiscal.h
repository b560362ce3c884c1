#pragma once
// The fiscal contingency screen ("Outros" > "Contingência de Nota Fiscal"): contingencies found
// by state, model and status, declared with their start, end and justification; the user who
// declares one is written with it.

#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_ContingenciaNotaFiscal;
class TCns_ContingenciaNotaFiscal;
class TPNComboBox;
class TPNEdit;
class TPNLabel;
class TPNMemo;

class TfCad_ContingenciaNotaFiscal : public TfCadastroPadrao {
    Q_OBJECT

public:
    explicit TfCad_ContingenciaNotaFiscal(QWidget *pParent = nullptr);
    ~TfCad_ContingenciaNotaFiscal() override;

    TPNEdit *Ed_UF = nullptr;
    TPNComboBox *CmbBox_Modelo = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNLabel *DBLbl_Codigo = nullptr;
    TPNEdit *DBEd_UF = nullptr;
    TPNComboBox *DBCmbBox_Modelo = nullptr;
    TPNComboBox *DBCmbBox_Status = nullptr;
    TPNEdit *DBEd_DataHoraInicio = nullptr;
    TPNEdit *DBEd_DataHoraFim = nullptr;
    TPNMemo *DBMemo_Justificativa = nullptr;
    TPNLabel *DBLbl_Usuario = nullptr;

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();

    TCns_ContingenciaNotaFiscal *FCns = nullptr;
    TCad_ContingenciaNotaFiscal *FCad = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_ContingenciaNotaFiscal> fCad_ContingenciaNotaFiscal;
