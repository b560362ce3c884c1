// The remote-application switch on a folder of its own: the running executable takes the
// ".APP" name of its "App.Conf" entry and "Norvia.ini" becomes "Remote.Conf".

#include "access/TOtr_NorviaRemoteUtils.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TOtr_NorviaRemoteUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestSupport::WriteFile(Em(QStringLiteral("Caldrix")), "exe");
        FSwitch.SetExecutavel(Em(QStringLiteral("Caldrix")));
    }
    QString Em(const QString &pNome) const { return FPasta.filePath(pNome); }
    void Conf(const QByteArray &pTexto) { TestSupport::WriteFile(Em(QStringLiteral("App.Conf")), pTexto); }
    QStringList Arquivos() const { return QDir(FPasta.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir FPasta;
    TOtr_NorviaRemoteUtils FSwitch;
};

TEST_F(TOtr_NorviaRemoteUtilsTest, FirstMatchingEntryNamesTheExecutableRegardlessOfCase)
{
    Conf("[CONFIG]\nCOUNT=3\n[APP_1]\nEXE_NAME=Outro\nGUID=AAA\n[APP_2]\nEXE_NAME=CALDRIX\nGUID=BBB\n"
         "[APP_3]\nEXE_NAME=caldrix\nGUID=CCC\n");
    TestSupport::WriteFile(Em(QStringLiteral("Norvia.ini")), "[GERAL]\n");

    FSwitch.RenameEXE();

    EXPECT_EQ(Arquivos(),
        QStringList(
            { QStringLiteral("App.Conf"), QStringLiteral("BBB.APP"), QStringLiteral("Remote.Conf") }));
}

TEST_F(TOtr_NorviaRemoteUtilsTest, AnExistingAppFileIsKeptAndTheExecutableBecomesAnOldCopy)
{
    Conf("[CONFIG]\nCOUNT=1\n[APP_1]\nEXE_NAME=Caldrix\nGUID=BBB\n");
    TestSupport::WriteFile(Em(QStringLiteral("BBB.APP")), "other");

    FSwitch.RenameEXE();

    const QStringList arquivos = Arquivos();
    ASSERT_EQ(arquivos.size(), 3);
    EXPECT_EQ(arquivos[0], QStringLiteral("App.Conf"));
    EXPECT_EQ(arquivos[1], QStringLiteral("BBB.APP"));
    EXPECT_TRUE(arquivos[2].contains(QRegularExpression(QStringLiteral("^BBB_OLD_\\d{14}\\.APP$"))))
        << arquivos[2].toStdString();
    QFile outro(Em(QStringLiteral("BBB.APP")));
    ASSERT_TRUE(outro.open(QIODevice::ReadOnly));
    EXPECT_EQ(outro.readAll(), QByteArray("other"));
}

TEST_F(TOtr_NorviaRemoteUtilsTest, WithoutAMatchNothingChanges)
{
    const QByteArray casos[] = { QByteArray(), "[CONFIG]\nCOUNT=0\n[APP_1]\nEXE_NAME=Caldrix\nGUID=B\n",
        "[CONFIG]\nCOUNT=1\n[APP_1]\nEXE_NAME=Outro\nGUID=B\n" };
    for (const QByteArray &caso : casos) {
        QFile::remove(Em(QStringLiteral("App.Conf")));
        if (!caso.isEmpty())
            Conf(caso);
        TestSupport::WriteFile(Em(QStringLiteral("Norvia.ini")), "[GERAL]\n");
        FSwitch.RenameEXE();
        EXPECT_TRUE(QFile::exists(Em(QStringLiteral("Caldrix")))) << caso.constData();
        EXPECT_TRUE(QFile::exists(Em(QStringLiteral("Norvia.ini")))) << caso.constData();
    }
}

} // namespace
