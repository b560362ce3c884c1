#include "AmbienteToolkit.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TDadosGerais.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/dialogs/TOtr_OnClickSecurity.h"
#include "ui_vcl/grids/T_ButtonGridLink.h"
#include "ui_vcl/grids/T_DBGridConfig.h"
#include "ui_vcl/links/T_LinkPhoneLabel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QScroller>
#include <QStandardItemModel>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

TConfiguraGrid &Configuracao()
{
    return GSysCfg().Geral.CfgDefault().ParametroConfiguraGrid;
}

QStringList Menu(const TPNGrid *pGrid)
{
    QStringList itens;
    for (const QAction *item : pGrid->actions())
        itens << (item->isSeparator() ? QStringLiteral("-") : item->text());
    return itens;
}

QStringList Links(const TPNGrid *pGrid)
{
    QStringList nomes;
    for (const T_ButtonGridLink *link : pGrid->findChildren<T_ButtonGridLink *>())
        nomes << link->objectName();
    nomes.sort();
    return nomes;
}

// Where pWidget lies, in pGrid's coordinates.
QRect NaGrade(const QWidget *pWidget, const TPNGrid *pGrid)
{
    return QRect(pWidget->mapTo(pGrid, QPoint(0, 0)), pWidget->size());
}

// The links of pGrid from left to right, as a person reads them.
QStringList LinksDaEsquerda(const TPNGrid *pGrid)
{
    QList<const T_ButtonGridLink *> links;
    for (const T_ButtonGridLink *link : pGrid->findChildren<T_ButtonGridLink *>())
        links << link;
    std::sort(links.begin(), links.end(), [pGrid](const QWidget *pUm, const QWidget *pOutro) {
        return NaGrade(pUm, pGrid).x() < NaGrade(pOutro, pGrid).x();
    });
    QStringList nomes;
    for (const T_ButtonGridLink *link : links)
        nomes << link->objectName();
    return nomes;
}

class GridTools : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::Iniciar();
        TSysCfgGlobals::INICIALIZAR();
    }
    void SetUp() override { Configuracao() = TConfiguraGrid::TSimConfiguraGrid; }

    static TPNGrid *Grade(TPNForm &pForm, const QString &pNome, int pTag)
    {
        auto *grade = pForm.Criar<TPNGrid>(pNome);
        grade->SetTag(pTag);
        grade->resize(300, 200);
        return grade;
    }
};

TEST_F(GridTools, SetUpGivesEachGridItsMenuByTagOnceAndLeavesExemptGridsAlone)
{
    TPNForm form;
    TPNGrid *leitura = Grade(form, QStringLiteral("DBGrid0"), 0);
    TPNGrid *edicao = Grade(form, QStringLiteral("DBGrid1"), 1);
    TPNGrid *isenta = Grade(form, QStringLiteral("DBGrid2"), -1);
    TPNGrid *propria = Grade(form, QStringLiteral("DBGrid3"), 3);
    propria->addAction(new QAction(QStringLiteral("Imprimir"), propria));
    TPN_Interface::SetupInterface(&form);

    const QStringList padrao = { QStringLiteral("Localizar"), QStringLiteral("Configurar"),
        QStringLiteral("Exportar Dados"), QStringLiteral("Copiar para área de transferência") };
    EXPECT_EQ(Menu(leitura), padrao);
    EXPECT_EQ(leitura->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_EQ(Menu(edicao), QStringList({ padrao[0], padrao[2], padrao[3] })) << "tag 1 is not configurable";
    EXPECT_TRUE(Menu(isenta).isEmpty());
    EXPECT_EQ(Menu(propria), QStringList({ QStringLiteral("Imprimir"), QStringLiteral("-") }) + padrao);

    TPN_Interface::AdicionarFerramentasGrid(leitura, true);
    EXPECT_EQ(Menu(leitura), padrao) << "never twice";
}

TEST_F(GridTools, OptionsAndKeyHandlerFollowTheTag)
{
    TPNForm form;
    TPNGrid *leitura = Grade(form, QStringLiteral("G0"), 0);
    TPNGrid *edicao = Grade(form, QStringLiteral("G1"), 1);
    TPNGrid *multipla = Grade(form, QStringLiteral("G3"), 3);
    TPNGrid *semTecla = Grade(form, QStringLiteral("G6"), 6);
    TPN_Interface::SetupInterface(&form);
    EXPECT_EQ(leitura->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(leitura->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_NE(edicao->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(multipla->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(bool(leitura->OnKeyDown));
    EXPECT_FALSE(bool(semTecla->OnKeyDown));
    EXPECT_NE(semTecla->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(GridTools, NoConfigurationWhereTheInstallationForbidsIt)
{
    Configuracao() = TConfiguraGrid::TNaoConfiguraGrid;
    TPNForm form;
    TPNGrid *grade = Grade(form, QStringLiteral("DBGrid1"), 0);
    TPN_Interface::SetupInterface(&form);
    EXPECT_FALSE(Menu(grade).contains(QStringLiteral("Configurar")));
    T_ButtonGridLink::FinalizarComponentes(&form);
    EXPECT_EQ(
        Links(grade), QStringList({ QStringLiteral("DBGrid1_SEARCH"), QStringLiteral("DBGrid1_SHARE") }));
}

TEST_F(GridTools, LinksByTagLinedUpFromTheRightInCreationOrder)
{
    TPNForm form;
    TPNGrid *configuravel = Grade(form, QStringLiteral("DBGrid1"), 0);
    TPNGrid *edicao = Grade(form, QStringLiteral("DBGrid2"), 1);
    TPNGrid *isenta = Grade(form, QStringLiteral("DBGrid3"), -1);
    T_ButtonGridLink::FinalizarComponentes(&form);
    EXPECT_EQ(Links(configuravel),
        QStringList({ QStringLiteral("DBGrid1_CONFIG"), QStringLiteral("DBGrid1_SEARCH"),
            QStringLiteral("DBGrid1_SHARE") }));
    EXPECT_EQ(
        Links(edicao), QStringList({ QStringLiteral("DBGrid2_SEARCH"), QStringLiteral("DBGrid2_SHARE") }));
    EXPECT_TRUE(Links(isenta).isEmpty());

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(LinksDaEsquerda(configuravel),
        QStringList({ QStringLiteral("DBGrid1_SEARCH"), QStringLiteral("DBGrid1_CONFIG"),
            QStringLiteral("DBGrid1_SHARE") }))
        << "the first one made is rightmost";
    EXPECT_EQ(T_LinkShowExportGrid::getInstance(configuravel)->toolTip(), QStringLiteral("Compartilhar"));

    for (const QSize tamanho : { QSize(300, 200), QSize(400, 250), QSize(160, 120) }) {
        configuravel->resize(tamanho);
        QCoreApplication::processEvents();
        const QRect barra = NaGrade(configuravel->horizontalScrollBar(), configuravel);
        const QRect linhas = configuravel->viewport()->geometry();
        for (const T_ButtonGridLink *link : configuravel->findChildren<T_ButtonGridLink *>()) {
            SCOPED_TRACE(link->objectName().toStdString() + " at " + std::to_string(tamanho.width()));
            const QRect icone = NaGrade(link, configuravel);
            EXPECT_TRUE(link->isVisible());
            EXPECT_FALSE(icone.intersects(linhas)) << "never over the rows";
            EXPECT_FALSE(icone.intersects(barra));
            EXPECT_TRUE(configuravel->rect().contains(icone)) << "inside the grid";
            EXPECT_GE(icone.top(), linhas.bottom()) << "below the rows, beside the scroll bar";
        }
        EXPECT_EQ(NaGrade(T_LinkShowExportGrid::getInstance(configuravel), configuravel).right(),
            barra.right() + 3 * 19)
            << "the links keep to the bottom-right corner";
    }

    T_ButtonGridLink::FinalizarComponentes(&form);
    T_ButtonGridLink::CriarLinks(configuravel);
    EXPECT_EQ(Links(configuravel).size(), 3) << "existing links are reused";
}

// The share of pArea's pixels in pImagem for which pDe holds.
double Parte(const QImage &pImagem, const QRect &pArea, const std::function<bool(const QColor &)> &pDe)
{
    int contados = 0;
    for (int y = pArea.top(); y <= pArea.bottom(); ++y)
        for (int x = pArea.left(); x <= pArea.right(); ++x)
            contados += pDe(pImagem.pixelColor(x, y));
    return double(contados) / (pArea.width() * pArea.height());
}

// A screen themed again after its links were made (a frame set up later, a theme chosen by the
// user) paints them: their glyphs on a background, never a black strip.
TEST_F(GridTools, LinksThemedAfterTheyWereMadeShowTheirGlyphsOnABackground)
{
    TPNForm form;
    form.resize(420, 320);
    TPNGrid *grade = Grade(form, QStringLiteral("DBGrid1"), 0);
    T_ButtonGridLink::FinalizarComponentes(&form);
    TPN_Interface::SetupInterface(&form);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    const QImage imagem = form.grab().toImage();
    const QList<T_ButtonGridLink *> links = grade->findChildren<T_ButtonGridLink *>();
    ASSERT_EQ(links.size(), 3);
    for (const T_ButtonGridLink *link : links) {
        SCOPED_TRACE(link->objectName().toStdString());
        const QRect area(link->mapTo(&form, QPoint(0, 0)), link->size());
        const QColor fundo = imagem.pixelColor(area.topLeft());
        EXPECT_LT(Parte(imagem, area, [](const QColor &pCor) { return pCor.lightness() < 30; }), 0.3)
            << "a black strip";
        EXPECT_GT(
            Parte(imagem, area,
                [&](const QColor &pCor) { return std::abs(pCor.lightness() - fundo.lightness()) > 60; }),
            0.03)
            << "its glyph stands out from its background";
    }
}

TEST_F(GridTools, DeferredCreationReachesEveryGridOfTheForm)
{
    TPNForm form;
    QList<TPNGrid *> grades;
    for (int i = 0; i < 9; ++i)
        grades << Grade(form, QStringLiteral("DBGrid%1").arg(i), 1);
    T_ButtonGridLink::CreateComponentsTask(&form);
    T_ButtonGridLink::CreateComponentsTask(&form);
    EXPECT_TRUE(EstadoGridLink(&form)->FPendente);
    EXPECT_TRUE(Links(grades[0]).isEmpty()) << "nothing before the delay";
    EXPECT_TRUE(QTest::qWaitFor([&] { return EstadoGridLink(&form)->FConcluido; }, 5000));
    for (TPNGrid *grade : grades)
        EXPECT_EQ(Links(grade).size(), 2) << grade->objectName().toStdString();
    EXPECT_FALSE(EstadoGridLink(&form)->FPendente);
}

TEST_F(GridTools, TheLastRowOfAFullGridIsWhollyShownAndAClickOnItsRightEndSelectsIt)
{
    TPNForm form;
    form.resize(420, 320);
    TPNGrid *grade = Grade(form, QStringLiteral("DBGrid1"), 0);
    QStandardItemModel linhas(60, 3);
    for (int linha = 0; linha < linhas.rowCount(); ++linha)
        for (int coluna = 0; coluna < linhas.columnCount(); ++coluna)
            linhas.setItem(linha, coluna, new QStandardItem(QStringLiteral("%1/%2").arg(linha).arg(coluna)));
    grade->setModel(&linhas);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->horizontalHeader()->setStretchLastSection(true);
    T_ButtonGridLink::FinalizarComponentes(&form);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    grade->setFocus();
    QTest::keyClick(grade, Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::processEvents();
    const QModelIndex ultima = linhas.index(linhas.rowCount() - 1, linhas.columnCount() - 1);
    const QRect faixa = grade->visualRect(ultima);
    const QRect visivel = grade->viewport()->rect();
    ASSERT_TRUE(visivel.contains(faixa)) << "the last row shows whole";
    for (const T_ButtonGridLink *link : grade->findChildren<T_ButtonGridLink *>()) {
        const QRect icone(grade->viewport()->mapFromGlobal(link->mapToGlobal(QPoint(0, 0))), link->size());
        EXPECT_FALSE(icone.intersects(visivel)) << link->objectName().toStdString() << " over the rows";
    }

    // Where the icons used to lie: the row's right end, just above its bottom.
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, QPoint(faixa.right() - 4, faixa.bottom() - 2));
    ASSERT_TRUE(grade->selectionModel());
    EXPECT_EQ(grade->currentIndex().row(), linhas.rowCount() - 1);
    EXPECT_TRUE(grade->selectionModel()->isRowSelected(linhas.rowCount() - 1, {}));
    QTest::mouseClick(
        grade->viewport(), Qt::LeftButton, {}, grade->visualRect(linhas.index(linhas.rowCount() - 2, 0)).center());
    EXPECT_FALSE(grade->selectionModel()->isRowSelected(linhas.rowCount() - 1, {}));
}

TEST_F(GridTools, AFormClosedBeforeTheDelayGetsNoLinksAndNoError)
{
    auto form = std::make_unique<TPNForm>();
    Grade(*form, QStringLiteral("DBGrid1"), 0);
    T_ButtonGridLink::CreateComponentsTask(form.get());
    form.reset();
    QTest::qWait(1200);
    SUCCEED();
}

TEST_F(GridTools, HelpLinkShowsAndCallsItsHandlerOnEnterAndLeave)
{
    TPNForm form;
    TPNGrid *grade = Grade(form, QStringLiteral("DBGrid1"), 0);
    auto *ajuda = new T_GridlinkHelp(grade);
    T_ButtonGridLink::FinalizarComponentes(&form);
    int chamadas = 0;
    ajuda->setOnHelp([&](QObject *) { ++chamadas; });
    QEnterEvent entrar(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QEvent sair(QEvent::Leave);
    QCoreApplication::sendEvent(ajuda, &entrar);
    QCoreApplication::sendEvent(ajuda, &sair);
    EXPECT_EQ(chamadas, 2);
    EXPECT_EQ(LinksDaEsquerda(grade).last(), QStringLiteral("DBGrid1_HELP")) << "the help link counts first";
}

TEST_F(GridTools, TouchModeGuardsClicksTurnsEditsUpperCaseAndEnlargesFonts)
{
    TDadosGerais &sessao = TDadosGerais::getInstance();
    sessao.SetSistemaTouch(true);
    sessao.SetSistemaTouchFontePadrao(true);
    TPNForm form;
    auto *edit = form.Criar<TPNEdit>(QStringLiteral("Edt_Nome"));
    auto *livre = form.Criar<TPNEdit>(QStringLiteral("Edt_Senha"));
    livre->SetTag(457);
    auto *combo = form.Criar<TPNComboBox>(QStringLiteral("Cmb_Tipo"));
    auto *botao = form.Criar<TPNButton>(QStringLiteral("Btn_Gravar"));
    botao->OnClick = [](QObject *) {};
    TPNGrid *isenta = Grade(form, QStringLiteral("DBGrid1"), -1);
    TPN_Interface::SetupInterface(&form);
    sessao.SetSistemaTouch(false);
    sessao.SetSistemaTouchFontePadrao(false);

    QTest::keyClicks(edit, QStringLiteral("ana"));
    QTest::keyClicks(livre, QStringLiteral("ana"));
    EXPECT_EQ(edit->text(), QStringLiteral("ANA"));
    EXPECT_EQ(livre->text(), QStringLiteral("ana")) << "tag 457 keeps its case";
    EXPECT_NE(botao->findChild<TOtr_OnClickSecurity *>(), nullptr);
    EXPECT_GE(edit->font().pointSize(), 12);
    EXPECT_GE(combo->font().pointSize(), 11);
    EXPECT_TRUE(QScroller::hasScroller(isenta->viewport()));
}

TEST_F(GridTools, CopyIconSitsAtTheLabelsRightEndAndCopiesItsText)
{
    TPNForm form;
    auto *rotulo = form.Criar<TPNLabel>(QStringLiteral("Lbl_Chave"));
    rotulo->setGeometry(10, 20, 200, 18);
    rotulo->setText(QStringLiteral("ABC-123"));
    T_LinkCopiaIcon *icone = TPN_Interface::setCopiaIcon(rotulo);
    ASSERT_NE(icone, nullptr);
    EXPECT_EQ(icone->geometry(), QRect(10 + 200 - 18 + 1, 21, 18, 16));
    EXPECT_EQ(icone->Tag(), -703);
    EXPECT_EQ(ComponentOwner(icone), static_cast<TPNComponentOwner *>(&form));
    QApplication::clipboard()->clear();
    icone->Copiar();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ABC-123"));
}

} // namespace
