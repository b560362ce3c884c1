// The screens of the small list reports driven as a person does: what each box lets in, the
// refusals that stop "Gerar" before any module exists, and the module each click hands to a new
// preview with the filters read from the screen.

#include "ListasTeste.h"

#include "widgets/TPNControles.h"
#include "fixedreports/TDMRel_ReplicacaoParada.h"
#include "fixedreports/TfRel_CotasEcommerce.h"
#include "fixedreports/TfRel_EcommerceListaDominio.h"
#include "fixedreports/TfRel_Eventos.h"
#include "fixedreports/TfRel_Replicacao.h"
#include "fixedreports/TfRel_ReplicacaoParada.h"
#include "fixedreports/TmDMRel_Cotas.h"
#include "fixedreports/TmDMRel_Eventos.h"
#include "fixedreports/TmDMRel_ListaDominio.h"
#include "fixedreports/TmDMRel_Rep.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestListas;

namespace {

class TelasListas : public TListasTeste {
protected:
    void TearDown() override
    {
        delete FTela.data();
        FecharJanelas();
        TListasTeste::TearDown();
    }

    template <class TTela> TTela *Abrir()
    {
        auto *tela = new TTela;
        FTela = tela;
        tela->resize(600, 300);
        tela->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tela));
        tela->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(tela));
        return tela;
    }

    // Types into pCampo with its screen in front, as after a preview the person goes back to it.
    static void Digitar(QWidget *pCampo, const QString &pTexto)
    {
        pCampo->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pCampo->window()));
        pCampo->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([pCampo] { return pCampo->hasFocus(); }));
        if (auto *edit = qobject_cast<QLineEdit *>(pCampo))
            edit->home(false);
        QTest::keyClicks(pCampo, pTexto);
    }

    // Clicks pBotao and waits for the new preview; the module it was handed.
    template <class TModulo> TModulo *Gerar(QPushButton *pBotao)
    {
        const int janelas = Janelas().size();
        QTest::mouseClick(pBotao, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([janelas] { return Janelas().size() == janelas + 1; }, 30000))
            << FDialogos.Dialogos.join(u'\n').toStdString();
        if (Janelas().size() != janelas + 1)
            return nullptr;
        EXPECT_TRUE(Concluida(Ultima()));
        return qobject_cast<TModulo *>(Ultima()->FDataModule.data());
    }

    QPointer<QWidget> FTela;
};

TEST_F(TelasListas, BothChoicesAtTodosAreRefusedAndOneChoiceReachesTheModule)
{
    auto *tela = Abrir<TfRel_Replicacao>();
    EXPECT_EQ(tela->CmbBox_Replicacao->currentText(), u"Todos"_s);
    EXPECT_EQ(tela->CmbBox_ReplicacaoConf->currentText(), u"Todos"_s);
    QTest::mouseClick(tela->Btn_Gerar, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !FDialogos.Dialogos.isEmpty(); }));
    EXPECT_TRUE(
        FDialogos.Dialogos.constFirst().contains(u"Ambos filtros não podem estar selecionado Todos!"_s))
        << FDialogos.Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Janelas().isEmpty());
    FDialogos.Dialogos.clear();

    tela->CmbBox_Replicacao->setFocus();
    QTest::keyClick(tela->CmbBox_Replicacao, Qt::Key_Home);
    EXPECT_EQ(tela->CmbBox_Replicacao->currentText(), u"Sim"_s);
    auto *modulo = Gerar<TmDMRel_Rep>(tela->Btn_Gerar);
    ASSERT_TRUE(modulo);
    EXPECT_EQ(modulo->FReplicacao, TmDMRel_Rep::Esc_Sim);
    EXPECT_EQ(modulo->FReplicacaoConf, TmDMRel_Rep::Esc_Todos);
    EXPECT_EQ(Ultima()->Caption(), u"Relatório: Replicação #1"_s);
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

TEST_F(TelasListas, ExpiredOnlyEmptiesAndLocksThePeriodUntilUnchecked)
{
    auto *tela = Abrir<TfRel_EcommerceListaDominio>();
    Digitar(tela->MskEd_Inicial, u"01032026"_s);
    Digitar(tela->MskEd_Final, u"31032026"_s);
    QTest::mouseClick(
        tela->Chk_DominioExpirado, Qt::LeftButton, {}, QPoint(6, tela->Chk_DominioExpirado->height() / 2));
    EXPECT_TRUE(TfRel_::DataVazia(tela->MskEd_Inicial));
    EXPECT_TRUE(TfRel_::DataVazia(tela->MskEd_Final));
    EXPECT_FALSE(tela->MskEd_Inicial->isEnabled());
    EXPECT_FALSE(tela->MskEd_Final->isEnabled());
    auto *modulo = Gerar<TmDMRel_ListaDominio>(tela->btnGerar);
    ASSERT_TRUE(modulo);
    EXPECT_TRUE(modulo->FDominioExpirado);
    EXPECT_EQ(modulo->FDataIni, 0);
    QTest::mouseClick(
        tela->Chk_DominioExpirado, Qt::LeftButton, {}, QPoint(6, tela->Chk_DominioExpirado->height() / 2));
    EXPECT_TRUE(tela->MskEd_Inicial->isEnabled());
    EXPECT_TRUE(tela->MskEd_Final->isEnabled());
}

TEST_F(TelasListas, TheThresholdTakesDigitsOnlyAndTheCustomerBoxItsName)
{
    auto *tela = Abrir<TfRel_CotasEcommerce>();
    Digitar(tela->Ed_Percentual, u"8a5%"_s);
    EXPECT_EQ(tela->Ed_Percentual->text(), u"85"_s);
    Digitar(tela->BtnEd_Cliente, QString::number(kBeta));
    QTest::keyClick(tela->BtnEd_Cliente, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([tela] { return !tela->BtnEd_Cliente->hasFocus(); }));
    EXPECT_EQ(tela->Lbl_Cliente->text(), u"BETA"_s);
    // The house is no customer: its code is emptied with the label.
    Digitar(tela->BtnEd_Cliente, QString());
    QTest::keyClick(tela->BtnEd_Cliente, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(tela->BtnEd_Cliente, QString::number(kCasa));
    EXPECT_EQ(tela->BtnEd_Cliente->text(), QString::number(kCasa));
    QTest::keyClick(tela->BtnEd_Cliente, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([tela] { return !tela->BtnEd_Cliente->hasFocus(); }));
    EXPECT_TRUE(tela->BtnEd_Cliente->text().isEmpty());
    EXPECT_TRUE(tela->Lbl_Cliente->text().isEmpty());
    auto *modulo = Gerar<TmDMRel_Cotas>(tela->btnGerar);
    ASSERT_TRUE(modulo);
    EXPECT_EQ(modulo->FPercentual, 85);
    EXPECT_EQ(modulo->FCliente, 0);
    EXPECT_EQ(Ultima()->Caption(), u"Relatório: Cotas - Sistema eCommerce #1"_s);
}

TEST_F(TelasListas, AnImpossibleDateStopsTheEventsReportAndAReversedPeriodReachesTheModule)
{
    auto *tela = Abrir<TfRel_Eventos>();
    Digitar(tela->MskEd_Ini, u"10032026"_s);
    Digitar(tela->MskEd_Fin, u"01032026"_s);
    auto *modulo = Gerar<TmDMRel_Eventos>(tela->btnGerar);
    ASSERT_TRUE(modulo);
    EXPECT_GT(modulo->FDataIni, modulo->FDataFin);
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();

    Digitar(tela->MskEd_Fin, u"31022026"_s);
    QTest::keyClick(tela->MskEd_Fin, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !FDialogos.Dialogos.isEmpty(); }));
    EXPECT_TRUE(FDialogos.Dialogos.constFirst().contains(u"Data invalida!"_s))
        << FDialogos.Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Janelas().size(), 1);
}

TEST_F(TelasListas, DaysStartAtFiveAndStayBetweenOneAndAHundred)
{
    auto *tela = Abrir<TfRel_ReplicacaoParada>();
    EXPECT_EQ(tela->SpnEd_Dias->value(), 5);
    Digitar(tela->SpnEd_Dias, QString());
    QTest::keyClick(tela->SpnEd_Dias, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(tela->SpnEd_Dias, u"150"_s);
    EXPECT_LE(tela->SpnEd_Dias->value(), 100);
    QTest::keyClick(tela->SpnEd_Dias, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(tela->SpnEd_Dias, u"12"_s);
    auto *modulo = Gerar<TDMRel_ReplicacaoParada>(tela->Btn_Gerar);
    ASSERT_TRUE(modulo);
    EXPECT_EQ(modulo->FDias, 12);
}

} // namespace
