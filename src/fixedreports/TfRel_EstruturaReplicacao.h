#pragma once
// The parameter screen of the replication structure report ("Relatórios" > "Relatórios de
// Replicação" > "Estrutura de Replicação"): one customer and one company group, both optional.
// It keeps the keyboard protocol of the other report screens.

#include "reports/TfRel_.h"

#include <QPointer>

class TfRel_EstruturaReplicacao : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_EstruturaReplicacao(QWidget *pParent = nullptr);
    ~TfRel_EstruturaReplicacao() override;

    TPNButtonEdit *RzBtnEdtGrpEmp = nullptr;
    TPNLabel *RzLblGrupoEmpresa = nullptr;
    TPNButtonEdit *RzBtnEdtCli = nullptr;
    TPNLabel *RzLblCliente = nullptr;
    TPNButton *RzBitBtnGer = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void Montar();
    void RzBitBtnGerClick();
};

// The open screen, cleared when it is freed.
extern QPointer<TfRel_EstruturaReplicacao> fRel_EstruturaReplicacao;
