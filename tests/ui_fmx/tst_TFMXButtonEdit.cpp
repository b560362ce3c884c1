#include "ui_fmx/toolkit/TFMXButtonEdit.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

void Tecla(QWidget *pAlvo, int pTecla, Qt::KeyboardModifiers pModificadores = Qt::NoModifier)
{
    QKeyEvent evento(QEvent::KeyPress, pTecla, pModificadores);
    QApplication::sendEvent(pAlvo, &evento);
}

} // namespace

class TFMXButtonEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Edit.resize(300, 40);
        Edit.OnButtonClick = [this](QObject *Sender) {
            EXPECT_EQ(Sender, &Edit);
            ++Cliques;
        };
    }
    TFMXButtonEdit Edit;
    int Cliques = 0;
};

TEST_F(TFMXButtonEditTest, WidthHasAMinimumAndHidingFreesTheTextArea)
{
    EXPECT_EQ(Edit.ButtonsAreaWidth(), 58);
    Edit.SetButtonWidth(10);
    EXPECT_DOUBLE_EQ(Edit.ButtonWidth(), 24);
    Edit.SetButtonVisible(false);
    EXPECT_EQ(Edit.ButtonsAreaWidth(), 0);
    EXPECT_EQ(Edit.textMargins().right(), 0);
    Edit.SetButtonVisible(true);
    EXPECT_EQ(Edit.ButtonsAreaWidth(), 24);
    EXPECT_EQ(Edit.textMargins().right(), 24);
    EXPECT_EQ(Edit.ButtonView()->geometry().right(), Edit.width() - 1 - 2); // its right margin
}

TEST_F(TFMXButtonEditTest, ShortcutPressesTheButtonOnlyAlone)
{
    Tecla(&Edit, Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(Cliques, 0);
    Tecla(&Edit, Qt::Key_F5);
    EXPECT_EQ(Cliques, 1);
    Edit.SetShortcutKey(0);
    Tecla(&Edit, Qt::Key_F5);
    EXPECT_EQ(Cliques, 1);
}

TEST_F(TFMXButtonEditTest, DisabledButtonFiresNothing)
{
    Edit.SetButtonEnabled(false);
    Edit.ButtonView()->click();
    Edit.ClickButton();
    Tecla(&Edit, Qt::Key_F5);
    EXPECT_EQ(Cliques, 0);
    Edit.SetButtonEnabled(true);
    Edit.ButtonView()->click();
    Edit.ClickButton();
    EXPECT_EQ(Cliques, 2);
}
