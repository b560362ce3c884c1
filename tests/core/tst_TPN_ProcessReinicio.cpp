// The program's own restart: asking only records the new instance (an executable that cannot
// be run is refused), and it starts once, when main asks for it on its way out.

#include "core/TPN_Process.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(TPN_ProcessReinicio, AskingRecordsTheNewInstanceWhichStartsOnceWhenMainAsks)
{
    QTemporaryDir pasta;
    const QString marca = pasta.filePath(QStringLiteral("iniciou"));
    EXPECT_FALSE(TPN_Process::PedirReinicio({ pasta.filePath(QStringLiteral("nao-existe")), {}, pasta.path() }));
    EXPECT_FALSE(TPN_Process::PedirReinicio({ pasta.path(), {}, pasta.path() })) << "a folder is no program";
    EXPECT_FALSE(TPN_Process::ReinicioPedido().has_value());
    EXPECT_FALSE(TPN_Process::ExecutarReinicioPedido()) << "nothing was asked for";

    ASSERT_TRUE(TPN_Process::PedirReinicio(
        { QStringLiteral("/usr/bin/touch"), { QStringLiteral("iniciou") }, pasta.path() }));
    ASSERT_TRUE(TPN_Process::ReinicioPedido().has_value());
    EXPECT_EQ(TPN_Process::ReinicioPedido()->Argumentos, QStringList({ QStringLiteral("iniciou") }));
    EXPECT_FALSE(QFile::exists(marca)) << "asking starts nothing";

    EXPECT_TRUE(TPN_Process::ExecutarReinicioPedido());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marca); }, 10000));
    EXPECT_FALSE(TPN_Process::ReinicioPedido().has_value());
    EXPECT_FALSE(TPN_Process::ExecutarReinicioPedido()) << "the new instance starts once";
}

} // namespace
