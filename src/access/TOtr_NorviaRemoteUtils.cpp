#include "access/TOtr_NorviaRemoteUtils.h"

#include "core/TIniFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>

namespace {

std::unique_ptr<TOtr_NorviaRemoteUtils> &InstanciaUnica()
{
    static std::unique_ptr<TOtr_NorviaRemoteUtils> instancia;
    return instancia;
}

// The ".APP" base of the entry that names the executable, or empty.
QString BaseDoExecutavel(TIniFile &pConf, const QString &pNomeExecutavel)
{
    const int total = pConf.ReadInteger(QStringLiteral("CONFIG"), QStringLiteral("COUNT"), 0);
    for (int n = 1; n <= total; ++n) {
        const QString secao = QStringLiteral("APP_") + QString::number(n);
        if (pConf.ReadString(secao, QStringLiteral("EXE_NAME"), QString()).toUpper()
            == pNomeExecutavel.toUpper())
            return pConf.ReadString(secao, QStringLiteral("GUID"), QString());
    }
    return QString();
}

} // namespace

TOtr_NorviaRemoteUtils::TOtr_NorviaRemoteUtils(QObject *AOwner)
    : QObject(AOwner)
    , FTimer(new QTimer(this))
    , FExecutavel(QCoreApplication::applicationFilePath())
{
    FTimer->setInterval(5000);
    connect(FTimer, &QTimer::timeout, this, [this] { RenameEXE(FTimer); });
}

void TOtr_NorviaRemoteUtils::INICIALIZAR()
{
    InstanciaUnica() = std::make_unique<TOtr_NorviaRemoteUtils>();
}

TOtr_NorviaRemoteUtils *TOtr_NorviaRemoteUtils::Instancia()
{
    return InstanciaUnica().get();
}

void TOtr_NorviaRemoteUtils::Substituir(std::unique_ptr<TOtr_NorviaRemoteUtils> pInstancia)
{
    InstanciaUnica() = std::move(pInstancia);
}

void TOtr_NorviaRemoteUtils::RenameEXE(QObject *)
{
    const auto pararTimer = qScopeGuard([this] { FTimer->stop(); });
    const QFileInfo executavel(FExecutavel);
    const QDir pasta = executavel.absoluteDir();
    const QString arquivoConf = pasta.filePath(QStringLiteral("App.Conf"));
    if (!QFileInfo::exists(arquivoConf))
        return;
    TIniFile conf(arquivoConf);
    const QString guid = BaseDoExecutavel(conf, executavel.fileName());
    if (guid.isEmpty())
        return;
    const QString base = pasta.filePath(guid);
    const QString marca = QFileInfo::exists(base + QStringLiteral(".APP"))
        ? QStringLiteral("_OLD_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"))
        : QString();
    const QString destino = base + marca + QStringLiteral(".APP");
    QFile::rename(executavel.absoluteFilePath(), destino);
    const QString ini = pasta.filePath(QStringLiteral("Norvia.ini"));
    if (QFileInfo::exists(ini))
        QFile::rename(ini, pasta.filePath(QStringLiteral("Remote.Conf")));
}
