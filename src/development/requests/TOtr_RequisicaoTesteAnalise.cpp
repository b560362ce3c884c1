#include "development/requests/TOtr_RequisicaoTesteAnalise.h"

#include "access/TPN_Mensagem.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TFimDeLinha.h"
#include "core/TRequisicaoStatus.h"
#include "core/TTarefaStatus.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsLoader.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TTravaLinha.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/dataset/TField.h"
#include "development/requests/TCad_Requisicao.h"
#include "development/requests/TCad_RequisicaoTeste.h"
#include "development/requests/TRequisicaoTextos.h"
#include "development/tasks/TCad_Tarefa.h"
#include "development/tasks/TCad_TarefaDetalhes.h"
#include "ui_vcl/dialogs/Tf_Memo.h"

#include <QApplication>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// REQUISICAO_TESTE_ANALISE.STATUS_TESTE of a row the tester refused: it blocks nothing.
constexpr int kAnaliseRecusada = 6;
// REQUISICAO_TESTE.STATUS
constexpr int kRunSucesso = 1;
// VERSAO.STATUS of a released version.
constexpr int kVersaoLiberada = 2;

int Inteiro(const TField &pCampo)
{
    return pCampo.IsNull() ? 0 : pCampo.AsInteger();
}

int UsuarioLogado()
{
    return TDadosGerais::getInstance().UsuarioAtual().ID;
}

// The tester's code as typed: 0 for none; anything but a positive whole number is refused.
int CodigoTester(const QString &pTexto)
{
    if (pTexto.isEmpty())
        return 0;
    bool numero = false;
    const int codigo = pTexto.toInt(&numero);
    if (!numero || codigo <= 0)
        throw TExceptionValidacao(u"O código do Tester deve ser um número: "_s + pTexto);
    return codigo;
}

} // namespace

TOtr_RequisicaoTesteAnalise::TPerguntas TOtr_RequisicaoTesteAnalise::TPerguntas::Padrao()
{
    return { .Confirmar = [](const QString &pPergunta,
                              bool pPadraoSim) { return TPN_Mensagem::Confirmacao(pPergunta, pPadraoSim); },
        .Observacao = []() -> std::optional<QString> {
            Tf_Memo dialogo(QApplication::activeWindow());
            dialogo.SetCaption(u"Observação da Análise:"_s);
            dialogo.LabelCaption(u"Observação da Análise:"_s);
            if (dialogo.ShowModal() != mrOk)
                return std::nullopt;
            return TFimDeLinha::Gravavel(dialogo.Mm_Observacao->toPlainText());
        } };
}

TOtr_RequisicaoTesteAnalise::TOtr_RequisicaoTesteAnalise(QObject *AOwner, TAbsDataBase *pBase)
    : QObject(AOwner)
    , FBase(pBase ? pBase : TBaseDadosPadrao::BD())
    , FTransacao(FBase->GetNewAbsTransaction())
    , FCadastroRequisicao(TBaseSistema::Create<TCad_Requisicao>(FTransacao.get()))
    , FCadastro(TBaseSistema::Create<TCad_RequisicaoTesteAnalise>(FCadastroRequisicao))
    , FCadastroRequisicaoTeste(TBaseSistema::Create<TCad_RequisicaoTeste>(FCadastroRequisicao))
    , FCadastroTarefa(TBaseSistema::Create<TCad_Tarefa>(FTransacao.get()))
    , FTarefaAnexo(TBaseSistema::Create<TCad_TarefaAnexo>(FCadastroTarefa))
{
}

// The records go before the transaction they write in.
TOtr_RequisicaoTesteAnalise::~TOtr_RequisicaoTesteAnalise()
{
    delete FCadastroTarefa;
    delete FCadastroRequisicao;
}

bool TOtr_RequisicaoTesteAnalise::EmAnalise() const
{
    return FCadastroRequisicao->EmEdicao();
}

bool TOtr_RequisicaoTesteAnalise::EmItem() const
{
    return FCadastro->EmEdicao();
}

void TOtr_RequisicaoTesteAnalise::CarregarRequisicao(int pRequisicaoID)
{
    if (EmAnalise())
        return;
    FRequisicao = pRequisicaoID;
    Recarregar();
}

void TOtr_RequisicaoTesteAnalise::Recarregar()
{
    FCadastroRequisicao->LoadFromDBChildrens({ Variant(FRequisicao) });
    const Variant tarefa = FBase->GetLookup(Variant(FRequisicao), u"FK_REQUISICAO"_s, u"TAREFA_REQUISICAO"_s,
        u"FK_TAREFA"_s, QString(), nullptr, false);
    FTarefa = tarefa.IsNullOrEmpty() ? 0 : tarefa.AsInteger();
    FCadastroTarefa->LoadFromDBChildrens({ Variant(FTarefa) });
    FTesters.clear();
}

void TOtr_RequisicaoTesteAnalise::Analisar(int pRequisicaoID)
{
    if (pRequisicaoID == 0 || EmAnalise())
        return;
    CarregarRequisicao(pRequisicaoID);
    FCadastroRequisicao->Editar();
}

void TOtr_RequisicaoTesteAnalise::NovaAnalise()
{
    if (!EmAnalise() || EmItem())
        return;
    FCadastro->Incluir();
}

void TOtr_RequisicaoTesteAnalise::CancelarAnalise()
{
    if (EmItem())
        FCadastro->Cancelar();
}

bool TOtr_RequisicaoTesteAnalise::ExisteAnalise(
    const QString &pCondicao, const QList<Variant> &pValores) const
{
    TAbsMemDataSet linhas;
    std::unique_ptr<TAbsTransaction> leitura(FBase->GetNewAbsTransactionReadOnly());
    QList<Variant> valores { Variant(FRequisicao), Variant(kAnaliseRecusada) };
    valores << pValores;
    TAbsLoader::LoadToDtSet(
        u"select first 1 ID from REQUISICAO_TESTE_ANALISE where FK_REQUISICAO = :REQUISICAO "
        "and coalesce(STATUS_TESTE, 0) <> :RECUSADA and "_s
            + pCondicao,
        &linhas, valores, leitura.get());
    return !linhas.IsEmpty();
}

void TOtr_RequisicaoTesteAnalise::ConferirTester(int pTester, const QStringList &pGravados) const
{
    if (pTester == 0) {
        const bool atribuido = std::any_of(
            pGravados.cbegin(), pGravados.cend(), [](const QString &pCodigo) { return !pCodigo.isEmpty(); });
        if (atribuido || ExisteAnalise(u"FK_USUARIO_TESTE is not null"_s))
            throw TExceptionValidacao(
                u"Não é possível definir como teste livre, pois já foi atribuido a um tester!"_s);
        return;
    }
    if (pGravados.contains(QString::number(pTester))
        || ExisteAnalise(u"FK_USUARIO_TESTE = :TESTER"_s, { Variant(pTester) }))
        throw TExceptionValidacao(u"Já possui um teste para este Tester!"_s);
    if (pGravados.contains(QString()) || ExisteAnalise(u"FK_USUARIO_TESTE is null"_s))
        throw TExceptionValidacao(
            u"Não é possível atribuir a um tester, pois já foi atribuida como teste livre!"_s);
}

bool TOtr_RequisicaoTesteAnalise::GravarAnalise(const QString &pTester, const TPerguntas &pPerguntas)
{
    if (!EmItem())
        return false;
    const QString texto = pTester.trimmed();
    const int tester = CodigoTester(texto);
    if (tester == 0 && !pPerguntas.Confirmar(u"Deseja definir esse teste como livre?"_s, true))
        return false;
    if (FCadastro->Campo(u"OBSERVACAO"_s)->AsString().trimmed().isEmpty())
        throw TExceptionValidacao(u"Por favor preencha o campo Observação!"_s);
    ConferirTester(tester, FTesters);
    TField &campoTester = *FCadastro->Campo(u"FK_USUARIO_TESTE"_s);
    if (tester == 0)
        campoTester.Clear();
    else
        campoTester.SetAsInteger(tester);
    FCadastro->Campo(u"STATUS"_s)->SetAsInteger(TRequisicaoAnaliseStatus::ReqSt_AnaliseAprovada);
    FCadastro->Campo(u"DATA_HORA"_s)->SetAsDateTime(FBase->GetDateTime());
    FCadastro->Campo(u"FK_USUARIO_ANALISE"_s)->SetAsInteger(UsuarioLogado());
    FCadastro->Gravar();
    FTesters << (tester == 0 ? QString() : QString::number(tester));
    return true;
}

bool TOtr_RequisicaoTesteAnalise::Aprovar(const TPerguntas &pPerguntas)
{
    if (FRequisicao == 0 || !EmAnalise())
        return false;
    if (FCadastro->DtSet()->IsEmpty())
        throw TExceptionValidacao(u"Não é possivel aprovar sem um tester!"_s);
    if (EmItem())
        throw TExceptionValidacao(u"Grave ou cancele o tester!"_s);
    if (!pPerguntas.Confirmar(u"Deseja aprovar essa requisição?"_s, true))
        return false;
    FCadastroRequisicao->Gravar();
    GravarDisputado(
        [this] {
            for (const QString &codigo : std::as_const(FTesters))
                ConferirTester(codigo.toInt(), {});
        },
        [this] {
            // The attachments and the request with its rows stand or fall together.
            if (FTarefa != 0)
                TBaseSistema::SendToDB({ FCadastroTarefa, FCadastroRequisicao });
            else
                FCadastroRequisicao->SendToDB();
        });
    Recarregar();
    return true;
}

bool TOtr_RequisicaoTesteAnalise::SemTestes(const TPerguntas &pPerguntas)
{
    if (FRequisicao == 0 || !EmAnalise())
        return false;
    if (!pPerguntas.Confirmar(u"Deseja que essa requisição não possua testes?"_s, true))
        return false;
    if (!FCadastro->DtSet()->IsEmpty() || EmItem())
        throw TExceptionValidacao(u"Não é possível finalizar como sem testes, pois há análise cadastrada!"_s);
    const std::optional<QString> observacao = pPerguntas.Observacao();
    if (!observacao)
        return false;
    // The task is claimed first: a task another screen edits stops the action before any row.
    const bool comTarefa = FTarefa != 0 && !FCadastroTarefa->DtSet()->IsEmpty();
    if (comTarefa)
        FCadastroTarefa->Editar();
    const TDateTime agora = FBase->GetDateTime();
    const int usuario = UsuarioLogado();
    FCadastro->Incluir();
    FCadastro->Campo(u"STATUS"_s)->SetAsInteger(TRequisicaoAnaliseStatus::ReqSt_SemTestes);
    FCadastro->Campo(u"DATA_HORA"_s)->SetAsDateTime(agora);
    FCadastro->Campo(u"FK_USUARIO_ANALISE"_s)->SetAsInteger(usuario);
    FCadastro->Campo(u"FK_USUARIO_TESTE"_s)->SetAsInteger(usuario);
    FCadastro->Campo(u"OBSERVACAO"_s)->SetAsString(*observacao);
    FCadastro->Gravar();

    FCadastroRequisicaoTeste->Incluir();
    FCadastroRequisicaoTeste->Campo(u"STATUS"_s)->SetAsInteger(kRunSucesso);
    FCadastroRequisicaoTeste->Campo(u"ERRO_TIPO"_s)->SetAsInteger(TRequisicaoTextos::kSemErro);
    FCadastroRequisicaoTeste->Campo(u"DATA_FIM"_s)->SetAsDateTime(agora);
    FCadastroRequisicaoTeste->Campo(u"OBSERVACAO"_s)->SetAsString(*observacao);
    FCadastroRequisicaoTeste->Gravar();

    FCadastroRequisicao->Campo(u"STATUS"_s)->SetAsInteger(TRequisicaoStatus::ReqSt_TesteFinalizado);
    FCadastroRequisicao->Gravar();
    if (comTarefa) {
        const Variant versao = FBase->GetLookup(FCadastroRequisicao->Campo(u"FK_VERSAO"_s)->AsVariant(),
            u"ID"_s, u"VERSAO"_s, u"STATUS"_s, QString(), nullptr, false);
        const bool liberada = !versao.IsNullOrEmpty() && versao.AsInteger() == kVersaoLiberada;
        FCadastroTarefa->Campo(u"STATUS"_s)
            ->SetAsInteger(
                liberada ? TTarefaStatus::TrfSts_Disponivel : TTarefaStatus::TrfSts_AguardandoVersao);
        FCadastroTarefa->Gravar();
    }
    GravarDisputado(
        [this] {
            if (ExisteAnalise(u"1 = 1"_s))
                throw TExceptionValidacao(
                    u"Não é possível finalizar como sem testes, pois há análise cadastrada!"_s);
        },
        [&] {
            // The task's row first: the request's own write then moves the same task again to
            // the same status, and the task record does not find its row changed under it.
            if (comTarefa)
                TBaseSistema::SendToDB({ FCadastroTarefa, FCadastroRequisicao });
            else
                FCadastroRequisicao->SendToDB();
        });
    Recarregar();
    return true;
}

void TOtr_RequisicaoTesteAnalise::GravarDisputado(
    const std::function<void()> &pConferir, const std::function<void()> &pEscrever)
{
    bool conferindo = false;
    try {
        EmTransacao(*FTransacao, [&] {
            // Another supervisor writing the same request waits here for the first, whose rows
            // then count in pConferir.
            conferindo = true;
            TTravaLinha::TravarOuRecusar(*FTransacao, u"REQUISICAO"_s, FRequisicao,
                u"A requisição %1 foi excluída em outra estação."_s.arg(FRequisicao),
                u"A requisição %1 está sendo analisada em outra estação. Tente novamente."_s.arg(
                    FRequisicao));
            pConferir();
            conferindo = false;
            pEscrever();
        });
    } catch (const TExceptionValidacao &E) {
        if (!conferindo && !dynamic_cast<const TExceptionRegistroAlterado *>(&E))
            throw;
        // Overtaken: the analysis is read again as the other supervisor left it.
        FCadastroRequisicao->Cancelar();
        if (FCadastroTarefa->EmEdicao())
            FCadastroTarefa->Cancelar();
        Recarregar();
        throw;
    }
}

bool TOtr_RequisicaoTesteAnalise::Cancelar(const TPerguntas &pPerguntas)
{
    if (!pPerguntas.Confirmar(
            TextoConfirmacao(TConfirmacaoMsg::CnfrmcMsgCancelamento, u"desta Requisição"_s), true))
        return false;
    if (EmItem())
        FCadastro->Cancelar();
    if (FCadastroTarefa->EmEdicao())
        FCadastroTarefa->Cancelar();
    if (EmAnalise())
        FCadastroRequisicao->Cancelar();
    // Rows saved in memory and attachments added are dropped with the record sets.
    if (FRequisicao != 0)
        Recarregar();
    return true;
}
