#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"
#include "widgets/TPNIcones.h"
#include "widgets/TPNMainForm.h"
#include "widgets/TPNTeclado.h"

#include "support/TTextosCortados.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace TPNTeclado;

TEST(TPNComponentOwnerTest, KeepsOwnedComponentsInCreationOrderAcrossParents)
{
    TPNForm form;
    auto *painel = form.Criar<TPNPanel>(QStringLiteral("Pnl_Topo"));
    auto *edit = form.Criar<TPNEdit>(QStringLiteral("Edt_Nome"), painel);
    auto *marcador = form.Criar<QObject>(QStringLiteral("PNMarcador"));
    auto *quadro = form.Criar<TPNFrame>(QStringLiteral("Frm_Endereco"), painel);
    auto *doQuadro = quadro->Criar<TPNMemo>(QStringLiteral("Mem_Obs"));

    EXPECT_EQ(form.Components(), (QList<QObject *> { painel, edit, marcador, quadro }));
    EXPECT_EQ(quadro->Components(), QList<QObject *> { doQuadro });
    EXPECT_EQ(edit->parentWidget(), painel);
    EXPECT_EQ(form.FindComponent(QStringLiteral("edt_nome")), edit);
    EXPECT_EQ(form.FindComponent(QStringLiteral("Mem_Obs")), nullptr);
    EXPECT_EQ(ComponentOwner(edit), &form);
    EXPECT_EQ(ComponentOwner(doQuadro), quadro);
    EXPECT_EQ(ComponentOwnerObject(quadro), &form);
    EXPECT_EQ(ComponentOwner(&form), nullptr);

    delete edit;
    EXPECT_EQ(form.ComponentCount(), 3);
}

TEST(TPNControlesTest, RolesKeepTheirAncestryTagAndDataField)
{
    TPNForm form;
    auto *mascara = form.Criar<TPNMaskEdit>(QStringLiteral("Edt_Data"));
    auto *lookup = form.Criar<TPNLookupComboBox>(QStringLiteral("Cmb_Cliente"));
    mascara->SetTag(-998);
    mascara->SetEditMask(QStringLiteral("99/99/9999;1; "));
    mascara->SetDataField(QStringLiteral("DATA"));

    EXPECT_NE(qobject_cast<TPNEdit *>(mascara), nullptr);
    EXPECT_NE(qobject_cast<TPNComboBox *>(lookup), nullptr);
    EXPECT_EQ(qobject_cast<TPNLabel *>(form.Criar<TPNImage>(QStringLiteral("Img_Logo"))), nullptr);
    EXPECT_EQ(TagOf(mascara), -998);
    EXPECT_EQ(TagOf(&form), 0);
    EXPECT_EQ(mascara->EditMask(), QStringLiteral("99/99/9999;1; "));
    EXPECT_EQ(mascara->DataField(), QStringLiteral("DATA"));

    SetTabStop(mascara, false);
    EXPECT_FALSE(TabStop(mascara));
    SetTabStop(mascara, true);
    EXPECT_TRUE(TabStop(mascara));

    auto *paginas = form.Criar<TPNPageControl>(QStringLiteral("Pgc_Dados"));
    auto *pagina = form.Criar<TPNTabSheet>(QStringLiteral("Tbs_Geral"), paginas);
    EXPECT_EQ(pagina->PageControl(), nullptr);
    paginas->AddPage(pagina, QStringLiteral("Geral"));
    EXPECT_EQ(pagina->PageControl(), paginas);
}

TEST(TPNControlesTest, ClickableRolesRunTheirHandlers)
{
    TPNForm form;
    auto *botao = form.Criar<TPNButton>(QStringLiteral("Btn_Gravar"));
    auto *rotulo = form.Criar<TPNLabel>(QStringLiteral("Lbl_Link"));
    auto *painel = form.Criar<TPNPanel>(QStringLiteral("Pnl_Card"));
    for (QWidget *w :
        { static_cast<QWidget *>(botao), static_cast<QWidget *>(rotulo), static_cast<QWidget *>(painel) })
        w->resize(40, 20);
    QStringList chamadas;
    const auto anotar = [&chamadas](const QString &pQual) {
        return [&chamadas, pQual](
                   QObject *pSender) { chamadas << pQual + QLatin1Char(':') + pSender->objectName(); };
    };
    botao->OnClick = anotar(QStringLiteral("click"));
    rotulo->OnClick = anotar(QStringLiteral("click"));
    rotulo->OnDblClick = anotar(QStringLiteral("dbl"));
    painel->OnClick = anotar(QStringLiteral("click"));

    botao->click();
    QTest::mouseClick(rotulo, Qt::LeftButton);
    QTest::mouseDClick(rotulo, Qt::LeftButton);
    QTest::mouseClick(painel, Qt::RightButton);
    QTest::mouseClick(painel, Qt::LeftButton);

    EXPECT_EQ(chamadas.join(QLatin1Char(' ')).toStdString(),
        "click:Btn_Gravar click:Lbl_Link dbl:Lbl_Link click:Pnl_Card");
}

// Regression: a click on a label with a handler also ran the handler of the panel under it.
TEST(TPNControlesTest, AHandledClickDoesNotAlsoReachTheClickableParent)
{
    TPNPanel painel;
    painel.resize(100, 40);
    auto *comClique = new TPNLabel(&painel);
    auto *semClique = new TPNLabel(&painel);
    comClique->setGeometry(0, 0, 50, 20);
    semClique->setGeometry(50, 0, 50, 20);
    QStringList chamadas;
    painel.OnClick = [&](QObject *) { chamadas << QStringLiteral("painel"); };
    comClique->OnClick = [&](QObject *) { chamadas << QStringLiteral("rotulo"); };
    painel.show();
    QTest::mouseClick(comClique, Qt::LeftButton);
    QTest::mouseClick(semClique, Qt::LeftButton);
    EXPECT_EQ(chamadas, (QStringList { QStringLiteral("rotulo"), QStringLiteral("painel") }));
}

TEST(TPNControlesTest, KeyPressHandlerDropsOrReplacesTypedCharacters)
{
    TPNEdit edit;
    edit.OnKeyPress = [](QObject *, QChar &pKey) {
        if (pKey == QLatin1Char('x'))
            pKey = QChar();
        else if (pKey == QLatin1Char('.'))
            pKey = QLatin1Char(',');
    };
    QTest::keyClicks(&edit, QStringLiteral("1x.5"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("1,"));
}

TEST(TPNTecladoTest, TranslatesQtKeysToVirtualKeyCodesAndBack)
{
    const struct {
        int Qt;
        quint16 VK;
    } casos[] = {
        { Qt::Key_Return, VK_RETURN },
        { Qt::Key_Escape, VK_ESCAPE },
        { Qt::Key_F2, 113 },
        { Qt::Key_F10, 121 },
        { Qt::Key_Tab, VK_TAB },
        { Qt::Key_Delete, VK_DELETE },
        { Qt::Key_A, 'A' },
        { Qt::Key_7, '7' },
    };
    for (const auto &caso : casos) {
        EXPECT_EQ(VirtualKey(caso.Qt), caso.VK) << caso.Qt;
        EXPECT_EQ(QtKey(caso.VK), caso.Qt == Qt::Key_Return ? Qt::Key_Return : caso.Qt) << caso.VK;
    }
    EXPECT_EQ(VirtualKey(Qt::Key_Enter), VK_RETURN);
    EXPECT_EQ(VirtualKey(Qt::Key_Launch0), 0);
    EXPECT_EQ(QtKey(0), Qt::Key_unknown);
}

struct TKeyPreviewTest : ::testing::Test {
    TKeyPreviewTest()
    {
        auto *leiaute = new QVBoxLayout(&form);
        edit = form.Criar<TPNEdit>(QStringLiteral("Edt_Nome"));
        leiaute->addWidget(edit);
        form.OnKeyDown = [this](QObject *pSender, quint16 &pKey, Qt::KeyboardModifiers pShift) {
            vistas << QStringLiteral("%1:%2:%3").arg(pSender->objectName()).arg(pKey).arg(pShift.toInt());
            if (pKey == 113)
                pKey = 0;
        };
        form.setObjectName(QStringLiteral("fTeste"));
    }
    TPNForm form;
    TPNEdit *edit;
    QStringList vistas;
};

TEST_F(TKeyPreviewTest, FormSeesEachKeyOnceBeforeItsControlOnlyWithKeyPreview)
{
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_TRUE(vistas.isEmpty());

    form.SetKeyPreview(true);
    QTest::keyClick(edit, Qt::Key_B);
    QTest::keyClick(edit, Qt::Key_F2);
    // F5 is not taken by the edit, so it travels up to the form: still seen once.
    QTest::keyClick(edit, Qt::Key_F5);
    EXPECT_EQ(edit->text(), QStringLiteral("ab"));
    EXPECT_EQ(vistas.join(QLatin1Char(' ')).toStdString(), "fTeste:66:0 fTeste:113:0 fTeste:116:0");
}

// A form that eats Return and Esc (next control, close) must not take them from its own
// pop-up menu: Return picks the item, Esc closes only the menu.
TEST_F(TKeyPreviewTest, APopUpMenuOfTheFormKeepsItsOwnKeys)
{
    form.SetKeyPreview(true);
    form.OnKeyDown = [this](QObject *, quint16 &pKey, Qt::KeyboardModifiers) {
        vistas << QString::number(pKey);
        if (pKey == VK_RETURN || pKey == VK_ESCAPE)
            pKey = 0;
    };
    form.show();
    vistas.clear();
    auto *menu = new QMenu(edit);
    int escolhas = 0;
    QObject::connect(
        menu->addAction(QStringLiteral("Anexo")), &QAction::triggered, [&escolhas] { ++escolhas; });
    for (const Qt::Key tecla : { Qt::Key_Return, Qt::Key_Escape }) {
        SCOPED_TRACE(tecla);
        menu->popup(edit->mapToGlobal(QPoint(2, 2)));
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, tecla);
        EXPECT_FALSE(menu->isVisible());
    }
    EXPECT_EQ(escolhas, 1);
    EXPECT_TRUE(vistas.isEmpty()) << vistas.join(QLatin1Char(' ')).toStdString();
    // The form still previews its controls' keys.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(vistas, QStringList { QString::number(VK_RETURN) });
}

TEST_F(TKeyPreviewTest, PostedKeyReachesTheHandlerOnceTheLoopRuns)
{
    form.PostKeyDown(252);
    EXPECT_TRUE(vistas.isEmpty());
    QCoreApplication::sendPostedEvents(&form);
    EXPECT_EQ(vistas.join(QLatin1Char(' ')).toStdString(), "fTeste:252:0");
}

// What the key protocol attaches to a screen (its permission guard) must be there before the
// first click, so the handler runs once with no key each time the form shows, before the
// form's own show handling.
TEST_F(TKeyPreviewTest, EachShowingRunsTheHandlerOnceWithNoKey)
{
    form.show();
    EXPECT_EQ(vistas.join(QLatin1Char(' ')).toStdString(), "fTeste:0:0");
    form.hide();
    form.show();
    EXPECT_EQ(vistas.size(), 2);
    form.hide();
    form.OnKeyDown = [](QObject *, quint16 &, Qt::KeyboardModifiers) { throw std::runtime_error("falhou"); };
    form.show(); // an error of the handler does not escape the event delivery
    EXPECT_TRUE(form.isVisible());
}

TEST(TPNFormTest, OwnedModalFormIsAWindowAndReturnsItsResult)
{
    TPNForm dono;
    TPNForm form(&dono);
    EXPECT_TRUE(form.isWindow());
    QTimer::singleShot(0, &form, [&form] { form.SetModalResult(mrOk); });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_FALSE(form.isVisible());

    QTimer::singleShot(0, &form, [&form] { form.Close(); });
    EXPECT_EQ(form.ShowModal(), mrCancel);
}

// A form that decides while it is being shown, such as a login given on the command line.
class TFormQueDecideAoExibir : public TPNForm {
protected:
    void showEvent(QShowEvent *pEvento) override
    {
        TPNForm::showEvent(pEvento);
        SetModalResult(mrOk);
    }
};

TEST(TPNFormTest, AModalFormThatDecidesWhileShownReturnsAtOnce)
{
    TFormQueDecideAoExibir form;
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_FALSE(form.isVisible());
}

TEST(TPNFormTest, CloseFollowsCloseQueryAndAction)
{
    QPointer<TPNForm> form = new TPNForm;
    bool pode = false;
    form->OnCloseQuery = [&pode](QObject *, bool &pCanClose) { pCanClose = pode; };
    form->OnClose = [](QObject *, TCloseAction &pAction) { pAction = TCloseAction::caFree; };
    form->show();
    form->Close();
    EXPECT_TRUE(form->isVisible());
    pode = true;
    form->Close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(TPNForm::Forms().contains(form.data())) << "no lookup finds it while its deletion waits";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST(TPNMainFormTest, MdiChildrenArePlacedInTheMainFormsArea)
{
    TPNMainForm principal;
    ASSERT_EQ(TPNMainForm::MainForm(), &principal);
    principal.resize(800, 600);
    principal.show();
    auto *filho = new TPNForm;
    filho->SetCaption(QStringLiteral("Cadastro"));
    filho->SetFormStyle(TFormStyle::fsMDIChild);
    filho->SetWindowState(Qt::WindowMaximized);
    filho->show();
    principal.MDIClient()->setActiveSubWindow(filho->MdiSubWindow());

    ASSERT_NE(filho->MdiSubWindow(), nullptr);
    EXPECT_EQ(principal.MDIChildren(), QList<TPNForm *> { filho });
    EXPECT_EQ(principal.ActiveMDIChild(), filho);
    EXPECT_TRUE(filho->MdiSubWindow()->isMaximized());
    EXPECT_TRUE(TPNForm::Forms().contains(filho));
}

// A screen that makes itself a maximized MDI child first and builds its controls after, as the
// original's constructors do: nothing shows, so its show handling never meets a control still
// missing, until it is shown; then its frame appears maximized. Shown again after a close, the
// frame comes back.
class TFormMdiMontadaDepois : public TPNForm {
public:
    TFormMdiMontadaDepois()
    {
        SetFormStyle(TFormStyle::fsMDIChild);
        SetWindowState(Qt::WindowMaximized);
        Rotulo = new QLabel(this);
    }
    QLabel *Rotulo = nullptr;
    int Exibicoes = 0;

protected:
    void showEvent(QShowEvent *pEvento) override
    {
        TPNForm::showEvent(pEvento);
        ASSERT_NE(Rotulo, nullptr) << "shown before its constructor built it";
        ++Exibicoes;
    }
};

TEST(TPNMainFormTest, AnMdiChildShowsOnlyWhenShownAndThenInItsState)
{
    TPNMainForm principal;
    principal.resize(800, 600);
    principal.show();
    auto *filho = new TFormMdiMontadaDepois;
    ASSERT_NE(filho->MdiSubWindow(), nullptr);
    EXPECT_FALSE(filho->MdiSubWindow()->isVisible());
    EXPECT_EQ(filho->Exibicoes, 0);

    filho->show();
    EXPECT_TRUE(filho->MdiSubWindow()->isVisible());
    EXPECT_TRUE(filho->MdiSubWindow()->isMaximized());
    EXPECT_GT(filho->Exibicoes, 0);

    filho->Close();
    EXPECT_FALSE(filho->MdiSubWindow()->isVisible());
    filho->show();
    EXPECT_TRUE(filho->MdiSubWindow()->isVisible());
    EXPECT_TRUE(filho->isVisible());
}

TEST(TPNIconesTest, EveryMeaningHasAGlyphOfAnInstalledFont)
{
    ASSERT_TRUE(TPNIcones::RegistrarFonteLivre());
    for (int i = 0; i <= static_cast<int>(TPNIcone::Expandir); ++i) {
        const TPNGlifo glifo = TPNIcones::Glifo(static_cast<TPNIcone>(i));
        EXPECT_FALSE(glifo.Codigo.isNull()) << i;
        EXPECT_TRUE(QFontDatabase::hasFamily(glifo.Familia)) << i;
    }
    EXPECT_FALSE(TPNIcones::Icone(TPNIcone::Lapis, Qt::red, 24).pixmap(24).isNull());
}

} // namespace

// Closing the maximized screen leaves the one that comes forward maximized, as every screen of
// the main window opens: the others are not turned into small windows one by one.
TEST(TPNMainFormTest, ClosingAMaximizedScreenLeavesTheNextOneMaximized)
{
    TPNMainForm principal;
    principal.resize(800, 600);
    principal.show();
    QList<TPNForm *> telas;
    for (const QString &caption :
        { QStringLiteral("Clientes"), QStringLiteral("Agenda"), QStringLiteral("Tarefas") }) {
        auto *tela = new TPNForm;
        tela->SetCaption(caption);
        tela->SetFormStyle(TFormStyle::fsMDIChild);
        tela->SetWindowState(Qt::WindowMaximized);
        tela->show();
        principal.MDIClient()->setActiveSubWindow(tela->MdiSubWindow());
        telas << tela;
    }
    for (int fechadas = 0; fechadas < 2; ++fechadas) {
        TPNForm *ativa = principal.ActiveMDIChild();
        ASSERT_NE(ativa, nullptr);
        ativa->Close();
        QCoreApplication::processEvents();
        TPNForm *seguinte = principal.ActiveMDIChild();
        ASSERT_NE(seguinte, nullptr) << fechadas;
        EXPECT_NE(seguinte, ativa);
        EXPECT_TRUE(seguinte->MdiSubWindow()->isMaximized()) << seguinte->Caption().toStdString();
    }
}

// A screen restored from maximized to a normal window is at least as large as its layout needs.
TEST(TPNMainFormTest, ANormalScreenGrowsWhenWhatItShowsNeedsMoreRoom)
{
    TPNMainForm principal;
    principal.resize(1200, 800);
    principal.show();
    auto *tela = new TPNForm;
    tela->SetFormStyle(TFormStyle::fsMDIChild);
    auto *linha = new QHBoxLayout(tela);
    auto *rotulo = new QLabel(tela);
    linha->addWidget(rotulo);
    tela->show();
    QMdiSubWindow *janela = tela->MdiSubWindow();
    janela->showNormal();
    janela->resize(janela->minimumSizeHint());
    QCoreApplication::processEvents();
    // A record's long name fills the label of a screen that shows normal.
    rotulo->setText(QString(80, u'M'));
    EXPECT_TRUE(QTest::qWaitFor([&] { return rotulo->width() >= rotulo->minimumSizeHint().width(); }))
        << rotulo->width() << " of " << rotulo->minimumSizeHint().width();
    janela->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_TRUE(janela->isMaximized()) << "a maximized screen keeps its state";
}

TEST(TPNMainFormTest, ARestoredScreenIsNeverSmallerThanItsLayoutNeeds)
{
    TPNMainForm principal;
    principal.resize(900, 700);
    principal.show();
    auto *tela = new TPNForm;
    tela->SetFormStyle(TFormStyle::fsMDIChild);
    auto *colunas = new QVBoxLayout(tela);
    auto *largo = new QWidget(tela);
    largo->setMinimumSize(600, 400);
    colunas->addWidget(largo);
    tela->SetWindowState(Qt::WindowMaximized);
    tela->show();
    QMdiSubWindow *janela = tela->MdiSubWindow();
    janela->showNormal();
    janela->resize(200, 150);
    janela->showMaximized();
    janela->showNormal();
    QCoreApplication::processEvents();
    EXPECT_GE(largo->width(), 600);
    EXPECT_GE(largo->height(), 400);
}

namespace {

// F5 alone presses a lookup field's button as a click does, once, while the field and its button
// can be used, and a form that consumes F5 itself keeps it.
TEST(TPNButtonEditTest, F5AlonePressesTheButtonOnceUnlessTheFormOrTheFieldsStateSaysOtherwise)
{
    struct TCaso {
        const char *Nome;
        Qt::KeyboardModifiers Modificadores;
        bool Habilitado;
        bool BotaoVisivel;
        bool FormaConsome;
        int Cliques;
    };
    const TCaso casos[] = {
        { "F5", Qt::NoModifier, true, true, false, 1 },
        { "Shift+F5", Qt::ShiftModifier, true, true, false, 0 },
        { "disabled field", Qt::NoModifier, false, true, false, 0 },
        { "hidden button", Qt::NoModifier, true, false, false, 0 },
        { "form consumes F5", Qt::NoModifier, true, true, true, 0 },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        TPNForm form;
        form.SetKeyPreview(true);
        int daForma = 0;
        form.OnKeyDown = [&](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
            if (caso.FormaConsome && Key == VK_F5) {
                ++daForma;
                Key = 0;
            }
        };
        auto *layout = new QVBoxLayout(&form);
        auto *campo = form.Criar<TPNButtonEdit>(QStringLiteral("BtnEd_Grupo"));
        layout->addWidget(campo);
        int cliques = 0;
        campo->OnButtonClick = [&cliques](QObject *) { ++cliques; };
        campo->setEnabled(caso.Habilitado);
        campo->Botao()->setVisible(caso.BotaoVisivel);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_F5, caso.Modificadores);
        EXPECT_EQ(cliques, caso.Cliques);
        EXPECT_EQ(daForma, caso.FormaConsome ? 1 : 0);
        EXPECT_TRUE(campo->text().isEmpty());
    }
}

// A drop-down list opens as a list of at least eight rows, at the top of the screen as at its foot
// and whichever entry is chosen.
TEST(TPNComboBoxTest, TheListOpensWithAtLeastEightRowsWhereverTheBoxStands)
{
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    for (const bool noPe : { false, true }) {
        for (const int escolhido : { 0, 14 }) {
            SCOPED_TRACE(QStringLiteral("foot %1, chosen %2").arg(noPe).arg(escolhido).toStdString());
            QWidget janela;
            auto *layout = new QVBoxLayout(&janela);
            auto *lista = new TPNComboBox(&janela);
            layout->addWidget(lista);
            for (int i = 0; i < 15; ++i)
                lista->addItem(QStringLiteral("Desenvolvedor %1").arg(i));
            lista->setCurrentIndex(escolhido);
            janela.resize(300, 40);
            janela.move(tela.left() + 10, noPe ? tela.bottom() - 60 : tela.top() + 10);
            janela.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
            lista->showPopup();
            QAbstractItemView *linhas = lista->view();
            ASSERT_TRUE(QTest::qWaitFor([linhas] { return linhas->isVisible(); }));
            const int altura = linhas->sizeHintForRow(0);
            ASSERT_GT(altura, 0);
            EXPECT_GE(linhas->viewport()->height() / altura, 8);
            const QRect caixa(lista->mapToGlobal(QPoint(0, 0)), lista->size());
            EXPECT_FALSE(linhas->window()->geometry().intersects(caixa.adjusted(0, 2, 0, -2)))
                << "the list stands beside the box, not over it";
            lista->hidePopup();
        }
    }
}

// A list squeezed by its row shows its widest item whole, also under the themes' style sheet
// that draws a line under the box and lets the program's style draw the item in its own,
// narrower field; items added after the box is shown widen it too.
TEST(TPNComboBoxTest, ABoxSqueezedByItsRowShowsItsWidestItemWholeUnderEveryTheme)
{
    for (const bool tema : { false, true }) {
        SCOPED_TRACE(tema ? "theme's style sheet" : "plain");
        QWidget janela;
        auto *linha = new QHBoxLayout(&janela);
        auto *lista = new TPNComboBox(&janela);
        QFont fonte = lista->font();
        fonte.setPixelSize(11);
        lista->setFont(fonte);
        if (tema)
            lista->setStyleSheet(
                QStringLiteral("TPNComboBox { border: none; border-bottom: 1px solid #363636; "
                               "background-color: #ffffff; }"));
        lista->addItems({ QStringLiteral("Data Fim"), QStringLiteral("Data Início") });
        lista->setCurrentIndex(1);
        linha->addWidget(lista);
        linha->addWidget(new QPushButton(QStringLiteral("Pesquisar")), 1);
        janela.resize(janela.minimumSizeHint());
        janela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
        EXPECT_EQ(TestSupport::TextosCortados(janela), QStringList());

        lista->addItem(QStringLiteral("Data da Última Interação"));
        lista->setCurrentIndex(2);
        janela.resize(janela.minimumSizeHint());
        QCoreApplication::processEvents();
        EXPECT_EQ(TestSupport::TextosCortados(janela), QStringList());
    }
}

// A screen larger than the main window scrolls inside it: its far edge is reached, not lost.
TEST(TPNMainFormTest, AScreenLargerThanTheWindowScrollsInsideIt)
{
    TPNMainForm principal;
    principal.resize(600, 400);
    principal.show();
    auto *filho = new TPNForm;
    filho->SetFormStyle(TFormStyle::fsMDIChild);
    filho->SetWindowState(Qt::WindowMaximized);
    filho->setMinimumSize(900, 600);
    filho->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return principal.MDIClient()->horizontalScrollBar()->maximum() > 0; }));
    EXPECT_GE(principal.MDIClient()->horizontalScrollBar()->maximum(),
        filho->MdiSubWindow()->width() - principal.MDIClient()->viewport()->width());
    EXPECT_GT(principal.MDIClient()->verticalScrollBar()->maximum(), 0);
}

} // namespace
