// The demonstration's development tasks as the task record reads them: a dozen tasks in
// states 0 to 4 with their items and status history, the handed-over ones with their rows for
// PROGRAMADOR or free, the attachment and the reference; the e-commerce system; the inactive
// and the blocked customer, which a task refuses.

#include "DemonstracaoDesenvolvimento.h"

#include "data/TAbsDtSet.h"
#include "development/tasks/TCad_Tarefa.h"
#include "development/tasks/TCad_TarefaDetalhes.h"
#include "development/tasks/TCad_TarefaRequisicao.h"

using namespace Qt::StringLiterals;

namespace {

class TarefasDemonstracao : public TDemonstracaoDesenvolvimento {
protected:
    TarefasDemonstracao()
        : TDemonstracaoDesenvolvimento(u"SUPORTE"_s)
    {
    }
};

TEST_F(TarefasDemonstracao, ADuziaDeTarefasComSeusItensEHistorico)
{
    EXPECT_EQ(Valor(u"select list(STATUS || ':' || N, ',') from (select STATUS, count(*) N from TAREFA where "
                    "CONTATO_CLIENTE = 'GERENTE' group by STATUS order by STATUS)"_s)
                  .AsString(),
        u"0:3,1:2,2:1,3:1,4:5"_s);
    EXPECT_EQ(Valor(u"select count(*) from TAREFA T where T.CONTATO_CLIENTE = 'GERENTE' and (not exists "
                    "(select 1 from TAREFA_ITEM I where I.FK_TAREFA = T.ID) or not exists (select 1 from "
                    "TAREFA_STATUS_LOG L where L.FK_TAREFA = T.ID and L.STATUS = T.STATUS))"_s)
                  .AsInteger(),
        0);
    EXPECT_EQ(Valor(u"select DESCRICAO from SISTEMA where ID = 2401"_s).AsString(), u"NORVIA E-COMMERCE"_s);
}

TEST_F(TarefasDemonstracao, ORegistroLeUmaTarefaRepassadaComSeusDetalhes)
{
    const int id = Valor(u"select ID from TAREFA where ASSUNTO = 'ERRO NO TROCO EM DINHEIRO'"_s).AsInteger();
    std::unique_ptr<TCad_Tarefa> tarefa(TBaseSistema::Create<TCad_Tarefa>(nullptr));
    auto *itens = TBaseSistema::Create<TCad_TarefaItem>(tarefa.get());
    auto *referencias = TBaseSistema::Create<TCad_TarefaReferenciada>(tarefa.get());
    auto *repasses = TBaseSistema::Create<TCad_TarefaRequisicao>(tarefa.get());
    tarefa->LoadFromDBChildrens({ id });
    EXPECT_EQ(C(*tarefa, "STATUS").DisplayText(), u"Aguardando Desenvolvimento"_s);
    EXPECT_EQ(C(*tarefa, "TIPO").DisplayText(), u"Erro"_s);
    EXPECT_EQ(C(*tarefa, "LKP_DEV_PENDT").AsString(), u"PROGRAMADOR"_s);
    EXPECT_EQ(itens->DtSet()->RecordCount(), 1);
    EXPECT_EQ(C(*referencias, "LKP_TAREFA_REFERENCIADA").AsString(), u"BOLETO SAI SEM JUROS"_s);
    EXPECT_EQ(C(*repasses, "LKP_USUARIO_ANALISE").AsString(), u"ANALISTA"_s);
    const int livre = Valor(u"select ID from TAREFA where ASSUNTO = 'COLETOR SEM SINCRONIZAR'"_s).AsInteger();
    tarefa->LoadFromDBChildrens({ livre });
    EXPECT_EQ(C(*tarefa, "LKP_DEV_PENDT").AsString(), u"Tarefa Livre"_s);
    EXPECT_EQ(Valor(u"select count(*) from TAREFA_ANEXO where DESCRICAO = 'pdv-caixa.log'"_s).AsInteger(), 1);
}

TEST_F(TarefasDemonstracao, UmaTarefaRecusaOClienteInativoEOBloqueado)
{
    std::unique_ptr<TCad_Tarefa> tarefa(TBaseSistema::Create<TCad_Tarefa>(nullptr));
    tarefa->Incluir();
    for (const QString &nome : { u"MERCADO BOA VISTA FILIAL FECHADA"_s, u"COMERCIAL INADIMPLENTE LTDA"_s,
             u"MERCADO BOA VISTA LTDA"_s }) {
        SCOPED_TRACE(nome.toStdString());
        C(*tarefa, "FK_CADASTRO")
            .SetAsInteger(
                Valor(u"select ID from CADASTRO where RAZAO_SOCIAL = '%1'"_s.arg(nome)).AsInteger());
        EXPECT_EQ(
            C(*tarefa, "LKP_CADASTRO").AsString(), nome == u"MERCADO BOA VISTA LTDA"_s ? nome : QString());
    }
}

} // namespace
