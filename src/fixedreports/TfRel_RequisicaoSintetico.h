#pragma once
// The parameter screen of the request reports ("Relatórios" > "Requisição"): the kind chooses
// the analytic, synthetic or per-customer list; request, programmer, customer, version and
// project boxes, the task-type and system pickers, the system type, the status (or "Tarefas
// Aprovadas com Erro") and the period of programming start or end.

#include "reports/TfRel_.h"

#include <QPointer>

class TMultiSelect;
class TmDMRel_Requisicao;

class TfRel_RequisicaoSintetico : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_RequisicaoSintetico(QWidget *pParent = nullptr);
    ~TfRel_RequisicaoSintetico() override;

    // The kinds, in the order of CmbBx_TipoReq.
    enum TTipoReq : quint8 { TpReq_Analitico, TpReq_Sintetico, TpReq_Empresa };
    // The items after the eight request states in CmbBx_Status.
    static constexpr int kStatusComErro = 8;
    static constexpr int kStatusTodos = 9;
    // "Todos" in CmbBx_TipoSistema, "Nenhum" in CmbBx_Periodo.
    static constexpr int kTipoSistemaTodos = 2;
    static constexpr int kPeriodoNenhum = 2;

    TPNComboBox *CmbBx_TipoReq = nullptr;
    TPNLabel *RzLabel1 = nullptr;
    TPNButtonEdit *Ed_ID = nullptr;
    TPNLabel *Lbl_Rqt = nullptr;
    TPNButtonEdit *BtnEd_Programador = nullptr;
    TPNLabel *Lbl_Programador = nullptr;
    TPNButtonEdit *RzBtnEdtCli = nullptr;
    TPNLabel *RzLblCliente = nullptr;
    TPNButtonEdit *RzBtnEdtVer = nullptr;
    TPNLabel *RzLblVersao = nullptr;
    TPNButtonEdit *BtnEd_Projeto = nullptr;
    TPNLabel *Lbl_Projeto = nullptr;
    TMultiSelect *Mult_TipoReq = nullptr;
    TMultiSelect *Mult_Sistema = nullptr;
    TPNComboBox *CmbBx_TipoSistema = nullptr;
    TPNComboBox *CmbBx_Status = nullptr;
    TPNComboBox *CmbBx_Periodo = nullptr;
    TPNMaskEdit *RzMaskEdit2 = nullptr;
    TPNMaskEdit *RzMaskEdit1 = nullptr;
    TPNButton *Btn_Gerar = nullptr;
    TPNButton *Btn_Limpar = nullptr;

protected:
    void LimpaFiltro() override;

private:
    void Montar();
    void RegistrarConsultas();
    void CmbBx_PeriodoClick();
    void CmbBx_TipoReqClick();
    void Btn_GerarClick();
    std::unique_ptr<TmDMRel_Requisicao> NovoModulo() const;
};

extern QPointer<TfRel_RequisicaoSintetico> fRel_RequisicaoSintetico;
