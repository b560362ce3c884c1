// The task queries on a real embedded database: the urgency score by kind, status and formula,
// every filter of the task list for one opening, the sticky analysis filter, the request's
// version, free tasks, and the item, last-item, status-history, attachment and reference
// queries.

#include "TarefaTeste.h"

#include "core/Rtl_DateTime.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"
#include "development/tasks/TCns_Tarefa.h"
#include "development/tasks/TCns_TarefaDetalhes.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct TTarefaSemeada {
    int ID;
    int Status = 0;
    int Tipo = 1;
    int Cliente = 500;
    int Usuario = 3;
    int Sistema = 10;
    int Versao = 20; // 0: none
    int Equipe = 1; // 0: none
    int Projeto = 0; // 0: none
    const char *Assunto = "TAREFA";
    const char *Data = "'2026-06-01 10:00:00'"; // an SQL expression
    int Impacto = 0;
    int Incidencia = 0;
    int Prioridade = -1; // -1: empty
};

class ConsultasTarefa : public TTarefaTeste {
protected:
    void SetUp() override
    {
        TTarefaTeste::SetUp();
        for (const char *sql : {
                 "insert into SISTEMA (ID, DESCRICAO) values (11, 'FISCAL')",
                 "insert into VERSAO (ID, DESCRICAO) values (21, '2.0')",
                 "insert into CADASTRO_GRUPO (ID, DESCRICAO) values (7, 'REDE')",
                 "update CADASTRO set FK_CADASTRO_GRUPO = 7 where ID = 500",
                 "insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (1, 1, 3)",
             })
            Executar(QString::fromLatin1(sql));
    }

    // A key of 0 as an empty column.
    static QString Chave(int pValor) { return pValor == 0 ? u"null"_s : QString::number(pValor); }

    template <class TConsulta> static std::unique_ptr<TConsulta> Consulta()
    {
        return std::unique_ptr<TConsulta>(TBasePesquisa::Create<TConsulta>(nullptr));
    }

    void Tarefa(const TTarefaSemeada &p)
    {
        Executar(u"insert into TAREFA (ID, STATUS, TIPO, FK_CADASTRO, FK_USUARIO, FK_SISTEMA, FK_VERSAO, "
                 "FK_EQUIPE, FK_PROJETO, ASSUNTO, DATA_SOLICITACAO, IMPACTO, INCIDENCIA, PRIORIDADE, "
                 "DIFICULDADE_ESTIMADA, REUNIAO_VERSAO) values "
                 "(%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, 1, 1)"_s.arg(p.ID)
                     .arg(p.Status)
                     .arg(p.Tipo)
                     .arg(p.Cliente)
                     .arg(p.Usuario)
                     .arg(p.Sistema)
                     .arg(Chave(p.Versao), Chave(p.Equipe), Chave(p.Projeto),
                         TPN_DataBase::QuotedStr(QString::fromUtf8(p.Assunto)), QString::fromLatin1(p.Data))
                     .arg(p.Impacto)
                     .arg(p.Incidencia)
                     .arg(p.Prioridade < 0 ? u"null"_s : QString::number(p.Prioridade)));
    }

    // A hand-over row of the task; a developer or a request of 0 leaves it empty.
    void Repasse(int pID, int pTarefa, int pDesenvolvedor, int pRequisicao = 0)
    {
        Executar(
            u"insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_DESENVOLVEDOR, FK_ANALISTA, FK_REQUISICAO) "
            "values (%1, %2, %3, 3, %4)"_s.arg(pID)
                .arg(pTarefa)
                .arg(Chave(pDesenvolvedor), Chave(pRequisicao)));
    }

    // A request in development in the version.
    void Requisicao(int pID, int pVersao)
    {
        Executar(u"insert into REQUISICAO (ID, FK_VERSAO, STATUS, FK_PROGRAMADOR, FK_CADASTRO, FK_SISTEMA, "
                 "DATA_INICIO) values (%1, %2, 0, 20, 500, 10, current_timestamp)"_s.arg(pID)
                     .arg(pVersao));
    }

    // An item written by Pedro; with an analysis text, analysed by Paulo now.
    void Item(
        int pID, int pTarefa, int pStatus, const char *pAnalise = nullptr, const char *pSolicitacao = nullptr)
    {
        const auto texto = [](const char *pTexto) {
            return pTexto ? TPN_DataBase::QuotedStr(QString::fromLatin1(pTexto)) : u"null"_s;
        };
        Executar(u"insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS, DESCRICAO_SOLICITACAO, DESCRICAO_ANALISE, "
                 "DATA_SOLICITACAO, FK_USUARIO_SOLICITACAO, DATA_ANALISE, FK_USUARIO_ANALISE) values "
                 "(%1, %2, %3, %4, %5, current_timestamp, 20, %6, %7)"_s.arg(pID)
                     .arg(pTarefa)
                     .arg(pStatus)
                     .arg(pSolicitacao ? texto(pSolicitacao) : u"'ITEM %1'"_s.arg(pID), texto(pAnalise),
                         pAnalise ? u"current_timestamp"_s : u"null"_s, pAnalise ? u"21"_s : u"null"_s));
    }

    // The IDs of the rows, in the query's order.
    template <class TConsulta> static QList<int> Abrir(TConsulta &pConsulta, const char *pChave = "ID")
    {
        pConsulta.Abrir();
        QList<int> ids;
        TDataSet &linhas = *pConsulta.DtSet();
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            ids << linhas.FieldByName(QString::fromLatin1(pChave)).AsInteger();
        return ids;
    }

    static QList<int> Ordenado(QList<int> pIds)
    {
        std::sort(pIds.begin(), pIds.end());
        return pIds;
    }

    // pCampo of the row pID after the last opening.
    static TField &Na(TBasePesquisa &pConsulta, int pID, const char *pCampo)
    {
        EXPECT_TRUE(pConsulta.DtSet()->Locate(u"ID"_s, Variant(pID))) << pID;
        return pConsulta.DtSet()->FieldByName(QString::fromLatin1(pCampo));
    }

    // Six tasks that tell every filter of the list apart.
    void SemearLista()
    {
        Tarefa({ .ID = 1001,
            .Status = 0,
            .Tipo = 0,
            .Projeto = 1,
            .Assunto = "NOTA NAO EMITE",
            .Data = "'2026-06-01 10:00:00'",
            .Impacto = 2,
            .Incidencia = 2 });
        Tarefa({ .ID = 1002,
            .Status = 3,
            .Tipo = 1,
            .Cliente = 504,
            .Usuario = 20,
            .Sistema = 11,
            .Equipe = 0,
            .Assunto = "PINGO D'AGUA",
            .Data = "'2026-06-10 23:59:00'" });
        Tarefa({ .ID = 1003,
            .Status = 4,
            .Tipo = 3,
            .Cliente = 503,
            .Equipe = 2,
            .Data = "'2026-06-20 08:00:00'",
            .Impacto = 1,
            .Incidencia = 1 });
        Tarefa({ .ID = 1004,
            .Status = 5,
            .Tipo = 2,
            .Usuario = 20,
            .Sistema = 11,
            .Data = "'2026-07-01 00:00:00'" });
        Tarefa({ .ID = 1005,
            .Status = 2,
            .Tipo = 0,
            .Cliente = 504,
            .Versao = 0,
            .Data = "'2026-07-10 09:00:00'",
            .Impacto = 3,
            .Incidencia = 3 });
        Tarefa({ .ID = 1006,
            .Status = 9,
            .Tipo = 4,
            .Usuario = 21,
            .Versao = 21,
            .Data = "'2026-07-20 09:00:00'" });
        Requisicao(1, 21);
        Repasse(1, 1003, kPedro);
        Repasse(2, 1004, kPaulo, 1);
        Repasse(3, 1005, 0);
        Item(1, 1001, 0);
        Item(2, 1003, 1, "OK");
        Item(3, 1004, 1, "OK");
        Executar(u"insert into ORCAMENTO_TAREFA (ID, FK_TAREFA, FK_ORCAMENTO) values (1, 1001, 1)"_s);
    }
};

TEST_F(ConsultasTarefa, TheUrgencyScoresErrorsByPriorityIncidenceImpactAndMonthsUnderEitherFormula)
{
    // The error of the example: no priority, incidence 3, impact 4, registered four months ago.
    const auto tarefa = [this](int pID, int pTipo, int pStatus, int pPrioridade) {
        Tarefa({ .ID = pID,
            .Status = pStatus,
            .Tipo = pTipo,
            .Data = "dateadd(-4 month to current_date)",
            .Impacto = 4,
            .Incidencia = 3,
            .Prioridade = pPrioridade });
    };
    const struct {
        int Tipo;
        int Status;
        int Prioridade;
        int Analise; // the score with the analysis formula (the default)
        int Geral; // with FiltrarUrgenciaAnalise false
    } casos[] = {
        { 0, 0, -1, 11, 11 },
        { 0, 4, -1, 0, 11 },
        { 0, 3, 5, 16, 16 },
        { 3, 0, 2, 13, 13 },
        { 3, 7, -1, 0, 11 },
        { 0, 8, -1, 0, 0 },
        { 3, 9, -1, 0, 0 },
        { 1, 0, 9, 0, 0 },
        { 7, 4, -1, 0, 0 },
    };
    int id = 2000;
    for (const auto &caso : casos)
        tarefa(++id, caso.Tipo, caso.Status, caso.Prioridade);

    auto lista = Consulta<TCns_Tarefa>();
    for (const bool geral : { false, true }) {
        lista->FiltrarUrgenciaAnalise = !geral;
        lista->Abrir();
        id = 2000;
        for (const auto &caso : casos) {
            SCOPED_TRACE(u"kind %1, status %2, general formula %3"_s.arg(caso.Tipo)
                             .arg(caso.Status)
                             .arg(geral)
                             .toStdString());
            EXPECT_EQ(Na(*lista, ++id, "RISCO").AsInteger(), geral ? caso.Geral : caso.Analise);
        }
        EXPECT_TRUE(lista->FiltrarUrgenciaAnalise) << "the analysis formula is back after the opening";
    }
}

TEST_F(ConsultasTarefa, EachFilterHoldsForOneOpening)
{
    SemearLista();
    auto lista = Consulta<TCns_Tarefa>();
    const QList<int> todas { 1001, 1002, 1003, 1004, 1005, 1006 };
    ASSERT_EQ(Ordenado(Abrir(*lista)), todas);
    const struct {
        const char *Nome;
        std::function<void(TCns_Tarefa &)> Filtrar;
        QList<int> Ids;
    } casos[] = {
        { "id", [](TCns_Tarefa &c) { c.ID = 1003; }, { 1003 } },
        { "version of the request, else of the task", [](TCns_Tarefa &c) { c.Versao = 21; }, { 1004, 1006 } },
        { "the task's version only without request", [](TCns_Tarefa &c) { c.Versao = 20; },
            { 1001, 1002, 1003 } },
        { "project", [](TCns_Tarefa &c) { c.Projeto = 1; }, { 1001 } },
        { "system", [](TCns_Tarefa &c) { c.Sistema = 11; }, { 1002, 1004 } },
        { "another system",
            [](TCns_Tarefa &c) {
                c.Sistema = 11;
                c.SistemaTipo = TNumericoFiltro::Diferente;
            },
            { 1001, 1003, 1005, 1006 } },
        { "customer's group", [](TCns_Tarefa &c) { c.Grupo = 7; }, { 1001, 1004, 1006 } },
        { "status",
            [](TCns_Tarefa &c) {
                c.StatusFiltrar = true;
                c.Status = 4;
            },
            { 1003 } },
        { "status without its switch", [](TCns_Tarefa &c) { c.Status = 4; }, todas },
        { "in development", [](TCns_Tarefa &c) { c.Desenvolvimento = true; }, { 1003, 1004 } },
        { "registrant", [](TCns_Tarefa &c) { c.Usuario = kPedro; }, { 1002, 1004 } },
        { "customer", [](TCns_Tarefa &c) { c.Cadastro = 504; }, { 1002, 1005 } },
        { "registration day", [](TCns_Tarefa &c) { c.DataSolicitacao = Rtl::EncodeDate(2026, 6, 10); },
            { 1002 } },
        { "kind", [](TCns_Tarefa &c) { c.Tipo = 0; }, { 1001, 1005 } },
        { "subject with a quote", [](TCns_Tarefa &c) { c.Assunto = u"D'AGUA"_s; }, { 1002 } },
        { "free", [](TCns_Tarefa &c) { c.TarefaLivre = true; }, { 1001, 1002, 1005, 1006 } },
        { "developer", [](TCns_Tarefa &c) { c.Desenvolvedor = kPedro; }, { 1003 } },
        { "developer ignored while free",
            [](TCns_Tarefa &c) {
                c.TarefaLivre = true;
                c.Desenvolvedor = kPedro;
            },
            { 1001, 1002, 1005, 1006 } },
        { "period, both days included",
            [](TCns_Tarefa &c) {
                c.DataIni = Rtl::EncodeDate(2026, 6, 10);
                c.DataFin = Rtl::EncodeDate(2026, 7, 1);
            },
            { 1002, 1003, 1004 } },
        { "period ending before it starts",
            [](TCns_Tarefa &c) {
                c.DataIni = Rtl::EncodeDate(2026, 7, 1);
                c.DataFin = Rtl::EncodeDate(2026, 6, 10);
            },
            todas },
        { "start of a period alone", [](TCns_Tarefa &c) { c.DataIni = Rtl::EncodeDate(2026, 7, 1); }, todas },
        { "with solicitation", [](TCns_Tarefa &c) { c.ApenasComSolicitacao = true; }, { 1001, 1003, 1004 } },
        { "quote", [](TCns_Tarefa &c) { c.Orcamento = 1; }, { 1001 } },
        { "second id", [](TCns_Tarefa &c) { c.IdTarefa = 1005; }, { 1005 } },
        { "team", [](TCns_Tarefa &c) { c.Equipe = 2; }, { 1003 } },
        { "my teams and no team", [](TCns_Tarefa &c) { c.ApenasMinhaEquipe = true; },
            { 1001, 1002, 1004, 1005, 1006 } },
        { "two filters at once",
            [](TCns_Tarefa &c) {
                c.Tipo = 0;
                c.Cadastro = 504;
            },
            { 1005 } },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        caso.Filtrar(*lista);
        EXPECT_EQ(Ordenado(Abrir(*lista)), caso.Ids);
        EXPECT_EQ(Ordenado(Abrir(*lista)), todas) << "the next opening has no filter left";
    }
}

TEST_F(ConsultasTarefa, TheAnalysisFilterStaysWithItsOldestFirstOrder)
{
    SemearLista();
    // A task moves when one of its items is analysed, else when it was registered.
    for (const char *sql : { "update TAREFA_ITEM set DATA_ANALISE = '2026-06-15 10:00:00' where ID = 1",
             "update TAREFA_ITEM set DATA_ANALISE = '2026-08-01 10:00:00' where ID = 2",
             "update TAREFA_ITEM set DATA_ANALISE = '2026-08-02 10:00:00' where ID = 3" })
        Executar(QString::fromLatin1(sql));
    auto lista = Consulta<TCns_Tarefa>();
    EXPECT_EQ(Abrir(*lista), (QList<int> { 1004, 1003, 1006, 1005, 1001, 1002 })) << "latest movement first";
    lista->Analise = true;
    EXPECT_EQ(Abrir(*lista), (QList<int> { 1002, 1001 })) << "waiting for analysis, oldest movement first";
    EXPECT_TRUE(lista->Analise);
    lista->Usuario = kPedro;
    EXPECT_EQ(Abrir(*lista), (QList<int> { 1002 }));
    EXPECT_EQ(Abrir(*lista), (QList<int> { 1002, 1001 }))
        << "the registrant went, the analysis filter stayed";
    lista->Analise = false;
    EXPECT_EQ(Abrir(*lista).size(), 6);
}

TEST_F(ConsultasTarefa, TheListShowsEachTaskOnceWithItsRequestDeveloperAndCustomerState)
{
    SemearLista();
    // An earlier hand-over of 1004 to Otavio was replaced by the one to Paulo.
    Executar(u"update TAREFA_REQUISICAO set ID = 10 where ID = 2"_s);
    Repasse(5, 1004, kOtavio);
    Item(4, 1004, 1, "OK");
    Executar(u"update TAREFA_ITEM set DATA_ANALISE = '2026-08-03 15:00:00' where ID = 4"_s);
    Executar(u"update TAREFA_ITEM set DATA_ANALISE = '2026-08-01 15:00:00' where ID = 3"_s);
    auto lista = Consulta<TCns_Tarefa>();
    EXPECT_EQ(Ordenado(Abrir(*lista)), (QList<int> { 1001, 1002, 1003, 1004, 1005, 1006 }));

    EXPECT_EQ(Na(*lista, 1004, "LKP_DESENVOLVEDOR").AsString(), u"PAULO"_s);
    EXPECT_EQ(Na(*lista, 1004, "LKP_VERSAO_CORRECAO").AsString(), u"2.0"_s);
    EXPECT_EQ(Na(*lista, 1004, "LKP_DESCRICAO_VERSAO").AsString(), u"1.0"_s);
    EXPECT_EQ(Na(*lista, 1004, "DATA_MOV").AsDateTime(), Rtl::EncodeDate(2026, 8, 3))
        << "its latest analysis";
    EXPECT_EQ(Na(*lista, 1001, "DATA_MOV").AsDateTime(), Rtl::EncodeDate(2026, 6, 1)) << "not analysed yet";
    EXPECT_EQ(Na(*lista, 1004, "STATUS").DisplayText(), u"Em Desenvolvimento"_s);
    EXPECT_EQ(Na(*lista, 1004, "TIPO").DisplayText(), u"Importação"_s);
    EXPECT_EQ(Na(*lista, 1001, "LKP_PROJETO").AsString(), u"NFS-E"_s);
    EXPECT_EQ(Na(*lista, 1001, "LKP_SISTEMA").AsString(), u"GESTAO"_s);
    EXPECT_EQ(Na(*lista, 1002, "LKP_USUARIO").AsString(), u"PEDRO"_s);
    EXPECT_EQ(Na(*lista, 1002, "LKP_CADASTRO").AsString(), u"LIBERADA"_s);
    EXPECT_TRUE(Na(*lista, 1001, "LKP_DESENVOLVEDOR").IsNull());

    const struct {
        int Tarefa;
        int Operacao;
        int Ordem;
    } clientes[] = {
        { 1001, 1, 1 }, // no negativation
        { 1003, 0, 1 }, // negativated last
        { 1002, 1, 1 }, // negativated, then released
        { 1005, 1, 0 }, // rejected
    };
    for (const auto &caso : clientes) {
        SCOPED_TRACE(caso.Tarefa);
        EXPECT_EQ(Na(*lista, caso.Tarefa, "LKP_OPERACAO").AsInteger(), caso.Operacao);
        EXPECT_EQ(Na(*lista, caso.Tarefa, "ORDEM").AsInteger(), caso.Ordem);
        EXPECT_EQ(Na(*lista, caso.Tarefa, "ATIVO").AsInteger(), 1);
    }
    Tarefa({ .ID = 1007, .Cliente = 501 });
    lista->ID = 1007;
    lista->Abrir();
    EXPECT_EQ(Na(*lista, 1007, "ATIVO").AsInteger(), 2) << "the customer's status";
}

TEST_F(ConsultasTarefa, TheVersionFilterFollowsARequestMovedToAnotherVersion)
{
    Tarefa({ .ID = 1001, .Status = 5, .Versao = 20 });
    Tarefa({ .ID = 1002, .Status = 4, .Versao = 20 });
    Requisicao(1, 20);
    Repasse(1, 1001, kPedro, 1);
    auto lista = Consulta<TCns_Tarefa>();
    lista->Versao = 20;
    EXPECT_EQ(Ordenado(Abrir(*lista)), (QList<int> { 1001, 1002 }));
    Executar(u"update REQUISICAO set FK_VERSAO = 21 where ID = 1"_s);
    lista->Versao = 20;
    EXPECT_EQ(Abrir(*lista), (QList<int> { 1002 })) << "the old version of the task no longer finds it";
    lista->Versao = 21;
    EXPECT_EQ(Abrir(*lista), (QList<int> { 1001 }));
    EXPECT_EQ(Na(*lista, 1001, "LKP_VERSAO_CORRECAO").AsString(), u"2.0"_s);
}

TEST_F(ConsultasTarefa, FreeTasksAreThoseHandedToNoDeveloperOrNotHandedOverYet)
{
    Tarefa({ .ID = 1001, .Status = 4 });
    Tarefa({ .ID = 1002, .Status = 4 });
    Tarefa({ .ID = 1003, .Status = 4 });
    Repasse(1, 1001, 0);
    Repasse(2, 1003, kPaulo);
    auto lista = Consulta<TCns_Tarefa>();
    lista->TarefaLivre = true;
    EXPECT_EQ(Ordenado(Abrir(*lista)), (QList<int> { 1001, 1002 }));
    lista->Desenvolvedor = kPaulo;
    EXPECT_EQ(Abrir(*lista), (QList<int> { 1003 }));
}

TEST_F(ConsultasTarefa, TheItemQueriesListATasksItemsOnceAndItsLastAnalysedItem)
{
    Executar(u"insert into PROG_EQUIPE (ID, DESCRICAO, STATUS, TESTE) values (3, 'SEM TESTE', 0, 1)"_s);
    Tarefa({ .ID = 1001, .Status = 5, .Equipe = 3, .Assunto = "NOTA NAO EMITE" });
    Tarefa({ .ID = 1002, .Status = 4 });
    Requisicao(1, 20);
    Repasse(1, 1001, kPedro, 1);
    Repasse(2, 1001, kPaulo); // more hand-over rows, one naming the request again: no item doubles
    Repasse(3, 1001, kOtavio, 1);
    Item(1, 1001, 2, "FALTOU O CFOP", "A NOTA NAO SAI");
    Item(2, 1001, 1, "CORRIGIR O CFOP", "A NOTA NAO SAI COM O CFOP");
    Item(3, 1001, 0, nullptr, "E A DANFE");
    Item(4, 1002, 0);
    Executar(u"update TAREFA_ITEM set DATA_ANALISE = '2026-05-01 10:00:00' where ID = 1"_s);
    Executar(u"update TAREFA_ITEM set DATA_ANALISE = '2026-05-02 10:00:00' where ID = 2"_s);

    auto itens = Consulta<TCns_TarefaItem>();
    itens->Tarefa = 1001;
    EXPECT_EQ(Abrir(*itens), (QList<int> { 3, 2, 1 })) << "by solicitation text, descending";
    EXPECT_EQ(Na(*itens, 1, "STATUS").DisplayText(), u"Análise Reprovada"_s);
    EXPECT_EQ(Na(*itens, 3, "STATUS").DisplayText(), u"Aguardando Análise"_s);
    EXPECT_EQ(Na(*itens, 1, "SOLICITACAO_ANALISE").AsString(),
        u"Solicitação: \rA NOTA NAO SAI\r\rAnálise: \rFALTOU O CFOP"_s);
    EXPECT_EQ(Na(*itens, 3, "SOLICITACAO_ANALISE").AsString(), u"Solicitação: \rE A DANFE\r\rAnálise: \r"_s);
    EXPECT_EQ(Na(*itens, 1, "SOLICITADOR").AsString(), u"PEDRO"_s);
    EXPECT_EQ(Na(*itens, 1, "ANALISTA").AsString(), u"PAULO"_s);
    EXPECT_EQ(Na(*itens, 1, "ID_TAREFA").AsInteger(), 1001);

    itens->Requisicao = 1;
    EXPECT_EQ(Ordenado(Abrir(*itens)), (QList<int> { 1, 2, 3 })) << "the items of the request's task";
    itens->StatusTarefaItem = 1;
    itens->Tarefa = 1001;
    EXPECT_EQ(Abrir(*itens), (QList<int> { 2 }));
    itens->Tarefa = 1001;
    EXPECT_EQ(Abrir(*itens), (QList<int> { 2 })) << "the item status is a lasting mode";
    itens->StatusDiferente = true;
    itens->Tarefa = 1001;
    EXPECT_EQ(Abrir(*itens), (QList<int> { 3, 1 }));
    EXPECT_EQ(itens->Tarefa, 0);

    auto final = Consulta<TCns_TarefaItemFinal>();
    final->Tarefa = 1001;
    EXPECT_EQ(Abrir(*final), (QList<int> { 2 })) << "analysed last";
    TDataSet &linha = *final->DtSet();
    EXPECT_EQ(linha.FieldByName(u"TESTE"_s).AsInteger(), 1) << "the team's work is not tested";
    EXPECT_EQ(linha.FieldByName(u"REUNIAO_VERSAO"_s).DisplayText(), u"Sim"_s);
    EXPECT_EQ(linha.FieldByName(u"STATUS"_s).DisplayText(), u"Análise Aprovada"_s);
    EXPECT_EQ(linha.FieldByName(u"ASSUNTO"_s).AsString(), u"NOTA NAO EMITE"_s);
    EXPECT_EQ(linha.FieldByName(u"ANALISTA_ID"_s).AsInteger(), kPaulo);
    EXPECT_EQ(linha.FieldByName(u"ID_TAREFA"_s).AsInteger(), 1001);
    final->Requisicao = 1;
    EXPECT_EQ(Abrir(*final), (QList<int> { 2 }));
    final->Tarefa = 1002;
    EXPECT_EQ(Abrir(*final), (QList<int> { 4 })) << "an item not analysed yet when there is no other";
}

TEST_F(ConsultasTarefa, TheStatusHistoryComesNewestFirstWithTheStatusTexts)
{
    Tarefa({ .ID = 1001, .Status = 0 });
    Tarefa({ .ID = 1002, .Status = 0 });
    Executar(u"update TAREFA set STATUS = 1 where ID = 1001"_s);
    Executar(u"update TAREFA set STATUS = 4 where ID = 1001"_s);
    auto historico = Consulta<TCns_TarefaStatus>();
    historico->Tarefa = 1001;
    EXPECT_EQ(Abrir(*historico, "STATUS"), (QList<int> { 4, 1, 0 }));
    historico->Tarefa = 1001;
    historico->Abrir();
    EXPECT_EQ(historico->DtSet()->FieldByName(u"STATUS"_s).DisplayText(), u"Aguardando Desenvolvimento"_s);
    EXPECT_EQ(Abrir(*historico, "STATUS").size(), 4) << "without a task, every task's history";
}

TEST_F(ConsultasTarefa, TheAttachmentQueryEndsOnTheNewestAttachment)
{
    Tarefa({ .ID = 1001 });
    Tarefa({ .ID = 1002 });
    const struct {
        int ID;
        int Tarefa;
        int Momento;
        const char *Hora;
    } anexos[] = {
        { 1, 1001, 0, "2026-06-01 10:00:00" },
        { 2, 1001, 3, "2026-06-03 10:00:00" },
        { 3, 1001, 2, "2026-06-02 10:00:00" },
        { 4, 1002, 1, "2026-06-09 10:00:00" },
    };
    for (const auto &anexo : anexos)
        Executar(
            u"insert into TAREFA_ANEXO (ID, FK_TAREFA, ANEXO, ANEXO_TIPO, DESCRICAO, FK_USUARIO, DATE_TIME, "
            "MOMENTO_ORIGEM) values (%1, %2, 'x', 'txt', 'ANEXO %1.txt', 21, '%3', %4)"_s.arg(anexo.ID)
                .arg(anexo.Tarefa)
                .arg(QString::fromLatin1(anexo.Hora))
                .arg(anexo.Momento));
    auto consulta = Consulta<TCns_TarefaAnexo>();
    consulta->TarefaID = 1001;
    consulta->Abrir();
    TDataSet &linhas = *consulta->DtSet();
    EXPECT_EQ(linhas.RecordCount(), 3);
    EXPECT_EQ(linhas.FieldByName(u"ID"_s).AsInteger(), 2) << "the cursor on the newest";
    EXPECT_EQ(linhas.FieldByName(u"MOMENTO_ORIGEM"_s).DisplayText(), u"Teste"_s);
    EXPECT_EQ(linhas.FieldByName(u"LKP_USUARIO"_s).AsString(), u"PAULO"_s);
    consulta->TarefaID = 1001;
    EXPECT_EQ(Abrir(*consulta), (QList<int> { 1, 3, 2 })) << "oldest first";
}

TEST_F(ConsultasTarefa, TheReferenceQueryNamesTheReferencedTaskAndTheKindOfRelation)
{
    Tarefa({ .ID = 1001, .Assunto = "NOTA NAO EMITE" });
    Tarefa({ .ID = 1002, .Assunto = "CFOP ERRADO" });
    Executar(u"insert into TAREFA_REFERENCIADA (ID, FK_TAREFA, FK_TAREFA_REFERENCIADA, TIPO, DESCRICAO) "
             "values (1, 1001, 1002, 2, 'MESMA CAUSA')"_s);
    auto consulta = Consulta<TCns_TarefaReferenciada>();
    consulta->TarefaID = 1002;
    EXPECT_TRUE(Abrir(*consulta).isEmpty());
    consulta->TarefaID = 1001;
    EXPECT_EQ(Abrir(*consulta), (QList<int> { 1 }));
    TDataSet &linha = *consulta->DtSet();
    EXPECT_EQ(linha.FieldByName(u"LKP_TAREFA_REFERENCIADA"_s).AsString(), u"CFOP ERRADO"_s);
    EXPECT_EQ(linha.FieldByName(u"TIPO"_s).DisplayText(), u"Divergencia"_s);
    EXPECT_EQ(linha.FieldByName(u"DESCRICAO"_s).AsString(), u"MESMA CAUSA"_s);
}

} // namespace
