#pragma once
// The life of one task as a row of steps from "Aguardando Análise" to "Disponível", read from
// its status history: each step with its icon, its name and the moment the task last entered
// it; steps never entered greyed; the analysis branch that did not happen left out. The
// technical-call screens show it on their "Tarefa" page.

#include "widgets/TPNControles.h"

#include <QList>

class TCns_TarefaStatus;

class TFrm_TarefaLog : public TPNFrame {
    Q_OBJECT
public:
    explicit TFrm_TarefaLog(QWidget *pParent = nullptr);

    // Clears the frame and draws task pTarefa's timeline; 0, or a task without history, leaves
    // it empty.
    void LoadFrame(int pTarefa);

    // The statuses drawn by the last load, left to right, and those of them the task entered.
    QList<int> EtapasMostradas() const;
    QList<int> EtapasEntradas() const;

    TPNScrollBox *ScrlBx_Processo = nullptr;
    TPNPanel *Pn_Principal = nullptr;
    TPNPanel *Pn_Etapa = nullptr;
    TPNImage *Image8 = nullptr;
    TCns_TarefaStatus *FConsulta = nullptr;

private:
    void AdicionarEtapa(int pStatus, bool pEntrou, const QString &pMomento);
    // The step icon template of pStatus: its normal or greyed picture.
    TPNImage *Modelo(int pStatus, bool pDesabilitado) const;

    QList<TPNImage *> FModelos; // two per status: normal, greyed
    int FLargura = 0;
};
