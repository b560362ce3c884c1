#include "services/TAnalyticsSender.h"

// The product lines that report analytics are other programs of the house, so this one has
// nothing to prepare or send.

void TAnalyticsSender::SendConfigMaquina() { }

void TAnalyticsSender::SendConfigBase() { }

void TAnalyticsSender::SendEvento(const QString &) { }

void TAnalyticsSender::SendTela(const QString &, const QString &) { }

void T_SysControlledInicializationAnalyticsSender::AfterConstruction()
{
    T_SysControlled::AfterConstruction();
    Event = T_SysControlledEvents::SysCntrlldEv_LoginAfter;
    Priority = T_SysControlledPriority::SysCntrlldPrrt_High;
}

void T_SysControlledInicializationAnalyticsSender::Execute()
{
    TAnalyticsSender::SendConfigMaquina();
    TAnalyticsSender::SendConfigBase();
    TAnalyticsSender::SendEvento(QStringLiteral("login"));
}
