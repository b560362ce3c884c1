#include "app/TCaldrixApplication.h"

#include "access/TPN_Mensagem.h"
#include "access/Tf_Log.h"
#include "access/Tf_Progress.h"
#include "billing/printers/T_ImpressaoLog.h"
#include "config/TCfg_Parametro.h"
#include "config/TSysCfgLoader.h"
#include "core/TExceptions.h"
#include "core/T_Download.h"
#include "ui/vcl/toolkit/TPN_Interface.h"

TCaldrixApplication::TCaldrixApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    InstalarAvisos();
    Tf_Log::InstalarImpressao(&T_ImpressaoLog::Imprimir);
}

bool TCaldrixApplication::notify(QObject *pReceptor, QEvent *pEvento)
{
    return EntregarProtegido(pReceptor, [&] { return QApplication::notify(pReceptor, pEvento); });
}

bool TCaldrixApplication::EntregarProtegido(QObject *pReceptor, const std::function<bool()> &pEntregar)
{
    try {
        return pEntregar();
    } catch (const std::exception &E) {
        TPN_Interface::ExceptionShow(pReceptor, E);
    } catch (...) {
        TPN_Interface::ExceptionShow(pReceptor, Exception(QStringLiteral("Exceção desconhecida")));
    }
    return true;
}

void TCaldrixApplication::InstalarAvisos()
{
    TSysCfgLoader::InstalarAviso([](const QString &pMensagem) { TPN_Mensagem::Aviso(pMensagem); });
    TCfg_Parametro::InstalarAviso([](const QString &pMensagem) { TPN_Mensagem::Aviso(pMensagem); });
    TCfg_Parametro::InstalarLog([](const QString &pLog) { Tf_Log::ShowLog(pLog, nullptr); });
    T_Download::InstalarConfirmacao(
        [](const QString &pMensagem) { return TPN_Mensagem::Confirmacao(pMensagem); });
    T_Download::InstalarJanelaProgresso(&Tf_Progress::JanelaDownload);
}
