#pragma once
// "Consulta de Chamados Tecnicos" ("Chamado Técnico" > "Consulta"): the read-only search over
// technical calls of every kind. The user filters the list, picks a call and reads its data,
// attachments, conversation and the task made from it; nothing here writes.

#include "support/calls/TTelaChamadoTecnico.h"

#include <QPointer>

class TfCns_ChamadoTecnico : public TTelaChamadoTecnico {
    Q_OBJECT

public:
    explicit TfCns_ChamadoTecnico(QWidget *pParent = nullptr);
    ~TfCns_ChamadoTecnico() override;

private:
    void Btn_PesquisarClick() override;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCns_ChamadoTecnico> fCns_ChamadoTecnico;
