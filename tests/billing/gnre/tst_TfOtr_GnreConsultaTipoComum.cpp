// The code pick list as a person uses it: Enter, a double click on a row, Escape, and the
// empty list that no answer could name.

#include "billing/gnre/TfOtr_GnreConsultaTipoComum.h"

#include "core/TExceptions.h"
#include "ui_vcl/AmbienteToolkit.h"

#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

TGNRELista<TGNREReceitasProduto> Produtos()
{
    TGNRELista<TGNREReceitasProduto> produtos;
    for (const auto &[codigo, descricao] : { std::pair { "89", "Cerveja" }, { "12", "Vinho" }, { "7", "Cigarro" } })
        produtos.push_back(std::make_unique<TGNREReceitasProduto>(QString::fromUtf8(codigo), QString::fromUtf8(descricao)));
    return produtos;
}

class GnreConsultaTipoComum : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    // Runs pAcao on the list once it is shown modally, keeping what it shows.
    void AoAbrir(std::function<void(TfOtr_GnreConsultaTipoComum &)> pAcao)
    {
        QTimer::singleShot(0, [this, pAcao] {
            for (TPNForm *form : TPNForm::Forms())
                if (auto *lista = qobject_cast<TfOtr_GnreConsultaTipoComum *>(form); lista && lista->Modal()) {
                    Titulo = lista->lbl_titulo()->text();
                    Caption = lista->Caption();
                    QTableWidget *grade = lista->StrGrid_Principal();
                    for (int i = 0; i < grade->rowCount(); ++i)
                        Linhas << grade->item(i, 0)->text() + QLatin1Char('|') + grade->item(i, 1)->text();
                    pAcao(*lista);
                    return;
                }
            ADD_FAILURE() << "the pick list did not open";
        });
    }

    int Consultar()
    {
        const auto produtos = Produtos();
        return TOtr_GnreConsultaTipoComum::Consultar(QStringLiteral("Produtos"), VisaoTiposBasicos(produtos));
    }

    QString Titulo;
    QString Caption;
    QStringList Linhas;
};

TEST_F(GnreConsultaTipoComum, EnterAtOnceChoosesTheFirstEntry)
{
    AoAbrir([](TfOtr_GnreConsultaTipoComum &lista) { QTest::keyClick(lista.StrGrid_Principal(), Qt::Key_Return); });
    EXPECT_EQ(Consultar(), 0);
    EXPECT_EQ(Titulo, QStringLiteral("Produtos"));
    EXPECT_EQ(Caption, QStringLiteral("Clique [ENTER] para Escolher o Tipo"));
    EXPECT_EQ(Linhas, (QStringList { "89|Cerveja", "12|Vinho", "7|Cigarro" }));
}

TEST_F(GnreConsultaTipoComum, DoubleClickOnTheThirdRowChoosesIndexTwo)
{
    AoAbrir([](TfOtr_GnreConsultaTipoComum &lista) {
        QTableWidget *grade = lista.StrGrid_Principal();
        const QPoint ponto = grade->visualItemRect(grade->item(2, 1)).center();
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, Qt::NoModifier, ponto);
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, Qt::NoModifier, ponto);
    });
    EXPECT_EQ(Consultar(), 2);
}

TEST_F(GnreConsultaTipoComum, ArrowsThenEnterChooseTheRowReached)
{
    AoAbrir([](TfOtr_GnreConsultaTipoComum &lista) {
        QTest::keyClick(lista.StrGrid_Principal(), Qt::Key_Down);
        QTest::keyClick(lista.StrGrid_Principal(), Qt::Key_Return);
    });
    EXPECT_EQ(Consultar(), 1);
}

TEST_F(GnreConsultaTipoComum, EscapeCancels)
{
    AoAbrir([](TfOtr_GnreConsultaTipoComum &lista) { QTest::keyClick(lista.StrGrid_Principal(), Qt::Key_Escape); });
    EXPECT_EQ(Consultar(), -1);
}

TEST_F(GnreConsultaTipoComum, AnEmptyListIsRefusedWithoutOpening)
{
    try {
        TOtr_GnreConsultaTipoComum::Consultar(QStringLiteral("Produtos"), {});
        FAIL() << "an empty list gave an answer";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A lista \"Produtos\" não tem nenhuma opção para escolher."));
    }
}

} // namespace
