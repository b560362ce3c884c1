// The shared check of cut texts, on small windows built to show each way a text is cut and each
// way it is whole.

#include "support/TTextosCortados.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct TCaso {
    const char *Nome;
    std::function<void(QWidget &)> Montar;
    bool Cortado;
};

int Largura(const QWidget &pWidget, const QString &pTexto)
{
    return pWidget.fontMetrics().horizontalAdvance(pTexto);
}

QLabel *Rotulo(QWidget &pJanela, const QString &pTexto, int pLargura)
{
    auto *rotulo = new QLabel(pTexto, &pJanela);
    rotulo->setGeometry(10, 10, pLargura, 30);
    return rotulo;
}

QTableView *Grade(QWidget &pJanela, const QString &pTitulo, const QString &pValor, int pLargura)
{
    auto *modelo = new QStandardItemModel(1, 1, &pJanela);
    modelo->setHorizontalHeaderLabels({ pTitulo });
    modelo->setItem(0, 0, new QStandardItem(pValor));
    auto *grade = new QTableView(&pJanela);
    grade->setModel(modelo);
    grade->setGeometry(0, 0, 300, 150);
    grade->horizontalHeader()->resizeSection(0, pLargura);
    grade->verticalHeader()->setDefaultSectionSize(grade->fontMetrics().height() + 8);
    return grade;
}

const QString kData = u"30/12/2026 14:35:12"_s;

const TCaso kCasos[] = {
    { "a caption narrower than its text", [](QWidget &j) { Rotulo(j, u"Minhas Tarefas"_s, 40); }, true },
    { "a caption as wide as its text",
        [](QWidget &j) { Rotulo(j, u"Minhas Tarefas"_s, Largura(j, u"Minhas Tarefas"_s)); }, false },
    { "a framed caption whose indent pushes its text into the line",
        [](QWidget &j) {
            QLabel *chip = Rotulo(j, u" EQUIPE FISCAL "_s, Largura(j, u" EQUIPE FISCAL "_s));
            chip->setFrameShape(QFrame::Box);
        },
        true },
    { "a wrapped caption whose lines fit",
        [](QWidget &j) {
            QLabel *rotulo = Rotulo(j, u"Para melhor precisão separe as palavras"_s, 120);
            rotulo->setWordWrap(true);
            rotulo->resize(120, 80);
        },
        false },
    { "a wrapped caption with a word wider than its line",
        [](QWidget &j) {
            QLabel *rotulo = Rotulo(j, u"Reprocessamento"_s, 40);
            rotulo->setWordWrap(true);
            rotulo->resize(40, 80);
        },
        true },
    { "a button narrower than its caption",
        [](QWidget &j) { (new QPushButton(u"Limpar Pesquisa [F4]"_s, &j))->setGeometry(10, 10, 70, 30); },
        true },
    { "a button past the window's edge",
        [](QWidget &j) {
            auto *botao = new QPushButton(u"Limpar Pesquisa [F4]"_s, &j);
            botao->setGeometry(j.width() - 60, 10, botao->sizeHint().width(), 30);
        },
        true },
    { "a caption a scroll area scrolls to",
        [](QWidget &j) {
            auto *rolagem = new QScrollArea(&j);
            rolagem->setGeometry(0, 0, 150, 100);
            auto *conteudo = new QWidget;
            conteudo->resize(600, 80);
            (new QLabel(u"Limpar Pesquisa e Voltar"_s, conteudo))->setGeometry(100, 10, 300, 20);
            rolagem->setWidget(conteudo);
        },
        false },
    { "a list under a style sheet that leaves the item to a narrower field",
        [](QWidget &j) {
            auto *lista = new QComboBox(&j);
            lista->addItem(u"Data Início"_s);
            lista->setStyleSheet(u"QComboBox { border: none; border-bottom: 1px solid black; }"_s);
            lista->setGeometry(10, 10, lista->sizeHint().width(), 30);
        },
        true },
    { "a column title narrower than its bold text",
        [](QWidget &j) { Grade(j, u"Modificado em"_s, u"1"_s, Largura(j, u"Modificado em"_s) + 8); }, true },
    { "a date broken onto a second line its row lacks",
        [](QWidget &j) { Grade(j, u"Data"_s, kData, Largura(j, kData) / 2 + 20); }, true },
    { "a date broken onto two lines that fit its row",
        [](QWidget &j) {
            QTableView *grade = Grade(j, u"Data"_s, kData, Largura(j, kData) / 2 + 20);
            grade->verticalHeader()->setDefaultSectionSize(3 * grade->fontMetrics().height());
        },
        true },
    { "a text wrapped onto lines that fit its row",
        [](QWidget &j) {
            QTableView *grade = Grade(j, u"Nota"_s, u"Cliente ligou pedindo retorno"_s, 120);
            grade->verticalHeader()->setDefaultSectionSize(3 * grade->fontMetrics().height());
        },
        false },
    { "a date on one line", [](QWidget &j) { Grade(j, u"Data"_s, kData, Largura(j, kData) + 30); }, false },
};

class TTextosCortadosTest : public ::testing::TestWithParam<TCaso> { };

TEST_P(TTextosCortadosTest, TellsACutTextFromAWholeOne)
{
    QWidget janela;
    janela.resize(300, 150);
    GetParam().Montar(janela);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    const QStringList cortados = TestSupport::TextosCortados(janela);
    EXPECT_EQ(!cortados.isEmpty(), GetParam().Cortado)
        << GetParam().Nome << ": " << cortados.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, TTextosCortadosTest, ::testing::ValuesIn(kCasos));

} // namespace
