#pragma once
// Listens on one connection for database events and hands each arriving name to one
// handler. The wish to monitor is kept apart from the live subscription, so monitoring
// resumes by itself when the connection is opened again.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class TAbsDataBase;
class TFbEventListener;

class TAbsEvent : public QObject {
    Q_OBJECT

public:
    using TAbsEventAlert = std::function<void(const QString &pEventName)>;

    // Bound to AOwner when it is a connection.
    explicit TAbsEvent(QObject *AOwner = nullptr);

    TAbsDataBase *DB() const;
    // Rebinds; a wished subscription becomes live when the connection is open.
    void SetDB(TAbsDataBase *pDB);

    QStringList Events() const;
    // Keeps the state: a live subscription moves to the new names.
    void SetEvents(const QStringList &pEvents);

    // The wish, not the live state.
    bool Monitoring() const { return FMonitoringRequested; }
    void SetMonitoring(bool pValue);
    // The subscription is live on the server.
    bool Listening() const;

    // Events arriving while no handler is set are dropped.
    const TAbsEventAlert &OnEvent() const { return FOnEvent; }
    void SetOnEvent(TAbsEventAlert pOnEvent) { FOnEvent = std::move(pOnEvent); }

private:
    void Ativar();
    void Desativar();
    void Alerta(const QString &pEventName);

    TFbEventListener *FEvent;
    QPointer<TAbsDataBase> FDB;
    TAbsEventAlert FOnEvent;
    bool FMonitoringRequested = false;
};
