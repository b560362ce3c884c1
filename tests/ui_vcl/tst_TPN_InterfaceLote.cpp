#include "ui_vcl/toolkit/TPN_Interface.h"

#include "data/TAbsDtSrc.h"
#include "data/dataset/TAbsMemDataSet.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// A screen that binds twenty fields in a row disables the dataset's controls once and
// enables them once, after the last binding.
TEST(TPN_InterfaceLoteTest, BurstOfBindingsDisablesAndEnablesTheControlsOnce)
{
    TAbsMemDataSet dados;
    TAbsDtSrc fonte;
    fonte.SetDataSet(&dados);
    for (int i = 0; i < 20; ++i)
        TPN_Interface::LoteDataSource(&fonte);
    EXPECT_TRUE(dados.ControlsDisabled());
    EXPECT_TRUE(QTest::qWaitFor([&dados] { return !dados.ControlsDisabled(); }));

    TPN_Interface::LoteDataSource(&fonte);
    EXPECT_TRUE(dados.ControlsDisabled()) << "a later binding opens a new batch";
    EXPECT_TRUE(QTest::qWaitFor([&dados] { return !dados.ControlsDisabled(); }));
    TPN_Interface::LoteDataSource(nullptr);
}

// Regression: a source freed during its batch left the dataset's controls disabled for good.
TEST(TPN_InterfaceLoteTest, FreedDataSourceEndsItsBatchAndEnablesTheControls)
{
    TAbsMemDataSet dados;
    auto fonte = std::make_unique<TAbsDtSrc>();
    fonte->SetDataSet(&dados);
    TPN_Interface::LoteDataSource(fonte.get());
    QPointer<QObject> estado = fonte->findChild<QObject *>(QStringLiteral("PNInterfaceDataSourceBatchState"));
    ASSERT_TRUE(estado);
    EXPECT_TRUE(dados.ControlsDisabled());
    fonte.reset();
    EXPECT_TRUE(estado.isNull());
    EXPECT_FALSE(dados.ControlsDisabled());
}

} // namespace
