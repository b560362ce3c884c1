// The workday control report on the demonstration database, tried as a new user would: the
// screen opened, each model chosen in turn and "Gerar" clicked; every preview shows the
// support staff's week, "Analitico" with its idle rows and shares.

#include "../reports/tst_RelatorioTeste.h"

#include "core/TPN_Sistema.h"
#include "data/TDbSchema.h"
#include "widgets/TPNControles.h"
#include "fixedreports/TfRel_ControleJornadaSuporte.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ControleJornadaDemonstracao : public TestSupport::TRelatorioTeste {
protected:
    void SetUp() override
    {
        TRelatorioTeste::SetUp();
        CarregarDemonstracao();
        FTela = new TfRel_ControleJornadaSuporte;
        FTela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela));
    }

    void TearDown() override
    {
        delete FTela.data();
        TRelatorioTeste::TearDown();
    }

    // Every page's text of the preview of the model at pModelo.
    QString Gerar(int pModelo)
    {
        FTela->CmbBox_Modelo->setFocus();
        while (FTela->CmbBox_Modelo->currentIndex() < pModelo)
            QTest::keyClick(FTela->CmbBox_Modelo, Qt::Key_Down);
        const int janelas = Janelas().size();
        QTest::mouseClick(FTela->btnGerar, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([janelas] { return Janelas().size() == janelas + 1; }, 30000));
        TfRel_Visualizador *janela = Ultima();
        EXPECT_TRUE(janela && Concluida(janela));
        QString texto;
        if (janela)
            for (int i = 0; i < janela->ppViewer->PageCount(); ++i)
                texto += janela->ppViewer->Pages().Page(i)->Text() + u'\n';
        return texto;
    }

    QPointer<TfRel_ControleJornadaSuporte> FTela;
};

TEST_F(ControleJornadaDemonstracao, EachModelPreviewsTheSupportStaffsWeek)
{
    const QString sintetico = Gerar(TfRel_ControleJornadaSuporte::Mdl_Sintetico);
    for (const QString &esperado :
        { u"CONTROLE DE JORNADA E SUPORTE"_s, u"MARIANA"_s, u"CAMILA"_s, u"Média"_s, u"Perc. Confronto"_s })
        EXPECT_TRUE(sintetico.contains(esperado)) << esperado.toStdString() << "\n"
                                                  << sintetico.toStdString();

    const QString analitico = Gerar(TfRel_ControleJornadaSuporte::Mdl_Analitico);
    for (const QString &esperado : { u"Tempo Ocioso"_s, u"Batida, Norvia Ponto"_s, u"Inicio do atendimento"_s,
             u"Suporte Interno"_s, u"Percentual Confronto"_s, u"Total Marcação de Ponto"_s })
        EXPECT_TRUE(analitico.contains(esperado)) << esperado.toStdString() << "\n"
                                                  << analitico.toStdString();
    // Camila's days: 540 minutes present, idle 10 before lunch, 10 and 50 after it.
    EXPECT_TRUE(analitico.contains(u"12,96%"_s)) << analitico.toStdString();

    const QString analitico2 = Gerar(TfRel_ControleJornadaSuporte::Mdl_Analitico2);
    for (const QString &esperado :
        { u"Departamento:"_s, u"SUPORTE"_s, u"Inicio do atendimento"_s, u"MARIANA"_s })
        EXPECT_TRUE(analitico2.contains(esperado)) << esperado.toStdString() << "\n"
                                                   << analitico2.toStdString();
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

} // namespace
