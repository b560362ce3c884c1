#pragma once
// What the history and search tests share, on top of the ticket-list fixture: attendances
// written straight into NEW_SUPORTE_ATENDIMENTO, the tags 3 "IMPRESSORA", 13 "REDE" and 17
// "LENTIDAO", and the rows of a query as ids.

#include "../tickets/FilaSuporteTeste.h"

#include "data/TBasePesquisa.h"

#include <memory>

class THistoricoSuporteTeste : public TFilaSuporteTeste {
protected:
    void SetUp() override
    {
        TFilaSuporteTeste::SetUp();
        Executar(
            QStringLiteral("insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (3, 'IMPRESSORA', 0)"));
        Executar(QStringLiteral("insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (13, 'REDE', 0)"));
        Executar(
            QStringLiteral("insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (17, 'LENTIDAO', 1)"));
    }

    // An attendance of ticket pSuporte by Ana that started pMinutos ago and lasted ten minutes.
    void Atendimento(int pSuporte, const QString &pSolucao, int pMinutos = 60)
    {
        Executar(QStringLiteral(
            "insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_TECNICO, "
            "DATA_INICIAL, DATA_FINAL, SOLUCAO) values (gen_id(GEN_NEW_SUPORTE_ATENDIMENTO, 1), "
            "%1, 101, dateadd(-%2 minute to current_timestamp), "
            "dateadd(-%3 minute to current_timestamp), '%4')")
                     .arg(pSuporte)
                     .arg(pMinutos)
                     .arg(pMinutos - 10)
                     .arg(pSolucao));
    }

    template <class TConsulta> std::unique_ptr<TConsulta> Criar(QObject *pDono = nullptr)
    {
        return std::unique_ptr<TConsulta>(TBasePesquisa::Create<TConsulta>(pDono));
    }

    // The ids of pConsulta's rows once opened.
    template <class TConsulta> static QList<int> Abrir(TConsulta &pConsulta)
    {
        pConsulta.Abrir();
        return Ids(*pConsulta.DtSet());
    }
};
