#include "development/tasks/TOtr_AnaliseTarefa.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TTarefaStatus.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TTravaLinha.h"
#include "data/dataset/TField.h"
#include "development/tasks/TCad_Tarefa.h"
#include "development/tasks/TCad_TarefaDetalhes.h"
#include "development/tasks/TCad_TarefaRequisicao.h"

#include <QStringList>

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

namespace {

// The name of the user in column pUsuario of task pTarefa's newest row of pTabela that meets
// pCondicao, read afresh; empty when there is none.
QString NomeLido(int pTarefa, const QString &pTabela, const QString &pUsuario, const QString &pCondicao)
{
    const QString tarefa = QString::number(pTarefa);
    return TBaseDadosPadrao::BD()
        ->GetLookup(Variant(pTarefa), u"X.FK_TAREFA"_s,
            pTabela + u" X join SYS_USUARIO USU on USU.ID = X."_s + pUsuario, u"USU.NOME"_s,
            u"X.ID = (select max(ID) from %1 where FK_TAREFA = %2 and %3)"_s.arg(pTabela, tarefa, pCondicao),
            nullptr, false)
        .AsString()
        .trimmed();
}

QString OuOutro(const QString &pNome)
{
    return pNome.isEmpty() ? u"outro usuário"_s : pNome;
}

} // namespace

QString TOtr_AnaliseTarefa::MensagemTarefaMovida(int pTarefa)
{
    using namespace TTarefaStatus;
    const Variant lido = TBaseDadosPadrao::BD()->GetLookup(
        Variant(pTarefa), u"ID"_s, u"TAREFA"_s, u"STATUS"_s, QString(), nullptr, false);
    const int status = lido.IsNullOrEmpty() ? -1 : lido.AsInteger();
    const QString tarefa = QString::number(pTarefa);
    if (status == TrfSts_AguardandoDesenvolvimento)
        return u"A tarefa %1 já foi repassada por %2."_s.arg(tarefa,
            OuOutro(
                NomeLido(pTarefa, u"TAREFA_REQUISICAO"_s, u"FK_ANALISTA"_s, u"FK_ANALISTA is not null"_s)));
    if (status > TrfSts_AguardandoDesenvolvimento)
        return u"A tarefa %1 já foi iniciada no desenvolvimento."_s.arg(tarefa);
    if (status == TrfSts_AnaliseAprovada || status == TrfSts_AnaliseReprovada)
        return u"A tarefa %1 já foi analisada por %2."_s.arg(tarefa,
            OuOutro(NomeLido(
                pTarefa, u"TAREFA_ITEM"_s, u"FK_USUARIO_ANALISE"_s, u"FK_USUARIO_ANALISE is not null"_s)));
    if (status < 0)
        return u"A tarefa %1 foi excluída em outra estação."_s.arg(tarefa);
    return u"A tarefa %1 foi alterada em outra estação e está em \"%2\"."_s.arg(tarefa, Texto(status));
}

void TOtr_AnaliseTarefa::TravarNoStatus(TAbsTransaction &pTransacao, int pTarefa, const QList<int> &pStatus)
{
    QStringList lista;
    for (int status : pStatus)
        lista << QString::number(status);
    switch (
        TTravaLinha::Travar(pTransacao, u"TAREFA"_s, pTarefa, u"STATUS in (%1)"_s.arg(lista.join(u", "_s)))) {
    case TTravaLinha::TTrava::Travada:
        return;
    case TTravaLinha::TTrava::Ocupada:
        throw TExceptionRegistroAlterado(
            u"A tarefa %1 está sendo gravada em outra estação. Tente novamente."_s.arg(pTarefa));
    case TTravaLinha::TTrava::Mudou:
        throw TExceptionRegistroAlterado(MensagemTarefaMovida(pTarefa));
    }
}

namespace {

int IdDe(TCad_Tarefa &pTarefa)
{
    return pTarefa.Campo(u"ID"_s)->AsInteger();
}

const QList<int> kEmAnalise { TTarefaStatus::TrfSts_AguardandoAnalise,
    TTarefaStatus::TrfSts_AguardandoReanalise };

} // namespace

void TOtr_AnaliseTarefa::GravarAnalise(TCad_Tarefa &pTarefa)
{
    pTarefa.SendToDBEmPassos([&] {
        TravarNoStatus(*pTarefa.Transaction(), IdDe(pTarefa), kEmAnalise);
        pTarefa.SendToDB();
    });
}

void TOtr_AnaliseTarefa::GravarAprovadaERepassada(TCad_Tarefa &pTarefa)
{
    pTarefa.SendToDBEmPassos([&] {
        TravarNoStatus(*pTarefa.Transaction(), IdDe(pTarefa), kEmAnalise);
        pTarefa.SendToDB();
        MudarStatus(pTarefa, TTarefaStatus::TrfSts_AguardandoDesenvolvimento);
    });
}

void TOtr_AnaliseTarefa::GravarRepasse(
    TCad_Tarefa &pTarefa, TCad_TarefaRequisicao &pRepasse, const std::function<void(TCad_Tarefa &)> &pAjustar)
{
    // Not in edit yet: the status is the one the analyst saw.
    const int vista = pTarefa.Campo(u"STATUS"_s)->AsInteger();
    pTarefa.SendToDBEmPassos([&] {
        TravarNoStatus(*pTarefa.Transaction(), IdDe(pTarefa), { vista });
        pRepasse.SendToDB();
        MudarStatus(pTarefa, TTarefaStatus::TrfSts_AguardandoDesenvolvimento, pAjustar);
    });
}

void TOtr_AnaliseTarefa::ExcluirRepasse(TCad_Tarefa &pTarefa, TCad_TarefaRequisicao &pRepasse)
{
    const int vista = pTarefa.Campo(u"STATUS"_s)->AsInteger();
    pTarefa.SendToDBEmPassos([&] {
        // A task started meanwhile keeps the hand-over that links its request.
        TravarNoStatus(*pTarefa.Transaction(), IdDe(pTarefa), { vista });
        pRepasse.Excluir();
        pRepasse.SendToDB();
        MudarStatus(pTarefa, TTarefaStatus::TrfSts_AnaliseAprovada);
    });
}
