// The quote's print on an embedded database: the statement of one quote with its customer,
// system and kind of system, quote 0 refused, and the PDF with the title, the customer, the
// price as "R$" and its text, and the term in days.

#include "OrcamentoTeste.h"

#include "billing/quotes/TDMRel_Orcamento.h"
#include "core/TInstallSettings.h"
#include "data/TAbsQuery.h"
#include "reportengine/TRptDevices.h"
#include "reportengine/TRptPage.h"
#include "reportengine/TRptReport.h"

#include <QImage>
#include <QTemporaryDir>

#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

class ImpressaoOrcamento : public TOrcamentoTeste {
protected:
    static QString TextoPdf(const QString &pArquivo)
    {
        QProcess processo;
        processo.start(u"pdftotext"_s, { u"-layout"_s, pArquivo, u"-"_s });
        EXPECT_TRUE(processo.waitForFinished(30000));
        return QString::fromUtf8(processo.readAllStandardOutput());
    }
};

TEST_F(ImpressaoOrcamento, TheStatementReadsOneQuoteAndQuoteZeroIsRefused)
{
    InserirOrcamento(5, 1);
    InserirOrcamento(6, 0, u"501"_s);
    auto modulo = std::make_unique<TDMRel_Orcamento>();
    EXPECT_EQ(modulo->RetornaFiltro(), QString());
    EXPECT_EQ(Mensagem([&] { modulo->MontaSQL(); }), u"Selecione um orçamento para impressão!"_s);
    modulo->FOrcamento = 6;
    EXPECT_EQ(modulo->RetornaFiltro(), u"(ORC.ID = 6)"_s);
    modulo->MontaSQL();
    TAbsQuery &consulta = *modulo->Query;
    consulta.Open();
    QStringList linhas;
    for (; !consulta.Eof(); consulta.Next()) {
        QStringList valores;
        for (const char *coluna : { "ID", "LKP_CLIENTE_ID", "LKP_CLIENTE", "LKP_TIPO_SISTEMA", "LKP_USUARIO",
                 "LKP_SISTEMA", "PRAZO", "CONTATO" })
            valores << consulta.FieldByName(QString::fromLatin1(coluna)).AsString();
        linhas << valores.join(u'|');
    }
    consulta.Close();
    EXPECT_EQ(linhas, QStringList { u"6|501|PADARIA PAO QUENTE ME|0|ADMIN|GESTAO|30|JOAO"_s });
}

TEST_F(ImpressaoOrcamento, TheKindOfSystemReadsAsItsText)
{
    const struct {
        const char *Codigo, *Texto;
    } casos[] = { { "0", "Genérico" }, { "1", "Específico" }, { "", "" }, { "7", "7" } };
    for (const auto &caso : casos) {
        QString texto = QString::fromLatin1(caso.Codigo);
        TDMRel_Orcamento::TipoSistemaGetText(texto);
        EXPECT_EQ(texto, QString::fromUtf8(caso.Texto)) << caso.Codigo;
    }
}

TEST_F(ImpressaoOrcamento, ThePdfHoldsTheOfferWithItsPriceAndTerm)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) << "poppler-utils";
    InserirOrcamento(5, 1);
    Executar(u"update ORCAMENTO set CONDICAO_PGTO = 'Boleto em 7 dias', OBSERVACAO = 'Prazo a partir do "
             u"pagamento' "
             "where ID = 5"_s);
    QTemporaryDir pasta;
    auto *modulo = new TDMRel_Orcamento;
    modulo->FOrcamento = 5;
    // pdftotext writes the "fi" of the font as its ligature.
    const QString texto = TextoPdf(modulo->GerarArquivo(pasta.path(), TExportarRel::ExpRel_Pdf))
                              .replace(u"\uFB01"_s, u"fi"_s);
    for (const QString &esperado : { u"Orçamento de"_s, u"CUSTOMIZAÇÃO"_s, u"500 - MERCADO BOM PRECO LTDA"_s,
             u"Nro. Orçamento:"_s, u"Específico"_s, u"GESTAO"_s, u"10/11/2026"_s, u"10/12/2026"_s,
             u"REQUISIÇÃO"_s, u"Requisitos do 5"_s, u"Boleto em 7 dias"_s, u"R$1.500,50"_s,
             u"Prazo a partir do pagamento"_s, u"30 Dias."_s })
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
}

// The page as laid out: the frame behind everything on each page, the picture the setting names
// at the right of the heading, and the payment, price and term held at the foot of the last page
// however short the requirements are.
TEST_F(ImpressaoOrcamento, TheFrameIsBehindEachPageAndThePriceAndTermSitAtTheFoot)
{
    InserirOrcamento(5, 1);
    QTemporaryDir pasta;
    QImage figura(40, 30, QImage::Format_RGB32);
    figura.fill(QColor(0x20, 0x60, 0xA0));
    const QString arquivo = pasta.filePath(u"orcamento.png"_s);
    ASSERT_TRUE(figura.save(arquivo));
    TInstallSettings::Set(u"ORCAMENTO_IMAGEM"_s, arquivo);
    auto modulo = std::make_unique<TDMRel_Orcamento>();
    modulo->FOrcamento = 5;
    modulo->MontaSQL();
    modulo->Query->Open();
    TRptPageCache paginas;
    ASSERT_TRUE(modulo->ppRep_Orcamento->Print(paginas));
    TInstallSettings::Remove(u"ORCAMENTO_IMAGEM"_s);
    ASSERT_EQ(paginas.Count(), 1);
    const TRptPage &pagina = *paginas.Page(0);
    const double margem = TRptUnits::MmToDots(6.35);
    const double meiaMargem = margem / 2;

    // The frame is the page's first item, round the printable area, half a margin out.
    const auto *moldura = std::get_if<TRptShapeItem>(&pagina.Items().front());
    ASSERT_TRUE(moldura);
    EXPECT_NEAR(moldura->Rect.left(), meiaMargem, TRptUnits::MmToDots(0.5));
    EXPECT_NEAR(moldura->Rect.top(), meiaMargem, TRptUnits::MmToDots(0.5));
    EXPECT_NEAR(moldura->Rect.bottom(), pagina.SizeDots().height() - meiaMargem, TRptUnits::MmToDots(0.5));

    // The picture at the right of the heading.
    int figuras = 0;
    for (const TRptItem &item : pagina.Items())
        if (const auto *imagem = std::get_if<TRptImageItem>(&item)) {
            ++figuras;
            EXPECT_GT(imagem->Rect.left(), pagina.SizeDots().width() / 2);
            EXPECT_LT(imagem->Rect.top(), TRptUnits::MmToDots(40));
        }
    EXPECT_EQ(figuras, 1);

    // The term's line ends 6.5 mm above the body's foot, where the summary's design puts it.
    double fimPrazo = 0;
    for (const TRptItem &item : pagina.Items())
        if (const auto *texto = std::get_if<TRptTextItem>(&item);
            texto && texto->ObjectName == u"ppLbl_Prazo"_s)
            fimPrazo = texto->Rect.bottom();
    EXPECT_NEAR(pagina.SizeDots().height() - margem - fimPrazo, TRptUnits::MmToDots(62 - 50 - 5.5),
        TRptUnits::MmToDots(0.5));
}

// A standard install prints the house's picture built into the program; an installation that
// sets the setting empty prints none.
TEST_F(ImpressaoOrcamento, AStandardInstallPrintsTheHousesPictureInTheHeading)
{
    InserirOrcamento(5, 1);
    const QImage marca(u":/orcamento/orcamento_marca.png"_s);
    ASSERT_FALSE(marca.isNull());
    for (const bool vazia : { false, true }) {
        SCOPED_TRACE(vazia ? "set empty" : "unset");
        if (vazia)
            TInstallSettings::Set(u"ORCAMENTO_IMAGEM"_s, QString());
        else
            TInstallSettings::Remove(u"ORCAMENTO_IMAGEM"_s);
        auto modulo = std::make_unique<TDMRel_Orcamento>();
        modulo->FOrcamento = 5;
        modulo->MontaSQL();
        modulo->Query->Open();
        TRptPageCache paginas;
        ASSERT_TRUE(modulo->ppRep_Orcamento->Print(paginas));
        QList<QImage> figuras;
        for (const TRptItem &item : paginas.Page(0)->Items())
            if (const auto *imagem = std::get_if<TRptImageItem>(&item))
                figuras << imagem->Image;
        if (vazia)
            EXPECT_TRUE(figuras.isEmpty());
        else
            EXPECT_EQ(figuras, QList<QImage> { marca });
    }
    TInstallSettings::Remove(u"ORCAMENTO_IMAGEM"_s);
}

} // namespace
