#include "ui_vcl/toolkit/TPN_Interface.h"

#include "data/TAbsDtSrc.h"
#include "data/dataset/TAbsMemDataSet.h"

#include <QLineEdit>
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

// A person acting at once after a screen is bound sees the rows as they are: the key or click
// ends the batch before the control it is meant for gets it.
TEST(TPN_InterfaceLoteTest, AKeyOrAClickEndsTheBatchBeforeItIsDelivered)
{
    TAbsMemDataSet dados;
    TAbsDtSrc fonte;
    fonte.SetDataSet(&dados);
    QLineEdit campo;
    campo.show();
    bool desativadoAoReceber = true;
    struct TEspia : QObject {
        std::function<void()> Recebeu;
        bool eventFilter(QObject *, QEvent *pEvento) override
        {
            if (pEvento->type() == QEvent::KeyPress || pEvento->type() == QEvent::MouseButtonPress)
                Recebeu();
            return false;
        }
    } espia;
    espia.Recebeu = [&] { desativadoAoReceber = dados.ControlsDisabled(); };
    campo.installEventFilter(&espia);

    const std::function<void()> acoes[] = {
        [&] { QTest::keyClick(&campo, Qt::Key_F2); },
        [&] { QTest::mouseClick(&campo, Qt::LeftButton); },
    };
    for (const auto &acao : acoes) {
        TPN_Interface::LoteDataSource(&fonte);
        ASSERT_TRUE(dados.ControlsDisabled());
        desativadoAoReceber = true;
        acao();
        EXPECT_FALSE(desativadoAoReceber);
        EXPECT_FALSE(dados.ControlsDisabled());
    }
    TPN_Interface::LoteDataSource(&fonte);
    EXPECT_TRUE(dados.ControlsDisabled()) << "a binding after the input opens a new batch";
    EXPECT_TRUE(QTest::qWaitFor([&dados] { return !dados.ControlsDisabled(); }));
}

} // namespace
