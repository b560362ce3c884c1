#include "access/TInstanciaBanco.h"

#include "data/fb/TFbClient.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

int &Descritor()
{
    static int descritor = -1;
    return descritor;
}

} // namespace

QString TInstanciaBanco::ArquivoDaTrava(const QString &pCaminho)
{
    const QFileInfo banco(pCaminho);
    const QString caminho = banco.exists() ? banco.canonicalFilePath() : banco.absoluteFilePath();
    const QByteArray nome
        = QCryptographicHash::hash(QFile::encodeName(caminho), QCryptographicHash::Sha1).toHex();
    return TFbClient::EmbeddedLockFolder() + QStringLiteral("/caldrix-instancia-")
        + QString::fromLatin1(nome);
}

bool TInstanciaBanco::Tomar(const QString &pCaminho)
{
    if (Descritor() >= 0)
        return true;
    const QString arquivo = ArquivoDaTrava(pCaminho);
    // The program's own lock folder is private to its user, as the engine makes it; one named in
    // FIREBIRD_LOCK is the installation's and stays as it is.
    const QString pasta = QFileInfo(arquivo).path();
    if (QDir().mkpath(pasta) && qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const int descritor = ::open(QFile::encodeName(arquivo).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A folder the program cannot write leaves the decision to the engine at the login.
    if (descritor < 0)
        return true;
    if (::flock(descritor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descritor);
        return false;
    }
    const QByteArray processo = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(descritor, 0) != 0
        || ::write(descritor, processo.constData(), size_t(processo.size())) < 0)
        qWarning("Caldrix: the instance lock file could not be written.");
    Descritor() = descritor;
    return true;
}

void TInstanciaBanco::Liberar()
{
    if (Descritor() < 0)
        return;
    ::close(Descritor());
    Descritor() = -1;
}
