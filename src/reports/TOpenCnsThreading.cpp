#include "reports/TOpenCnsThreading.h"

#include "core/TExceptions.h"
#include "core/TMensagemDaCausa.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBlocoExecutarAntes.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/fb/TFbCancel.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QCoreApplication>

namespace {

const QString kClasse = QStringLiteral("TOpenCnsThreading");

// The threads that exist, each added and removed on the main thread.
QList<TOpenCnsThreading *> &Threads()
{
    static QList<TOpenCnsThreading *> threads;
    return threads;
}

[[noreturn]] void AbortarCarregamento()
{
    throw EAbort(QStringLiteral("Carregamento do relatório cancelado."));
}

QString TextoDe(const TAbsQuery &pQuery)
{
    return pQuery.SQL().Text().trimmed();
}

} // namespace

TOpenCnsThreading::TOpenCnsThreading(QObject *AOwner)
    : QThread(AOwner)
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    static const bool cancelaNoFim = QCoreApplication::instance()
        && connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &CancelarTodos);
    Q_UNUSED(cancelaNoFim);
    Threads().append(this);
}

TOpenCnsThreading::~TOpenCnsThreading()
{
    Threads().removeOne(this);
}

void TOpenCnsThreading::Cancelar()
{
    FCancelado = true;
    {
        QMutexLocker trava(&FTravaCancelamento);
        if (TFbAttachment *conexao = FCancelavel ? FDB->DtBs() : nullptr) {
            try {
                TFbCancel::Raise(*conexao);
            } catch (const std::exception &) {
                // The connection went meanwhile; the thread sees FCancelado at its next row.
            }
        }
    }
    QMutexLocker trava(&FEntrega->Trava);
    FEntrega->Cancelada = true;
    FEntrega->Sinal.wakeAll();
}

// A cancel that reaches the engine between two of the thread's calls may find nothing to stop,
// so it is sent again until the thread ends.
void TOpenCnsThreading::CancelarTodos()
{
    const QList<TOpenCnsThreading *> threads = Threads();
    for (TOpenCnsThreading *thread : threads)
        thread->Cancelar();
    for (TOpenCnsThreading *thread : threads)
        while (!thread->wait(kIntervaloCancelamentoMs))
            thread->Cancelar();
}

void TOpenCnsThreading::run()
{
    try {
        Carregar();
    } catch (const std::exception &E) {
        FError = true;
        FErrorMsg = MensagemDaCausa(E);
        // A cancelled load fails by the cancel itself, which is no fault to report.
        if (!FCancelado)
            TPN_Interface::SendException(E, kClasse);
    } catch (...) {
        FError = true;
        FErrorMsg = QStringLiteral("Erro desconhecido ao abrir as consultas do relatório.");
    }
    Liberar();
    Entregar();
}

// The thread waits for its callback, as the callbacks touch the window and the report before
// this thread ends; a cancelled thread does not wait, and its callback, not run yet, never runs.
// The callback runs on the main thread, where Cancelar runs too, so a callback that starts finds
// the thread still waiting.
void TOpenCnsThreading::Entregar()
{
    const std::shared_ptr<TEntrega> entrega = FEntrega;
    QMetaObject::invokeMethod(
        qApp,
        [this, entrega] {
            if (entrega->Cancelada)
                return;
            FError ? FinishError() : Finish();
            QMutexLocker trava(&entrega->Trava);
            entrega->Feita = true;
            entrega->Sinal.wakeAll();
        },
        Qt::QueuedConnection);
    QMutexLocker trava(&entrega->Trava);
    while (!entrega->Feita && !entrega->Cancelada)
        entrega->Sinal.wait(&entrega->Trava);
}

void TOpenCnsThreading::Carregar()
{
    FDB = std::make_unique<TAbsDataBase>(nullptr);
    FDB->SetConexaoPadrao(FConexao);
    FTrans = FDB->GetNewAbsTransaction();
    FTrans->AddReadOnly();
    Anexar();
    if (!FDB->Conectar(FConexao))
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Não foi possivel se conectar!"));
    FTrans->StartTransaction();
    PermitirCancelamento();
    ExecutarAntes();
    FRelogioProgresso.start();
    for (int i = 0; i < FListaOpen.size(); ++i) {
        TAbsQuery *query = FListaOpen.at(i);
        TAbsRelDataset *destino = i < FListaDataSet.size() ? FListaDataSet.at(i).data() : nullptr;
        if (query && destino && !TextoDe(*query).isEmpty())
            Copiar(*query, *destino,
                [this, i](const TAbsQuery &pQuery, int pLinhas) { LinhaLida(pQuery, pLinhas, i == 0); });
    }
    FTrans->Commit();
}

void TOpenCnsThreading::PermitirCancelamento()
{
    QMutexLocker trava(&FTravaCancelamento);
    if (FCancelado)
        AbortarCarregamento();
    FCancelavel = true;
}

void TOpenCnsThreading::ProibirCancelamento()
{
    QMutexLocker trava(&FTravaCancelamento);
    FCancelavel = false;
}

void TOpenCnsThreading::Anexar()
{
    for (TAbsQuery *query : std::as_const(FListaOpen)) {
        if (!query)
            continue;
        query->SetAbsDataBase(FDB.get());
        query->SetAbsTransaction(FTrans);
        query->SetUniDirectional(true);
        query->DisableControls();
    }
}

// Every block runs before the first query opens: a later query's block may set what an earlier
// one reads. The data layer's block reader finds it wherever the text holds it.
void TOpenCnsThreading::ExecutarAntes()
{
    if (FExecutarAntes) {
        FExecutarAntes(*FDB, *FTrans);
        return;
    }
    for (TAbsQuery *query : std::as_const(FListaOpen)) {
        if (!query)
            continue;
        const QString texto = TextoDe(*query);
        const TBlocoExecutarAntes bloco = TBlocoExecutarAntes::Localizar(texto);
        const QString conteudo = bloco.Conteudo(texto);
        if (!conteudo.trimmed().isEmpty())
            FDB->ExecuteSQL(FTrans, conteudo, {});
    }
}

void TOpenCnsThreading::Criar(const TAbsQuery &pQuery, TAbsRelDataset &pTabela)
{
    pTabela.Close();
    pTabela.FieldDefs().Clear();
    TPN_DataBase::SetFieldInDtSet(pQuery, pTabela);
    pTabela.CreateDataSet();
    pTabela.DisableControls();
}

void TOpenCnsThreading::Concluir(TAbsRelDataset &pTabela)
{
    pTabela.First();
    pTabela.SetReadOnly(true);
    pTabela.EnableControls();
}

void TOpenCnsThreading::Copiar(
    TAbsQuery &pQuery, TAbsRelDataset &pDestino, const TOpenCnsThreadingLinha &pLinha)
{
    pQuery.Open();
    Criar(pQuery, pDestino);
    int linhas = 0;
    while (!pQuery.Eof()) {
        pDestino.Append();
        TPN_DataBase::SendDtSetToDtSet(pQuery, pDestino);
        pDestino.Post();
        if (pLinha)
            pLinha(pQuery, ++linhas);
        pQuery.Next();
    }
    Concluir(pDestino);
    pQuery.Close();
}

void TOpenCnsThreading::LinhaLida(const TAbsQuery &pQuery, int pLinhas, bool pPrimeira)
{
    if (FCancelado)
        AbortarCarregamento();
    if (pPrimeira && FPrevia && pLinhas <= FLinhasPrevia) {
        if (pLinhas == 1)
            Criar(pQuery, *FPrevia);
        FPrevia->Append();
        TPN_DataBase::SendDtSetToDtSet(pQuery, *FPrevia);
        FPrevia->Post();
        if (pLinhas == FLinhasPrevia) {
            Concluir(*FPrevia);
            FPrevia.clear();
            Avisar(FPreviaPronta);
        }
    }
    if (FProgresso && FRelogioProgresso.elapsed() >= kIntervaloProgressoMs) {
        FRelogioProgresso.restart();
        Avisar([progresso = FProgresso, pLinhas] { progresso(pLinhas); });
    }
}

// Whatever happened, the queries go back unhooked and the private connection is released.
void TOpenCnsThreading::Liberar() noexcept
{
    ProibirCancelamento();
    try {
        for (TAbsQuery *query : std::as_const(FListaOpen)) {
            if (!query)
                continue;
            query->Close();
            query->EnableControls();
            query->SetAbsTransaction(nullptr);
            query->SetAbsDataBase(nullptr);
        }
        if (FTrans) {
            while (FTrans->InTransaction())
                FTrans->Rollback();
            FTrans->Release();
        }
        if (FDB)
            FDB->Desconectar(true);
    } catch (const std::exception &E) {
        TPN_Interface::SendException(E, kClasse);
    }
    delete FTrans.data();
    FDB.reset();
    FListaOpen.clear();
    FListaDataSet.clear();
    FPrevia.clear();
}

void TOpenCnsThreading::Finish()
{
    Chamar(FFinish);
}

void TOpenCnsThreading::FinishError()
{
    Chamar(FFinishError);
}

// The callback is copied: the thread may be gone when it runs.
void TOpenCnsThreading::Avisar(TOpenCnsThreadingFinish pCallback)
{
    if (pCallback)
        QMetaObject::invokeMethod(
            qApp, [callback = std::move(pCallback)] { Chamar(callback); }, Qt::QueuedConnection);
}

// A failing callback is reported: it would otherwise leave a window in a state nobody explains.
void TOpenCnsThreading::Chamar(const TOpenCnsThreadingFinish &pCallback)
{
    if (!pCallback)
        return;
    try {
        pCallback();
    } catch (const std::exception &E) {
        TPN_Interface::SendException(E, kClasse);
    }
}
