#include "ui_vcl/grids/TMultiSelect.h"

#include "AmbienteToolkit.h"
#include "core/TExceptions.h"
#include "widgets/TPNTeclado.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QList<int> Esquerdas(const TMultiSelect &pSeletor)
{
    QList<int> esquerdas;
    for (const TPNPanel *chip : pSeletor.Chips())
        esquerdas << chip->x();
    return esquerdas;
}

QList<int> Chaves(const TMultiSelect &pSeletor)
{
    QList<int> chaves;
    for (const Variant &chave : pSeletor.RetornarListaKey())
        chaves << chave.AsInteger();
    return chaves;
}

// The "X" of a chip: the bold label.
TPNLabel *Remover(const TPNPanel *pChip)
{
    for (TPNLabel *rotulo : pChip->findChildren<TPNLabel *>())
        if (rotulo->text() == QLatin1String("X"))
            return rotulo;
    return nullptr;
}

void Pressionar(QWidget *pAlvo, int pTecla)
{
    QKeyEvent pressao(QEvent::KeyPress, pTecla, Qt::NoModifier);
    QApplication::sendEvent(pAlvo, &pressao);
}

// A screen with an edit before and after the picker, keys going to the toolkit.
struct TTela : TPNForm {
    TTela()
    {
        Antes = Criar<TPNEdit>(QStringLiteral("Edt_Antes"));
        Antes->setGeometry(0, 0, 100, 21);
        Seletor = Criar<TMultiSelect>(QStringLiteral("Multi_Tags"));
        Seletor->move(0, 30);
        Depois = Criar<TPNEdit>(QStringLiteral("Edt_Depois"));
        Depois->setGeometry(0, 60, 100, 21);
        resize(500, 100);
        SetKeyPreview(true);
        OnKeyDown = [](QObject *pSender, quint16 &pKey, Qt::KeyboardModifiers pShift) {
            TPN_Interface::KeyDown(pSender, pKey, pShift, true);
        };
    }

    void Mostrar()
    {
        show();
        activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(this));
    }

    TPNEdit *Antes;
    TMultiSelect *Seletor;
    TPNEdit *Depois;
};

struct TMultiSelectTest : ::testing::Test {
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }
};

} // namespace

// In a layout squeezed below what it needs, the picker keeps room for its parts side by side:
// they are placed by hand, so a smaller picker would lay them over one another.
TEST_F(TMultiSelectTest, ALayoutNeverSqueezesThePartsOverOneAnother)
{
    for (const bool comEdit : { true, false }) {
        SCOPED_TRACE(comEdit ? "with the search edit" : "without it");
        QWidget janela;
        auto *linha = new QHBoxLayout(&janela);
        auto *seletor = new TMultiSelect(&janela);
        seletor->SetEditVisible(comEdit);
        linha->addWidget(new TPNEdit(&janela), 1);
        linha->addWidget(seletor);
        janela.resize(60, 10);
        janela.show();
        QCoreApplication::processEvents();
        EXPECT_GE(seletor->width(), seletor->minimumSizeHint().width());
        EXPECT_GE(seletor->height(), seletor->EdPesquisa()->minimumSizeHint().height());
        QList<QWidget *> partes { seletor->Button(), seletor->ScrollLeft(), seletor->ScrollRight() };
        if (comEdit)
            partes << seletor->EdPesquisa();
        const QRect fundo = seletor->Button()->parentWidget()->rect();
        for (qsizetype i = 0; i < partes.size(); ++i) {
            EXPECT_TRUE(fundo.contains(partes[i]->geometry())) << partes[i]->metaObject()->className();
            for (qsizetype j = i + 1; j < partes.size(); ++j)
                EXPECT_FALSE(partes[i]->geometry().intersects(partes[j]->geometry())) << i << " and " << j;
        }
    }
}

// A text wider than six pixels a character gets its own width, and a column that has height to
// spare leaves the picker one row high, so that a chip's "X" stays a small square.
TEST_F(TMultiSelectTest, AWideTextShowsWholeAndATallColumnKeepsThePickerOneRowHigh)
{
    QWidget janela;
    auto *coluna = new QVBoxLayout(&janela);
    auto *seletor = new TMultiSelect(&janela);
    coluna->addWidget(seletor, 1);
    janela.resize(600, 400);
    janela.show();
    QCoreApplication::processEvents();
    seletor->Add(QStringLiteral("IMPRESSORA"), 1);
    const TPNPanel *chip = seletor->Chips().first();
    const auto *texto = chip->findChildren<TPNLabel *>().first();
    EXPECT_GE(texto->width(), texto->fontMetrics().horizontalAdvance(texto->text()));
    EXPECT_FALSE(Remover(chip)->geometry().intersects(texto->geometry()));
    EXPECT_LE(seletor->height(), 40);
    EXPECT_LE(Remover(chip)->width(), 30);
}

TEST_F(TMultiSelectTest, ARepeatedKeyIsPickedOnlyWhenRepeatsAreAccepted)
{
    for (const bool aceitar : { false, true }) {
        TMultiSelect seletor;
        seletor.SetInsereValorRepetido(aceitar);
        seletor.Add(QStringLiteral("Suporte"), 7);
        seletor.Add(QStringLiteral("Suporte de novo"), 7);
        EXPECT_EQ(seletor.Count(), aceitar ? 2 : 1);
        EXPECT_EQ(seletor.Chips().size(), seletor.Count());
        EXPECT_EQ(seletor.RetornarListaLookup().size(), seletor.Count());
    }
}

TEST_F(TMultiSelectTest, ChipsLieSideBySideSizedBySixPixelsACharacterAndTheirIcons)
{
    struct TCaso {
        bool Link;
        int Largura;
        int EsquerdaRemover;
    };
    // The chip area is 23 pixels high; " abc " has 5 characters.
    for (const TCaso caso : { TCaso { false, 30 + 21, 30 }, TCaso { true, 30 + 42, 30 + 21 } }) {
        TMultiSelect seletor;
        seletor.SetExibeSetLink(caso.Link);
        seletor.Add(QStringLiteral("abc"), 1);
        seletor.Add(QStringLiteral("abc"), 2);
        const TPNPanel *chip = seletor.Chips().first();
        EXPECT_EQ(chip->geometry(), QRect(0, 1, caso.Largura, 21)) << caso.Link;
        EXPECT_EQ(seletor.Chips()[1]->x(), caso.Largura) << "no gap";
        EXPECT_EQ(Remover(chip)->geometry(), QRect(caso.EsquerdaRemover, 1, 20, 19));
        EXPECT_EQ(chip->findChildren<TPNLabel *>().size(), caso.Link ? 3 : 2);
    }
}

TEST_F(TMultiSelectTest, RemovingAChipKeepsTheListsInStepAndScrollsBackFromTheLeftEdge)
{
    TMultiSelect seletor;
    seletor.Add(QStringLiteral("a"), 1); // 39 wide
    seletor.Add(QStringLiteral("bb"), 2); // 45 wide
    seletor.Add(QStringLiteral("ccc"), 3);
    ASSERT_EQ(Esquerdas(seletor), (QList<int> { 0, 39, 84 }));

    QTest::mouseClick(Remover(seletor.Chips()[1]), Qt::LeftButton);
    EXPECT_EQ(Chaves(seletor), (QList<int> { 1, 3 }));
    EXPECT_EQ(seletor.RetornarListaLookup(), (QStringList { QStringLiteral("a"), QStringLiteral("ccc") }));
    // The third chip moved left by 45; the first sat at 0, so one step of 20 to the right.
    EXPECT_EQ(Esquerdas(seletor), (QList<int> { 20, 59 }));
}

TEST_F(TMultiSelectTest, RemovingTheOnlyChipScrollsOnceAndTheNextChipStartsAtTheLeft)
{
    TMultiSelect seletor;
    seletor.Add(QStringLiteral("unico"), 1);
    QTest::mouseClick(Remover(seletor.Chips().first()), Qt::LeftButton);
    EXPECT_EQ(seletor.Count(), 0);
    seletor.Add(QStringLiteral("novo"), 2);
    EXPECT_EQ(Esquerdas(seletor), QList<int> { 0 });
}

TEST_F(TMultiSelectTest, AChipPastTheRightEdgeScrollsTheRowAndTheArrowsMoveItBy20)
{
    TMultiSelect seletor;
    // 450 less the button, the edit with its margins and both arrows.
    const int largura = 450 - 30 - 94 - 30 - 30;
    for (int chave = 1; chave <= 6; ++chave)
        seletor.Add(QStringLiteral("cliente %1").arg(chave), chave); // 11 characters: 87 wide
    const TPNPanel *ultimo = seletor.Chips().last();
    EXPECT_LE(ultimo->x() + ultimo->width(), largura);
    EXPECT_GT(ultimo->x() + ultimo->width(), largura - 20);
    const QList<int> rolados = Esquerdas(seletor);

    seletor.ScrollLeft()->click();
    EXPECT_EQ(seletor.Chips().first()->x(), rolados.first() + 20);
    seletor.ScrollRight()->click();
    EXPECT_EQ(Esquerdas(seletor), rolados);
    seletor.ScrollRight()->click();
    EXPECT_EQ(Esquerdas(seletor), rolados) << "the last chip already shows";
}

TEST_F(TMultiSelectTest, AnIndexOutsideTheListRaisesTheRangeError)
{
    TMultiSelect seletor;
    seletor.Add(QStringLiteral("a"), 10);
    EXPECT_EQ(seletor.RetornaListaKeyItem(0).AsInteger(), 10);
    EXPECT_EQ(seletor.RetornaListaLookupItem(0), QStringLiteral("a"));
    EXPECT_THROW(seletor.RetornaListaKeyItem(seletor.Count()), EArgumentOutOfRangeException);
    EXPECT_THROW(seletor.RetornaListaLookupItem(-1), EArgumentOutOfRangeException);
    seletor.Clear();
    EXPECT_EQ(seletor.Count(), 0);
    EXPECT_TRUE(seletor.Chips().isEmpty());
}

TEST_F(TMultiSelectTest, EnablingRunsTheEventsThatSwitchEveryPartAndChip)
{
    TMultiSelect seletor;
    seletor.Add(QStringLiteral("a"), 1);
    QStringList eventos;
    const TNotifyEvent habilitar = seletor.OnEnable;
    const TNotifyEvent desabilitar = seletor.OnDisable;
    seletor.OnEnable = [&](QObject *pSender) {
        eventos << QStringLiteral("enable");
        habilitar(pSender);
    };
    seletor.OnDisable = [&](QObject *pSender) {
        eventos << QStringLiteral("disable");
        desabilitar(pSender);
    };

    seletor.SetEnabled(false);
    EXPECT_FALSE(seletor.Button()->isEnabled());
    EXPECT_FALSE(seletor.Chips().first()->isEnabled());
    seletor.Add(QStringLiteral("b"), 2);
    EXPECT_FALSE(seletor.Chips().last()->isEnabled()) << "a chip is enabled like the chip area";
    seletor.SetEnabled(false);
    seletor.SetEnabled(true);
    EXPECT_TRUE(seletor.EdPesquisa()->isEnabled());
    EXPECT_TRUE(seletor.Chips().last()->isEnabled());
    EXPECT_EQ(eventos, (QStringList { QStringLiteral("disable"), QStringLiteral("disable"), QStringLiteral("enable") }));
}

TEST_F(TMultiSelectTest, TheLinkIconTellsTheScreenWhichChipWasClicked)
{
    TMultiSelect seletor;
    seletor.SetExibeSetLink(true);
    seletor.Add(QStringLiteral("a"), 1);
    seletor.Add(QStringLiteral("b"), 2);
    QObject *clicado = nullptr;
    seletor.OnClickLinkButton = [&](QObject *pSender) { clicado = pSender; };
    const TPNPanel *segundo = seletor.Chips()[1];
    for (TPNLabel *rotulo : segundo->findChildren<TPNLabel *>())
        if (rotulo->cursor().shape() == Qt::PointingHandCursor)
            QTest::mouseClick(rotulo, Qt::LeftButton);
    ASSERT_NE(clicado, nullptr);
    EXPECT_EQ(clicado->parent(), segundo);
    EXPECT_EQ(seletor.Count(), 2);
}

TEST_F(TMultiSelectTest, EnterInAnEmptySearchMovesOnAndOtherwiseReachesTheScreen)
{
    TTela tela;
    tela.Mostrar();
    QList<quint16> recebidas;
    tela.Seletor->edtOnKeyDown = [&](QObject *pSender, quint16 &pKey, Qt::KeyboardModifiers) {
        EXPECT_EQ(pSender, tela.Seletor);
        recebidas << pKey;
    };
    tela.Seletor->SetTabPrimario(TMultiSelect::TTabOrdem::tbEdit);
    tela.Seletor->SetButtonTabStop(false);

    tela.Seletor->SetEditFocus();
    tela.Seletor->SetEditText(QStringLiteral("  "));
    Pressionar(tela.Seletor->EdPesquisa(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), tela.Depois);
    EXPECT_TRUE(recebidas.isEmpty());

    tela.Seletor->SetEditFocus();
    tela.Seletor->SetEditText(QStringLiteral("12"));
    Pressionar(tela.Seletor->EdPesquisa(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), tela.Seletor->EdPesquisa()) << "the toolkit leaves Enter to the picker";
    EXPECT_EQ(recebidas, QList<quint16> { TPNTeclado::VK_RETURN });
}

TEST_F(TMultiSelectTest, ThePickerIsEnteredAtThePartThatComesFirst)
{
    struct TCaso {
        TMultiSelect::TTabOrdem Ordem;
        bool Edit;
    };
    for (const TCaso caso :
        { TCaso { TMultiSelect::TTabOrdem::tbEdit, true }, TCaso { TMultiSelect::TTabOrdem::tbBtn, false } }) {
        TTela tela;
        tela.Seletor->SetTabPrimario(caso.Ordem);
        tela.Mostrar();
        tela.Antes->setFocus();
        MoverFocoAdiante(&tela);
        QWidget *esperado = caso.Edit ? static_cast<QWidget *>(tela.Seletor->EdPesquisa()) : tela.Seletor->Button();
        EXPECT_EQ(QApplication::focusWidget(), esperado) << caso.Edit;
    }
}

TEST_F(TMultiSelectTest, TheClassicThemeGivesWhiteEditAndChipsOnTheBackgroundColour)
{
    TCoresSistema cores = CoresSistema();
    cores.CorFundo = 0x00F0E0D0;
    TMultiSelect seletor;
    seletor.SetlkpColor(0x0000FF);
    seletor.Add(QStringLiteral("a"), 1);
    TPN_Interface::SetarInterfaceIndividual(&seletor, cores);
    EXPECT_EQ(seletor.EditColor(), 0xFFFFFF);
    EXPECT_EQ(seletor.Chips().last()->palette().color(QPalette::Window), QColor(Qt::white)) << "the last chip too";
    EXPECT_EQ(seletor.BackGroundColor(), cores.CorFundo);
    EXPECT_EQ(seletor.palette().color(QPalette::Window), ColorToQColor(cores.CorFundo)) << "not a panel colour";
}
