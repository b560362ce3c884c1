#include "ui_vcl/toolkit/TPN_Interface.h"

#include "data/TAbsDtSrc.h"
#include "data/dataset/TDataSet.h"
#include "ui_vcl/toolkit/TPN_InterfaceSetup.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QHash>
#include <QTimer>

#include <utility>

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

void EncerrarTodos()
{
    const auto lotes = std::exchange(Lotes(), {});
    for (const QPointer<TPNInterfaceDataSourceBatchState> &estado : lotes)
        delete estado.data();
}

// A person's key or click ends every open batch before it is delivered, so what they act on
// shows the rows as they are, however soon after the screen was bound they act.
class TEntradaEncerraLotes : public QObject {
public:
    bool eventFilter(QObject *, QEvent *pEvento) override
    {
        switch (pEvento->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!Lotes().isEmpty())
                EncerrarTodos();
            break;
        default:
            break;
        }
        return false;
    }
};

void VigiarEntrada()
{
    static QPointer<TEntradaEncerraLotes> vigia;
    QCoreApplication *aplicacao = QCoreApplication::instance();
    if (vigia || !aplicacao)
        return;
    vigia = new TEntradaEncerraLotes;
    vigia->setParent(aplicacao);
    aplicacao->installEventFilter(vigia);
}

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
    if (!lote) {
        lote = new TPNInterfaceDataSourceBatchState(pDataSource, ++proximoIdentificador);
        VigiarEntrada();
    }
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
