#pragma once
// The parameter screen of the stopped replications report ("Relatórios" > "Relatórios de
// Replicação" > "Replicação Parada"): the days without replicating, 1 to 100.

#include "reports/TfRel_.h"

#include <QPointer>

class TfRel_ReplicacaoParada : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_ReplicacaoParada(QWidget *pParent = nullptr);
    ~TfRel_ReplicacaoParada() override;

    TPNSpinEdit *SpnEd_Dias = nullptr;
    TPNButton *Btn_Gerar = nullptr;

private:
    void Montar();
    void Btn_GerarClick();
};

// The open screen, cleared when it is freed.
extern QPointer<TfRel_ReplicacaoParada> fRel_ReplicacaoParada;
