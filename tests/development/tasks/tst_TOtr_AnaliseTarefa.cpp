// The writes of the analysis queue and the hand-over on an embedded database: the developer
// lists by id, the decision stamped by the server, approve and hand over as two saves of one
// transaction, and the hand-over row with the task's move, each undone whole when a step fails.

#include "AnaliseTarefaTeste.h"

using namespace Qt::StringLiterals;

namespace {

using TDev = TOtr_AnaliseTarefa::TDesenvolvedor;

class AnaliseTarefa : public TAnaliseTarefaTeste { };

TEST_F(AnaliseTarefa, DesenvolvedoresDaEquipePorIdEmOrdemAlfabetica)
{
    // Each entry with its user's id; the tester, the inactive user and the member of another
    // team are left out.
    EXPECT_EQ(TOtr_AnaliseTarefa::Desenvolvedores(1),
        (QList<TDev> { { kBruna, u"BRUNA"_s }, { kPedro, u"PEDRO"_s } }));
    EXPECT_EQ(TOtr_AnaliseTarefa::Desenvolvedores(2),
        (QList<TDev> { { kOtavio, u"OTAVIO"_s }, { kPedro, u"PEDRO"_s } }));
    EXPECT_TRUE(TOtr_AnaliseTarefa::Desenvolvedores(0).isEmpty()) << "a task without team has none";
    // Every programmer once, though PEDRO is in two teams.
    EXPECT_EQ(TOtr_AnaliseTarefa::Desenvolvedores(TOtr_AnaliseTarefa::TodosDesenvolvedores),
        (QList<TDev> { { kBruna, u"BRUNA"_s }, { kOtavio, u"OTAVIO"_s }, { kPedro, u"PEDRO"_s } }));
}

TEST_F(AnaliseTarefa, ClientesQueRecusamAAprovacao)
{
    struct TCaso {
        int Operacao, Ativo;
        const char *Mensagem;
    };
    for (const TCaso &caso : { TCaso { 0, 1, "Cliente Negativado!" }, TCaso { 0, 2, "Cliente Negativado!" },
             TCaso { 1, 2, "Cliente Inativo" }, TCaso { 1, 0, "Cliente Inativo" } }) {
        try {
            TOtr_AnaliseTarefa::ValidarClienteAprovacao(caso.Operacao, caso.Ativo, u"Cliente Inativo"_s);
            ADD_FAILURE() << caso.Mensagem;
        } catch (const TExceptionValidacao &E) {
            EXPECT_EQ(QString::fromUtf8(E.what()), QString::fromUtf8(caso.Mensagem));
        }
    }
    EXPECT_NO_THROW(TOtr_AnaliseTarefa::ValidarClienteAprovacao(1, 1, u"Cliente Inativo"_s));
}

TEST_F(AnaliseTarefa, DecisaoGravaTarefaEItemComAHoraDoServidor)
{
    CarregarTarefaEmAnalise();
    FTarefa->Editar();
    FItem->Editar();
    TOtr_AnaliseTarefa::Decidir(*FTarefa, *FItem, 2);
    FTarefa->Gravar();
    FTarefa->SendToDB();
    EXPECT_EQ(StatusGravado(), 2);
    EXPECT_EQ(Valor(u"select STATUS from TAREFA_ITEM where FK_TAREFA = %1"_s.arg(FId)).AsInteger(), 2);
    EXPECT_EQ(Valor(u"select count(*) from TAREFA T join TAREFA_ITEM I on I.FK_TAREFA = T.ID where T.ID = %1 "
                    "and T.DATA_FINALIZACAO = I.DATA_ANALISE and abs(datediff(second from I.DATA_ANALISE to "
                    "current_timestamp)) < 60"_s.arg(FId))
                  .AsInteger(),
        1);
}

TEST_F(AnaliseTarefa, AprovarERepassarGuardaOsDoisStatusEUmAviso)
{
    CarregarTarefaEmAnalise();
    AprovarComRepasse(kPedro);
    TOtr_AnaliseTarefa::GravarAprovadaERepassada(*FTarefa);
    EXPECT_EQ(Historico(), u"0,1,4"_s);
    EXPECT_EQ(StatusGravado(), 4);
    EXPECT_EQ(Contar(u"TAREFA_REQUISICAO"_s, u"FK_TAREFA = %1 and FK_DESENVOLVEDOR = 20"_s.arg(FId)), 1);
    EXPECT_EQ(Alertas().size(), 1);
    EXPECT_FALSE(FTarefa->EmEdicao());
}

TEST_F(AnaliseTarefa, FalhaNaSegundaGravacaoNaoDeixaNadaEPodeSerRepetida)
{
    CarregarTarefaEmAnalise();
    RecusarStatus(4);
    AprovarComRepasse(kPedro);
    EXPECT_ANY_THROW(TOtr_AnaliseTarefa::GravarAprovadaERepassada(*FTarefa));
    EXPECT_EQ(StatusGravado(), 0);
    EXPECT_EQ(Historico(), u"0"_s);
    EXPECT_EQ(Valor(u"select STATUS from TAREFA_ITEM where FK_TAREFA = %1"_s.arg(FId)).AsInteger(), 0);
    EXPECT_EQ(Contar(u"TAREFA_REQUISICAO"_s, u"FK_TAREFA = %1"_s.arg(FId)), 0);
    EXPECT_TRUE(Alertas().isEmpty());
    // In memory the approval and the new hand-over row wait to be written again.
    EXPECT_EQ(C(*FTarefa, "STATUS").AsInteger(), 1);
    EXPECT_EQ(FRepasse->DtSet()->RecordCount(), 1);
    LiberarStatus();
    TOtr_AnaliseTarefa::GravarAprovadaERepassada(*FTarefa);
    EXPECT_EQ(Historico(), u"0,1,4"_s);
    EXPECT_EQ(Contar(u"TAREFA_REQUISICAO"_s, u"FK_TAREFA = %1"_s.arg(FId)), 1);
    EXPECT_EQ(Alertas().size(), 1);
}

TEST_F(AnaliseTarefa, RepasseGravaALinhaEOStatusJuntos)
{
    CarregarTarefaEmAnalise();
    Executar(u"update TAREFA set STATUS = 1 where ID = %1"_s.arg(FId));
    FTarefa->LoadFromDBChildrens({ FId });
    RecusarStatus(4);
    FRepasse->Incluir();
    C(*FRepasse, "FK_DESENVOLVEDOR").SetAsInteger(kOtavio);
    FRepasse->Gravar();
    EXPECT_ANY_THROW(TOtr_AnaliseTarefa::GravarRepasse(*FTarefa, *FRepasse));
    EXPECT_EQ(Contar(u"TAREFA_REQUISICAO"_s, u"FK_TAREFA = %1"_s.arg(FId)), 0) << "no row without the move";
    EXPECT_TRUE(Alertas().isEmpty());
    LiberarStatus();
    TOtr_AnaliseTarefa::GravarRepasse(*FTarefa, *FRepasse);
    EXPECT_EQ(StatusGravado(), 4);
    EXPECT_EQ(Contar(u"TAREFA_REQUISICAO"_s, u"FK_TAREFA = %1 and FK_DESENVOLVEDOR = 23"_s.arg(FId)), 1);
    EXPECT_EQ(Alertas().size(), 1);
}

TEST_F(AnaliseTarefa, ExcluirORepasseVoltaATarefaParaAprovadaOuNadaMuda)
{
    CarregarTarefaEmAnalise();
    Executar(u"update TAREFA set STATUS = 4 where ID = %1"_s.arg(FId));
    Executar(
        u"insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_DESENVOLVEDOR, FK_ANALISTA) values (7, %1, 20, 3)"_s
            .arg(FId));
    FTarefa->LoadFromDBChildrens({ FId });
    RecusarStatus(1);
    EXPECT_ANY_THROW(TOtr_AnaliseTarefa::ExcluirRepasse(*FTarefa, *FRepasse));
    EXPECT_EQ(Contar(u"TAREFA_REQUISICAO"_s, u"ID = 7"_s), 1);
    EXPECT_EQ(StatusGravado(), 4);
    EXPECT_EQ(FRepasse->DtSet()->RecordCount(), 1) << "the row is back in memory";
    LiberarStatus();
    TOtr_AnaliseTarefa::ExcluirRepasse(*FTarefa, *FRepasse);
    EXPECT_EQ(Contar(u"TAREFA_REQUISICAO"_s, u"ID = 7"_s), 0);
    EXPECT_EQ(StatusGravado(), 1);
}

} // namespace
