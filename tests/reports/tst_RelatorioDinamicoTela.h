#pragma once
// What a person does on the dynamic reports' screens in their tests: opens the main menu's
// entries in turn, picks a combo's item with the arrows, types into a cell of an item grid and
// uses a tree's pop-up menu and in-place editor.

#include "support/TTeclado.h"

#include "data/TDbSchema.h"
#include "widgets/TPNForm.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QLabel>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace TestSupport {

inline bool AguardarTela(const std::function<bool()> &pCondicao)
{
    return QTest::qWaitFor(pCondicao, 5000);
}

// A fresh database with the demonstration rows; its path.
inline QString NovoBancoDemonstracao()
{
    const QString caminho = TestDatabase::NewDatabase();
    std::unique_ptr<TFbAttachment> anexo = TestDatabase::Connect(caminho);
    TDbSchema::ApplyFolder(*anexo, TestDatabase::SchemaDir() + QStringLiteral("/demo"));
    anexo->Detach();
    return caminho;
}

// A message or question as a person answers it: its first text, read, then "Sim" or "Não"
// (the dashboard's "Confirmar" or "Cancelar"); a notice is only read.
inline QString Responder(TPNForm &pDialogo, bool pSim)
{
    QString mensagem;
    for (const QLabel *rotulo : pDialogo.findChildren<QLabel *>())
        if (!rotulo->text().trimmed().isEmpty()) {
            mensagem = rotulo->text();
            break;
        }
    const QStringList botoes = pSim
        ? QStringList { QStringLiteral("Btn_Sim"), QStringLiteral("Btn_Fechar") }
        : QStringList { QStringLiteral("Btn_Nao"), QStringLiteral("Btn_Cancelar") };
    for (const QString &nome : botoes)
        if (auto *botao = pDialogo.findChild<QAbstractButton *>(nome)) {
            botao->click();
            break;
        }
    return mensagem;
}

// Each menu of the path opened with a click in turn, and the last entry clicked.
inline void ClicarMenu(QMenuBar *pBarra, const QStringList &pCaminho)
{
    QWidget *atual = pBarra;
    QList<QAction *> acoes = pBarra->actions();
    for (const QString &caption : pCaminho) {
        QAction *acao = nullptr;
        for (QAction *candidata : acoes)
            if (candidata->text() == caption)
                acao = candidata;
        ASSERT_NE(acao, nullptr) << caption.toStdString();
        const auto *barra = qobject_cast<QMenuBar *>(atual);
        const QRect area
            = barra ? barra->actionGeometry(acao) : static_cast<QMenu *>(atual)->actionGeometry(acao);
        QTest::mouseClick(atual, Qt::LeftButton, {}, area.center());
        if (acao->menu()) {
            ASSERT_TRUE(AguardarTela([acao] { return acao->menu()->isVisible(); })) << caption.toStdString();
            atual = acao->menu();
            acoes = acao->menu()->actions();
        }
    }
}

// The combo's item pTexto, reached with the arrows from its first item.
inline void Escolher(QComboBox *pCombo, const QString &pTexto)
{
    const int alvo = pCombo->findText(pTexto);
    ASSERT_GE(alvo, 0) << pTexto.toStdString();
    pCombo->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(AguardarTela([pCombo] { return pCombo->hasFocus(); }));
    QTest::keyClick(pCombo, Qt::Key_Home);
    for (int i = 0; i < alvo; ++i)
        QTest::keyClick(pCombo, Qt::Key_Down);
    ASSERT_EQ(pCombo->currentText(), pTexto);
}

// The editor a click or a key opened inside pDono, once it has the focus.
inline QLineEdit *EditorAberto(QWidget *pDono)
{
    QLineEdit *editor = nullptr;
    EXPECT_TRUE(AguardarTela([&] {
        editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        return editor && pDono->isAncestorOf(editor);
    }));
    return editor;
}

// A click on the cell, F2, the text and Return.
inline void DigitarCelula(QTableWidget *pGrade, int pLinha, int pColuna, const QString &pTexto)
{
    const QRect celula = pGrade->visualRect(pGrade->model()->index(pLinha, pColuna));
    QTest::mouseClick(pGrade->viewport(), Qt::LeftButton, {}, celula.center());
    QTest::keyClick(pGrade, Qt::Key_F2);
    QLineEdit *editor = EditorAberto(pGrade);
    ASSERT_NE(editor, nullptr);
    Teclar(editor, pTexto);
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(AguardarTela(
        [=] { return pGrade->item(pLinha, pColuna) && pGrade->item(pLinha, pColuna)->text() == pTexto; }));
}

// A right click on the tree's current node (or its empty space) and the pop-up's item pAcao.
inline void MenuDaArvore(QTreeWidget *pArvore, const QString &pAcao)
{
    const QPoint ponto = pArvore->currentItem() ? pArvore->visualItemRect(pArvore->currentItem()).center()
                                                : QPoint(5, pArvore->viewport()->height() - 5);
    QContextMenuEvent clique(QContextMenuEvent::Mouse, ponto, pArvore->viewport()->mapToGlobal(ponto));
    QApplication::sendEvent(pArvore->viewport(), &clique);
    auto *menu = pArvore->findChild<QMenu *>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(AguardarTela([menu] { return menu->isVisible(); }));
    QAction *acao = menu->findChild<QAction *>(pAcao);
    ASSERT_NE(acao, nullptr) << pAcao.toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(acao).center());
    ASSERT_TRUE(AguardarTela([menu] { return !menu->isVisible(); }));
}

// The pop-up's "ppmnu_Add" and the new node's name typed in place over the one it gets.
inline void AdicionarNo(QTreeWidget *pArvore, const QString &pTexto, QString *pSugerido = nullptr)
{
    MenuDaArvore(pArvore, QStringLiteral("ppmnu_Add"));
    QLineEdit *editor = EditorAberto(pArvore);
    ASSERT_NE(editor, nullptr);
    if (pSugerido)
        *pSugerido = editor->text();
    editor->selectAll();
    Teclar(editor, pTexto);
    QTest::keyClick(editor, Qt::Key_Return);
}

} // namespace TestSupport
