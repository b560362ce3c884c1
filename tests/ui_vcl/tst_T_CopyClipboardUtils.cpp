#include "ui_vcl/toolkit/T_CopyClipboardUtils.h"

#include "AmbienteToolkit.h"
#include "access/Tf_Toast.h"
#include "widgets/TPNControles.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CopiaClipboard : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    void SetUp() override
    {
        QApplication::clipboard()->setText(QStringLiteral("antes"));
        FForm.show();
    }

    void TearDown() override
    {
        for (Tf_Toast *toast : Toasts())
            delete toast;
    }

    static QList<Tf_Toast *> Toasts()
    {
        QList<Tf_Toast *> toasts;
        for (QWidget *janela : QApplication::topLevelWidgets())
            if (auto *toast = qobject_cast<Tf_Toast *>(janela))
                toasts << toast;
        return toasts;
    }

    static QStringList Mensagens()
    {
        QStringList mensagens;
        for (Tf_Toast *toast : Toasts())
            mensagens << toast->Mensagem();
        return mensagens;
    }

    // Through the application's message listeners, as a real double-click arrives.
    static void DuploClique(QWidget *pControle) { QTest::mouseDClick(pControle, Qt::LeftButton); }

    static QString Clipboard() { return QApplication::clipboard()->text(); }

    TPNForm FForm;
};

} // namespace

TEST_F(CopiaClipboard, ReadOnlyOrDisabledFieldsLabelsAndCombosAreCopied)
{
    auto *leitura = FForm.Criar<TPNEdit>(QStringLiteral("Edt_Leitura"));
    leitura->setText(QStringLiteral("somente leitura"));
    leitura->setReadOnly(true);
    DuploClique(leitura);
    EXPECT_EQ(Clipboard(), QStringLiteral("somente leitura"));
    EXPECT_EQ(Mensagens(), QStringList({ "Texto copiado para área de transferência!" }));

    auto *rotulo = FForm.Criar<TPNLabel>(QStringLiteral("Lbl_Nome"));
    rotulo->setText(QStringLiteral("rótulo"));
    DuploClique(rotulo);
    EXPECT_EQ(Clipboard(), QStringLiteral("rótulo"));

    auto *memo = FForm.Criar<TPNMemo>(QStringLiteral("Mm_Obs"));
    memo->setPlainText(QStringLiteral("nota"));
    memo->setEnabled(false);
    EXPECT_TRUE(T_CopyClipboardUtils::Copiar(memo));
    EXPECT_EQ(Clipboard(), QStringLiteral("nota"));

    auto *combo = FForm.Criar<TPNComboBox>(QStringLiteral("Cbx_Tipo"));
    combo->addItem(QStringLiteral("Cliente"));
    DuploClique(combo);
    EXPECT_EQ(Clipboard(), QStringLiteral("Cliente"));
}

TEST_F(CopiaClipboard, EditableEditCopiesNothing)
{
    auto *edit = FForm.Criar<TPNEdit>(QStringLiteral("Edt_Livre"));
    edit->setText(QStringLiteral("livre"));
    DuploClique(edit);
    EXPECT_EQ(Clipboard(), QStringLiteral("antes"));
    EXPECT_TRUE(Mensagens().isEmpty());
}

TEST_F(CopiaClipboard, PasswordIsRefusedWithAToast)
{
    auto *senha = FForm.Criar<TPNEdit>(QStringLiteral("Edt_Senha"));
    senha->setText(QStringLiteral("segredo"));
    senha->setEchoMode(QLineEdit::Password);
    senha->setReadOnly(true);
    DuploClique(senha);
    EXPECT_EQ(Clipboard(), QStringLiteral("antes"));
    EXPECT_EQ(Mensagens(), QStringList({ "Não é permitido copiar informações sigilosas!" }));
}

TEST_F(CopiaClipboard, EmptyReadOnlyMemoCopiesTheEmptyTextWithoutAToast)
{
    auto *memo = FForm.Criar<TPNMemo>(QStringLiteral("Mm_Vazio"));
    memo->setReadOnly(true);
    EXPECT_TRUE(T_CopyClipboardUtils::Copiar(memo));
    EXPECT_TRUE(Clipboard().isEmpty());
    EXPECT_TRUE(Mensagens().isEmpty());
}
