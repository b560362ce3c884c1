#pragma once
// The pending replication configuration report: the active customers with the telephone and
// contact of their billing address, by company group, by their replication flag and by
// whether a satellite database is configured for them. "Replicação" "Sim" with "Replicação
// Conf." "Não" lists the customers flagged for replication that have no satellite yet.

#include "reports/TDMRel_.h"

class TmDMRel_Rep : public TDMRel_ {
    Q_OBJECT

public:
    explicit TmDMRel_Rep(QObject *AOwner = nullptr);
    ~TmDMRel_Rep() override;

    // The choices of the two combo boxes: 0 "Sim", 1 "Não", anything else no condition.
    enum TEscolha { Esc_Sim = 0, Esc_Nao = 1, Esc_Todos = 2 };

    int FGrupoEmpresa = 0;
    int FReplicacao = 0;
    int FReplicacaoConf = 0;

    // The query and the company label set, without the hand-over.
    void Preparar();
    void Gerar();

    TAbsQuery *Query;
    TRptPipeline *Pipeline;
    TRptReport *ppRep_Replicacao;
    TRptLabel *ppLbl_Empresa_Fantasia;

private:
    QString Filtro() const;
    void MontarLayout();
};
