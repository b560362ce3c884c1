#include "data/TAbsEvent.h"

#include "data/TAbsDataBase.h"
#include "data/fb/TFbEventListener.h"

TAbsEvent::TAbsEvent(QObject *AOwner)
    : QObject(AOwner)
    , FEvent(new TFbEventListener(this))
{
    connect(FEvent, &TFbEventListener::EventFired, this, &TAbsEvent::Alerta);
    if (auto *db = qobject_cast<TAbsDataBase *>(AOwner))
        SetDB(db);
}

void TAbsEvent::Alerta(const QString &pEventName)
{
    if (FOnEvent)
        FOnEvent(pEventName);
}

bool TAbsEvent::Listening() const
{
    return FEvent->IsActive();
}

void TAbsEvent::Ativar()
{
    if (FDB && FDB->Connected() && !FEvent->IsActive())
        FEvent->Start(*FDB->DtBs());
}

void TAbsEvent::Desativar()
{
    if (FEvent->IsActive())
        FEvent->Stop();
}

TAbsDataBase *TAbsEvent::DB() const
{
    return FDB;
}

void TAbsEvent::SetDB(TAbsDataBase *pDB)
{
    Desativar();
    if (FDB != pDB) {
        if (FDB)
            disconnect(FDB, nullptr, this, nullptr);
        FDB = pDB;
        // The subscription cannot outlive its attachment; the wish stays.
        if (FDB)
            connect(FDB, &TAbsDataBase::ConexaoFechando, this, [this] { Desativar(); });
    }
    if (FMonitoringRequested)
        Ativar();
}

QStringList TAbsEvent::Events() const
{
    return FEvent->Events();
}

void TAbsEvent::SetEvents(const QStringList &pEvents)
{
    FEvent->SetEvents(pEvents);
}

void TAbsEvent::SetMonitoring(bool pValue)
{
    FMonitoringRequested = pValue;
    if (pValue)
        Ativar();
    else
        Desativar();
}
