#include "ui_vcl/dialogs/TOtr_OnClickSecurity.h"
#include "ui_vcl/dialogs/TOtr_ScrollBar.h"

#include "AmbienteToolkit.h"
#include "core/TExceptions.h"
#include "widgets/TPNControles.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

TOtr_OnClickSecurity *Guarda(QObject *pControle)
{
    return pControle->findChild<TOtr_OnClickSecurity *>(QStringLiteral("ClickSecurty"));
}

bool Liberada(QObject *pControle)
{
    return QTest::qWaitFor([pControle] { return !Guarda(pControle)->Flag; });
}

struct TOtr_OnClickSecurityTest : ::testing::Test {
    TOtr_OnClickSecurityTest()
    {
        TOtr_OnClickSecurity::INICIALIZAR();
        Form.setObjectName(QStringLiteral("fCad_Teste"));
        Botao = Form.Criar<TPNButton>(QStringLiteral("Btn_Gravar"));
        Rotulo = Form.Criar<TPNLabel>(QStringLiteral("Lbl_Link"));
        Rotulo->resize(40, 20);
    }
    TPNForm Form;
    TPNButton *Botao;
    TPNLabel *Rotulo;
};

TEST_F(TOtr_OnClickSecurityTest, ClickWhileTheHandlerRunsIsIgnored)
{
    int cliques = 0;
    Botao->OnClick = [this, &cliques](QObject *) {
        ++cliques;
        // Stands for a modal dialog whose loop delivers another click on the same button.
        Botao->click();
    };
    TOtr_OnClickSecurity::Proteger(Botao);
    Botao->click();
    EXPECT_EQ(cliques, 1);
    ASSERT_TRUE(Liberada(Botao));
    Botao->click();
    EXPECT_EQ(cliques, 2);
}

TEST_F(TOtr_OnClickSecurityTest, GuardIsAttachedOnceAndOnlyWhereAHandlerExists)
{
    auto *edit = Form.Criar<TPNEdit>(QStringLiteral("Edt_Nome"));
    TOtr_OnClickSecurity::Proteger(edit);
    TOtr_OnClickSecurity::Proteger(Botao);
    EXPECT_EQ(Guarda(edit), nullptr);
    EXPECT_EQ(Guarda(Botao), nullptr) << "no handler to guard";

    int duplos = 0;
    Rotulo->OnDblClick = [&duplos](QObject *) { ++duplos; };
    TOtr_OnClickSecurity::Proteger(Rotulo);
    TOtr_OnClickSecurity::Proteger(Rotulo);
    EXPECT_EQ(Rotulo->findChildren<TOtr_OnClickSecurity *>().size(), 1);
    QTest::mouseDClick(Rotulo, Qt::LeftButton);
    EXPECT_EQ(duplos, 1);
}

TEST_F(TOtr_OnClickSecurityTest, BlockedScreenIgnoresClicks)
{
    int cliques = 0;
    Botao->OnClick = [&cliques](QObject *) { ++cliques; };
    TOtr_OnClickSecurity::Proteger(Botao);
    TOtr_OnClickSecurity::AddFormBloqueado(&Form);
    Botao->click();
    EXPECT_EQ(cliques, 0);
    TOtr_OnClickSecurity::RmvFormBloqueado(&Form);
    Botao->click();
    EXPECT_EQ(cliques, 1);
}

TEST_F(TOtr_OnClickSecurityTest, FailingHandlerStillReleasesTheGuard)
{
    Botao->OnClick = [](QObject *) { throw TExceptionValidacao(QStringLiteral("Informe!")); };
    TOtr_OnClickSecurity::Proteger(Botao);
    EXPECT_THROW(Guarda(Botao)->OnClickSecurity(Botao), TExceptionValidacao);
    EXPECT_TRUE(Liberada(Botao));
}

// Two scroll boxes on the two pages of a page control, one above the other.
struct TOtr_ScrollBarTest : ::testing::Test {
    TOtr_ScrollBarTest()
    {
        auto *leiaute = new QVBoxLayout(&Form);
        Paginas = Form.Criar<TPNPageControl>(QStringLiteral("Pgc_Dados"));
        leiaute->addWidget(Paginas);
        for (const QString &nome : { QStringLiteral("Um"), QStringLiteral("Dois") }) {
            auto *pagina = Form.Criar<TPNTabSheet>(QStringLiteral("Tbs_") + nome, Paginas);
            Paginas->AddPage(pagina, nome);
            auto *caixa = Form.Criar<TPNScrollBox>(QStringLiteral("Scb_") + nome, pagina);
            auto *conteudo = new QWidget;
            conteudo->setMinimumHeight(2000);
            caixa->setWidget(conteudo);
            caixa->setWidgetResizable(true);
            (new QVBoxLayout(pagina))->addWidget(caixa);
            Caixas << caixa;
        }
        Form.OnMouseWheel = [this](QObject *, Qt::KeyboardModifiers, int pDelta, QPoint, bool &) {
            DeltasDoForm << pDelta;
        };
        Form.resize(400, 300);
        Form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Form));
        Rolagem = Form.Criar<TOtr_ScrollBar>(QStringLiteral("FScrollMouse"));
    }

    void Girar(TPNScrollBox *pCaixa, int pDelta)
    {
        QWidget *alvo = pCaixa->widget();
        const QPoint global = pCaixa->viewport()->mapToGlobal(QPoint(10, 10));
        QWheelEvent roda(alvo->mapFromGlobal(global), global, QPoint(), QPoint(0, pDelta), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(alvo, &roda);
    }

    TPNForm Form;
    TPNPageControl *Paginas;
    QList<TPNScrollBox *> Caixas;
    QList<int> DeltasDoForm;
    TOtr_ScrollBar *Rolagem;
};

TEST_F(TOtr_ScrollBarTest, WheelScrollsTheVisibleBoxFifteenPixelsPerNotch)
{
    Girar(Caixas[0], -120);
    Girar(Caixas[0], -240);
    EXPECT_EQ(Caixas[0]->verticalScrollBar()->value(), 45);
    Girar(Caixas[0], 120);
    EXPECT_EQ(Caixas[0]->verticalScrollBar()->value(), 30);
    EXPECT_EQ(Caixas[1]->verticalScrollBar()->value(), 0) << "its page is hidden";
    EXPECT_EQ(DeltasDoForm, (QList<int> { -120, -240, 120 })) << "the screen's own handler still runs";

    Paginas->SetActivePageIndex(1);
    QCoreApplication::processEvents();
    Girar(Caixas[1], -120);
    EXPECT_EQ(Caixas[1]->verticalScrollBar()->value(), 15);
    EXPECT_EQ(Caixas[0]->verticalScrollBar()->value(), 30);
}

} // namespace
