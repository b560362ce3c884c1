#include "billing/printers/T_VDOPrinterModelPrinter.h"

#include <QFile>
#include <QPageSize>
#include <QSizeF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The grid printer writing its document to a PDF file, without preview or dialog.
class VDOPrinter : public ::testing::Test {
protected:
    void SetUp() override
    {
        FImpressora.reset(
            static_cast<T_VDOPrinterModelPrinter *>(T_VDOPrinterModelPrinter::getInstance(false)));
        FImpressora->SetPreview(false);
        FImpressora->Componente().ArquivoSaida = FPasta.filePath(QStringLiteral("saida.pdf"));
        FImpressora->Abrir();
    }

    QStringList Linhas() const { return FImpressora->Componente().Linhas(); }
    bool Impresso() const { return QFile::exists(FImpressora->Componente().ArquivoSaida); }

    QTemporaryDir FPasta;
    std::unique_ptr<T_VDOPrinterModelPrinter> FImpressora;
};

TEST_F(VDOPrinter, EachNewLinePrintsThePreviousOneAndFecharTheLast)
{
    for (int linha = 1; linha <= 3; ++linha)
        FImpressora->Imp(linha, 1, QStringLiteral("linha %1").arg(linha));
    EXPECT_EQ(Linhas(), (QStringList { QStringLiteral("linha 1"), QStringLiteral("linha 2") }));
    EXPECT_TRUE(FImpressora->EstaAberto());
    FImpressora->Fechar();
    EXPECT_EQ(Linhas(),
        (QStringList { QStringLiteral("linha 1"), QStringLiteral("linha 2"), QStringLiteral("linha 3") }));
    EXPECT_FALSE(FImpressora->EstaAberto());
    EXPECT_TRUE(Impresso());
}

TEST_F(VDOPrinter, TextsOnOneLinePadOrCutAtTheirColumn)
{
    const struct {
        int Coluna1;
        const char *Texto1;
        int Coluna2;
        const char *Texto2;
        const char *Linha;
    } casos[] = {
        { 5, "abc", 0, "", "    abc" },
        { 1, "abc", 6, "XY", "abc  XY" },
        { 1, "abc", 4, "XY", "abcXY" },
        { 1, "abcdef", 3, "XY", "abXY" },
    };
    int linha = 0;
    for (const auto &caso : casos) {
        ++linha;
        FImpressora->Imp(linha, caso.Coluna1, QString::fromUtf8(caso.Texto1));
        if (caso.Coluna2 > 0)
            FImpressora->Imp(linha, caso.Coluna2, QString::fromUtf8(caso.Texto2));
        EXPECT_EQ(FImpressora->Texto(), QString::fromUtf8(caso.Linha)) << linha;
    }
}

TEST_F(VDOPrinter, ATextWithLineBreaksPrintsAtOnceAheadOfTheLineBeingBuilt)
{
    FImpressora->Imp(1, 1, QStringLiteral("em construção"));
    FImpressora->Imp(7, 3, QStringLiteral("um\r\ndois\ntrês"));
    EXPECT_EQ(
        Linhas(), (QStringList { QStringLiteral("   um"), QStringLiteral("dois"), QStringLiteral("três") }));
    EXPECT_EQ(FImpressora->Texto(), QStringLiteral("em construção"));
    FImpressora->Fechar();
    EXPECT_EQ(Linhas().last(), QStringLiteral("em construção"));
}

TEST_F(VDOPrinter, FecharRightAfterAbrirPrintsNothing)
{
    FImpressora->Fechar();
    EXPECT_TRUE(Linhas().isEmpty());
    EXPECT_FALSE(Impresso());
}

TEST_F(VDOPrinter, SkippedLinesProduceNothingAndGoingBackLeavesBlankLines)
{
    FImpressora->Imp(1, 1, QStringLiteral("a"));
    FImpressora->Imp(5, 1, QStringLiteral("b"));
    EXPECT_EQ(Linhas(), QStringList { QStringLiteral("a") });
    // Back from line 5 to line 2: three lines holding a space after the previous line.
    FImpressora->ImpF(2, 1, QStringLiteral("c"), {}, 0);
    EXPECT_EQ(Linhas(),
        (QStringList { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral(" "), QStringLiteral(" "),
            QStringLiteral(" ") }));
    EXPECT_EQ(FImpressora->Texto(), QStringLiteral("c"));
}

TEST_F(VDOPrinter, StylesFollowTheFontAttributes)
{
    FImpressora->ImpF(
        1, 1, QStringLiteral("forte"), { TGenericoTipoFonte::negrito, TGenericoTipoFonte::sublinhado }, 5);
    FImpressora->Imp(2, 1, QStringLiteral("simples"));
    FImpressora->ImpDir(
        9, 4, 0, QStringLiteral("direto"), { TGenericoTipoFonte::negrito, TGenericoTipoFonte::italico });
    FImpressora->Fechar();
    const QList<TImpressoraGrade::TTrecho> linhas = FImpressora->Componente().Paginas().first();
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0].Estilo, TImpressoraGrade::Negrito | TImpressoraGrade::Sublinhado);
    // Only the last attribute applies to a direct print, and it prints at once.
    EXPECT_EQ(linhas[1].Texto, QStringLiteral("direto"));
    EXPECT_EQ(linhas[1].Coluna, 4);
    EXPECT_EQ(linhas[1].Estilo, TImpressoraGrade::Italico);
    EXPECT_EQ(linhas[2].Estilo, TImpressoraGrade::Normal);
}

TEST_F(VDOPrinter, TextsGoThroughTheEightBitCodePage)
{
    FImpressora->Imp(1, 1, QStringLiteral("Atenção ✓"));
    FImpressora->Fechar();
    EXPECT_EQ(Linhas(), QStringList { QStringLiteral("Atenção ?") });
}

TEST_F(VDOPrinter, NewPagesFollowThePaperLengthAndRaiseTheirEvents)
{
    QStringList eventos;
    FImpressora->NewPage = [&] { eventos << QStringLiteral("nova"); };
    FImpressora->BeforeNewPage = [&] { eventos << QStringLiteral("antes"); };
    FImpressora->SetTamanhoQteLinhas(2);
    for (int linha = 1; linha <= 4; ++linha)
        FImpressora->Imp(linha, 1, QString::number(linha));
    FImpressora->Novapagina();
    FImpressora->Imp(5, 1, QStringLiteral("5"));
    FImpressora->Fechar();
    EXPECT_EQ(
        eventos, (QStringList { QStringLiteral("nova"), QStringLiteral("antes"), QStringLiteral("nova") }));
    QList<QStringList> paginas;
    for (const TImpressoraGrade::TPagina &pagina : FImpressora->Componente().Paginas()) {
        paginas.append(QStringList());
        for (const TImpressoraGrade::TTrecho &trecho : pagina)
            paginas.last() << trecho.Texto;
    }
    EXPECT_EQ(paginas,
        (QList<QStringList> { { QStringLiteral("1"), QStringLiteral("2") }, { QStringLiteral("3") },
            { QStringLiteral("4"), QStringLiteral("5") } }));
}

TEST_F(VDOPrinter, ABlankPrinterNameKeepsThePreviousOne)
{
    FImpressora->SetPrinterbyName(QStringLiteral("FILA_A"));
    FImpressora->SetPrinterbyName(QStringLiteral("   "));
    EXPECT_EQ(FImpressora->Componente().NomeImpressora, QStringLiteral("FILA_A"));
    FImpressora->SetPrinterbyName(QStringLiteral(" FILA_B"));
    EXPECT_EQ(FImpressora->Componente().NomeImpressora, QStringLiteral(" FILA_B"));
}

TEST_F(VDOPrinter, FinalizarDocumentoSwitchesToTheRollAndKeepsTheLine)
{
    int novas = 0;
    FImpressora->NewPage = [&] { ++novas; };
    FImpressora->Imp(1, 1, QStringLiteral("cupom"));
    FImpressora->FinalizarDocumento();
    EXPECT_EQ(novas, 1);
    const std::optional<QPageSize> bobina = FImpressora->Componente().Bobina();
    ASSERT_TRUE(bobina);
    EXPECT_DOUBLE_EQ(bobina->size(QPageSize::Millimeter).height(), 3276.0);
    EXPECT_GT(bobina->size(QPageSize::Millimeter).width(), 0);
    EXPECT_EQ(FImpressora->Texto(), QStringLiteral("cupom"));
    FImpressora->Fechar();
    EXPECT_TRUE(Impresso());
}

TEST_F(VDOPrinter, PreviewAndDialogFollowSetPreview)
{
    FImpressora->SetPreview(true);
    EXPECT_TRUE(FImpressora->Componente().Previa);
    EXPECT_TRUE(FImpressora->Componente().DialogoImpressao);
    FImpressora->SetPreview(false);
    EXPECT_FALSE(FImpressora->Componente().Previa);
    EXPECT_FALSE(FImpressora->Componente().DialogoImpressao);
}

TEST_F(VDOPrinter, AbortarDropsTheDocument)
{
    FImpressora->Imp(1, 1, QStringLiteral("a"));
    FImpressora->Imp(2, 1, QStringLiteral("b"));
    FImpressora->Abortar();
    EXPECT_FALSE(FImpressora->EstaAberto());
    EXPECT_TRUE(Linhas().isEmpty());
}

} // namespace
