#include "services/TServicosSegundoPlano.h"

#include "core/T_SysControlleds.h"
#include "services/TAnalyticsSender.h"
#include "services/TSentryReporter.h"
#include "services/TTrd_AgendaPendente.h"
#include "services/TTrd_EnviarRetiradaMatera.h"
#include "services/TTrd_ImportarFeriados.h"
#include "services/TTrd_LogsNorvia.h"
#include "services/TTrd_NotificacaoCliente.h"
#include "services/T_SysControlledInicializationInternetStatus.h"
#include "ui_vcl/toolkit/TAnalyticsTelaSink.h"

#include <QCoreApplication>

void TServicosSegundoPlano::INICIALIZAR()
{
    T_SysControlleds::RegisterCreator(
        [] { T_SysControlled::Create<T_SysControlledInicializationInternetStatus>(); });
    T_SysControlleds::RegisterCreator(
        [] { T_SysControlled::Create<T_SysControlledInicializationSentrySession>(); });
    T_SysControlleds::RegisterCreator(
        [] { T_SysControlled::Create<T_SysControlledInicializationAnalyticsSender>(); });
    T_SysControlleds::RegisterCreator(
        [] { T_SysControlled::Create<T_SysControlledInicializationAgendaPendente>(); });
    T_SysControlleds::RegisterCreator(
        [] { T_SysControlled::Create<T_SysControlledInicializationEnviarRetiradaMatera>(); });
    T_SysControlleds::RegisterCreator(
        [] { T_SysControlled::Create<T_SysControlledInicializationNorviaLog>(); });
    T_SysControlleds::RegisterCreator(
        [] { T_SysControlled::Create<T_SysControlledInicializationNotificacao>(); });
    T_SysControlleds::RegisterCreator(
        [] { T_SysControlled::Create<T_SysControlledInicializationFeriados>(); });
    TSentryReporter::Instalar();
    TAnalyticsTelaSink::Install(&TAnalyticsSender::SendTela);
    if (QCoreApplication *aplicacao = QCoreApplication::instance())
        QObject::connect(aplicacao, &QCoreApplication::aboutToQuit,
            [] { TSentryReporter::AguardarEnvios(kEsperaEnviosNoFimMs); });
}
