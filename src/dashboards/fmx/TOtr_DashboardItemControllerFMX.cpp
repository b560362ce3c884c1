#include "dashboards/fmx/TOtr_DashboardItemControllerFMX.h"

#include "config/TSysCfgGlobals.h"
#include "core/TExceptions.h"
#include "core/TMensagemDaCausa.h"
#include "core/TPN_Geral.h"
#include "dashboards/fmx/TFrm_ItemDashboardFMX.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QCoreApplication>
#include <QThread>

using namespace Qt::StringLiterals;

struct TOtr_DashboardItemControllerFMX::TCarga {
    // Declared in this order so that the query goes before its transaction and connection.
    std::unique_ptr<TAbsDataBase> Base;
    std::unique_ptr<TAbsTransaction> Transacao;
    std::unique_ptr<TAbsQuery> Query;
    QList<TFrmList> Entradas;
    int Lista = -1; // -1: a single card
    bool Force = false;
    TDashboardPeriodoTipo PeriodoTipo = TDashboardPeriodoTipo::TDshbdPrdTp_Mensal;
    QString Periodo;
    int Empresa = 0;
};

namespace {

const QString kClasse = u"TOtr_DashboardItemControllerFMX"_s;

// A connection with the default connection's last parameters, its transaction in read mode
// and a query of that transaction.
void AbrirConexao(TOtr_DashboardItemControllerFMX::TCarga &pCarga)
{
    pCarga.Base = std::make_unique<TAbsDataBase>(nullptr);
    if (!pCarga.Base->Conectar(TBaseDadosPadrao::BD()->UltimaConexao()))
        throw TExceptionErroInterno(u"Não foi possível conectar ao banco de dados!"_s);
    pCarga.Transacao.reset(pCarga.Base->GetNewAbsTransaction());
    pCarga.Transacao->AddReadOnly();
    pCarga.Query.reset(pCarga.Transacao->GetNewAbsQuery());
}

// Blocking: the worker waits for the main thread to run pPasso.
template <class TPasso> void NoPrincipal(TPasso &&pPasso)
{
    QMetaObject::invokeMethod(qApp, std::forward<TPasso>(pPasso), Qt::BlockingQueuedConnection);
}

void Completar(TOtr_DashboardItemControllerFMX::TCarga &pCarga, TFrm_ItemDashboardFMX *pFrame)
{
    pFrame->MostrarConteudo();
    try {
        pFrame->AplicarAtualizado();
        pFrame->onLoadComplete(pCarga.Transacao.get(), pCarga.Query.get(), pCarga.PeriodoTipo);
    } catch (const std::exception &E) {
        pFrame->onLoadError(MensagemDaCausa(E));
        TPN_Interface::SendException(E, kClasse);
    }
    pFrame->Loaded = true;
}

void Falhar(TFrm_ItemDashboardFMX *pFrame, const std::exception &E)
{
    pFrame->MostrarConteudo();
    pFrame->onLoadError(ExceptionMessage(E));
    pFrame->Loaded = true;
    TPN_Interface::SendException(E, kClasse);
}

void Carregar(TOtr_DashboardItemControllerFMX::TCarga &pCarga, TFrm_ItemDashboardFMX *pFrame)
{
    try {
        pFrame->onLoading(pCarga.Transacao.get(), pCarga.Query.get(), pCarga.Force, pCarga.PeriodoTipo,
            pCarga.Periodo, pCarga.Empresa);
    } catch (const std::exception &E) {
        NoPrincipal([pFrame, &E] { Falhar(pFrame, E); });
        return;
    } catch (...) {
        const TExceptionErroInterno erro(u"Erro desconhecido ao carregar o card."_s);
        NoPrincipal([pFrame, &erro] { Falhar(pFrame, erro); });
        return;
    }
    NoPrincipal([&pCarga, pFrame] { Completar(pCarga, pFrame); });
}

// Main thread: the run's transaction rolled back, its connection closed and freed.
void Encerrar(TOtr_DashboardItemControllerFMX::TCarga &pCarga)
{
    try {
        while (pCarga.Transacao->InTransaction())
            pCarga.Transacao->Rollback();
        pCarga.Transacao->Release();
        pCarga.Query.reset();
        pCarga.Transacao.reset();
        pCarga.Base->Desconectar(true);
    } catch (const std::exception &E) {
        TPN_Interface::SendException(E, kClasse);
    }
    pCarga.Query.reset();
    pCarga.Transacao.reset();
    pCarga.Base.reset();
}

} // namespace

TOtr_DashboardItemControllerFMX::TOtr_DashboardItemControllerFMX(QObject *AOwner)
    : QObject(AOwner)
{
}

TOtr_DashboardItemControllerFMX::~TOtr_DashboardItemControllerFMX()
{
    // The workers hand their steps to this thread: it keeps serving them until the last ends.
    // Only those steps: this runs while the window around it is being torn down, so a timer
    // or any other event of a half-destroyed window must not be delivered meanwhile.
    while (FThreadsAtivas > 0) {
        QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
        QThread::msleep(5);
    }
}

void TOtr_DashboardItemControllerFMX::Add(TFrm_ItemDashboardFMX *pFrame)
{
    pFrame->onReload = [this](TFrm_ItemDashboardFMX *pCard, bool pForce, TDashboardPeriodoTipo pPeriodoTipo,
                           const QString &pPeriodo, int pEmpresa) {
        ReloadIndividual(pCard, pForce, pPeriodoTipo, pPeriodo, pEmpresa);
    };
    FListas[static_cast<int>(pFrame->ThreadGroup())].append({ pFrame, false });
}

void TOtr_DashboardItemControllerFMX::clearFrames()
{
    for (QList<TFrmList> &lista : FListas)
        lista.clear();
}

bool TOtr_DashboardItemControllerFMX::isLoading() const
{
    return FLoading[0] || FLoading[1] || FLoading[2];
}

bool TOtr_DashboardItemControllerFMX::FullLoaded() const
{
    for (const QList<TFrmList> &lista : FListas)
        for (const TFrmList &entrada : lista)
            if (!entrada.Frame->Loaded)
                return false;
    return true;
}

void TOtr_DashboardItemControllerFMX::Reload(
    bool pForce, TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, int pEmpresa)
{
    if (isLoading())
        return;
    for (int i = 0; i < 3; ++i)
        IniciarLista(i, pForce, pPeriodoTipo, pPeriodo, pEmpresa);
}

void TOtr_DashboardItemControllerFMX::IniciarLista(
    int pIndice, bool pForce, TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, int pEmpresa)
{
    auto carga = std::make_shared<TCarga>();
    AbrirConexao(*carga);
    FLoading[pIndice] = true;
    for (TFrmList &entrada : FListas[pIndice])
        entrada.Ignore = !entrada.Frame->Reload(pForce, pPeriodoTipo, pPeriodo, pEmpresa);
    carga->Entradas = FListas[pIndice];
    carga->Lista = pIndice;
    carga->Force = pForce;
    carga->PeriodoTipo = pPeriodoTipo;
    carga->Periodo = pPeriodo;
    carga->Empresa = pEmpresa;
    Iniciar(std::move(carga));
}

void TOtr_DashboardItemControllerFMX::ReloadIndividual(TFrm_ItemDashboardFMX *pFrame, bool pForce,
    TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, int pEmpresa)
{
    if (!pFrame->Habilitado() || isLoading() || !pFrame->Reload(pForce, pPeriodoTipo, pPeriodo, pEmpresa))
        return;
    auto carga = std::make_shared<TCarga>();
    try {
        AbrirConexao(*carga);
    } catch (...) {
        carga.reset();
        pFrame->MostrarConteudo();
        pFrame->Loaded = true;
        pFrame->Liberar();
        throw;
    }
    carga->Entradas = { { pFrame, false } };
    carga->Force = pForce;
    carga->PeriodoTipo = pPeriodoTipo;
    carga->Periodo = pPeriodo;
    carga->Empresa = pEmpresa;
    Iniciar(std::move(carga));
}

void TOtr_DashboardItemControllerFMX::Iniciar(std::shared_ptr<TCarga> pCarga)
{
    ++FThreadsAtivas;
    QThread *thread = QThread::create([this, pCarga] {
        const quint32 chave = TPN_Geral::GetCurrentThreadID();
        TBaseDadosPadrao::RegisterTThread(chave, pCarga->Base.get());
        try {
            SysCfgRegisterTThread(chave, pCarga->Base.get());
            for (const TFrmList &entrada : pCarga->Entradas)
                if (!entrada.Ignore)
                    Carregar(*pCarga, entrada.Frame);
        } catch (const std::exception &E) {
            TPN_Interface::SendException(E, kClasse);
        }
        SysCfgUnRegisterTThread(chave);
        // Unregistered before the finish step frees it, so the registry never holds it freed.
        TBaseDadosPadrao::UnRegisterTThread(chave);
        pCarga->Base->moveToThread(qApp->thread());
        NoPrincipal([this, pCarga] {
            for (const TFrmList &entrada : pCarga->Entradas)
                if (!entrada.Ignore)
                    entrada.Frame->Liberar();
            Encerrar(*pCarga);
            if (pCarga->Lista >= 0)
                FLoading[pCarga->Lista] = false;
            --FThreadsAtivas;
        });
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // The run's objects (the transaction and query are the connection's children) belong to the
    // worker while it works on them, and go back before the main thread frees them.
    pCarga->Base->moveToThread(thread);
    thread->start();
}
