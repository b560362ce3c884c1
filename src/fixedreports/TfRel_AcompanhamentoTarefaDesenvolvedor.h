#pragma once
// The parameter screen of the developer task follow-up ("Relatórios" > "Acompanhamento de Tarefas
// por Desenvolvedor"): per developer or per team, the reference month and year (the previous
// month when the screen opens), the team (one of the user's own) and the developer. Leaving the
// kind box on "Por Equipe" empties and locks the developer box.

#include "reports/TfRel_.h"

#include <QPointer>

class TfRel_AcompanhamentoTarefaDesenvolvedor : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_AcompanhamentoTarefaDesenvolvedor(QWidget *pParent = nullptr);
    ~TfRel_AcompanhamentoTarefaDesenvolvedor() override;

    // The kinds, in the order of CmbBox_Tipo.
    enum TTipo : quint8 { Tp_Desenvolvedores, Tp_Equipe };

    TPNComboBox *CmbBox_Tipo = nullptr;
    TPNComboBox *CmbBox_Meses = nullptr;
    TPNSpinEdit *SpEd_Ano = nullptr;
    TPNButtonEdit *BtnEd_Equipe = nullptr;
    TPNLabel *Lbl_Equipe = nullptr;
    TPNButtonEdit *BtnEd_Desenvolvedor = nullptr;
    TPNLabel *Lbl_Desenvolvedor = nullptr;
    TPNButton *Btn_Gerar = nullptr;

private:
    void Montar();
    void FormShow();
    void CmbBox_TipoExit();
    void Btn_GerarClick();
};

extern QPointer<TfRel_AcompanhamentoTarefaDesenvolvedor> fRel_AcompanhamentoTarefaDesenvolvedor;
