#pragma once
// What the analysis and hand-over tests share on top of the task fixture: programmers (job
// role type 2) in the teams, a task waiting for analysis with its pending item loaded into a
// task record with its analysis item and hand-over details, and a database refusal of a
// status move, to make the second of two writes fail.
//
// Team 1 RETAGUARDA: programmers 20 PEDRO and 24 BRUNA, 21 PAULO (a tester)
// and 25 ANA (inactive). Team 2: 23 OTAVIO and 20 PEDRO.

#include "TarefaTeste.h"

#include "development/tasks/TOtr_AnaliseTarefa.h"

using namespace Qt::StringLiterals;

class TAnaliseTarefaTeste : public TTarefaTeste {
protected:
    static constexpr int kBruna = 24;

    void SetUp() override
    {
        TTarefaTeste::SetUp();
        for (const char *sql : {
                 "insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (1, 'PROGRAMADOR', 2)",
                 "insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (2, 'TESTADOR', 3)",
                 "insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO) values (1, 120, 1)",
                 "insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO) values (2, 121, 2)",
                 "insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO) values (3, 123, 1)",
                 // Another programmer of the team, and an inactive one.
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (124, 'BRUNA', "
                 "'S', 1)",
                 "insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO) values (4, 124, 1)",
                 "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (24, 'BRUNA', 1, "
                 "0, 124)",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (125, 'ANA', 'S', "
                 "1)",
                 "insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO) values (5, 125, 1)",
                 "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (25, 'ANA', 1, 1, "
                 "125)",
                 "insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (1, 1, 20)",
                 "insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (2, 1, 21)",
                 "insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (3, 1, 24)",
                 "insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (4, 1, 25)",
                 "insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (5, 2, 23)",
                 "insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (6, 2, 20)",
             })
            Executar(QString::fromUtf8(sql));
    }

    // A task waiting for analysis with its pending item, loaded into the records.
    void CarregarTarefaEmAnalise()
    {
        FId = TarefaGravada(0);
        Executar(u"insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS, DESCRICAO_SOLICITACAO, DATA_SOLICITACAO, "
                 "FK_USUARIO_SOLICITACAO) values (gen_id(GEN_TAREFA_ITEM, 1), %1, 0, 'NAO EMITE', "
                 "'2026-01-05 10:00:00', 3)"_s.arg(FId));
        FTarefa = Novo<TCad_Tarefa>();
        FItem = &Detalhe<TCad_TarefaAnaliseItem>(*FTarefa);
        FRepasse = &Detalhe<TCad_TarefaRequisicao>(*FTarefa);
        FTarefa->LoadFromDBChildrens({ FId });
    }

    void AprovarComRepasse(const Variant &pDesenvolvedor)
    {
        FTarefa->Editar();
        FItem->Editar();
        TOtr_AnaliseTarefa::Decidir(*FTarefa, *FItem, 1);
        FRepasse->Incluir();
        C(*FRepasse, "FK_DESENVOLVEDOR").SetAsVariant(pDesenvolvedor);
        FRepasse->Gravar();
        FTarefa->Gravar();
    }

    // The second save (the move to 4) refused by the database.
    void RecusarStatus(int pStatus)
    {
        Executar(u"create exception E_TESTE_FALHA 'falha provocada'"_s);
        Executar(
            u"create trigger T_TESTE_FALHA for TAREFA before update as begin "
            "if (new.STATUS = %1 and old.STATUS is distinct from new.STATUS) then exception E_TESTE_FALHA; end"_s
                .arg(pStatus));
    }
    void LiberarStatus() { Executar(u"drop trigger T_TESTE_FALHA"_s); }

    QString Historico()
    {
        const Variant lista = Valor(
            u"select list(STATUS, ',') from (select STATUS from TAREFA_STATUS_LOG where FK_TAREFA = %1 order by ID)"_s
                .arg(FId));
        return lista.IsNull() ? QString() : lista.AsString();
    }
    int StatusGravado() { return Valor(u"select STATUS from TAREFA where ID = %1"_s.arg(FId)).AsInteger(); }

    int FId = 0;
    std::unique_ptr<TCad_Tarefa> FTarefa;
    TCad_TarefaAnaliseItem *FItem = nullptr;
    TCad_TarefaRequisicao *FRepasse = nullptr;
};
