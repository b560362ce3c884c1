#pragma once
// The parameter screen of the pending replication configuration report ("Relatórios" >
// "Relatórios de Replicação" > "Configuração Pendente"): a company group, the replication flag
// and whether a satellite is configured; both choices at "Todos" are refused.

#include "reports/TfRel_.h"

#include <QPointer>

class TfRel_Replicacao : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_Replicacao(QWidget *pParent = nullptr);
    ~TfRel_Replicacao() override;

    TPNButtonEdit *BtnEd_GrupoEmpresas = nullptr;
    TPNLabel *Lbl_Empresa_Grupo = nullptr;
    TPNComboBox *CmbBox_Replicacao = nullptr;
    TPNComboBox *CmbBox_ReplicacaoConf = nullptr;
    TPNButton *Btn_Gerar = nullptr;

private:
    void Montar();
    void Btn_GerarClick();
};

// The open screen, cleared when it is freed.
extern QPointer<TfRel_Replicacao> fRel_Replicacao;
