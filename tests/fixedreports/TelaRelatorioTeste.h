#pragma once
// What the fixed-report screens' tests do alike: the screen opened as a window of its own and
// freed after the test, "Gerar" clicked until the preview has its pages, and the preview's texts.

#include "../reports/tst_RelatorioTeste.h"
#include "../support/setup/SuporteTeste.h"

#include "reports/TfRel_.h"

#include <QAbstractButton>
#include <QPointer>

namespace TestSupport {

template <class TBase> class TTelaRelatorioTeste : public TBase {
protected:
    void TearDown() override
    {
        delete FTela.data();
        TBase::TearDown();
    }

    template <class T> T *Abrir()
    {
        auto *tela = new T;
        FTela = tela;
        tela->resize(760, 520);
        tela->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tela));
        tela->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(tela));
        return tela;
    }

    // Clicks pBotao and waits for the preview; the module it made, which the preview owns.
    template <class T> T *Gerar(QAbstractButton *pBotao)
    {
        const int janelas = TBase::Janelas().size();
        FTela->activateWindow();
        TelaTeste::Clicar(pBotao);
        EXPECT_TRUE(QTest::qWaitFor([janelas] { return TBase::Janelas().size() == janelas + 1; }, 30000))
            << this->FDialogos.Dialogos.join(u'\n').toStdString();
        if (TBase::Janelas().size() != janelas + 1)
            return nullptr;
        EXPECT_TRUE(TBase::Concluida(TBase::Ultima()));
        return qobject_cast<T *>(TBase::Ultima()->FDataModule.data());
    }

    // Every text of the last preview's pages.
    static QString TextoDaPrevia()
    {
        const TRptPageCache &paginas = TBase::Ultima()->ppViewer->Pages();
        QString texto;
        for (int i = 0; i < paginas.Count(); ++i)
            texto += paginas.Page(i)->Text() + u'\n';
        return texto;
    }

    QPointer<TfRel_> FTela;
};

} // namespace TestSupport
