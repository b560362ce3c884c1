#include "data/TAbsTransaction.h"

#include "core/TErrorReportSink.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsSQL.h"
#include "data/fb/EFbError.h"
#include "data/fb/TFbTransaction.h"

#include <QCoreApplication>
#include <QThread>

#include <ibase.h>

namespace {

constexpr int kClienteIdRelatorio = 9999;

bool AplicacaoTerminando()
{
    return QCoreApplication::closingDown();
}

[[noreturn]] void ErroDeControle(const char *pOperacao)
{
    throw TExceptionErroInterno(
        QStringLiteral("Erro no Controle de Transação! [%1]").arg(QLatin1String(pOperacao)));
}

} // namespace

TAbsTransaction::TAbsTransaction(QObject *AOwner)
    : QObject(AOwner)
    , FParams { QStringLiteral("read_committed"), QStringLiteral("rec_version"), QStringLiteral("nowait"),
        QStringLiteral("write") }
{
}

TAbsTransaction::~TAbsTransaction()
{
    EncerrarLeituras();
    if (!RollbackAutomatico() || ReadOnly() || AplicacaoTerminando())
        return;
    TErrorReportSink::Send(TExceptionErroInterno(MensagemRollbackAutomatico()), kClienteIdRelatorio,
        QStringLiteral("TAbsTransaction"));
}

TAbsDataBase *TAbsTransaction::AbsDataBase() const
{
    return FAbsDataBase;
}

void TAbsTransaction::SetAbsDataBase(TAbsDataBase *pAbsDataBase)
{
    if (FAbsDataBase == pAbsDataBase)
        return;
    if (FAbsDataBase)
        disconnect(FAbsDataBase, nullptr, this, nullptr);
    DescartarServidor();
    FAbsDataBase = pAbsDataBase;
    // A transaction still open when its connection closes is rolled back.
    if (FAbsDataBase)
        connect(FAbsDataBase, &TAbsDataBase::ConexaoFechando, this, [this] { DescartarServidor(); });
}

TFbTransaction *TAbsTransaction::InternalTransaction() const
{
    return FInternalTransaction && FInternalTransaction->IsActive() ? FInternalTransaction.get() : nullptr;
}

void TAbsTransaction::IniciarServidor()
{
    if (!FAbsDataBase)
        throw TExceptionErroInterno(QStringLiteral("Transação sem conexão com o banco de dados!"));
    TFbAttachment *conexao = FAbsDataBase->DtBs();
    if (!conexao)
        throw EFbError(QStringLiteral("Conexão com o banco de dados não está aberta."), {});
    const TFbTransactionMode modo = ReadOnly() ? TFbTransactionMode::ReadOnly : TFbTransactionMode::ReadWrite;
    if (!FInternalTransaction || &FInternalTransaction->Attachment() != conexao)
        FInternalTransaction = std::make_unique<TFbTransaction>(*conexao, modo);
    FInternalTransaction->SetMode(modo);
    FInternalTransaction->Start();
    FClasseDono = parent() ? QString::fromLatin1(parent()->metaObject()->className()) : QString();
}

void TAbsTransaction::ReconectarSePerdida()
{
    if (!FAbsDataBase)
        return;
    // The server did not answer within the wait limit in this very action: connecting again now
    // would wait for it once more, up to the connection time-out. The person is told the limit
    // passed, and the next action connects again.
    if (const TFbAttachment *conexao = FAbsDataBase->DtBs(); conexao && conexao->SemRespostaNestaAcao())
        throw conexao->ErroSemResposta();
    bool perdida = true;
    try {
        perdida = !FAbsDataBase->TestConnected();
    } catch (...) {
    }
    if (!perdida)
        return;
    try {
        FAbsDataBase->Desconectar(true);
    } catch (...) {
        QThread::msleep(1);
    }
    FAbsDataBase->Conectar(FAbsDataBase->UltimaConexao());
}

void TAbsTransaction::StartTransaction()
{
    if (FNroTransactionAberta != 0) {
        ++FNroTransactionAberta;
        return;
    }
    try {
        IniciarServidor();
    } catch (...) {
        if (AplicacaoTerminando())
            throw;
        ReconectarSePerdida();
        IniciarServidor();
    }
    ++FNroTransactionAberta;
}

// An unmatched call leaves the count at 0, so that the next start reaches the server again.
void TAbsTransaction::Commit()
{
    if (FNroTransactionAberta <= 0)
        ErroDeControle("Commit");
    if (--FNroTransactionAberta > 0)
        return;
    TFbTransaction *transacao = InternalTransaction();
    if (!transacao && ReadOnly()) {
        // A reading whose server transaction went with a lost connection has nothing to confirm:
        // what it read stays with its queries, and the next start connects again.
        EncerrarLeituras();
        ExecutarConfirmados();
        return;
    }
    try {
        if (!transacao) // the work went with a lost connection, before anything of it was confirmed
            throw EFbError(QStringLiteral("A transação não está ativa."), { isc_conn_lost });
        LerPendentes();
        ConfirmarNoServidor(*transacao);
    } catch (...) {
        // Still open: the caller's Rollback must reach the server.
        FNroTransactionAberta = 1;
        throw;
    }
    ExecutarConfirmados();
}

// The commit was sent and its answer lost with the connection: the server may have committed it.
void TAbsTransaction::ConfirmarNoServidor(TFbTransaction &pTransacao)
{
    try {
        pTransacao.Commit();
    } catch (EFbError &E) {
        if (E.IsConnectionLost() && !ReadOnly())
            E.SetCommitOutcomeUnknown();
        throw;
    }
}

void TAbsTransaction::CommitRetaining()
{
    if (FNroTransactionAberta < 1)
        ErroDeControle("CommitRetaining");
    TFbTransaction *transacao = InternalTransaction();
    if (!transacao)
        throw EFbError(QStringLiteral("A transação não está ativa."), {});
    transacao->CommitRetaining();
    ExecutarConfirmados();
}

void TAbsTransaction::AposConfirmar(std::function<void()> pTrabalho)
{
    FAposConfirmar.append(std::move(pTrabalho));
    if (!InTransaction())
        ExecutarConfirmados();
}

void TAbsTransaction::ExecutarConfirmados()
{
    while (!FAposConfirmar.isEmpty()) {
        const std::function<void()> trabalho = FAposConfirmar.takeFirst();
        try {
            trabalho();
        } catch (const std::exception &E) {
            TErrorReportSink::Send(E, kClienteIdRelatorio, QStringLiteral("TAbsTransaction"));
        }
    }
}

void TAbsTransaction::Rollback()
{
    if (FNroTransactionAberta <= 0)
        ErroDeControle("Rollback");
    if (--FNroTransactionAberta > 0)
        return;
    try {
        LerPendentes();
    } catch (const std::exception &) {
        // The rollback must reach the server; the rows read so far stay with their queries.
        EncerrarLeituras();
    }
    FAposConfirmar.clear();
    if (TFbTransaction *transacao = InternalTransaction())
        transacao->Rollback();
}

void TAbsTransaction::AddReadOnly()
{
    FParams.removeAll(QStringLiteral("write"));
    if (!FParams.contains(QLatin1String("read")))
        FParams.append(QStringLiteral("read"));
}

void TAbsTransaction::RemoveReadOnly()
{
    FParams.removeAll(QStringLiteral("read"));
    if (!FParams.contains(QLatin1String("write")))
        FParams.append(QStringLiteral("write"));
}

TAbsQuery *TAbsTransaction::GetNewAbsQuery()
{
    return new TAbsQuery(this);
}

TAbsSQL *TAbsTransaction::GetNewAbsSQL()
{
    return new TAbsSQL(this);
}

bool TAbsTransaction::RollbackAutomatico()
{
    TFbTransaction *transacao = InternalTransaction();
    FNroTransactionAberta = 0;
    if (!transacao)
        return false;
    try {
        transacao->Rollback();
    } catch (const EFbError &) {
        // A lost attachment has dropped the work already.
    }
    return true;
}

QString TAbsTransaction::MensagemRollbackAutomatico() const
{
    QString mensagem
        = QStringLiteral("Ocorreu o seguinte Erro Interno: Transações não concluídas - RollBack Automático!");
    if (!FClasseDono.isEmpty())
        mensagem += QLatin1Char('\r') + QStringLiteral("Classe: ") + FClasseDono;
    return mensagem;
}

void TAbsTransaction::Release()
{
    if (!RollbackAutomatico() || ReadOnly() || AplicacaoTerminando())
        return;
    throw TExceptionErroInterno(MensagemRollbackAutomatico());
}

void TAbsTransaction::RegistrarLeitura(TAbsCustomQuery *pQuery)
{
    if (!FLeituras.contains(pQuery))
        FLeituras.append(pQuery);
}

void TAbsTransaction::RemoverLeitura(TAbsCustomQuery *pQuery)
{
    FLeituras.removeAll(pQuery);
}

// Each query leaves the list as its last row is read.
void TAbsTransaction::LerPendentes()
{
    for (const QPointer<TAbsCustomQuery> &consulta : QList(FLeituras))
        if (consulta)
            consulta->FetchAll();
    FLeituras.clear();
}

void TAbsTransaction::EncerrarLeituras()
{
    for (const QPointer<TAbsCustomQuery> &consulta : QList(FLeituras))
        if (consulta)
            consulta->EncerrarLeitura();
    FLeituras.clear();
}

void TAbsTransaction::DescartarServidor()
{
    FAposConfirmar.clear();
    EncerrarLeituras();
    if (InternalTransaction()) {
        try {
            FInternalTransaction->Rollback();
        } catch (const EFbError &) {
        }
    }
    FInternalTransaction.reset();
}

TAbsTransactionReadOnly::TAbsTransactionReadOnly(QObject *AOwner)
    : TAbsTransaction(AOwner)
{
    AddReadOnly();
}
