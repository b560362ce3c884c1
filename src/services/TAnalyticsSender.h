#pragma once
// The usage-analytics sender of the house's product lines. This system's line is not one of
// those that send analytics, so every operation returns at once: no request, no task, no
// file and no table. The operations stay so that their callers need not know that.

#include "core/T_SysController.h"

#include <QString>

class TAnalyticsSender {
public:
    TAnalyticsSender() = delete;

    static void SendConfigMaquina();
    static void SendConfigBase();
    static void SendEvento(const QString &Evento);
    static void SendTela(const QString &NomeClasse, const QString &NomeTela);
};

// After login: the machine and database configuration and the event "login".
class T_SysControlledInicializationAnalyticsSender : public T_SysControlled {
    Q_OBJECT
public:
    void Execute() override;

protected:
    void AfterConstruction() override;
};
