// The lock that decides, before any login and without the engine, which instance has an embedded
// database. A lock held through another open file stands for another process: flock locks of
// two open files of one file exclude each other as those of two processes do.

#include "access/TInstanciaBanco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A hold on pArquivo's lock as another instance has it; -1 when it is taken.
int Segurar(const QString &pArquivo)
{
    QDir().mkpath(QFileInfo(pArquivo).path());
    const int descritor = ::open(QFile::encodeName(pArquivo).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descritor >= 0 && ::flock(descritor, LOCK_EX | LOCK_NB) == 0)
        return descritor;
    if (descritor >= 0)
        ::close(descritor);
    return -1;
}

} // namespace

TEST(TInstanciaBancoTest, OneInstancePerDatabaseUntilItGivesTheLockBack)
{
    QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("caldrix.fdb"));
    const QString outro = pasta.filePath(QStringLiteral("outro.fdb"));
    EXPECT_NE(TInstanciaBanco::ArquivoDaTrava(banco), TInstanciaBanco::ArquivoDaTrava(outro));
    EXPECT_EQ(TInstanciaBanco::ArquivoDaTrava(banco),
        TInstanciaBanco::ArquivoDaTrava(pasta.filePath(QStringLiteral("./x/../caldrix.fdb"))));

    const int outraInstancia = Segurar(TInstanciaBanco::ArquivoDaTrava(banco));
    ASSERT_GE(outraInstancia, 0);
    EXPECT_FALSE(TInstanciaBanco::Tomar(banco)) << "another instance has it";
    ::close(outraInstancia);

    ASSERT_TRUE(TInstanciaBanco::Tomar(banco));
    EXPECT_TRUE(TInstanciaBanco::Tomar(banco)) << "the same program asking again";
    EXPECT_EQ(Segurar(TInstanciaBanco::ArquivoDaTrava(banco)), -1) << "a second instance is refused";
    QFile trava(TInstanciaBanco::ArquivoDaTrava(banco));
    ASSERT_TRUE(trava.open(QIODevice::ReadOnly));
    EXPECT_EQ(trava.readAll().trimmed(), QByteArray::number(qint64(::getpid())));

    TInstanciaBanco::Liberar();
    const int depois = Segurar(TInstanciaBanco::ArquivoDaTrava(banco));
    EXPECT_GE(depois, 0) << "free for the next instance";
    ::close(depois);
}
