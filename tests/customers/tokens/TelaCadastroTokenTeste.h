#pragma once
// A token record screen TTela on the ground TBase, shown and active, and what its tests do with
// it as a person does: a button by name, the list, a search that waits for its rows, a row
// opened for editing, a save with F10.

#include "TokenKioskTeste.h"

#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QTest>

#include <memory>

namespace TestCadastro {

template <class TBase, class TTela> class TTelaCadastroToken : public TBase {
protected:
    void TearDown() override
    {
        FTela.reset();
        TBase::TearDown();
    }

    void Abrir(int pAltura = 700)
    {
        FTela = std::make_unique<TTela>();
        FTela->resize(1000, pAltura);
        FTela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
        FTela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FTela.get()));
    }

    QAbstractButton *Botao(const char *pNome) const
    {
        return qobject_cast<QAbstractButton *>(FTela->FindComponent(QString::fromLatin1(pNome)));
    }

    QAbstractItemView *Grade() const
    {
        return qobject_cast<QAbstractItemView *>(FTela->FindComponent(QStringLiteral("Grd_Grade")));
    }

    // The screen's record: its binding keeps the data controls quiet for a moment.
    virtual TDataSet *Registro() const = 0;

    void EsperarCampos()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Registro()->ControlsDisabled(); }));
        QCoreApplication::processEvents();
    }

    void Pesquisar(int pLinhas)
    {
        Pessoa::Clicar(Botao("BtBtn_Pesquisar"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Pessoa::Linhas(Grade()) == pLinhas; }))
            << Pessoa::Linhas(Grade());
    }

    // The list's row pLinha opened for editing.
    void EditarLinha(int pLinha)
    {
        Pessoa::ClicarLinha(Grade(), pLinha);
        Pessoa::Clicar(Botao("Btn_Editar"));
        EsperarCampos();
        ASSERT_TRUE(FTela->EmEdicao());
    }

    void Gravar()
    {
        this->Perguntas.clear();
        QTest::keyClick(FTela.get(), Qt::Key_F10);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TTela> FTela;
};

} // namespace TestCadastro
