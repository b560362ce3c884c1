#include "ui_vcl/toolkit/TPN_Interface.h"

#include "data/TAbsDtSrc.h"
#include "data/dataset/TDataSet.h"
#include "ui_vcl/toolkit/TPN_InterfaceSetup.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QTimer>

namespace {

constexpr qint64 kEsperaLoteMs = 100;

qint64 Agora()
{
    return QDeadlineTimer::current().deadline();
}

QHash<QObject *, QPointer<TPNInterfaceDataSourceBatchState>> &Lotes()
{
    static QHash<QObject *, QPointer<TPNInterfaceDataSourceBatchState>> lotes;
    return lotes;
}

void Agendar(qint64 pIdentificador, qint64 pEspera);

// The late check of a batch: one that no longer exists, or was replaced, is left alone.
void Verificar(qint64 pIdentificador)
{
    try {
        for (auto lote = Lotes().begin(); lote != Lotes().end();) {
            if (!lote.value()) {
                lote = Lotes().erase(lote);
                continue;
            }
            TPNInterfaceDataSourceBatchState *estado = lote.value();
            if (estado->Identificador != pIdentificador) {
                ++lote;
                continue;
            }
            const qint64 restante = estado->ProximaAtivacao - Agora();
            if (restante >= 1) {
                Agendar(pIdentificador, restante);
                return;
            }
            estado->TarefaAtiva = false;
            Lotes().erase(lote);
            delete estado;
            return;
        }
    } catch (...) {
    }
}

void Agendar(qint64 pIdentificador, qint64 pEspera)
{
    QTimer::singleShot(
        pEspera, QCoreApplication::instance(), [pIdentificador] { Verificar(pIdentificador); });
}

} // namespace

TPNInterfaceDataSourceBatchState::TPNInterfaceDataSourceBatchState(
    QObject *pDataSource, qint64 pIdentificador)
    : QObject(pDataSource)
    , Identificador(pIdentificador)
{
    setObjectName(QStringLiteral("PNInterfaceDataSourceBatchState"));
}

TPNInterfaceDataSourceBatchState::~TPNInterfaceDataSourceBatchState()
{
    if (auto *dataSet = qobject_cast<TDataSet *>(DataSetDesativado.data()); dataSet && AplicouDesativacao)
        dataSet->EnableControls();
}

void TPN_Interface::LoteDataSource(TAbsDtSrc *pDataSource)
{
    if (!pDataSource)
        return;
    static qint64 proximoIdentificador = 0;
    QPointer<TPNInterfaceDataSourceBatchState> &lote = Lotes()[pDataSource];
    if (!lote)
        lote = new TPNInterfaceDataSourceBatchState(pDataSource, ++proximoIdentificador);
    if (!lote->AplicouDesativacao && pDataSource->DataSet()) {
        pDataSource->DataSet()->DisableControls();
        lote->DataSetDesativado = pDataSource->DataSet();
        lote->AplicouDesativacao = true;
    }
    lote->ProximaAtivacao = Agora() + kEsperaLoteMs;
    if (!lote->TarefaAtiva) {
        lote->TarefaAtiva = true;
        Agendar(lote->Identificador, kEsperaLoteMs);
    }
}
