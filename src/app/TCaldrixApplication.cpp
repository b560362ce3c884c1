#include "app/TCaldrixApplication.h"

#include "access/TPN_Mensagem.h"
#include "access/Tf_Log.h"
#include "access/Tf_Progress.h"
#include "app/TIconePrograma.h"
#include "billing/printers/T_ImpressaoLog.h"
#include "config/TCfg_Parametro.h"
#include "config/TSysCfgLoader.h"
#include "core/TExceptions.h"
#include "core/TPN_Geral.h"
#include "core/T_Download.h"
#include "data/TPlanilha.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QPointer>
#include <QTranslator>

TCaldrixApplication::TCaldrixApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    InstalarIdioma();
    InstalarAvisos();
    InstalarIcone();
    Tf_Log::InstalarImpressao(&T_ImpressaoLog::Imprimir);
}

QIcon TCaldrixApplication::IconePrograma()
{
    QIcon icone;
    for (const int lado : TIconePrograma::kLados)
        icone.addPixmap(QPixmap::fromImage(TIconePrograma::Desenhar(lado)));
    return icone;
}

void TCaldrixApplication::InstalarIcone()
{
    QApplication::setWindowIcon(IconePrograma());
}

void TCaldrixApplication::InstalarIdioma()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    static QPointer<QTranslator> traducao;
    if (traducao)
        return;
    auto *arquivo = new QTranslator(qApp);
    if (!arquivo->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qWarning("Caldrix: Qt's Portuguese translations (qtbase_pt_BR.qm) are not installed.");
        delete arquivo;
        return;
    }
    QCoreApplication::installTranslator(arquivo);
    traducao = arquivo;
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
    // A report may be exported on a worker: its notice is shown by the main thread.
    TPlanilha::InstalarAviso([](const QString &pMensagem) {
        QMetaObject::invokeMethod(
            qApp, [pMensagem] { TPN_Mensagem::Aviso(pMensagem); },
            TPN_Geral::IsMainThread() ? Qt::DirectConnection : Qt::QueuedConnection);
    });
}
