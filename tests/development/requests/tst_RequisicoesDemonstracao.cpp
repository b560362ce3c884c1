// The demonstration's development requests as the records read them: one task for each stage
// from development to availability, each in the status its request and version give it, as is
// every other task with a request; every request loadable; the runs with their error kinds, the
// free and the assigned analysis row; and new requests, runs and analysis rows numbered after
// every demonstration row.

#include "../tasks/DemonstracaoDesenvolvimento.h"

#include "data/TAbsDtSet.h"
#include "development/requests/TCad_Requisicao.h"
#include "development/requests/TCad_RequisicaoTeste.h"
#include "development/requests/TCns_RequisicaoTeste.h"

using namespace Qt::StringLiterals;

namespace {

class RequisicoesDemonstracao : public TDemonstracaoDesenvolvimento {
protected:
    RequisicoesDemonstracao()
        : TDemonstracaoDesenvolvimento(u"TESTADOR"_s)
    {
    }

    int Requisicao(const char *pAssunto)
    {
        return Valor(
            u"select TR.FK_REQUISICAO from TAREFA T join TAREFA_REQUISICAO TR on TR.FK_TAREFA = T.ID "
            "where T.ASSUNTO = '%1'"_s.arg(QString::fromLatin1(pAssunto)))
            .AsInteger();
    }
};

// The task status every request status leads to: 1, 3 and 6 awaiting test, 2 and 7 in test,
// 4 awaiting the version or available with it (and so does 5, the manual written after the
// test, which moves no task), 0 in development; null for a request without a status.
const QString kStatusEsperado = u"case R.STATUS when 0 then 5 when 1 then 6 when 3 then 6 when 6 then 6 "
                                "when 2 then 7 when 7 then 7 when 4 then iif(V.STATUS = 2, 9, 8) "
                                "when 5 then iif(V.STATUS = 2, 9, 8) end"_s;

TEST_F(RequisicoesDemonstracao, UmaTarefaPorEtapaNoStatusQueSuaRequisicaoDa)
{
    const QString etapas = u"from TAREFA T join TAREFA_REQUISICAO TR on TR.FK_TAREFA = T.ID "
                           "join REQUISICAO R on R.ID = TR.FK_REQUISICAO join VERSAO V on V.ID = R.FK_VERSAO "
                           "where T.CONTATO_CLIENTE = 'SUPERVISOR'"_s;
    EXPECT_EQ(Valor(u"select list(S, ',') from (select T.STATUS || ':' || R.STATUS S "_s + etapas
                  + u" order by T.STATUS, R.STATUS)"_s)
                  .AsString(),
        u"5:0,6:1,6:6,7:2,7:7,8:4,9:4"_s);
    EXPECT_EQ(Valor(u"select count(*) "_s + etapas + u" and T.STATUS is distinct from "_s + kStatusEsperado)
                  .AsInteger(),
        0);
    EXPECT_EQ(Valor(u"select count(*) "_s + etapas
                  + u" and (T.FK_VERSAO is distinct from R.FK_VERSAO or "
                    "R.FK_CADASTRO is distinct from T.FK_CADASTRO)"_s)
                  .AsInteger(),
        0);
}

// Whichever script wrote them, the dashboards' and the catalogues' too: a task whose status
// contradicts its request would show a stage its request is not in.
TEST_F(RequisicoesDemonstracao, TodaTarefaComRequisicaoEstaNoStatusQueSuaRequisicaoDa)
{
    const QString tarefas
        = u"from TAREFA T join TAREFA_REQUISICAO TR on TR.FK_TAREFA = T.ID "
          "join REQUISICAO R on R.ID = TR.FK_REQUISICAO left join VERSAO V on V.ID = R.FK_VERSAO"_s;
    ASSERT_GT(Valor(u"select count(*) "_s + tarefas).AsInteger(), 0);
    const QString esperado = u"("_s + kStatusEsperado + u")"_s;
    const QString descricao
        = u"T.ID || ' ' || T.ASSUNTO || ': ' || coalesce(cast(T.STATUS as varchar(2)), '-') "
          "|| ' with request ' || R.ID || ' in ' || coalesce(cast(R.STATUS as varchar(2)), '-') "
          "|| ', version ' || coalesce(V.DESCRICAO, '-')"_s;
    EXPECT_EQ(
        Valor(
            u"select coalesce(list(%1, '; '), '') %2 where %3 is null or T.STATUS is distinct from %3"_s.arg(
                descricao, tarefas, esperado))
            .AsString(),
        QString());
}

// The record reads a request only with its customer, system, version and developer.
TEST_F(RequisicoesDemonstracao, TodaRequisicaoCarregaNoRegistro)
{
    const QStringList ids
        = Valor(u"select list(ID) from (select ID from REQUISICAO order by ID)"_s).AsString().split(u',');
    ASSERT_GT(ids.size(), 1);
    std::unique_ptr<TCad_Requisicao> requisicao(TBaseSistema::Create<TCad_Requisicao>(nullptr));
    QStringList naoCarregadas;
    for (const QString &id : ids) {
        requisicao->LoadFromDB({ Variant(id.toInt()) });
        if (requisicao->DtSet()->IsEmpty() || C(*requisicao, "ID").AsInteger() != id.toInt()
            || C(*requisicao, "LKP_DESCRICAO_VERSAO").AsString().isEmpty())
            naoCarregadas << id;
    }
    EXPECT_EQ(naoCarregadas, QStringList());
}

TEST_F(RequisicoesDemonstracao, OsRegistrosLeemAsRequisicoesComTestesEAnalises)
{
    std::unique_ptr<TCad_Requisicao> requisicao(TBaseSistema::Create<TCad_Requisicao>(nullptr));
    auto *testes = TBaseSistema::Create<TCad_RequisicaoTeste>(requisicao.get());
    auto *analises = TBaseSistema::Create<TCad_RequisicaoTesteAnalise>(requisicao.get());

    requisicao->LoadFromDBChildrens({ Requisicao("PEDIDO DA LOJA SEM FRETE") });
    EXPECT_EQ(C(*requisicao, "STATUS").DisplayText(), u"Erro no Teste"_s);
    EXPECT_EQ(C(*requisicao, "LKP_PROGRAMADOR").AsString(), u"PROGRAMADOR"_s);
    EXPECT_EQ(C(*requisicao, "LKP_DESCRICAO_VERSAO").AsString(), u"3.05.12"_s);
    EXPECT_EQ(C(*analises, "LKP_TESTER").AsString(), u"TESTADOR"_s);
    EXPECT_EQ(C(*analises, "STATUS_TESTE").DisplayText(), u"Erro no Teste"_s);
    EXPECT_TRUE(testes->DtSet()->IsEmpty()) << "its run is closed";

    requisicao->LoadFromDBChildrens({ Requisicao("CONSULTA DE PEDIDOS POR VENDEDOR") });
    EXPECT_EQ(C(*requisicao, "STATUS").DisplayText(), u"Teste Iniciado"_s);
    ASSERT_EQ(testes->DtSet()->RecordCount(), 1) << "the open run";
    EXPECT_EQ(C(*testes, "LKP_USUARIO").AsString(), u"TESTADOR"_s);

    requisicao->LoadFromDBChildrens({ Requisicao("ETIQUETA DE GONDOLA SEM PRECO") });
    EXPECT_EQ(C(*requisicao, "STATUS").DisplayText(), u"Aguardando Teste"_s);
    EXPECT_TRUE(C(*analises, "FK_USUARIO_TESTE").IsNull()) << "free for any tester";
    EXPECT_EQ(C(*analises, "LKP_RESPONSAVEL").AsString(), u"ANALISTA"_s);

    requisicao->LoadFromDBChildrens({ Requisicao("COMISSAO DUPLICADA NO FECHAMENTO") });
    EXPECT_EQ(C(*requisicao, "STATUS").DisplayText(), u"Erro Contestado"_s);
    EXPECT_TRUE(C(*requisicao, "PROBLEMA").AsString().contains(u"\r\n\r\nErro Contestado: \r\n"_s));

    requisicao->LoadFromDBChildrens({ Requisicao("BOLETO COM DESCONTO ANTECIPADO") });
    EXPECT_EQ(C(*requisicao, "LKP_DESCRICAO_VERSAO").AsString(), u"3.05.11"_s);
    EXPECT_EQ(C(*requisicao, "STATUS").DisplayText(), u"Teste Finalizado"_s);
}

TEST_F(RequisicoesDemonstracao, OsTestesTrazemSeusTiposDeErro)
{
    std::unique_ptr<TCns_RequisicaoTeste> consulta(TBasePesquisa::Create<TCns_RequisicaoTeste>(nullptr));
    QStringList erros;
    for (const char *assunto : { "PEDIDO DA LOJA SEM FRETE", "COMISSAO DUPLICADA NO FECHAMENTO",
             "CONSULTA DE PEDIDOS POR VENDEDOR", "SANGRIA SEM COMPROVANTE" }) {
        consulta->RequisicaoID = Requisicao(assunto);
        consulta->NaoIniciado = true;
        consulta->Abrir();
        erros << C(*consulta, "STATUS").DisplayText() + u'/' + C(*consulta, "ERRO_TIPO").DisplayText();
    }
    consulta->Fechar(true);
    EXPECT_EQ(erros,
        (QStringList { u"Erro/Erro na Função Desenvolvida -  Func Erro"_s,
            u"Erro Contestado/Desenvolvimento não satisfaz requisitos - Req. Insatis."_s,
            u"Erro/Descrição Insuficiente"_s, u"Sucesso/Sem Erro"_s }));
}

// New rows take keys after every demonstration row, the dashboards' hand-written ones too.
TEST_F(RequisicoesDemonstracao, NovasLinhasTomamChavesDepoisDasDaDemonstracao)
{
    for (const auto &[gerador, tabela] :
        { std::pair { "GEN_REQUISICAO_ID", "REQUISICAO" }, { "GEN_REQUISICAO_TESTE_ID", "REQUISICAO_TESTE" },
            { "GEN_REQUISICAO_TESTE_ANALISE", "REQUISICAO_TESTE_ANALISE" }, { "GEN_TAREFA", "TAREFA" },
            { "GEN_TAREFA_REQUISICAO", "TAREFA_REQUISICAO" } }) {
        SCOPED_TRACE(tabela);
        EXPECT_GE(Valor(u"select gen_id(%1, 0) - (select max(ID) from %2) from RDB$DATABASE"_s.arg(
                            QString::fromLatin1(gerador), QString::fromLatin1(tabela)))
                      .AsInteger(),
            0);
    }
    std::unique_ptr<TCad_Requisicao> requisicao(TBaseSistema::Create<TCad_Requisicao>(nullptr));
    requisicao->Incluir();
    C(*requisicao, "FK_CADASTRO")
        .SetAsInteger(Valor(
            u"select first 1 ID from CADASTRO where RAZAO_SOCIAL = 'MERCADO BOA VISTA LTDA' order by ID"_s)
                          .AsInteger());
    C(*requisicao, "FK_SISTEMA").SetAsInteger(1);
    C(*requisicao, "FK_VERSAO")
        .SetAsInteger(Valor(u"select ID from VERSAO where DESCRICAO = '3.05.12'"_s).AsInteger());
    requisicao->Gravar();
    requisicao->SendToDB();
    EXPECT_EQ(C(*requisicao, "ID").AsInteger(), Valor(u"select max(ID) from REQUISICAO"_s).AsInteger());
}

} // namespace
