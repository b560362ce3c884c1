#pragma once
// The parameter screen of the customers' opening-hours report ("Relatórios" > "Relatórios de
// Clientes" > "Horario de Funcionamento dos Clientes"): the kind and the customers' status.

#include "reports/TfRel_.h"

#include <QPointer>

class TfRel_SuporteHorarioFuncionamento : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_SuporteHorarioFuncionamento(QWidget *pParent = nullptr);
    ~TfRel_SuporteHorarioFuncionamento() override;

    enum TTipo { Tp_Sintetico = 0, Tp_Analitico = 1, Tp_Listagem = 2 };
    // The item of the status box that keeps every status.
    static constexpr int kStatusTodos = 3;

    TPNComboBox *CmbBox_Tipo = nullptr;
    TPNComboBox *CmbBox_ClienteStatus = nullptr;
    TPNButton *Btn_Pesquisar = nullptr;

protected:
    void LimpaFiltro() override;

private:
    void Montar();
    void Btn_PesquisarClick();
};

extern QPointer<TfRel_SuporteHorarioFuncionamento> fRel_SuporteHorarioFuncionamento;
