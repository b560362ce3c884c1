#include "development/tasks/TOtr_AnaliseTarefa.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TTarefaStatus.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "development/tasks/TCad_Tarefa.h"
#include "development/tasks/TCad_TarefaDetalhes.h"
#include "development/tasks/TCad_TarefaRequisicao.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFuncaoProgramador = 2;
constexpr int kUsuarioAtivo = 0;

const QString kDesenvolvedores = uR"(select distinct USU.ID, USU.NOME from SYS_USUARIO USU
join CADASTRO_FUNCIONARIO FUNC on FUNC.FK_CADASTRO = USU.FK_FUNCIONARIO
join CADASTRO_FUNCAO CF on CF.ID = FUNC.FK_FUNCAO
%1
where CF.TIPO = :TIPO and USU.STATUS = :STATUS %2
order by USU.NOME, USU.ID)"_s;

} // namespace

QList<TOtr_AnaliseTarefa::TDesenvolvedor> TOtr_AnaliseTarefa::Desenvolvedores(int pEquipe)
{
    const bool todos = pEquipe == TodosDesenvolvedores;
    QList<TDesenvolvedor> lista;
    if (!todos && pEquipe <= 0)
        return lista;
    const QString sql = kDesenvolvedores.arg(
        todos ? QString() : u"join PROG_EQUIPE_USUARIO PEU on PEU.FK_USUARIO = USU.ID"_s,
        todos ? QString() : u"and PEU.FK_EQUIPE = :EQUIPE"_s);
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
    EmTransacao(*transacao, [&] {
        std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
        consulta->SQL().SetText(sql);
        consulta->ParamByName(u"TIPO"_s).SetAsInteger(kFuncaoProgramador);
        consulta->ParamByName(u"STATUS"_s).SetAsInteger(kUsuarioAtivo);
        if (!todos)
            consulta->ParamByName(u"EQUIPE"_s).SetAsInteger(pEquipe);
        consulta->Open();
        for (; !consulta->Eof(); consulta->Next())
            lista.append(
                { consulta->FieldByName(u"ID"_s).AsInteger(), consulta->FieldByName(u"NOME"_s).AsString() });
        consulta->Close();
    });
    transacao->Release();
    return lista;
}

void TOtr_AnaliseTarefa::ValidarClienteAprovacao(int pOperacao, int pAtivo, const QString &pMensagemInativo)
{
    if (pOperacao == 0)
        throw TExceptionValidacao(u"Cliente Negativado!"_s);
    if (pAtivo != 1)
        throw TExceptionValidacao(pMensagemInativo);
}

void TOtr_AnaliseTarefa::Decidir(TCad_Tarefa &pTarefa, TCad_TarefaAnaliseItem &pItem, int pStatus)
{
    const TDateTime agora = TBaseDadosPadrao::BD()->GetDateTime();
    pTarefa.Campo(u"STATUS"_s)->SetAsInteger(pStatus);
    pTarefa.Campo(u"DATA_FINALIZACAO"_s)->SetAsDateTime(agora);
    pItem.Campo(u"STATUS"_s)->SetAsInteger(pStatus);
    pItem.Campo(u"DATA_ANALISE"_s)->SetAsDateTime(agora);
}

void TOtr_AnaliseTarefa::NovoRepasse(TCad_TarefaRequisicao &pRepasse)
{
    pRepasse.Incluir();
    const TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    if (pRepasse.Campo(u"FK_ANALISTA"_s)->AsInteger() == usuario.ID)
        pRepasse.Campo(u"LKP_USUARIO_ANALISE"_s)->SetAsString(usuario.Nome);
}

void TOtr_AnaliseTarefa::MudarStatus(
    TCad_Tarefa &pTarefa, int pStatus, const std::function<void(TCad_Tarefa &)> &pAjustar)
{
    if (!pTarefa.EmEdicao())
        pTarefa.Editar();
    if (pAjustar)
        pAjustar(pTarefa);
    pTarefa.Campo(u"STATUS"_s)->SetAsInteger(pStatus);
    pTarefa.Gravar();
    pTarefa.SendToDB();
}

void TOtr_AnaliseTarefa::GravarAprovadaERepassada(TCad_Tarefa &pTarefa)
{
    pTarefa.SendToDBEmPassos([&] {
        pTarefa.SendToDB();
        MudarStatus(pTarefa, TTarefaStatus::TrfSts_AguardandoDesenvolvimento);
    });
}

void TOtr_AnaliseTarefa::GravarRepasse(
    TCad_Tarefa &pTarefa, TCad_TarefaRequisicao &pRepasse, const std::function<void(TCad_Tarefa &)> &pAjustar)
{
    pTarefa.SendToDBEmPassos([&] {
        pRepasse.SendToDB();
        MudarStatus(pTarefa, TTarefaStatus::TrfSts_AguardandoDesenvolvimento, pAjustar);
    });
}

void TOtr_AnaliseTarefa::ExcluirRepasse(TCad_Tarefa &pTarefa, TCad_TarefaRequisicao &pRepasse)
{
    pTarefa.SendToDBEmPassos([&] {
        pRepasse.Excluir();
        pRepasse.SendToDB();
        MudarStatus(pTarefa, TTarefaStatus::TrfSts_AnaliseAprovada);
    });
}
