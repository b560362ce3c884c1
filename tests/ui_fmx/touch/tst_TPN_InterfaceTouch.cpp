#include "ui_fmx/touch/TPN_InterfaceTouch.h"

#include "widgets/TPNControles.h"
#include "ui_fmx/touch/TFrm_TecladoTouch.h"
#include "ui_fmx/touch/TfOtr_TecladoCalendario.h"
#include "ui_fmx/touch/TfOtr_TecladoComboBox.h"
#include "ui_vcl/AmbienteToolkit.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

void Processar()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A screen with one control of every kind touch mode tells apart.
class TTelaTouch : public TPNForm {
public:
    TTelaTouch()
    {
        setObjectName(QStringLiteral("fCad_Touch"));
        resize(800, 500);
        Ed_Nome = Criar<TPNEdit>(QStringLiteral("Ed_Nome"));
        Ed_Nome->setGeometry(10, 10, 200, 24);
        Ed_Valor = Criar<TPNNumericEdit>(QStringLiteral("Ed_Valor"));
        Ed_Valor->SetTag(1);
        Ed_Valor->setGeometry(10, 40, 200, 24);
        Ed_Livre = Criar<TPNEdit>(QStringLiteral("Ed_Livre"));
        Ed_Livre->SetTag(-1);
        Ed_Livre->setGeometry(10, 70, 200, 24);
        Ed_Leitura = Criar<TPNEdit>(QStringLiteral("Ed_Leitura"));
        Ed_Leitura->setReadOnly(true);
        Ed_Data = Criar<TPNMaskEdit>(QStringLiteral("Ed_Data"));
        Ed_Data->SetTag(5);
        Ed_Data->setGeometry(10, 100, 200, 24);
        Ed_Hora = Criar<TPNMaskEdit>(QStringLiteral("Ed_Hora"));
        Ed_Hora->SetTag(6);
        Ed_Hora->setGeometry(10, 130, 200, 24);
        Cb_Tipo = Criar<TPNComboBox>(QStringLiteral("Cb_Tipo"));
        Cb_Tipo->addItems({ QStringLiteral("Cliente"), QStringLiteral("Fornecedor"),
            QStringLiteral("INCLUIR NOVO [F5]          ") });
        Cb_Tipo->setGeometry(10, 160, 200, 24);
        Ed_Codigo = Criar<TPNButtonEdit>(QStringLiteral("Ed_Codigo"));
        Ed_Codigo->setGeometry(10, 190, 200, 24);
        Mm_Obs = Criar<TPNMemo>(QStringLiteral("Mm_Obs"));
        Mm_Obs->setGeometry(10, 220, 200, 60);
    }

    TPNEdit *Ed_Nome;
    TPNNumericEdit *Ed_Valor;
    TPNEdit *Ed_Livre;
    TPNEdit *Ed_Leitura;
    TPNMaskEdit *Ed_Data;
    TPNMaskEdit *Ed_Hora;
    TPNComboBox *Cb_Tipo;
    TPNButtonEdit *Ed_Codigo;
    TPNMemo *Mm_Obs;
};

int Teclados(TPNForm &pForm)
{
    int n = 0;
    for (QObject *c : pForm.Components())
        n += qobject_cast<TFrm_TecladoTouch *>(c) ? 1 : 0;
    return n;
}

template <class T> T *Seletor(TPNForm &pForm)
{
    T *achado = nullptr;
    for (QObject *c : pForm.Components())
        if (auto *s = qobject_cast<T *>(c))
            achado = s;
    return achado;
}

} // namespace

class TPN_InterfaceTouchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::Iniciar();
        TPN_InterfaceTouch::INICIALIZAR();
    }

    void SetUp() override
    {
        TDadosGerais::getInstance().SetSistemaTouch(true);
        TPN_InterfaceTouch::AtivarTecladoTouch(true);
        Tela = std::make_unique<TTelaTouch>();
        Tela->Ed_Nome->OnEnter = [this](QObject *) { Eventos << QStringLiteral("enter"); };
        Tela->Ed_Nome->OnExit = [this](QObject *) { Eventos << QStringLiteral("exit"); };
        TPN_InterfaceTouch::SetTecladoTouch(Tela.get());
        Tela->show();
        QApplication::setActiveWindow(Tela.get());
    }

    void TearDown() override
    {
        Tela.reset();
        TDadosGerais::getInstance().SetSistemaTouch(false);
        TPN_InterfaceTouch::AtivarTecladoTouch(false);
    }

    void Focar(QWidget *pControle)
    {
        pControle->setFocus(Qt::TabFocusReason);
        Processar();
    }

    TFrm_TecladoTouch *Teclado() const { return TPN_InterfaceTouch::GetKeyBoard(Tela.get()); }

    std::unique_ptr<TTelaTouch> Tela;
    QStringList Eventos;
    TestToolkit::TDialogosGravados Dialogos;
};

TEST_F(TPN_InterfaceTouchTest, HooksEditableControlsOnly)
{
    for (QWidget *c : std::initializer_list<QWidget *>{ Tela->Ed_Nome, Tela->Ed_Valor, Tela->Ed_Data,
             Tela->Ed_Hora, Tela->Cb_Tipo, Tela->Ed_Codigo, Tela->Mm_Obs })
        EXPECT_TRUE(TPN_InterfaceTouch::Enganchado(c)) << c->objectName().toStdString();
    EXPECT_FALSE(TPN_InterfaceTouch::Enganchado(Tela->Ed_Livre));
    EXPECT_FALSE(TPN_InterfaceTouch::Enganchado(Tela->Ed_Leitura));
    EXPECT_TRUE(TPN_InterfaceTouch::Listeners().contains(QStringLiteral("Application-fCad_Touch-Ed_Nome")));
    // Hooking twice keeps the screen's own handlers as the saved ones.
    TPN_InterfaceTouch::SetTecladoTouch(Tela.get());
    Focar(Tela->Ed_Nome);
    Focar(Tela->Ed_Valor);
    EXPECT_EQ(Eventos, QStringList({ "enter", "exit" }));
}

TEST_F(TPN_InterfaceTouchTest, SetupWalkHooksOnlyInATouchSystem)
{
    TDadosGerais::getInstance().SetSistemaTouch(false);
    TTelaTouch classica;
    TPN_Interface::SetupInterface(&classica);
    EXPECT_FALSE(TPN_InterfaceTouch::Enganchado(classica.Ed_Nome));
    TDadosGerais::getInstance().SetSistemaTouch(true);
    TTelaTouch touch;
    TPN_Interface::SetupInterface(&touch);
    EXPECT_TRUE(TPN_InterfaceTouch::Enganchado(touch.Ed_Nome));
}

TEST_F(TPN_InterfaceTouchTest, FocusShowsOneSharedKeyboardThatTypesIntoTheField)
{
    Focar(Tela->Ed_Nome);
    ASSERT_EQ(Teclados(*Tela), 1);
    EXPECT_TRUE(Teclado()->isVisible());
    EXPECT_EQ(Teclado()->Mode(), kfmLetters);
    EXPECT_EQ(Teclado()->width(), int(780 * TPN_Interface::GetSizeRatio()));
    EXPECT_TRUE(TPN_InterfaceTouch::GetPanelCloseButton(Tela.get())->isVisible());
    EXPECT_FALSE(TPN_InterfaceTouch::GetPanelSearchButton(Tela.get())->isVisible());
    EXPECT_EQ(Eventos, QStringList({ "enter" }));
    Teclado()->TeclaGerada(QStringLiteral("Q"))->click();
    EXPECT_EQ(Tela->Ed_Nome->text(), QStringLiteral("Q"));

    Focar(Tela->Ed_Valor);
    EXPECT_EQ(Teclados(*Tela), 1);
    EXPECT_EQ(Teclado()->Mode(), kfmNumeric);
    EXPECT_EQ(Eventos, QStringList({ "enter", "exit" }));
    Focar(Tela->Ed_Codigo); // a button edit gets the search button
    EXPECT_TRUE(TPN_InterfaceTouch::GetPanelSearchButton(Tela.get())->isVisible());
    // The screen grew to the touch size.
    EXPECT_GE(Tela->width(), int(TPN_InterfaceTouch::kLarguraMinimaForm * TPN_Interface::GetSizeRatio()));
    EXPECT_EQ(Tela->height(), TPN_InterfaceTouch::kAlturaMinimaForm);
}

TEST_F(TPN_InterfaceTouchTest, SearchButtonPressesAndReleasesF5)
{
    Focar(Tela->Ed_Codigo);
    QStringList teclas;
    struct TFiltro : QObject {
        QStringList *Teclas;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)
                *Teclas << QString::number(int(e->type())) + QLatin1Char(':')
                        + QKeySequence(static_cast<QKeyEvent *>(e)->key()).toString();
            return false;
        }
    } filtro;
    filtro.Teclas = &teclas;
    Tela->Ed_Codigo->installEventFilter(&filtro);
    TPN_InterfaceTouch::GetPanelSearchButton(Tela.get())->findChild<QPushButton *>()->click();
    EXPECT_EQ(teclas, QStringList({ QStringLiteral("6:F5"), QStringLiteral("7:F5") }));
}

TEST_F(TPN_InterfaceTouchTest, KeyboardCanBeSwitchedOff)
{
    Focar(Tela->Ed_Nome);
    ASSERT_TRUE(Teclado()->isVisible());
    TPN_InterfaceTouch::AtivarTecladoTouch(false);
    EXPECT_FALSE(TDadosGerais::getInstance().TecladoTouch());
    EXPECT_FALSE(Teclado()->isVisible());
    Focar(Tela->Ed_Valor);
    Focar(Tela->Cb_Tipo);
    EXPECT_FALSE(Teclado()->isVisible());
    EXPECT_EQ(Seletor<TfOtr_TecladoComboBox>(*Tela), nullptr);
    EXPECT_EQ(Eventos, QStringList({ "enter", "exit" }));
    TPN_InterfaceTouch::AtivarTecladoTouch(true);
    Focar(Tela->Ed_Nome);
    EXPECT_TRUE(Teclado()->isVisible());
}

// Regression: a time field raised "Teclado de Horário não implementado!" on every focus.
TEST_F(TPN_InterfaceTouchTest, TimeFieldGetsTheNumericKeypadInsteadOfAnErrorLoop)
{
    Focar(Tela->Ed_Hora);
    Focar(Tela->Ed_Hora);
    EXPECT_TRUE(Dialogos.Dialogos.isEmpty()) << Dialogos.Dialogos.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Teclado()->isVisible());
    EXPECT_EQ(Teclado()->Mode(), kfmNumeric);
    Teclado()->findChild<TButtonView *>(QStringLiteral("TextView7"))->click();
    EXPECT_EQ(Tela->Ed_Hora->text(), QStringLiteral("1"));
    Focar(Tela->Ed_Nome);
    EXPECT_EQ(QApplication::focusWidget(), Tela->Ed_Nome);
}

TEST_F(TPN_InterfaceTouchTest, ComboOpensTheOptionPickerAndLeavingFreesIt)
{
    int escolhas = 0;
    QObject::connect(Tela->Cb_Tipo, &QComboBox::activated, Tela.get(), [&escolhas] { ++escolhas; });
    Focar(Tela->Cb_Tipo);
    auto *seletor = Seletor<TfOtr_TecladoComboBox>(*Tela);
    ASSERT_NE(seletor, nullptr);
    EXPECT_TRUE(seletor->isVisible());
    ASSERT_EQ(seletor->LstBox_Opcoes()->count(), 3);
    seletor->LstBox_Opcoes()->setCurrentRow(1);
    seletor->LstBox_OpcoesClick();
    EXPECT_EQ(Tela->Cb_Tipo->currentIndex(), 1);
    EXPECT_EQ(escolhas, 1);
    EXPECT_TRUE(seletor->isVisible()); // stays open for another tap
    seletor->LstBox_Opcoes()->setCurrentRow(2);
    seletor->LstBox_OpcoesClick();
    EXPECT_FALSE(seletor->isVisible()); // the include-new entry closes it

    QPointer<TfOtr_TecladoComboBox> vigia(seletor);
    Focar(Tela->Ed_Nome);
    EXPECT_TRUE(vigia.isNull());
}

TEST_F(TPN_InterfaceTouchTest, NextButtonClosesThePickerAndMovesTheFocusOn)
{
    Focar(Tela->Cb_Tipo);
    auto *seletor = Seletor<TfOtr_TecladoComboBox>(*Tela);
    ASSERT_NE(seletor, nullptr);
    seletor->Btn_NextClick();
    Processar();
    EXPECT_NE(QApplication::focusWidget(), Tela->Cb_Tipo);
    EXPECT_EQ(Seletor<TfOtr_TecladoComboBox>(*Tela), nullptr);
}

TEST_F(TPN_InterfaceTouchTest, DateFieldOpensTheCalendarWhichWritesTheTappedDay)
{
    Focar(Tela->Ed_Data);
    auto *calendario = Seletor<TfOtr_TecladoCalendario>(*Tela);
    ASSERT_NE(calendario, nullptr);
    EXPECT_FALSE(Teclado()->isVisible());
    calendario->SetData(QDate(2024, 1, 31));
    calendario->Btn_MesProximoClick();
    EXPECT_EQ(calendario->Data(), QDate(2024, 2, 29));
    calendario->Btn_AnoProximoClick();
    EXPECT_EQ(calendario->Data(), QDate(2025, 2, 28));
    calendario->Btn_MesAnteriorClick();
    calendario->Btn_AnoAnteriorClick();
    EXPECT_EQ(calendario->Data(), QDate(2024, 1, 28));
    EXPECT_TRUE(calendario->TituloMes().endsWith(QStringLiteral("/2024")));
    calendario->Cld_DataClick();
    EXPECT_EQ(Tela->Ed_Data->text(), QStringLiteral("28/01/2024"));
    EXPECT_FALSE(calendario->isVisible());
}

TEST_F(TPN_InterfaceTouchTest, HidingTheScreenClosesItsPicker)
{
    bool escondida = false;
    struct TFiltro : QObject {
        bool *Escondida;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Hide)
                *Escondida = true;
            return false;
        }
    } filtro;
    filtro.Escondida = &escondida;
    Tela->installEventFilter(&filtro);
    Focar(Tela->Cb_Tipo);
    auto *seletor = Seletor<TfOtr_TecladoComboBox>(*Tela);
    ASSERT_NE(seletor, nullptr);
    Tela->hide();
    EXPECT_FALSE(seletor->isVisible());
    EXPECT_TRUE(escondida);
}

TEST_F(TPN_InterfaceTouchTest, KeyboardGoesAwayFromTheField)
{
    struct TCaso {
        int AlturaForm;
        int TopoPainel;
        bool NoTopo;
    };
    // The edit's lower edge in its panel lies 500 or 290 pixels above the form's lower edge.
    for (const TCaso caso : { TCaso{ 800, 270, false }, TCaso{ 800, 480, true } }) {
        TPNForm form;
        form.setObjectName(QStringLiteral("fCad_Painel"));
        auto *painel = form.Criar<TPNPanel>(QStringLiteral("Pn_Dados"));
        painel->setGeometry(0, caso.TopoPainel, 600, 100);
        auto *edit = form.Criar<TPNEdit>(QStringLiteral("Ed_Campo"), painel);
        edit->setGeometry(10, 6, 200, 24);
        form.resize(1000, caso.AlturaForm);
        TPN_InterfaceTouch::SetTecladoTouch(&form);
        form.show();
        QApplication::setActiveWindow(&form);
        Focar(edit);
        TFrm_TecladoTouch *teclado = TPN_InterfaceTouch::GetKeyBoard(&form);
        EXPECT_EQ(teclado->height(), int(250 * TPN_Interface::GetSizeRatio()));
        EXPECT_EQ(teclado->x(), (form.width() - teclado->width() - 100) / 2);
        if (caso.NoTopo)
            EXPECT_EQ(teclado->y(), 0);
        else
            EXPECT_EQ(teclado->y(), form.height() - teclado->height() - 50);
    }
}

TEST_F(TPN_InterfaceTouchTest, ReopenedScreenOverwritesItsSavedHandlers)
{
    Tela.reset();
    Eventos.clear();
    TTelaTouch nova;
    nova.Ed_Nome->OnEnter = [this](QObject *) { Eventos << QStringLiteral("nova"); };
    TPN_InterfaceTouch::SetTecladoTouch(&nova);
    nova.show();
    QApplication::setActiveWindow(&nova);
    Focar(nova.Ed_Nome);
    EXPECT_EQ(Eventos, QStringList({ "nova" }));
}

TEST(TPN_InterfaceTouchGetForm, ComponentWithoutFormIsAnInternalError)
{
    QObject solto;
    EXPECT_THROW(TPN_InterfaceTouch::GetForm(&solto), TExceptionErroInterno);
}
