// A new row's optional keys stay empty until someone sets them: the columns that point at a
// record made later in the chain (the hand-over's request, the call's task) or chosen by the user
// are not started at 0, since later steps read an empty key as "none yet" ("is null") and 0 as a
// record. Each record of the development chain and its neighbours, on the demonstration
// database with its administrator logged in, as a screen makes a new row.

#include "DemonstracaoTeste.h"

#include "data/TAbsDtSet.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TField.h"
#include "development/requests/TCad_Requisicao.h"
#include "development/requests/TCad_RequisicaoTeste.h"
#include "development/tasks/TCad_Tarefa.h"
#include "development/tasks/TCad_TarefaDetalhes.h"
#include "development/tasks/TCad_TarefaRequisicao.h"
#include "development/versions/TCad_LiberacaoVersao.h"
#include "support/calls/TCad_ChamadoTecnico.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using TCriar = std::function<TBaseSistema *(QObject *)>;

template <class TRegistro> TCriar Criar()
{
    return [](QObject *pDono) -> TBaseSistema * { return TBaseSistema::Create<TRegistro>(pDono); };
}

struct TCaso {
    const char *Registro;
    TCriar Mestre; // empty for a record of its own
    TCriar Detalhe;
    QStringList Vazias;
};

class ChavesOpcionaisNovasLinhas : public TDemonstracaoTeste {};

TEST_F(ChavesOpcionaisNovasLinhas, ANewRowLeavesItsOptionalKeysEmpty)
{
    ASSERT_NE(Entrar(u"ADMIN"_s), 0);
    const TCaso casos[] = {
        { "task", {}, Criar<TCad_Tarefa>(),
            { u"FK_CADASTRO"_s, u"FK_SISTEMA"_s, u"FK_VERSAO"_s, u"FK_EQUIPE"_s, u"FK_PROJETO"_s } },
        { "hand-over", Criar<TCad_Tarefa>(), Criar<TCad_TarefaRequisicao>(),
            { u"FK_REQUISICAO"_s, u"FK_DESENVOLVEDOR"_s } },
        { "task item", Criar<TCad_Tarefa>(), Criar<TCad_TarefaItem>(), { u"FK_USUARIO_ANALISE"_s } },
        { "referenced task", Criar<TCad_Tarefa>(), Criar<TCad_TarefaReferenciada>(),
            { u"FK_TAREFA_REFERENCIADA"_s } },
        { "task quote", Criar<TCad_Tarefa>(), Criar<TCad_TarefaOrcamento>(), { u"FK_ORCAMENTO"_s } },
        { "request", {}, Criar<TCad_Requisicao>(), { u"FK_CADASTRO"_s, u"FK_SISTEMA"_s, u"FK_VERSAO"_s } },
        { "test analysis", Criar<TCad_Requisicao>(), Criar<TCad_RequisicaoTesteAnalise>(),
            { u"FK_USUARIO_TESTE"_s } },
        { "technical call", {}, Criar<TCad_ChamadoTecnico>(),
            { u"FK_TAREFA"_s, u"FK_CLIENTE"_s, u"FK_SISTEMA"_s, u"FK_VERSAO"_s } },
        { "version release", {}, Criar<TCad_LiberacaoVersao>(), { u"FK_VERSAO"_s, u"FK_CADASTRO_GRUPO"_s } },
        { "released system", Criar<TCad_LiberacaoVersao>(), Criar<TCad_LiberacaoVersaoSistema>(),
            { u"FK_SISTEMA"_s } },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Registro);
        QObject dono;
        TBaseSistema *mestre = caso.Mestre ? caso.Mestre(&dono) : nullptr;
        if (mestre)
            mestre->Incluir();
        TBaseSistema *registro = caso.Detalhe(mestre ? static_cast<QObject *>(mestre) : &dono);
        registro->Incluir();
        for (const QString &chave : caso.Vazias) {
            const TField *campo = registro->DtSet()->FindField(chave);
            ASSERT_TRUE(campo) << chave.toStdString();
            EXPECT_TRUE(campo->IsNull()) << chave.toStdString() << " = " << campo->AsString().toStdString();
        }
        registro->Cancelar();
        if (mestre)
            mestre->Cancelar();
    }
}

} // namespace
