#include "core/THPI.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

const QString kNaoDisponivel = QStringLiteral("n/a");
// Device-mapper and RAID volumes sit on other block devices; a bound on the chain.
constexpr int kMaxCamadas = 8;
constexpr int kBytesPorSetorDoKernel = 512;

QString Ler(const QString &pArquivo)
{
    QFile arquivo(pArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(arquivo.readAll()).trimmed();
}

bool EhUnidadeDoSistema(QChar pLetra)
{
    return pLetra.isNull() || pLetra.toUpper() == u'C';
}

// The "major:minor" of the filesystem mounted at "/"; later mounts cover earlier ones.
QString DispositivoDaRaiz(const QString &pRaiz)
{
    QString dispositivo;
    const QStringList linhas = Ler(pRaiz + QStringLiteral("/proc/self/mountinfo")).split(u'\n');
    for (const QString &linha : linhas) {
        const QStringList campos = linha.split(u' ');
        if (campos.size() > 4 && campos[4] == QLatin1String("/"))
            dispositivo = campos[2];
    }
    return dispositivo;
}

QHash<QString, QString> PropriedadesUdev(const QString &pRaiz, const QString &pDispositivo)
{
    QHash<QString, QString> propriedades;
    const QStringList linhas = Ler(pRaiz + QStringLiteral("/run/udev/data/b") + pDispositivo).split(u'\n');
    for (const QString &linha : linhas) {
        if (!linha.startsWith(QLatin1String("E:")))
            continue;
        const qsizetype igual = linha.indexOf(u'=');
        if (igual > 2)
            propriedades.insert(linha.mid(2, igual - 2), linha.mid(igual + 1));
    }
    return propriedades;
}

// The sysfs folder of the whole disk under a block device: a partition's parent, followed
// down through the devices a mapped volume is built on.
QString PastaDoDisco(const QString &pRaiz, const QString &pDispositivo)
{
    QString pasta = QFileInfo(pRaiz + QStringLiteral("/sys/dev/block/") + pDispositivo).canonicalFilePath();
    for (int camada = 0; camada < kMaxCamadas && !pasta.isEmpty(); ++camada) {
        if (QFileInfo::exists(pasta + QStringLiteral("/partition")))
            pasta = QFileInfo(pasta).path();
        const QStringList base
            = QDir(pasta + QStringLiteral("/slaves")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (base.isEmpty())
            return pasta;
        pasta = QFileInfo(pasta + QStringLiteral("/slaves/") + base.first()).canonicalFilePath();
    }
    return QString();
}

QString SerialDoDisco(const QString &pPasta, const QHash<QString, QString> &pUdev)
{
    for (const char *chave : { "ID_SERIAL_SHORT", "ID_SERIAL" })
        if (!pUdev.value(QLatin1String(chave)).trimmed().isEmpty())
            return pUdev.value(QLatin1String(chave)).trimmed();
    const QString serial = Ler(pPasta + QStringLiteral("/device/serial"));
    return serial.isEmpty() ? kNaoDisponivel : serial;
}

QString FirmwareDoDisco(const QString &pPasta, const QHash<QString, QString> &pUdev)
{
    QString revisao = pUdev.value(QStringLiteral("ID_REVISION")).trimmed();
    if (revisao.isEmpty())
        revisao = Ler(pPasta + QStringLiteral("/device/firmware_rev"));
    if (revisao.isEmpty())
        revisao = Ler(pPasta + QStringLiteral("/device/rev"));
    return revisao.isEmpty() ? kNaoDisponivel : revisao;
}

int ContarParticoes(const QString &pPasta)
{
    int particoes = 0;
    for (const QString &filho : QDir(pPasta).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo::exists(pPasta + u'/' + filho + QStringLiteral("/partition")))
            ++particoes;
    return particoes;
}

THPI DescreverDisco(const QString &pRaiz, const QString &pPasta)
{
    const QHash<QString, QString> udev = PropriedadesUdev(pRaiz, Ler(pPasta + QStringLiteral("/dev")));
    const QString nome = QFileInfo(pPasta).fileName();
    const qint64 setores = Ler(pPasta + QStringLiteral("/size")).toLongLong();
    THPI disco;
    disco.Model = Ler(pPasta + QStringLiteral("/device/model"));
    disco.Caption = disco.Model;
    disco.InterfaceType = udev.value(QStringLiteral("ID_BUS")).toUpper();
    disco.MediaType = Ler(pPasta + QStringLiteral("/removable")) == QLatin1String("1")
        ? QStringLiteral("Removable Media")
        : QStringLiteral("Fixed hard disk media");
    disco.PNPDeviceID = udev.value(QStringLiteral("ID_PATH"));
    disco.DeviceID = QStringLiteral("/dev/") + nome;
    disco.Size = QString::number(setores * kBytesPorSetorDoKernel);
    disco.Partitions = QString::number(ContarParticoes(pPasta));
    disco.BytesPerSector = Ler(pPasta + QStringLiteral("/queue/logical_block_size"));
    disco.TotalSectors = QString::number(setores);
    disco.FirmwareRevision = FirmwareDoDisco(pPasta, udev);
    disco.SerialNumber = SerialDoDisco(pPasta, udev);
    return disco;
}

} // namespace

THPI GetDiskDriveInfo(QChar pLetra, const QString &pRaiz)
{
    if (!EhUnidadeDoSistema(pLetra))
        return THPI();
    const QString dispositivo = DispositivoDaRaiz(pRaiz);
    if (dispositivo.isEmpty())
        return THPI();
    const QString pasta = PastaDoDisco(pRaiz, dispositivo);
    return pasta.isEmpty() ? THPI() : DescreverDisco(pRaiz, pasta);
}

QString GetVolumeUUID(QChar pLetra, const QString &pRaiz)
{
    if (!EhUnidadeDoSistema(pLetra))
        return QString();
    const QString dispositivo = DispositivoDaRaiz(pRaiz);
    return dispositivo.isEmpty() ? QString()
                                 : PropriedadesUdev(pRaiz, dispositivo).value(QStringLiteral("ID_FS_UUID"));
}

QString GetFirstFixedDiskSerial(const QString &pRaiz)
{
    const QString blocos = pRaiz + QStringLiteral("/sys/block/");
    for (const QString &nome : QDir(blocos).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString pasta = QFileInfo(blocos + nome).canonicalFilePath();
        // Loop, RAM and mapped devices have no hardware behind them.
        if (!QFileInfo::exists(pasta + QStringLiteral("/device"))
            || Ler(pasta + QStringLiteral("/removable")) == "1")
            continue;
        const QString serial
            = SerialDoDisco(pasta, PropriedadesUdev(pRaiz, Ler(pasta + QStringLiteral("/dev"))));
        if (serial != kNaoDisponivel)
            return serial;
    }
    return QString();
}
