#pragma once
// What the report flows of the demonstration do alike: a report screen opened from "Relatórios"
// in the main menu, "Gerar" clicked and the preview's texts read, every screen closed after.

#include "../reports/tst_RelatorioDinamicoTela.h"
#include "DemonstracaoTeste.h"

#include "reportengine/TRptPage.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTest>

class TRelatoriosDemonstracaoTeste : public TDemonstracaoTeste {
protected:
    void TearDown() override
    {
        for (TPNForm *aberta : TPNForm::Forms())
            if (FMain && aberta != FMain.get() && aberta->isVisible())
                aberta->close();
        TDemonstracaoTeste::TearDown();
    }

    using TDemonstracaoTeste::Abrir;
    // The screen of the "Relatórios" menu's entry pEntrada.
    template <class T> T *Abrir(const QString &pEntrada, const QPointer<T> &pTela)
    {
        return Abrir({ QStringLiteral("Relatórios"), pEntrada }, pTela);
    }

    // "Gerar" clicked; every text of the preview's pages, which is closed after.
    QString Gerar(QAbstractButton *pBotao)
    {
        TelaTeste::Clicar(pBotao);
        TfRel_Visualizador *previa = PreviaPronta();
        EXPECT_TRUE(previa) << Mensagens.join(u'|').toStdString();
        if (!previa)
            return QString();
        QString texto;
        for (int i = 0; i < previa->ppViewer->PageCount(); ++i)
            texto += previa->ppViewer->Pages().Page(i)->Text() + u'\n';
        QPointer<TfRel_Visualizador> viva = previa;
        previa->close();
        EXPECT_TRUE(QTest::qWaitFor([&viva] { return viva.isNull() || !viva->isVisible(); }, 10000));
        return texto;
    }
};
