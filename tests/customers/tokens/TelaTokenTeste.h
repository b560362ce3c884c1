#pragma once
// A token screen shown and active on the token ground, driven as a person does: clicks,
// typing, Tab to leave an edit.

#include "TokenTeste.h"

#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNForm.h"

#include <QAbstractButton>
#include <QTest>

namespace TestToken {

template <class TTela> class TBaseTela : public TBaseToken {
protected:
    void Abrir()
    {
        FTela = std::make_unique<TTela>();
        FTela->resize(1000, 700);
        FTela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
        FTela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FTela.get()));
    }

    void TearDown() override
    {
        FTela.reset();
        TBaseToken::TearDown();
    }

    template <class T> T *Controle(const char *pNome) const
    {
        auto *controle = qobject_cast<T *>(FTela->FindComponent(QString::fromLatin1(pNome)));
        EXPECT_TRUE(controle) << pNome;
        return controle;
    }

    void Clicar(const char *pBotao)
    {
        auto *botao = Controle<QAbstractButton>(pBotao);
        ASSERT_TRUE(botao && botao->isEnabled()) << pBotao;
        QTest::mouseClick(botao, Qt::LeftButton);
        EsperarControles();
    }

    // Binding keeps a data source's controls quiet for a moment; they follow it afterwards.
    virtual bool ControlesParados() const { return false; }
    void EsperarControles()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !ControlesParados(); }));
        QCoreApplication::processEvents();
    }

    void Digitar(const char *pEdit, const QString &pTexto)
    {
        auto *edit = Controle<TPNEdit>(pEdit);
        ASSERT_TRUE(edit);
        edit->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, pTexto);
    }

    void Sair(const char *pEdit)
    {
        auto *edit = Controle<TPNEdit>(pEdit);
        QTest::keyClick(edit, Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([edit] { return !edit->hasFocus(); }));
        EsperarControles();
    }

    void DigitarESair(const char *pEdit, const QString &pTexto)
    {
        Digitar(pEdit, pTexto);
        Sair(pEdit);
    }

    // Double-clicks the row's first shown cell of a grid.
    void DuploClique(const char *pGrade, int pLinha)
    {
        auto *grade = Controle<TPNGrid>(pGrade);
        ASSERT_TRUE(QTest::qWaitFor([&] { return grade->model()->rowCount() > pLinha; }));
        int coluna = 0;
        while (coluna < grade->model()->columnCount() && grade->isColumnHidden(coluna))
            ++coluna;
        const QRect celula = grade->visualRect(grade->model()->index(pLinha, coluna));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
        EsperarControles();
    }

    QString Texto(const char *pControle) const
    {
        if (auto *edit = qobject_cast<QLineEdit *>(FTela->FindComponent(QString::fromLatin1(pControle))))
            return edit->text();
        if (auto *rotulo = qobject_cast<QLabel *>(FTela->FindComponent(QString::fromLatin1(pControle))))
            return rotulo->text();
        ADD_FAILURE() << "no text control " << pControle;
        return QString();
    }

    std::unique_ptr<TTela> FTela;
};

} // namespace TestToken
