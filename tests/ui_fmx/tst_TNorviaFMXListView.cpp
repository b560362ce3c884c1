#include "ui_fmx/toolkit/TNorviaFMXListView.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Rows of a label and a button, 40 high.
class TAdapterLinhas : public TListAdapterBase {
public:
    float GetItemDefaultHeight() override { return 40; }
    int GetCount() override { return 20; }
    QWidget *GetView(int, QWidget *AConvertView, QWidget *AParent) override
    {
        if (AConvertView)
            return AConvertView;
        auto *linha = new QWidget(AParent);
        linha->resize(200, 40);
        auto *rotulo = new QLabel(QStringLiteral("texto"), linha);
        rotulo->setObjectName(QStringLiteral("rotulo"));
        rotulo->setGeometry(0, 0, 100, 40);
        auto *botao = new QPushButton(QStringLiteral("ok"), linha);
        botao->setObjectName(QStringLiteral("botao"));
        botao->setGeometry(120, 5, 60, 30);
        QObject::connect(botao, &QPushButton::clicked, [this] {
            if (AoClicarBotao)
                AoClicarBotao();
        });
        return linha;
    }
    std::function<void()> AoClicarBotao;
};

void Enviar(QWidget *pAlvo, QEvent::Type pTipo, QPoint pPonto)
{
    const Qt::MouseButtons botoes = pTipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent evento(pTipo, pPonto, pAlvo->mapToGlobal(pPonto), Qt::LeftButton, botoes, Qt::NoModifier);
    QApplication::sendEvent(pAlvo, &evento);
}

void Tocar(QWidget *pAlvo, QPoint pPonto, QPoint pDeslocamento = {})
{
    Enviar(pAlvo, QEvent::MouseButtonPress, pPonto);
    if (!pDeslocamento.isNull())
        Enviar(pAlvo, QEvent::MouseMove, pPonto + pDeslocamento);
    Enviar(pAlvo, QEvent::MouseButtonRelease, pPonto);
}

class ListaFMX : public ::testing::Test {
protected:
    void SetUp() override
    {
        FLista = new TNorviaFMXListView;
        FLista->resize(200, 200);
        FLista->SetAdapter(&FAdapter);
        FLista->OnItemClick = [this](QObject *, int AIndex, QWidget *AView) {
            Cliques << QStringLiteral("linha %1").arg(AIndex);
            Views << AView;
        };
        FLista->OnItemClickEx = [this](QObject *, int AIndex, QWidget *AView) {
            Cliques << QStringLiteral("%1 %2").arg(AView->objectName()).arg(AIndex);
        };
    }
    void TearDown() override { delete FLista; }

    QWidget *Linha(int pIndice) const { return FLista->VisibleRowView(pIndice); }
    QWidget *Filho(int pIndice, const char *pNome) const
    {
        return Linha(pIndice)->findChild<QWidget *>(QString::fromLatin1(pNome));
    }

    TAdapterLinhas FAdapter;
    QPointer<TNorviaFMXListView> FLista;
    QStringList Cliques;
    QList<QWidget *> Views;
};

TEST_F(ListaFMX, APressMovingUpToTheThresholdIsAClickBeyondItAScroll)
{
    FLista->SetMouseDragThreshold(8);
    Tocar(Linha(1), QPoint(50, 20), QPoint(0, 8));
    EXPECT_EQ(Cliques, QStringList { QStringLiteral("linha 1") });
    Cliques.clear();
    Tocar(Linha(1), QPoint(50, 20), QPoint(0, 9));
    EXPECT_TRUE(Cliques.isEmpty());

    FLista->SetMouseDragThreshold(-3);
    EXPECT_EQ(FLista->MouseDragThreshold(), 0.0f);
}

TEST_F(ListaFMX, AButtonInARowGetsItsClickAndALabelGivesTheRow)
{
    int botoes = 0;
    FAdapter.AoClicarBotao = [&] { ++botoes; };
    EXPECT_TRUE(Filho(2, "rotulo")->testAttribute(Qt::WA_TransparentForMouseEvents))
        << "labels are decorative";
    EXPECT_FALSE(Filho(2, "botao")->testAttribute(Qt::WA_TransparentForMouseEvents));

    Tocar(Filho(2, "botao"), QPoint(10, 10));
    EXPECT_EQ(botoes, 1);
    EXPECT_EQ(Cliques, QStringList { QStringLiteral("botao 2") });
    Cliques.clear();
    Tocar(Linha(2), QPoint(30, 20)); // a label takes no presses: the row gets them
    EXPECT_EQ(Cliques, QStringList { QStringLiteral("linha 2") });
    EXPECT_EQ(Views, QList<QWidget *> { Linha(2) });

    FLista->SetFastItemClickDispatch(false);
    FLista->SetAllowItemClickEx(false);
    Cliques.clear();
    Tocar(Filho(2, "botao"), QPoint(10, 10));
    EXPECT_EQ(Cliques, QStringList { QStringLiteral("linha 2") }) << "child clicks off: the row";
    EXPECT_EQ(botoes, 1);
}

TEST_F(ListaFMX, AButtonThatFreesTheListEndsTheClickSafely)
{
    FAdapter.AoClicarBotao = [this] { delete FLista.data(); };
    Tocar(Filho(0, "botao"), QPoint(10, 10));
    EXPECT_TRUE(FLista.isNull());
    EXPECT_TRUE(Cliques.isEmpty()) << "no extended click after the list is gone";
}

TEST_F(ListaFMX, SwitchingTheOptimisationOffGivesTheSettingsBack)
{
    QWidget *rotulo = Filho(0, "rotulo");
    FLista->SetAutoOptimizeItemControls(false);
    EXPECT_FALSE(rotulo->testAttribute(Qt::WA_TransparentForMouseEvents));
    FLista->SetAutoOptimizeItemControls(true);
    EXPECT_TRUE(rotulo->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(ListaFMX, WithoutDragScrollingTheRowClickComesFromTheListItself)
{
    FLista->SetDragScroll(false);
    Tocar(Linha(3), QPoint(50, 20), QPoint(0, 20));
    EXPECT_EQ(Cliques, QStringList { QStringLiteral("linha 3") });
}

} // namespace
