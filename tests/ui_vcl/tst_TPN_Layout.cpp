// The layout builder: a form written as one expression comes out with the controls named,
// tagged, owned by the screen in the order they were written, and placed where written.

#include "AmbienteToolkit.h"

#include "core/TExceptions.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

namespace {

struct TTela : TPNForm {
    TTela()
    {
        Montar(this,
            Coluna {
                Kit(Paginas, u"PgCtrl_Teste"_s)
                    .Paginas({
                        Pagina(Primeira, u"TbSht_Primeira"_s, u"Primeira"_s,
                            Grade {
                                { u"Código"_s, Vazio(), u"Nome"_s },
                                { Kit(Codigo, u"Ed_Codigo"_s).Tag(7), Kit(Nome, u"Ed_Nome"_s).Ocupar(1, 2) },
                            }),
                        Pagina(Segunda, u"TbSht_Segunda"_s, u"Segunda"_s,
                            Coluna {
                                Kit<TPNGroupBox>(u"GrpBox_Opcoes"_s)
                                    .Titulo(u"Opções"_s)
                                    .Conteudo(
                                        Linha { Kit(Opcao, u"ChkBox_Opcao"_s).Texto(u"Ativo"_s), Estica() }),
                                Formulario {
                                    { u"Tipo"_s, Kit(Tipo, u"CmbBox_Tipo"_s).Itens({ u"A"_s, u"B"_s }) },
                                    { QString(), Kit(Botao, u"Btn_Ok"_s).Texto(u"OK"_s) } },
                            }),
                    })
                    .Fator(1),
                Linha {
                    Estica(), Kit<TPNButton>(u"Btn_Fechar"_s).Texto(u"Fechar"_s).Alinhar(Qt::AlignRight) },
            });
    }

    TPNPageControl *Paginas = nullptr;
    TPNTabSheet *Primeira = nullptr;
    TPNTabSheet *Segunda = nullptr;
    TPNEdit *Codigo = nullptr;
    TPNEdit *Nome = nullptr;
    TPNCheckBox *Opcao = nullptr;
    TPNComboBox *Tipo = nullptr;
    TPNButton *Botao = nullptr;
};

class LayoutBuilder : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }
};

TEST_F(LayoutBuilder, ControlsAreNamedTaggedAndOwnedInTheOrderWritten)
{
    TTela tela;
    QStringList nomes;
    for (const QObject *componente : tela.Components())
        nomes << componente->objectName();
    EXPECT_EQ(nomes,
        (QStringList { u"PgCtrl_Teste"_s, u"TbSht_Primeira"_s, u"Ed_Codigo"_s, u"Ed_Nome"_s,
            u"TbSht_Segunda"_s, u"GrpBox_Opcoes"_s, u"ChkBox_Opcao"_s, u"CmbBox_Tipo"_s, u"Btn_Ok"_s,
            u"Btn_Fechar"_s }));
    EXPECT_EQ(tela.FindComponent(u"ed_codigo"_s), tela.Codigo);
    EXPECT_EQ(tela.Codigo->Tag(), 7);
    for (const QObject *componente : tela.Components())
        EXPECT_TRUE(tela.isAncestorOf(qobject_cast<const QWidget *>(componente)))
            << componente->objectName().toStdString();
    EXPECT_EQ(tela.Opcao->text(), u"Ativo"_s);
    EXPECT_EQ(tela.Tipo->count(), 2);
    EXPECT_EQ(qobject_cast<TPNGroupBox *>(tela.FindComponent(u"GrpBox_Opcoes"_s))->title(), u"Opções"_s);
}

TEST_F(LayoutBuilder, ItemsStandWhereWritten)
{
    TTela tela;
    ASSERT_EQ(tela.Paginas->count(), 2);
    EXPECT_EQ(tela.Paginas->widget(1), tela.Segunda);
    EXPECT_EQ(tela.Paginas->tabText(1), u"Segunda"_s);
    EXPECT_EQ(tela.Segunda->PageControl(), tela.Paginas);

    auto *grade = qobject_cast<QGridLayout *>(tela.Primeira->layout());
    ASSERT_TRUE(grade);
    // The name's caption stands past the empty cell; the name spans two columns.
    int linha, coluna, linhas, colunas;
    grade->getItemPosition(grade->indexOf(tela.Nome), &linha, &coluna, &linhas, &colunas);
    EXPECT_EQ(std::tuple(linha, coluna, linhas, colunas), std::tuple(1, 1, 1, 2));
    EXPECT_EQ(grade->itemAtPosition(0, 1), nullptr);
    auto *rotulo = qobject_cast<QLabel *>(grade->itemAtPosition(0, 2)->widget());
    ASSERT_TRUE(rotulo);
    EXPECT_EQ(rotulo->text(), u"Nome"_s);

    auto *coluna0 = qobject_cast<QVBoxLayout *>(tela.layout());
    ASSERT_TRUE(coluna0);
    EXPECT_EQ(coluna0->stretch(0), 1);
    auto *formulario = tela.Segunda->findChild<QFormLayout *>();
    ASSERT_TRUE(formulario);
    EXPECT_EQ(formulario->itemAt(1, QFormLayout::SpanningRole)->widget(), tela.Botao);
    EXPECT_EQ(qobject_cast<QLabel *>(formulario->labelForField(tela.Tipo))->text(), u"Tipo"_s);
}

// A row wider or narrower than the first, spans counted, is refused as the grid is built, the
// way a field once ended in a column no other row had; equal rows pass.
TEST_F(LayoutBuilder, AGridRefusesRowsOfUnequalWidth)
{
    const struct {
        const char *Caso;
        std::vector<std::vector<TItem>> Linhas;
        const char *Mensagem; // nullptr: accepted
    } casos[] = {
        { "equal", { { u"A"_s, u"B"_s, u"C"_s }, { TItem(u"D"_s).Ocupar(1, 2), Vazio() } }, nullptr },
        { "span and fillers",
            { { u"A"_s, u"B"_s, u"C"_s, u"D"_s }, { TItem(u"E"_s).Ocupar(1, 3), Vazio(), u"F"_s } },
            "a linha 2 ocupa 5 colunas e a primeira 4" },
        { "short", { { u"A"_s, u"B"_s, u"C"_s }, { u"D"_s } }, "a linha 2 ocupa 1 colunas e a primeira 3" },
        { "third", { { u"A"_s }, { u"B"_s }, { u"C"_s, Vazio() } },
            "a linha 3 ocupa 2 colunas e a primeira 1" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        try {
            const Grade grade(caso.Linhas);
            EXPECT_EQ(caso.Mensagem, nullptr);
        } catch (const TExceptionErroInterno &erro) {
            ASSERT_NE(caso.Mensagem, nullptr) << erro.Message().toStdString();
            EXPECT_TRUE(erro.Message().contains(QString::fromUtf8(caso.Mensagem)))
                << erro.Message().toStdString();
        }
    }
}

} // namespace

// A memo and a grid get room for a few lines of their own, and the row or column that holds one
// takes the window's spare height, so that on a small window they never shrink to a sliver and
// on a large one they reach its lower edge; a screen that set the stretch itself keeps it.
TEST_F(LayoutBuilder, MemosAndGridsGetSeveralLinesAndTheSpareHeight)
{
    TPNForm tela;
    TPNMemo *problema = nullptr;
    TPNMemo *fixo = nullptr;
    TPNGrid *lista = nullptr;
    TPNEdit *nome = nullptr;
    TPNGroupBox *grupo = nullptr;
    TPNButton *fechar = nullptr;
    Montar(&tela,
        Coluna {
            Grade { { u"Nome"_s, Kit(nome, u"Ed_Nome"_s) }, { u"Problema"_s, Kit(problema, u"Mmo_Problema"_s) } },
            Kit(grupo, u"GrpBox_Lista"_s).Conteudo(Coluna { Kit(lista, u"Grd_Lista"_s) }),
            Kit(fixo, u"Mmo_Fixo"_s).Com([](TPNMemo &pMemo) { pMemo.setFixedHeight(24); }),
            Linha { Estica(), Kit(fechar, u"Btn_Fechar"_s).Texto(u"Fechar"_s) },
        });
    const int linha = problema->fontMetrics().lineSpacing();
    EXPECT_GE(problema->minimumHeight(), 4 * linha);
    EXPECT_GE(lista->minimumHeight(), 4 * lista->verticalHeader()->defaultSectionSize());
    EXPECT_EQ(fixo->height(), 24) << "a height the screen fixed stays";

    auto *coluna = qobject_cast<QVBoxLayout *>(tela.layout());
    ASSERT_TRUE(coluna);
    EXPECT_EQ(coluna->stretch(0), 1) << "the grid holding the memo";
    EXPECT_EQ(coluna->stretch(1), 1) << "the group box holding the list";
    EXPECT_EQ(coluna->stretch(3), 0) << "the buttons";
    auto *grade = qobject_cast<QGridLayout *>(coluna->itemAt(0)->layout());
    ASSERT_TRUE(grade);
    EXPECT_EQ(grade->rowStretch(0), 0);
    EXPECT_EQ(grade->rowStretch(1), 1);

    tela.resize(500, 120);
    tela.show();
    tela.layout()->activate();
    EXPECT_GE(problema->height(), 4 * linha) << "a small window is no smaller than its memo's lines";
    tela.resize(500, 900);
    tela.layout()->activate();
    EXPECT_GT(lista->height(), 250) << "the list takes the spare height";
    EXPECT_GE(fechar->geometry().bottom(), tela.height() - 30) << "the buttons stay at the bottom";

    // A column whose stretch the screen wrote keeps it.
    TPNForm propria;
    TPNGrid *outra = nullptr;
    Montar(&propria, Coluna { Kit(outra, u"Grd_Outra"_s), Kit<TPNEdit>(u"Ed_Filtro"_s).Fator(1) });
    auto *colunaPropria = qobject_cast<QVBoxLayout *>(propria.layout());
    EXPECT_EQ(colunaPropria->stretch(0), 0);
    EXPECT_EQ(colunaPropria->stretch(1), 1);
}

// Captions beside their fields in a grid: the caption columns keep their captions' width and
// the field columns share the spare width, so that on a wide window each caption still stands
// right before its field; a column where a field stands under a caption of the row above is
// sized by what it holds, and a grid without captions is left as Qt lays it out.
TEST_F(LayoutBuilder, AGridsCaptionsStayBesideTheirFieldsOnAWideWindow)
{
    TPNForm tela;
    TPNEdit *protocolo = nullptr;
    TPNEdit *tecnico = nullptr;
    Montar(&tela,
        Grade {
            { u"Assunto/Problema"_s, Kit<TPNEdit>(u"Ed_Assunto"_s), u"Protocolo"_s, Kit(protocolo, u"Ed_Protocolo"_s) },
            { u"Cliente"_s, Kit<TPNEdit>(u"Ed_Cliente"_s), u"Técnico"_s, Kit(tecnico, u"Ed_Tecnico"_s) },
            { Kit<TPNLabel>(u"Lbl_Grupo"_s).Texto(u"Grupo"_s), Kit<TPNEdit>(u"Ed_Grupo"_s), Vazio(),
                Kit<TPNLabel>(u"DBLbl_Grupo"_s) },
        });
    auto *grade = qobject_cast<QGridLayout *>(tela.layout());
    ASSERT_TRUE(grade);
    EXPECT_EQ(std::vector({ grade->columnStretch(0), grade->columnStretch(1), grade->columnStretch(2),
                  grade->columnStretch(3) }),
        std::vector({ 0, 1, 0, 1 }));
    tela.resize(1600, 200);
    tela.show();
    tela.layout()->activate();
    const auto *rotulo = qobject_cast<QLabel *>(grade->itemAtPosition(0, 2)->widget());
    ASSERT_TRUE(rotulo);
    EXPECT_LE(protocolo->x() - (rotulo->x() + rotulo->fontMetrics().horizontalAdvance(rotulo->text())), 40)
        << "\"Protocolo\" beside its field";
    EXPECT_GT(tecnico->width(), 400) << "the field takes the spare width";

    // Without captions, and with captions above their fields and a button beside them.
    TPNForm semRotulos;
    Montar(&semRotulos, Grade { { Kit<TPNEdit>(u"Ed_A"_s), Kit<TPNEdit>(u"Ed_B"_s) } });
    TPNForm rotulosAcima;
    Montar(&rotulosAcima,
        Grade {
            { u"Código"_s, u"Nome"_s, Vazio() },
            { Kit<TPNEdit>(u"Ed_Codigo"_s), Kit<TPNEdit>(u"Ed_Nome"_s), Kit<TPNButton>(u"Btn_Pesquisar"_s).Texto(u"Pesquisar"_s) },
        });
    for (const TPNForm *outra : { &semRotulos, &rotulosAcima }) {
        auto *grade = qobject_cast<QGridLayout *>(outra->layout());
        int esticadas = 0;
        for (int coluna = 0; coluna < grade->columnCount(); ++coluna)
            esticadas += grade->columnStretch(coluna);
        EXPECT_EQ(esticadas, 0) << outra->layout()->itemAt(0)->widget()->objectName().toStdString();
    }
}
