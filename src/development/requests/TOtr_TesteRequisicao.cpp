#include "development/requests/TOtr_TesteRequisicao.h"

#include "access/TPN_Mensagem.h"
#include "core/Rtl_Variant.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TRequisicaoStatus.h"
#include "core/TTarefaStatus.h"
#include "core/TTarefaTipo.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TEsperaLinha.h"
#include "data/TTravaLinha.h"
#include "data/dataset/TField.h"
#include "data/fb/EFbError.h"
#include "development/requests/TCad_Requisicao.h"
#include "development/requests/TCad_RequisicaoTeste.h"
#include "development/requests/TRequisicaoTextos.h"
#include "development/tasks/TCad_Tarefa.h"
#include "development/tasks/TCad_TarefaDetalhes.h"
#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"

using namespace Qt::StringLiterals;
using namespace TRequisicaoStatus;
using namespace TTarefaStatus;
using namespace TTarefaTipo;

namespace {

// REQUISICAO_TESTE.STATUS
constexpr int kRunSucesso = 1;
constexpr int kRunErro = 2;
constexpr int kRunTesteIniciado = 4;

// REQUISICAO_TESTE_ANALISE.STATUS_TESTE
constexpr int kAnaliseAguardando = 0;
constexpr int kAnaliseIniciado = 1;
constexpr int kAnaliseErro = 2;
constexpr int kAnaliseFinalizado = 4;
constexpr int kAnaliseRecusada = 6;

constexpr quint8 kSemTipoErro = 255;

int Inteiro(const TField &pCampo)
{
    return pCampo.IsNull() ? 0 : pCampo.AsInteger();
}

int Inteiro(const Variant &pValor)
{
    return pValor.IsNullOrEmpty() ? 0 : pValor.AsInteger();
}

int UsuarioLogado()
{
    return TDadosGerais::getInstance().UsuarioAtual().ID;
}

[[noreturn]] void JaEmTeste(const QString &pNome)
{
    throw TExceptionValidacao(u"O usuario: "_s + pNome + u" já está efetuando o teste dessa alteração!"_s);
}

// The request's row locked in the start's transaction: of two testers starting on it at once
// the second waits for the first and then reads the run the first wrote.
void TravarRequisicao(TAbsTransaction &pTransacao, int pRequisicaoID)
{
    TTravaLinha::TravarOuRecusar(pTransacao, u"REQUISICAO"_s, pRequisicaoID, u"Selecione uma Requisição!"_s,
        u"Outro usuário está iniciando o teste desta requisição neste momento. Tente novamente."_s);
}

bool Bloqueia(int pStatusTeste)
{
    return pStatusTeste == kAnaliseErro || pStatusTeste == kAnaliseFinalizado;
}

} // namespace

TOtr_TesteRequisicao::TPerguntas TOtr_TesteRequisicao::TPerguntas::Padrao()
{
    return { .Confirmar = [](const QString &pPergunta,
                              bool pPadraoSim) { return TPN_Mensagem::Confirmacao(pPergunta, pPadraoSim); },
        .TipoErro = [] { return TfOtr_ConsultaTipo::RequisicaoTesteErro(); } };
}

TOtr_TesteRequisicao::TOtr_TesteRequisicao(QObject *AOwner, TAbsDataBase *pBase)
    : QObject(AOwner)
    , FCadastroRequisicao(TBaseSistema::Create<TCad_Requisicao>(this, pBase))
    , FCadastroRequisicaoTeste(TBaseSistema::Create<TCad_RequisicaoTeste>(FCadastroRequisicao))
    , FCadastroAnalise(TBaseSistema::Create<TCad_RequisicaoTesteAnaliseTeste>(FCadastroRequisicao))
    , FCadTarefa(TBaseSistema::Create<TCad_Tarefa>(this, pBase))
    , FTarefaAnexo(TBaseSistema::Create<TCad_TarefaAnexo>(FCadTarefa))
    , FTarefaReferenciada(TBaseSistema::Create<TCad_TarefaReferenciada>(FCadTarefa))
    , FBase(pBase ? pBase : TBaseDadosPadrao::BD())
{
}

bool TOtr_TesteRequisicao::EmTeste() const
{
    return FCadastroRequisicao->EmEdicao();
}

bool TOtr_TesteRequisicao::MencionaAnexo(const QString &pObservacao)
{
    return pObservacao.trimmed().toUpper().contains(u"ANEXO"_s);
}

void TOtr_TesteRequisicao::CarregaRequisicao(int pRequisicaoID)
{
    FRequisicao = pRequisicaoID;
    FCadastroRequisicao->LoadFromDBChildrens({ Variant(pRequisicaoID) });
    FCadastroAnalise->DtSet()->Last();
    FTarefa = Inteiro(FBase->GetLookup(Variant(pRequisicaoID), u"FK_REQUISICAO"_s, u"TAREFA_REQUISICAO"_s,
        u"FK_TAREFA"_s, QString(), nullptr, false));
    FCadTarefa->LoadFromDBChildrens({ Variant(FTarefa) });
    PosicionarAnalise();
}

void TOtr_TesteRequisicao::PosicionarAnalise()
{
    TAbsDtSet &analise = *FCadastroAnalise->DtSet();
    const int usuario = UsuarioLogado();
    for (analise.First(); !analise.Eof(); analise.Next())
        if (Inteiro(*FCadastroAnalise->Campo(u"FK_USUARIO_TESTE"_s)) == usuario
            && Inteiro(*FCadastroAnalise->Campo(u"STATUS_TESTE"_s)) != kAnaliseRecusada)
            return;
    analise.Last();
}

void TOtr_TesteRequisicao::PosicionarRunDoUsuario()
{
    TAbsDtSet &run = *FCadastroRequisicaoTeste->DtSet();
    const int usuario = UsuarioLogado();
    for (run.First(); !run.Eof(); run.Next())
        if (Inteiro(*FCadastroRequisicaoTeste->Campo(u"FK_USUARIO"_s)) == usuario)
            return;
    run.First();
}

QString TOtr_TesteRequisicao::NomeTesterDaRequisicao(int pRequisicaoID) const
{
    return FBase
        ->GetLookup(Variant(pRequisicaoID), u"RT.FK_REQUISICAO"_s,
            u"REQUISICAO_TESTE RT inner join SYS_USUARIO USU on (USU.ID = RT.FK_USUARIO)"_s, u"USU.NOME"_s,
            QString(), nullptr, false)
        .AsString();
}

qint64 TOtr_TesteRequisicao::AssumirLinhaLivre(TAbsTransaction &pTransacao, int pLinha, int pUsuario)
{
    try {
        return FBase->ExecuteSQLLinhas(&pTransacao,
            u"update REQUISICAO_TESTE_ANALISE set FK_USUARIO_TESTE = ? where ID = ? and FK_USUARIO_TESTE is null"_s,
            { Variant(pUsuario), Variant(pLinha) });
    } catch (const EFbError &E) {
        // Another workstation is taking the row in its own start, not yet committed.
        if (E.IsWriteConflict())
            JaEmTeste(u"outro usuário"_s);
        throw;
    }
}

void TOtr_TesteRequisicao::IniciarTeste(int pRequisicaoID, const Variant &pStatusTeste)
{
    if (pRequisicaoID == 0)
        throw TExceptionValidacao(u"Selecione uma Requisição!"_s);
    if (Bloqueia(Inteiro(pStatusTeste)))
        throw TExceptionValidacao(u"Não é possivel iniciar o teste para esta Requisição!"_s);
    const int usuario = UsuarioLogado();
    // A run under way stays as it is: the start only resumes it.
    if (!EmTeste() || FRequisicao != pRequisicaoID)
        CarregaRequisicao(pRequisicaoID);

    TAbsDtSet &run = *FCadastroRequisicaoTeste->DtSet();
    const bool comRun = !run.IsEmpty();
    if (!comRun) {
        const Variant statusProprio
            = FBase->GetLookup(Variant(pRequisicaoID), u"FK_REQUISICAO"_s, u"REQUISICAO_TESTE_ANALISE"_s,
                u"STATUS_TESTE"_s, u"FK_USUARIO_TESTE = "_s + QString::number(usuario), nullptr, false);
        if (Bloqueia(Inteiro(statusProprio)))
            JaEmTeste(NomeTesterDaRequisicao(pRequisicaoID));
    } else {
        PosicionarRunDoUsuario();
        if (Inteiro(*FCadastroRequisicaoTeste->Campo(u"FK_USUARIO"_s)) != usuario)
            JaEmTeste(FCadastroRequisicaoTeste->Campo(u"LKP_USUARIO"_s)->AsString());
    }

    if (!comRun) {
        const int livre = Inteiro(FBase->GetLookup(Variant(pRequisicaoID), u"FK_REQUISICAO"_s,
            u"REQUISICAO_TESTE_ANALISE"_s, u"ID"_s, u"FK_USUARIO_TESTE is NULL"_s, nullptr, false));
        const int tipoTarefa = Inteiro(FBase->GetLookup(Variant(pRequisicaoID), u"TR.FK_REQUISICAO"_s,
            u"TAREFA_REQUISICAO TR INNER JOIN TAREFA T ON (T.ID = TR.FK_TAREFA)"_s, u"T.TIPO"_s, QString(),
            nullptr, false));
        // A tester who holds a row of his own keeps it and leaves the free one to others.
        const bool temLinhaPropria
            = !FBase
                   ->GetLookup(Variant(pRequisicaoID), u"FK_REQUISICAO"_s, u"REQUISICAO_TESTE_ANALISE"_s,
                       u"ID"_s, u"FK_USUARIO_TESTE = "_s + QString::number(usuario), nullptr, false)
                   .IsNullOrEmpty();
        const bool assumir = livre != 0 && tipoTarefa != TrfTp_Importacao && !temLinhaPropria;
        TAbsTransaction &transacao = *FCadastroRequisicao->Transaction();
        EmTransacao(transacao, [&] {
            TravarRequisicao(transacao, pRequisicaoID);
            // Another tester's run, written since the request was loaded.
            const Variant aberto = FBase->GetLookup(Variant(pRequisicaoID), u"RT.FK_REQUISICAO"_s,
                u"REQUISICAO_TESTE RT inner join SYS_USUARIO USU on (USU.ID = RT.FK_USUARIO)"_s,
                u"USU.NOME"_s, u"RT.STATUS = 0 and RT.FK_USUARIO <> "_s + QString::number(usuario),
                &transacao, false);
            if (!aberto.IsNullOrEmpty())
                JaEmTeste(aberto.AsString());
            // The tester's own run started meanwhile on another workstation is resumed.
            if (!FBase
                     ->GetLookup(Variant(pRequisicaoID), u"FK_REQUISICAO"_s, u"REQUISICAO_TESTE"_s, u"ID"_s,
                         u"STATUS = 0 and FK_USUARIO = "_s + QString::number(usuario), &transacao, false)
                     .IsNullOrEmpty())
                return;
            if (assumir && AssumirLinhaLivre(transacao, livre, usuario) == 0) {
                const Variant outro = FBase->GetLookup(Variant(livre), u"AN.ID"_s,
                    u"REQUISICAO_TESTE_ANALISE AN inner join SYS_USUARIO USU on (USU.ID = AN.FK_USUARIO_TESTE)"_s,
                    u"USU.NOME"_s, QString(), &transacao, false);
                JaEmTeste(outro.AsString());
            }
            FBase->ExecuteSQL(&transacao,
                u"insert into REQUISICAO_TESTE (ID, FK_REQUISICAO, FK_USUARIO, DATA_INICIO, STATUS, "
                u"ERRO_TIPO) "
                "values (gen_id(GEN_REQUISICAO_TESTE_ID, 1), ?, ?, current_timestamp, ?, ?)"_s,
                { Variant(pRequisicaoID), Variant(usuario), Variant(TRequisicaoTextos::kTesteIniciado),
                    Variant(TRequisicaoTextos::kSemErro) });
        });
        CarregaRequisicao(pRequisicaoID);
        PosicionarRunDoUsuario();
    }
    if (!EmTeste())
        FCadastroRequisicao->Editar();
    if (!FCadastroRequisicaoTeste->EmEdicao())
        FCadastroRequisicaoTeste->Editar();
}

void TOtr_TesteRequisicao::EncerrarRun(int pStatus)
{
    if (!FCadastroRequisicaoTeste->EmEdicao())
        FCadastroRequisicaoTeste->Editar();
    FCadastroRequisicaoTeste->Campo(u"DATA_FIM"_s)->SetAsDateTime(FBase->GetDateTime());
    FCadastroRequisicaoTeste->Campo(u"STATUS"_s)->SetAsInteger(pStatus);
}

void TOtr_TesteRequisicao::MarcarAnalise(int pStatusTeste)
{
    if (FCadastroAnalise->DtSet()->IsEmpty())
        return;
    FCadastroAnalise->Editar();
    FCadastroAnalise->Campo(u"STATUS_TESTE"_s)->SetAsInteger(pStatusTeste);
    FCadastroAnalise->Gravar();
}

void TOtr_TesteRequisicao::PerguntarAnexo(const TPerguntas &pPerguntas) const
{
    const QString observacao = FCadastroRequisicaoTeste->Campo(u"OBSERVACAO"_s)->AsString();
    if (!MencionaAnexo(observacao) || !FTarefaAnexo->DtSet()->IsEmpty())
        return;
    if (!pPerguntas.Confirmar(u"Na Observacao foi detectada a palavra ANEXO,\r"
                              "deseja realmente salvar sem anexo informado?"_s,
            true))
        throw EAbort(QString());
}

bool TOtr_TesteRequisicao::DemaisAnalisesFinalizadas() const
{
    const int atual = Inteiro(*FCadastroAnalise->Campo(u"ID"_s));
    const Variant pendente
        = FBase->GetLookup(Variant(FRequisicao), u"FK_REQUISICAO"_s, u"REQUISICAO_TESTE_ANALISE"_s, u"ID"_s,
            u"ID <> "_s + QString::number(atual) + u" and coalesce(STATUS_TESTE, 0) not in ("_s
                + QString::number(kAnaliseFinalizado) + u", "_s + QString::number(kAnaliseRecusada) + u')',
            nullptr, false);
    return pendente.IsNullOrEmpty();
}

void TOtr_TesteRequisicao::GravarTarefa()
{
    if (FTarefa == 0)
        return;
    FCadTarefa->Editar();
    FCadTarefa->Campo(u"QTDE_REFERENCIA"_s)->SetAsInteger(FTarefaReferenciada->DtSet()->RecordCount());
    FCadTarefa->Gravar();
    // The same tester's other workstation may be writing the task this moment.
    TEsperaLinha::ExecutarOuFalhar([this] { FCadTarefa->SendToDB(); });
}

// The run as it was loaded, still open: one finished, changed or removed by another
// workstation of the same tester stays as that workstation left it.
bool TOtr_TesteRequisicao::ExcluirRunAberta(int pRun)
{
    TAbsTransaction &transacao = *FCadastroRequisicao->Transaction();
    const Variant observacao = FCadastroRequisicaoTeste->Campo(u"OBSERVACAO"_s)->AsVariant();
    qint64 excluidas = 0;
    const bool livre = EmTransacao(transacao, [&] {
        return TEsperaLinha::Executar([&] {
            excluidas = FBase->ExecuteSQLLinhas(&transacao,
                u"delete from REQUISICAO_TESTE where ID = ? and STATUS = ? and OBSERVACAO is not distinct from ?"_s,
                { Variant(pRun), Variant(TRequisicaoTextos::kTesteIniciado), observacao });
        });
    });
    if (livre && excluidas == 1) {
        CarregaRequisicao(FRequisicao);
        return true;
    }
    // Removed meanwhile by another cancel: what this one wanted.
    return livre
        && FBase->GetLookup(Variant(pRun), u"ID"_s, u"REQUISICAO_TESTE"_s, u"ID"_s, QString(), nullptr, false)
               .IsNullOrEmpty();
}

QString TOtr_TesteRequisicao::MensagemRunAlterada()
{
    return u"Este teste foi finalizado ou alterado em outra estação depois de aberto aqui e não foi "
           "excluído. As referências e os anexos da tarefa foram gravados."_s;
}

void TOtr_TesteRequisicao::FinalizaTeste(TDesfecho pDesfecho, const TPerguntas &pPerguntas)
{
    if (!EmTeste())
        return;
    if (FTarefaAnexo->EmEdicao())
        throw TExceptionValidacao(u"Grave ou cancele o anexo antes de continuar!"_s);
    const auto exigirObservacao = [this] {
        if (FCadastroRequisicaoTeste->Campo(u"OBSERVACAO"_s)->AsString().trimmed().isEmpty())
            throw TExceptionValidacao(u"Por favor preencher o campo Observação"_s);
    };

    switch (pDesfecho) {
    case TDesfecho::Sucesso:
        exigirObservacao();
        if (pPerguntas.Confirmar(u"Deseja realmente finalizar a requisição?"_s, false)) {
            PerguntarAnexo(pPerguntas);
            EncerrarRun(kRunSucesso);
            MarcarAnalise(kAnaliseFinalizado);
            // The last tester to pass it finishes the request, which moves its task on.
            if (DemaisAnalisesFinalizadas())
                FCadastroRequisicao->Campo(u"STATUS"_s)->SetAsInteger(ReqSt_TesteFinalizado);
        }
        break;
    case TDesfecho::Erro: {
        exigirObservacao();
        PerguntarAnexo(pPerguntas);
        // Closing the dialog asks again: a failed run always has its kind.
        quint8 tipo = pPerguntas.TipoErro();
        while (tipo == kSemTipoErro)
            tipo = pPerguntas.TipoErro();
        EncerrarRun(kRunErro);
        MarcarAnalise(kAnaliseErro);
        FCadastroRequisicaoTeste->Campo(u"ERRO_TIPO"_s)->SetAsInteger(tipo);
        FCadastroRequisicao->Campo(u"STATUS"_s)->SetAsInteger(ReqSt_ErroTeste);
        if (FTarefa != 0 && Inteiro(*FCadTarefa->Campo(u"STATUS"_s)) == TrfSts_AguardandoTeste) {
            FCadTarefa->Editar();
            FCadTarefa->Campo(u"STATUS"_s)->SetAsInteger(TrfSts_EmTeste);
        }
        break;
    }
    case TDesfecho::EmTeste: {
        if (!FCadastroRequisicaoTeste->EmEdicao())
            FCadastroRequisicaoTeste->Editar();
        FCadastroRequisicaoTeste->Campo(u"STATUS"_s)->SetAsInteger(kRunTesteIniciado);
        const Variant emAndamento = FBase->GetLookup(Variant(FRequisicao), u"FK_REQUISICAO"_s,
            u"REQUISICAO_TESTE_ANALISE"_s, u"ID"_s,
            u"coalesce(STATUS_TESTE, 0) not in ("_s + QString::number(kAnaliseAguardando) + u", "_s
                + QString::number(kAnaliseRecusada) + u')',
            nullptr, false);
        MarcarAnalise(kAnaliseIniciado);
        if (emAndamento.IsNullOrEmpty())
            FCadastroRequisicao->Campo(u"STATUS"_s)->SetAsInteger(ReqSt_TesteIniciado);
        if (FTarefa != 0) {
            FCadTarefa->Editar();
            FCadTarefa->Campo(u"STATUS"_s)->SetAsInteger(TrfSts_EmTeste);
        }
        break;
    }
    case TDesfecho::Cancelar: {
        if (!pPerguntas.Confirmar(
                TextoConfirmacao(TConfirmacaoMsg::CnfrmcMsgCancelamento, u"deste Teste"_s), true))
            return;
        // The evidence typed during the run is kept: the task is written before the run goes.
        GravarTarefa();
        FCadastroRequisicao->Cancelar();
        if (FCadastroRequisicaoTeste->DtSet()->IsEmpty())
            return;
        PosicionarRunDoUsuario();
        if (!ExcluirRunAberta(Inteiro(*FCadastroRequisicaoTeste->Campo(u"ID"_s))))
            throw TExceptionValidacao(MensagemRunAlterada());
        return;
    }
    }

    GravarTarefa();
    FCadastroRequisicao->Gravar();
    TEsperaLinha::ExecutarOuFalhar([this] { FCadastroRequisicao->SendToDB(); });
}

void TOtr_TesteRequisicao::RecusarTeste(
    int pRequisicaoID, const Variant &pStatusTeste, const TPerguntas &pPerguntas)
{
    if (pRequisicaoID == 0)
        throw TExceptionValidacao(u"Nenhum registro foi selecionado!"_s);
    if (Inteiro(pStatusTeste) != kAnaliseAguardando)
        throw TExceptionValidacao(u"Teste já foi iniciado!"_s);
    CarregaRequisicao(pRequisicaoID);
    if (pPerguntas.Confirmar(u"Deseja realmente Recusar esse teste?"_s, true)
        && !FCadastroAnalise->DtSet()->IsEmpty()) {
        FCadastroAnalise->Editar();
        FCadastroAnalise->Campo(u"STATUS"_s)->SetAsInteger(TRequisicaoAnaliseStatus::ReqSt_AguardandoAnalise);
        FCadastroAnalise->Campo(u"STATUS_TESTE"_s)->SetAsInteger(kAnaliseRecusada);
        FCadastroAnalise->Gravar();
    }
    FCadastroRequisicao->SendToDB();
}
