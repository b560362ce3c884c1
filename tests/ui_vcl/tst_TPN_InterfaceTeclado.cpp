#include "ui_vcl/toolkit/TPN_Interface.h"

#include "AmbienteToolkit.h"
#include "core/Rtl_Format.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace TPNTeclado;

// QTest cannot type every function key with modifiers; the event is what a keyboard would send.
void Pressionar(QWidget *pAlvo, int pTecla, Qt::KeyboardModifiers pModificadores)
{
    QKeyEvent pressao(QEvent::KeyPress, pTecla, pModificadores);
    QApplication::sendEvent(pAlvo, &pressao);
}

// A screen wired the way every classic screen is: key preview on, keys to the toolkit.
struct TTela : TPNForm {
    TTela()
    {
        setObjectName(QStringLiteral("fCad_Teste"));
        auto *leiaute = new QVBoxLayout(this);
        Paginas = Criar<TPNPageControl>(QStringLiteral("Pgc_Dados"));
        auto *primeira = Criar<TPNTabSheet>(QStringLiteral("Tbs_Um"), Paginas);
        auto *segunda = Criar<TPNTabSheet>(QStringLiteral("Tbs_Dois"), Paginas);
        Paginas->AddPage(primeira, QStringLiteral("Um"));
        Paginas->AddPage(segunda, QStringLiteral("Dois"));
        Nome = Criar<TPNEdit>(QStringLiteral("Edt_Nome"));
        Cidade = Criar<TPNEdit>(QStringLiteral("Edt_Cidade"));
        Obs = Criar<TPNMemo>(QStringLiteral("Mem_Obs"));
        Grade = Criar<TPNGrid>(QStringLiteral("Grd_Itens"));
        Grade->setModel(new QStandardItemModel(2, 1, Grade));
        Depois = Criar<TPNEdit>(QStringLiteral("Edt_Depois"));
        Novo = Criar<TPNButton>(QStringLiteral("Btn_Novo"));
        for (QWidget *w :
            std::initializer_list<QWidget *> { Paginas, Nome, Cidade, Obs, Grade, Depois, Novo })
            leiaute->addWidget(w);
        Novo->OnClick = [this](QObject *) { ++CliquesNovo; };
        SetKeyPreview(true);
        OnKeyDown = [this](QObject *pSender, quint16 &pKey, Qt::KeyboardModifiers pShift) {
            if (pKey != 0) // not the no-key run of each showing
                Teclas << pKey;
            TPN_Interface::KeyDown(pSender, pKey, pShift, Novo, nullptr, nullptr, nullptr, nullptr);
        };
        OnClose = [this](QObject *, TCloseAction &) { ++Fechamentos; };
    }

    void Mostrar()
    {
        show();
        activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(this));
    }

    TPNPageControl *Paginas;
    TPNEdit *Nome;
    TPNEdit *Cidade;
    TPNMemo *Obs;
    TPNGrid *Grade;
    TPNEdit *Depois;
    TPNButton *Novo;
    QList<quint16> Teclas;
    int CliquesNovo = 0;
    int Fechamentos = 0;
};

struct TPN_InterfaceTecladoTest : ::testing::Test {
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }
    TTela Tela;
};

TEST_F(TPN_InterfaceTecladoTest, EnterMovesTheFocusButNotOutOfMemosAndGridsWithRowsLeft)
{
    Tela.Mostrar();
    Tela.Nome->setFocus();
    QTest::keyClick(Tela.Nome, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Tela.Cidade);

    Tela.Obs->setFocus();
    QTest::keyClick(Tela.Obs, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Tela.Obs);
    EXPECT_EQ(Tela.Obs->toPlainText(), QStringLiteral("\n"));

    Tela.Grade->setFocus();
    Tela.Grade->setCurrentIndex(Tela.Grade->model()->index(0, 0));
    QTest::keyClick(Tela.Grade, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Tela.Grade);
    EXPECT_EQ(Tela.Grade->currentIndex().row(), 1);
    QTest::keyClick(Tela.Grade, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Tela.Depois);
}

TEST_F(TPN_InterfaceTecladoTest, CloseKeyAndAltF4ResetPagesClearTheSearchAndClose)
{
    for (const Qt::KeyboardModifiers modificador : { Qt::NoModifier, Qt::AltModifier }) {
        const int tecla = modificador == Qt::AltModifier ? Qt::Key_F4 : Qt::Key_Escape;
        Tela.Mostrar();
        Tela.Paginas->SetActivePageIndex(1);
        Tela.Teclas.clear();
        Tela.Nome->setFocus();
        Pressionar(Tela.Nome, tecla, modificador);
        EXPECT_FALSE(Tela.isVisible()) << tecla;
        EXPECT_EQ(Tela.Paginas->ActivePageIndex(), 0) << tecla;
        EXPECT_EQ(Tela.Teclas, (QList<quint16> { VirtualKey(tecla), VK_F4 })) << tecla;
    }
    EXPECT_EQ(Tela.Fechamentos, 2);
}

TEST_F(TPN_InterfaceTecladoTest, CloseKeyRespectsCloseQueryAndTheScreensWithoutClearSearch)
{
    bool pode = false;
    Tela.OnCloseQuery = [&pode](QObject *, bool &pCanClose) { pCanClose = pode; };
    Tela.Mostrar();
    Tela.Paginas->SetActivePageIndex(1);
    quint16 key = VK_ESCAPE;
    TPN_Interface::KeyDown(&Tela, key, Qt::NoModifier, false);
    EXPECT_TRUE(Tela.isVisible());
    EXPECT_EQ(Tela.Paginas->ActivePageIndex(), 1);

    pode = true;
    Tela.setObjectName(QStringLiteral("fCad_NovoSuporteMultiplo"));
    TPN_Interface::KeyDown(&Tela, key, Qt::NoModifier, false);
    EXPECT_FALSE(Tela.isVisible());
    EXPECT_TRUE(Tela.Teclas.isEmpty()) << "no F4 before closing";
}

TEST_F(TPN_InterfaceTecladoTest, EditKeysClickOnlyAvailableButtons)
{
    const struct {
        bool Visivel;
        bool Habilitado;
        int Cliques;
        quint16 KeyDepois;
    } casos[] = {
        { true, true, 1, 0 },
        { true, false, 0, 113 },
        { false, true, 0, 113 },
    };
    Tela.Mostrar();
    for (const auto &caso : casos) {
        Tela.CliquesNovo = 0;
        Tela.Novo->setVisible(caso.Visivel);
        Tela.Novo->setEnabled(caso.Habilitado);
        quint16 key = 113;
        TPN_Interface::KeyDown(&Tela, key, Qt::NoModifier, Tela.Novo, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(Tela.CliquesNovo, caso.Cliques);
        EXPECT_EQ(key, caso.KeyDepois);
    }
}

TEST_F(TPN_InterfaceTecladoTest, CtrlKeysAreSwallowedForAnySender)
{
    QObject outro;
    quint16 key = VK_TAB;
    TPN_Interface::KeyDown(&outro, key, Qt::ControlModifier, true);
    EXPECT_EQ(key, 0);
    key = VK_ESCAPE;
    TPN_Interface::KeyDown(&outro, key, Qt::NoModifier, true);
    EXPECT_EQ(key, VK_ESCAPE) << "only forms close";

    key = VK_DELETE;
    TPN_Interface::OnDBGridKeyDown(Tela.Grade, key, Qt::ControlModifier);
    EXPECT_EQ(key, 0);
    key = VK_DELETE;
    TPN_Interface::OnDBGridKeyDown(Tela.Grade, key, Qt::NoModifier);
    EXPECT_EQ(key, VK_DELETE);
}

TEST_F(TPN_InterfaceTecladoTest, KeyPressFiltersKeepOnlyTheirCharacters)
{
    using TFiltro = void (*)(QObject *, QChar &);
    const struct {
        TFiltro Filtro;
        const char *Aceitos;
        const char *Recusados;
    } casos[] = {
        { &TPN_Interface::KeyPressNumeric, "09\b", "a.,+ " },
        { &TPN_Interface::KeyPressNumericAndLetters, "09azAZ\b", ".,+ -" },
        { &TPN_Interface::KeyPressNumericWithDots, "09.\b", ",+a" },
        { &TPN_Interface::KeyPressNumericWithPlus, "09+\b", ",.a" },
        { &TPN_Interface::KeyPressFloat, "09,\b", ".+a" },
    };
    for (const auto &caso : casos) {
        for (char c : std::string(caso.Aceitos)) {
            QChar key = QLatin1Char(c);
            caso.Filtro(Tela.Nome, key);
            EXPECT_EQ(key, QLatin1Char(c)) << c;
        }
        for (char c : std::string(caso.Recusados)) {
            QChar key = QLatin1Char(c);
            caso.Filtro(Tela.Nome, key);
            EXPECT_TRUE(key.isNull()) << c;
        }
    }
    Tela.Nome->setText(QStringLiteral("1,5"));
    QChar segundaVirgula = QLatin1Char(',');
    TPN_Interface::KeyPressFloat(Tela.Nome, segundaVirgula);
    EXPECT_TRUE(segundaVirgula.isNull());

    const QChar separador = Rtl::FormatSettings().DecimalSeparator;
    Rtl::FormatSettings().DecimalSeparator = QLatin1Char(',');
    for (QChar tecla : { QChar(QLatin1Char('.')), QChar(QLatin1Char(',')) }) {
        TPN_Interface::KeyPressDecimal(Tela.Nome, tecla);
        EXPECT_EQ(tecla, QLatin1Char(','));
    }
    QChar letra = QLatin1Char('a');
    TPN_Interface::KeyPressDecimal(Tela.Nome, letra);
    EXPECT_EQ(letra, QLatin1Char('a'));
    Rtl::FormatSettings().DecimalSeparator = separador;
}

TEST_F(TPN_InterfaceTecladoTest, FocusHelpers)
{
    Tela.Mostrar();
    TPN_Interface::SetFocusIfThen(false, Tela.Nome, Tela.Depois);
    EXPECT_EQ(QApplication::focusWidget(), Tela.Depois);
    TPN_Interface::SetFocus(Tela.Nome);
    EXPECT_EQ(QApplication::focusWidget(), Tela.Nome);

    Tela.Nome->setEnabled(false);
    TPN_Interface::SetFocusOnFirstTabOrder(&Tela);
    EXPECT_EQ(QApplication::focusWidget(), Tela.Cidade) << "the first edit cannot take the focus";

    bool callHelp = true;
    TPN_Interface::HelpActive(0, 0, callHelp);
    EXPECT_FALSE(callHelp);
}

} // namespace
