#include "development/tasks/TExecucaoTarefa.h"

#include "access/TPN_ControleUsuario.h"
#include "access/TPN_Mensagem.h"
#include "access/T_ModulosSistema.h"
#include "core/TExceptions.h"
#include "core/TMensagemDaCausa.h"
#include "core/TRequisicaoStatus.h"
#include "core/TTarefaStatus.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsLoader.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TTravaLinha.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/fb/EFbError.h"
#include "development/requests/TCad_Requisicao.h"
#include "development/tasks/TCad_Tarefa.h"
#include "development/tasks/TCad_TarefaRequisicao.h"
#include "development/tasks/TTarefaCampos.h"

#include <QHash>

#include <memory>

using namespace Qt::StringLiterals;
using namespace TTarefaCampos;

namespace {

constexpr QChar CR = QChar(13);

// What a start or a refusal decides on, read afresh on the write's own transaction.
struct TSituacao {
    bool Iniciada = false;
    int Operacao = 1; // the customer's latest negativation operation, 1 without any
    int StatusCliente = 0;
    int TipoSistema = 0;
    int FkCadastro = 0;
};

// A single value read afresh on pTrans, never from the lookup cache.
Variant Lookup(const Variant &pChave, const QString &pCampoChave, const QString &pTabela,
    const QString &pCampo, const QString &pCondicao, TAbsTransaction *pTrans)
{
    return TBaseDadosPadrao::BD()->GetLookup(pChave, pCampoChave, pTabela, pCampo, pCondicao, pTrans, false);
}

int Inteiro(const Variant &pValor, int pNulo = 0)
{
    return pValor.IsNullOrEmpty() ? pNulo : pValor.AsInteger();
}

bool JaIniciada(int pTarefaID, TAbsTransaction *pTrans)
{
    return !Lookup(Variant(pTarefaID), u"FK_TAREFA"_s, u"TAREFA_REQUISICAO"_s, u"FIRST 1 FK_REQUISICAO"_s,
        u"FK_REQUISICAO is not null"_s, pTrans)
                .IsNullOrEmpty();
}

void ConferirSelecionada(int pTarefaID)
{
    if (pTarefaID <= 0)
        throw TExceptionValidacao(u"Nenhum registro foi selecionado!"_s);
}

// The request is linked to its task through the hand-over row: without one it would belong
// to no task, and its saves would move none.
void ConferirEntregue(TCad_TarefaRequisicao &pEntrega)
{
    TAbsDtSet &entrega = *pEntrega.DtSet();
    if (entrega.IsEmpty())
        throw TExceptionValidacao(u"Esta tarefa não foi entregue ao desenvolvimento!"_s);
    entrega.Last();
}

// The task's row locked in pTrans, so that of two workstations starting or refusing it the
// second waits for the first and then reads what it committed.
void TravarTarefa(TAbsTransaction &pTrans, int pTarefaID)
{
    TTravaLinha::TravarOuRecusar(pTrans, u"TAREFA"_s, pTarefaID, u"Nenhum registro foi selecionado!"_s,
        u"A tarefa %1 está sendo gravada em outra estação. Tente novamente."_s.arg(pTarefaID));
}

TSituacao LerSituacao(int pTarefaID, int pCadastro, TAbsTransaction *pTrans)
{
    TSituacao situacao;
    situacao.Iniciada = JaIniciada(pTarefaID, pTrans);
    situacao.FkCadastro = pCadastro;
    TAbsMemDataSet cliente;
    TAbsLoader::LoadToDtSet(u"select Cad.STATUS, Cad.TIPO_SISTEMA, Coalesce((select first 1 CadN.OPERACAO "
                            "from CADASTRO_NEGATIVACAO CadN where CadN.FK_CADASTRO = Cad.ID order by "
                            "CadN.DATA_HORA desc), 1) OPERACAO from CADASTRO Cad where Cad.ID = :ID"_s,
        &cliente, { Variant(pCadastro) }, pTrans);
    cliente.First();
    if (!cliente.Eof()) {
        situacao.StatusCliente = Inteiro(cliente.FieldByName(u"STATUS"_s).AsVariant());
        situacao.TipoSistema = Inteiro(cliente.FieldByName(u"TIPO_SISTEMA"_s).AsVariant());
        situacao.Operacao = Inteiro(cliente.FieldByName(u"OPERACAO"_s).AsVariant(), 1);
    }
    return situacao;
}

// The starts whose commit was cut off with the connection, by task, with the request each sent:
// the next start of the task reads back whether it arrived before it writes anything.
QHash<int, int> &IniciosIncertos()
{
    static QHash<int, int> incertos;
    return incertos;
}

// The person's own start that arrived is told as his, not as another's start.
void ConferirInicioIncerto(int pTarefaID)
{
    QHash<int, int> &incertos = IniciosIncertos();
    const auto incerto = incertos.constFind(pTarefaID);
    if (incerto == incertos.cend())
        return;
    const int requisicao = incerto.value();
    const bool chegou = !Lookup(Variant(pTarefaID), u"FK_TAREFA"_s, u"TAREFA_REQUISICAO"_s,
        u"FIRST 1 FK_REQUISICAO"_s, u"FK_REQUISICAO = %1"_s.arg(requisicao), nullptr)
                             .IsNullOrEmpty();
    incertos.remove(pTarefaID);
    if (chegou)
        throw TExceptionValidacao(
            u"O início anterior chegou ao banco de dados: a tarefa está em "
            "desenvolvimento com a requisição %1. Nada foi enviado novamente."_s.arg(requisicao));
}

void PreencherRequisicao(
    TCad_Requisicao &pRequisicao, TCad_Tarefa &pTarefa, const TSituacao &pSituacao, TAbsTransaction *pTrans)
{
    pRequisicao.Incluir();
    const TField &versao = *pTarefa.Campo(u"FK_VERSAO"_s);
    const int idVersao = Vazio(versao)
        ? Inteiro(Lookup(Variant(u"1"_s), u"1"_s, u"VERSAO"_s, u"MAX(ID)"_s, QString(), pTrans))
        : versao.AsInteger();
    const TField &sistema = *pTarefa.Campo(u"FK_SISTEMA"_s);
    const int idSistema = Vazio(sistema)
        ? Inteiro(Lookup(Variant(u"1"_s), u"1"_s, u"SISTEMA"_s, u"FIRST 1 ID"_s, QString(), pTrans))
        : sistema.AsInteger();
    // Its ID now, so that the hand-over row names it in the same write.
    pRequisicao.Campo(u"ID"_s)->SetAsInteger(
        pTrans->AbsDataBase()->GetAutoIncrement(u"GEN_REQUISICAO_ID"_s, pTrans));
    if (idVersao != 0)
        pRequisicao.Campo(u"FK_VERSAO"_s)->SetAsInteger(idVersao);
    if (idSistema != 0)
        pRequisicao.Campo(u"FK_SISTEMA"_s)->SetAsInteger(idSistema);
    pRequisicao.Campo(u"FK_CADASTRO"_s)->SetAsInteger(pSituacao.FkCadastro);
    pRequisicao.Campo(u"PROBLEMA"_s)->SetAsString(TExecucaoTarefa::ModeloProblema());
    pRequisicao.Campo(u"TIPO"_s)->SetAsInteger(pSituacao.TipoSistema);
    pRequisicao.Gravar();
}

} // namespace

QString TExecucaoTarefa::ModeloProblema()
{
    return u"Caminho: "_s + CR + CR + u"Units/Forms: "_s + CR + CR + u"Solução: "_s;
}

int TExecucaoTarefa::Iniciar(int pTarefaID)
{
    ConferirSelecionada(pTarefaID);
    ConferirInicioIncerto(pTarefaID);
    const std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    TAbsTransaction *trans = transacao.get();
    // The three records share one transaction, so one write commits or undoes them together.
    auto *tarefa = TBaseSistema::Create<TCad_Tarefa>(trans);
    auto *entrega = TBaseSistema::Create<TCad_TarefaRequisicao>(tarefa);
    auto *requisicao = TBaseSistema::Create<TCad_Requisicao>(trans);
    const std::unique_ptr<TBaseSistema> donoTarefa(tarefa);
    const std::unique_ptr<TBaseSistema> donoRequisicao(requisicao);

    const auto cancelar = [&] {
        requisicao->Cancelar();
        entrega->Cancelar();
        tarefa->Cancelar();
    };
    int id = 0;
    try {
        // Read after the lock: what another workstation's start or refusal committed counts.
        EmTransacao(*trans, [&] {
            TravarTarefa(*trans, pTarefaID);
            tarefa->LoadFromDBChildrens({ Variant(pTarefaID) });
            const TSituacao situacao
                = LerSituacao(pTarefaID, Inteiro(tarefa->Campo(u"FK_CADASTRO"_s)->AsVariant()), trans);
            if (situacao.Iniciada)
                throw TExceptionValidacao(u"Essa tarefa já foi iniciada!"_s);
            if (situacao.Operacao == 0)
                throw TExceptionValidacao(u"Cliente Negativado!"_s);
            if (situacao.StatusCliente != 1)
                throw TExceptionValidacao(u"Cliente Inativo"_s);
            ConferirEntregue(*entrega);
            try {
                PreencherRequisicao(*requisicao, *tarefa, situacao, trans);
                requisicao->SendToDB();
            } catch (const Exception &E) {
                throw TExceptionValidacao(u"Erro ao Gerar a Requisição!"_s + CR + MensagemDaCausa(E));
            }
            id = requisicao->Campo(u"ID"_s)->AsInteger();
            entrega->Editar();
            entrega->Campo(u"FK_REQUISICAO"_s)->SetAsInteger(id);
            entrega->Gravar();
            tarefa->Editar();
            tarefa->Campo(u"STATUS"_s)->SetAsInteger(TTarefaStatus::TrfSts_EmDesenvolvimento);
            tarefa->Gravar();
            tarefa->SendToDB();
        });
    } catch (const EFbError &E) {
        if (E.IsCommitOutcomeUnknown() && id != 0)
            IniciosIncertos().insert(pTarefaID, id);
        cancelar();
        throw;
    } catch (...) {
        cancelar();
        throw;
    }
    return id;
}

bool TExecucaoTarefa::Recusar(int pTarefaID)
{
    ConferirSelecionada(pTarefaID);
    if (JaIniciada(pTarefaID, nullptr))
        throw TExceptionValidacao(u"Essa tarefa já foi iniciada!"_s);
    if (!TPN_ControleUsuario::Permissao(u"FuncRecusarTarefa"_s, T_ModulosSistema::Modulos()))
        throw TExceptionValidacao(u"Este usuário não tem pemissão para Recusar a tarefa !"_s);
    if (!TPN_Mensagem::Confirmacao(u"Deseja realmente Recusar está tarefa?"_s))
        return false;
    const std::unique_ptr<TCad_Tarefa> tarefa(TBaseSistema::Create<TCad_Tarefa>(nullptr));
    tarefa->LoadFromDB({ Variant(pTarefaID) });
    if (tarefa->DtSet()->IsEmpty())
        throw TExceptionValidacao(u"Nenhum registro foi selecionado!"_s);
    TAbsTransaction &trans = *tarefa->Transaction();
    tarefa->Editar();
    try {
        tarefa->Campo(u"STATUS"_s)->SetAsInteger(TTarefaStatus::TrfSts_AnaliseAprovada);
        tarefa->Gravar();
        // The status and the delete commit together: the outer bracket holds the record's
        // write and the delete, which both join it.
        EmTransacao(trans, [&] {
            TravarTarefa(trans, pTarefaID);
            // Started on another workstation meanwhile: its request keeps its hand-over.
            if (JaIniciada(pTarefaID, &trans))
                throw TExceptionValidacao(u"Essa tarefa já foi iniciada!"_s);
            tarefa->SendToDB();
            tarefa->ExlcuirTarafeReq(pTarefaID);
        });
    } catch (...) {
        tarefa->Cancelar();
        throw;
    }
    return true;
}
