// The output devices write one sample report (groups, totals, zebra, image, accented text); the
// files are read back with poppler's tools, and the pages are saved as pictures in the build
// folder for a person to look at.

#include "TRptTestReport.h"

#include "support/TestSupport.h"

#include "core/TZipArquivo.h"
#include "data/TPlanilha.h"

#include "reportengine/TExportarRelFormatos.h"
#include "reportengine/TRptChart.h"
#include "reportengine/TRptCodes.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

QString Executar(const QString &pPrograma, const QStringList &pArgumentos)
{
    QProcess processo;
    processo.start(pPrograma, pArgumentos);
    EXPECT_TRUE(processo.waitForFinished(60000)) << pPrograma.toStdString();
    EXPECT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().toStdString();
    return QString::fromUtf8(processo.readAllStandardOutput());
}

QByteArray Ler(const QString &pArquivo)
{
    QFile arquivo(pArquivo);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    return arquivo.readAll();
}

int PaginasDoPdf(const QString &pArquivo)
{
    const QString info = Executar(QStringLiteral("pdfinfo"), { pArquivo });
    for (const QString &linha : info.split(QLatin1Char('\n')))
        if (linha.startsWith(QLatin1String("Pages:")))
            return linha.mid(6).trimmed().toInt();
    return -1;
}

QString TextoDaPagina(const QString &pArquivo, int pPagina)
{
    const QString pagina = QString::number(pPagina);
    return Executar(QStringLiteral("pdftotext"),
        { QStringLiteral("-f"), pagina, QStringLiteral("-l"), pagina, QStringLiteral("-layout"), pArquivo,
            QStringLiteral("-") })
        .simplified();
}

QByteArray Png()
{
    QImage imagem(40, 20, QImage::Format_RGB32);
    imagem.fill(Qt::darkCyan);
    QPainter(&imagem).fillRect(0, 0, 20, 20, Qt::yellow);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return bytes;
}

// Three groups over 40 rows: a title with accents and an image, page header with "Página n de m",
// zebra detail, group and grand totals.
struct TAmostra : TRptTestReport {
    TAmostra()
    {
        Report.PageSetup.PaperMm = QSizeF(210, 297);
        for (int i = 1; i <= 40; ++i)
            AddRow(i,
                i <= 10       ? QStringLiteral("Ações")
                    : i <= 25 ? QStringLiteral("Câmbio")
                              : QStringLiteral("Opções"),
                i * 1.25, QStringLiteral("descrição %1").arg(i));
        Report.Title()->HeightMm = 25;
        auto *titulo = Builder().Label(Report.Title(), QStringLiteral("ppLbl_Titulo"),
            QStringLiteral("Relatório de Ações — São Paulo"), QRectF(0, 0, 150, 8));
        titulo->Font.SizePt = 14;
        titulo->Font.Bold = true;
        auto *imagem = Report.Title()->Add<TRptImage>(QStringLiteral("ppImage_Logo"), 160, 0, 30, 15);
        imagem->Bytes = Png();
        Report.PageHeader()->HeightMm = 8;
        Builder()
            .SystemVariable(Report.PageHeader(), QStringLiteral("ppSystemVariable_Pagina"),
                TRptSystemVariableKind::PageSetDesc, QRectF(140, 0, 50, 5))
            ->Alignment
            = Qt::AlignRight | Qt::AlignVCenter;
        TRptGroup *grupo = GroupOnGrupo(8);
        grupo->ReprintHeader = true;
        grupo->Footer()->HeightMm = 8;
        Builder()
            .DBCalc(grupo->Footer(), QStringLiteral("ppDBCalc_Grupo"), &Pipeline, QStringLiteral("VALOR"),
                TRptCalcFunction::Sum, QRectF(120, 0, 40, 5), grupo)
            ->DisplayFormat
            = QStringLiteral(",0.00");
        Report.Detail()->HeightMm = 7;
        Report.Detail()->AlternateColor1 = Qt::white;
        Report.Detail()->AlternateColor2 = QColor::fromRgb(0xE4E4E4);
        Builder().Columns(Report.PageHeader(), Report.Detail(), &Pipeline,
            { { QStringLiteral("Código"), QStringLiteral("ID"), 25, Qt::AlignRight, QString() },
                { QStringLiteral("Descrição"), QStringLiteral("TEXTO"), 90, Qt::AlignLeft, QString() },
                { QStringLiteral("Valor"), QStringLiteral("VALOR"), 45, Qt::AlignRight,
                    QStringLiteral(",0.00") } },
            2, 5);
        Report.Summary()->HeightMm = 110;
        const auto codigo = [&](const char *pNome, TRptBarcodeType pTipo, const char *pDado, double pTopo) {
            auto *barras = Report.Summary()->Add<TRptBarcode>(QString::fromLatin1(pNome), 0, pTopo, 70, 14);
            barras->Type = pTipo;
            barras->Data = QString::fromLatin1(pDado);
        };
        codigo("ppBarcode_EAN13", TRptBarcodeType::EAN13, "789123456789", 10);
        codigo("ppBarcode_Code39", TRptBarcodeType::Code39, "CALDRIX-39", 27);
        codigo("ppBarcode_Code128", TRptBarcodeType::Code128, "Caldrix 128", 44);
        codigo("ppBarcode_I25", TRptBarcodeType::Interleaved2of5, "85890000001234567890", 61);
        // Filled once per pass from the totals, as a report module does at the start of a pass.
        auto *grafico = Report.Summary()->Add<TRptChart>(QStringLiteral("ppChart_Grupos"), 90, 52, 100, 55);
        grafico->Title = QStringLiteral("Totais por grupo");
        grafico->Series.resize(2);
        grafico->Series[0].Title = QStringLiteral("Valor");
        grafico->Series[1].Title = QStringLiteral("Meta");
        grafico->Series[1].Kind = TRptSeriesKind::Line;
        grafico->Series[1].Color = Qt::red;
        Report.OnStartPass = [grafico](TRptReport &) {
            grafico->Series[0].Points = { { QStringLiteral("Ações"), 68.75 },
                { QStringLiteral("Câmbio"), 337.5 }, { QStringLiteral("Opções"), 618.75 } };
            grafico->Series[1].Points = { { QStringLiteral("Ações"), 300 }, { QStringLiteral("Câmbio"), 300 },
                { QStringLiteral("Opções"), 300 } };
        };
        auto *qr = Report.Summary()->Add<TRptQRCode>(QStringLiteral("ppQRCode"), 100, 10, 40, 40);
        qr->Data = QStringLiteral("https://norvia.com.br/relatorio?id=42");
        Builder()
            .DBCalc(Report.Summary(), QStringLiteral("ppDBCalc_Total"), &Pipeline, QStringLiteral("VALOR"),
                TRptCalcFunction::Sum, QRectF(120, 0, 40, 5))
            ->DisplayFormat
            = QStringLiteral(",0.00");
    }
};

// The first sheet's XML and the shared texts of an .xlsx file (none when the texts are kept in
// their cells).
std::pair<QString, QString> Planilha(const QString &pArquivo)
{
    QTemporaryDir extraido;
    EXPECT_EQ(TZipArquivo::Extrair(pArquivo, extraido.path(), [](const QString &) { return true; }),
        TZipArquivo::TResultado::Extraido);
    const QString textos = extraido.filePath(QStringLiteral("xl/sharedStrings.xml"));
    return { QString::fromUtf8(Ler(extraido.filePath(QStringLiteral("xl/worksheets/sheet1.xml")))),
        QFile::exists(textos) ? QString::fromUtf8(Ler(textos)) : QString() };
}

// What a spreadsheet program reads in each cell of the first sheet, by its reference: "n:" and
// the number, or "s:" and the text, whether the text is in the shared table or in the cell;
// "s=" and the style when the cell has one. Under "cols", the sheet's column widths.
QMap<QString, QString> Celulas(const QString &pArquivo)
{
    const auto [folha, compartilhados] = Planilha(pArquivo);
    QStringList tabela;
    QXmlStreamReader sst(compartilhados);
    while (sst.readNextStartElement() || !sst.atEnd())
        if (sst.isStartElement() && sst.name() == u"t")
            tabela << sst.readElementText();
    QMap<QString, QString> celulas;
    QXmlStreamReader xml(folha);
    const auto atributo
        = [&](const char *pNome) { return xml.attributes().value(QLatin1String(pNome)).toString(); };
    QString referencia, tipo, estilo;
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement())
            continue;
        if (xml.name() == u"col") {
            celulas[QStringLiteral("cols")]
                += QStringLiteral("%1-%2:%3 ").arg(atributo("min"), atributo("max"), atributo("width"));
        } else if (xml.name() == u"c") {
            referencia = atributo("r");
            tipo = atributo("t");
            estilo = atributo("s").isEmpty() ? QString() : QStringLiteral(" s=") + atributo("s");
        } else if (xml.name() == u"v" && tipo == u"s") {
            celulas[referencia] = QStringLiteral("s:") + tabela.value(xml.readElementText().toInt()) + estilo;
        } else if (xml.name() == u"v") {
            celulas[referencia] = QStringLiteral("n:") + xml.readElementText() + estilo;
        } else if (xml.name() == u"t" && tipo == u"inlineStr") {
            celulas[referencia] = QStringLiteral("s:") + xml.readElementText() + estilo;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return celulas;
}

// The cells one a line, for a readable difference.
std::string Listagem(const QMap<QString, QString> &pCelulas)
{
    QString linhas;
    for (auto celula = pCelulas.begin(); celula != pCelulas.end(); ++celula)
        linhas += celula.key() + QLatin1Char('=') + celula.value() + QLatin1Char('\n');
    return linhas.toStdString();
}

class TRptDevicesTest : public ::testing::Test {
protected:
    QString Arquivo(const QString &pNome) const { return FPasta.filePath(pNome); }
    // Pictures of the pages in the build folder.
    static void SalvarFiguras(const QString &pPdf, const QString &pPrefixo)
    {
        const QString pasta = QDir::current().absoluteFilePath(QStringLiteral("report_pictures"));
        QDir().mkpath(pasta);
        Executar(QStringLiteral("pdftoppm"),
            { QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pPdf,
                pasta + QLatin1Char('/') + pPrefixo });
    }
    QTemporaryDir FPasta;
};

TEST_F(TRptDevicesTest, PdfHasThePagesAndTheAccentedTexts)
{
    TAmostra amostra;
    const QString pdf = Arquivo(QStringLiteral("amostra.pdf"));
    TRptPdfDevice dispositivo(pdf);
    ASSERT_TRUE(amostra.Report.Print(dispositivo));
    SalvarFiguras(pdf, QStringLiteral("amostra"));
    ASSERT_EQ(PaginasDoPdf(pdf), 2);
    const QString primeira = TextoDaPagina(pdf, 1);
    EXPECT_TRUE(primeira.contains(QStringLiteral("Relatório de Ações — São Paulo")))
        << primeira.toStdString();
    EXPECT_TRUE(primeira.contains(QStringLiteral("Página 1 de 2")));
    EXPECT_TRUE(primeira.contains(QStringLiteral("descrição 1")));
    const QString segunda = TextoDaPagina(pdf, 2);
    EXPECT_TRUE(segunda.contains(QStringLiteral("Página 2 de 2")));
    EXPECT_TRUE(segunda.contains(QStringLiteral("Opções")));
    EXPECT_TRUE(segunda.contains(QStringLiteral("1,025.00")))
        << segunda.toStdString(); // 1.25 * (1 + ... + 40)
}

TEST_F(TRptDevicesTest, BarcodesAndQrCodeDecodeFromThePrintedPage)
{
    TAmostra amostra;
    const QString pdf = Arquivo(QStringLiteral("codigos.pdf"));
    TRptPdfDevice dispositivo(pdf);
    ASSERT_TRUE(amostra.Report.Print(dispositivo));
    const int paginas = PaginasDoPdf(pdf);
    const QString figura = Arquivo(QStringLiteral("codigos"));
    Executar(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"), QStringLiteral("-png"),
            QStringLiteral("-f"), QString::number(paginas), QStringLiteral("-singlefile"), pdf, figura });
    QStringList lidos
        = Executar(QStringLiteral("zbarimg"), { QStringLiteral("-q"), figura + QStringLiteral(".png") })
              .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lidos.sort();
    EXPECT_EQ(lidos,
        (QStringList { QStringLiteral("CODE-128:Caldrix 128"), QStringLiteral("CODE-39:CALDRIX-39"),
            QStringLiteral("EAN-13:7891234567895"), QStringLiteral("I2/5:85890000001234567890"),
            QStringLiteral("QR-Code:https://norvia.com.br/relatorio?id=42") }))
        << lidos.join(QLatin1Char('|')).toStdString();
}

TEST_F(TRptDevicesTest, ChartIsRecordedAsVectors)
{
    TAmostra amostra;
    TRptPageCache paginas;
    amostra.Report.Print(paginas);
    const TRptPage &ultima = *paginas.Page(paginas.Count() - 1);
    EXPECT_EQ(std::count_if(ultima.Items().begin(), ultima.Items().end(),
                  [](const TRptItem &pItem) { return std::holds_alternative<TRptDrawingItem>(pItem); }),
        1);
    const QString pdf = Arquivo(QStringLiteral("grafico.pdf"));
    TRptPdfDevice dispositivo(pdf);
    amostra.Report.Print(dispositivo);
    SalvarFiguras(pdf, QStringLiteral("grafico"));
    // Text of the chart comes out of the PDF as text, so the chart was not drawn as a bitmap.
    const QString texto = TextoDaPagina(pdf, PaginasDoPdf(pdf));
    for (const char *esperado : { "Totais por grupo", "Câmbio", "Meta" })
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << " em " << texto.toStdString();
}

TEST(TRptCodes, DataASymbologyRefusesIsAClearError)
{
    try {
        TRptCodes::Barcode(
            TRptBarcodeType::EAN13, QStringLiteral("12AB"), QSizeF(100, 50), QStringLiteral("ppBarcode_X"));
        FAIL() << "sem erro";
    } catch (const ERptError &erro) {
        EXPECT_TRUE(erro.Message().startsWith(
            QStringLiteral("O código de barras \"ppBarcode_X\" não aceita \"12AB\":")))
            << erro.Message().toStdString();
    }
    EXPECT_THROW(TRptCodes::QRCode(QByteArray(8000, 'x'), 100), ERptError);
}

TEST_F(TRptDevicesTest, PdfEmbedsItsFonts)
{
    TAmostra amostra;
    const QString pdf = Arquivo(QStringLiteral("fontes.pdf"));
    TRptPdfDevice dispositivo(pdf);
    amostra.Report.Print(dispositivo);
    const QStringList linhas
        = Executar(QStringLiteral("pdffonts"), { pdf }).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(linhas.size(), 2);
    for (int i = 2; i < linhas.size(); ++i) {
        const QStringList colunas = linhas[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(colunas.size(), 7) << linhas[i].toStdString();
        EXPECT_TRUE(colunas[0].startsWith(QLatin1String("DejaVu"))) << linhas[i].toStdString();
        EXPECT_EQ(colunas[colunas.size() - 5], QLatin1String("yes")) << linhas[i].toStdString(); // embedded
    }
    // Subsets: the whole of one DejaVu face is larger than the document with two of them.
    EXPECT_LT(QFileInfo(pdf).size(),
        QFileInfo(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")).size() / 4);
}

TEST_F(TRptDevicesTest, PdfAndPrinterToFileBreakPagesAlike)
{
    TAmostra amostra;
    const QString direto = Arquivo(QStringLiteral("direto.pdf"));
    const QString impressora = Arquivo(QStringLiteral("impressora.pdf"));
    TRptPdfDevice pdf(direto);
    amostra.Report.Print(pdf);
    auto qprinter = TRptPrinterDevice::ToFile(impressora);
    amostra.Report.Print(*qprinter);
    SalvarFiguras(impressora, QStringLiteral("impressora"));
    ASSERT_EQ(PaginasDoPdf(direto), PaginasDoPdf(impressora));
    for (int pagina = 1; pagina <= PaginasDoPdf(direto); ++pagina)
        EXPECT_EQ(TextoDaPagina(direto, pagina), TextoDaPagina(impressora, pagina)) << "página " << pagina;
}

TEST_F(TRptDevicesTest, UnwritableFolderIsAClearErrorNamingThePath)
{
    TAmostra amostra;
    const QString caminho = Arquivo(QStringLiteral("nao/existe/saida.pdf"));
    TRptPdfDevice dispositivo(caminho);
    try {
        amostra.Report.Print(dispositivo);
        FAIL() << "sem erro";
    } catch (const ERptError &erro) {
        EXPECT_TRUE(erro.Message().startsWith(
            QStringLiteral("Não foi possível gravar o arquivo \"%1\"").arg(caminho)))
            << erro.Message().toStdString();
    }
    EXPECT_FALSE(amostra.Report.Busy());
}

TEST_F(TRptDevicesTest, FailedExportLeavesNoFileBehind)
{
    TAmostra amostra;
    amostra.Report.Detail()->BeforePrint = [&](TRptBand &) {
        if (amostra.Report.Pass() == 2 && amostra.Report.PageNo() == 2)
            throw TExceptionValidacao(QStringLiteral("falhou"));
    };
    const QString pdf = Arquivo(QStringLiteral("parcial.pdf"));
    TRptPdfDevice dispositivo(pdf);
    EXPECT_THROW(amostra.Report.Print(dispositivo), TExceptionValidacao);
    EXPECT_TRUE(QDir(FPasta.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(TRptDevicesTest, ExistingFileIsReplacedOnlyWhenTheNewOneIsComplete)
{
    const QString pdf = Arquivo(QStringLiteral("anterior.pdf"));
    TestSupport::WriteFile(pdf, "anterior");
    TAmostra amostra;
    amostra.Report.Detail()->BeforePrint = [&](TRptBand &) {
        if (amostra.Report.Pass() == 2)
            amostra.Report.Cancel();
    };
    TRptPdfDevice dispositivo(pdf);
    EXPECT_FALSE(amostra.Report.Print(dispositivo));
    QFile anterior(pdf);
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    EXPECT_EQ(anterior.readAll(), QByteArray("anterior"));
}

TEST_F(TRptDevicesTest, JpegWritesOneFilePerPage)
{
    TAmostra amostra;
    const QString pedido = Arquivo(QStringLiteral("amostra.jpg"));
    auto dispositivo = TRptDevices::ForFormat(TExportarRel::ExpRel_BMP, pedido);
    ASSERT_TRUE(amostra.Report.Print(*dispositivo));
    EXPECT_FALSE(QFileInfo::exists(pedido));
    const QStringList arquivos = QDir(FPasta.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(arquivos, (QStringList { QStringLiteral("amostra_1.jpg"), QStringLiteral("amostra_2.jpg") }));
    for (const QString &arquivo : arquivos) {
        const QImage pagina(FPasta.filePath(arquivo));
        EXPECT_EQ(pagina.width(), qRound(210 / 25.4 * 150)) << arquivo.toStdString();
        pagina.save(QDir::current().absoluteFilePath(QStringLiteral("report_pictures/") + arquivo));
    }
}

TEST_F(TRptDevicesTest, FailedJpegExportRemovesThePagesAlreadyWritten)
{
    TAmostra amostra;
    amostra.Report.Summary()->BeforePrint = [&](TRptBand &) {
        if (amostra.Report.Pass() == 2)
            throw TExceptionValidacao(QStringLiteral("falhou"));
    };
    TRptJpegDevice dispositivo(Arquivo(QStringLiteral("amostra.jpg")));
    EXPECT_THROW(amostra.Report.Print(dispositivo), TExceptionValidacao);
    EXPECT_TRUE(QDir(FPasta.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(TRptDevicesTest, ReportTextFileLaysThePagesOnACharacterGrid)
{
    TAmostra amostra;
    const QString arquivo = Arquivo(QStringLiteral("amostra.txt"));
    TRptTextGridDevice dispositivo(arquivo);
    ASSERT_TRUE(amostra.Report.Print(dispositivo));
    const QString texto = QString::fromUtf8(Ler(arquivo));
    const QStringList paginas = texto.split(QLatin1Char('\f'));
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Relatório de Ações — São Paulo")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("Página 2 de 2")));
    // Right-aligned values end in the same column.
    int fim = -1;
    for (const QString &linha : paginas[0].split(QLatin1Char('\n'))) {
        if (!linha.contains(QStringLiteral("descrição")))
            continue;
        const int coluna = int(linha.size()); // lines lose their trailing blanks
        if (fim < 0)
            fim = coluna;
        EXPECT_EQ(coluna, fim) << linha.toStdString();
    }
    EXPECT_GT(fim, 0) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[0].contains(QRegularExpression(
        QStringLiteral("^ +1 ?descrição 1 +1\\.25$"), QRegularExpression::MultilineOption)))
        << paginas[0].toStdString();
}

TEST_F(TRptDevicesTest, XlsDataHasOneTypedRowPerDetailRecord)
{
    TAmostra amostra;
    const QString arquivo = Arquivo(QStringLiteral("dados.xlsx"));
    auto dispositivo = TRptDevices::ForFormat(TExportarRel::ExpRel_ExcelData, arquivo);
    ASSERT_TRUE(amostra.Report.Print(*dispositivo));
    EXPECT_EQ(QDir(FPasta.path()).entryList(QDir::Files), QStringList { QStringLiteral("dados.xlsx") });
    EXPECT_EQ(Planilha(arquivo).first.count(QStringLiteral("<row ")), 41);
    // 40 records under one title row; ID and VALOR stored as numbers, the description as text.
    QMap<QString, QString> esperadas { { QStringLiteral("A1"), QStringLiteral("s:ID") },
        { QStringLiteral("B1"), QStringLiteral("s:TEXTO") },
        { QStringLiteral("C1"), QStringLiteral("s:VALOR") },
        { QStringLiteral("cols"), QStringLiteral("1-1:4.7109375 2-2:14.7109375 3-3:7.7109375 ") } };
    for (int i = 1; i <= 40; ++i) {
        const QString linha = QString::number(i + 1);
        esperadas[QLatin1Char('A') + linha] = QStringLiteral("n:%1").arg(i);
        esperadas[QLatin1Char('B') + linha] = QStringLiteral("s:descrição %1").arg(i);
        esperadas[QLatin1Char('C') + linha] = QStringLiteral("n:%1").arg(i * 1.25);
    }
    EXPECT_EQ(Listagem(Celulas(arquivo)), Listagem(esperadas));
}

// A description longer than a cell takes and records past the sheet's last row reach the person as
// a notice, the text cut with its mark and the records on a second sheet, none dropped.
TEST_F(TRptDevicesTest, XlsDataTellsWhatTheSheetCouldNotHoldAsItWas)
{
    QStringList avisos;
    TPlanilha::InstalarAviso([&](const QString &pMensagem) { avisos << pMensagem; });
    const auto restaurar = qScopeGuard([] {
        TPlanilha::InstalarAviso({});
        TPlanilha::InstalarLimites({});
    });
    TAmostra longa;
    longa.Dados.First();
    longa.Dados.Edit();
    longa.Dados.FieldByName(QStringLiteral("TEXTO")).SetAsString(QString(40000, QLatin1Char('x')));
    longa.Dados.Post();
    const QString arquivo = Arquivo(QStringLiteral("longa.xlsx"));
    ASSERT_TRUE(longa.Report.Print(*TRptDevices::ForFormat(TExportarRel::ExpRel_ExcelData, arquivo)));
    const QString celula = Celulas(arquivo).value(QStringLiteral("B2"));
    EXPECT_TRUE(celula.endsWith(TPlanilha::MarcaDeCorte)) << celula.right(30).toStdString();
    EXPECT_EQ(celula.size(), 2 + 32767); // after "s:"
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].contains(QStringLiteral("(célula B2)"))) << avisos[0].toStdString();

    avisos.clear();
    TPlanilha::InstalarLimites({ .Linhas = 31 });
    TAmostra muitas;
    const QString outro = Arquivo(QStringLiteral("muitas.xlsx"));
    ASSERT_TRUE(muitas.Report.Print(*TRptDevices::ForFormat(TExportarRel::ExpRel_ExcelData, outro)));
    EXPECT_EQ(Planilha(outro).first.count(QStringLiteral("<row ")), 31);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].contains(QStringLiteral("continuam na aba")));
    EXPECT_EQ(QDir(FPasta.path()).entryList(QDir::Files),
        QStringList({ QStringLiteral("longa.xlsx"), QStringLiteral("muitas.xlsx") }));
}

// The data export writes each row to disk as the next begins, its texts in their cells: a
// spreadsheet program reads the same cells, types, styles and column widths as in a sheet kept
// whole in memory with a shared table of texts.
TEST_F(TRptDevicesTest, SheetWrittenRowByRowReadsAsTheSheetKeptWhole)
{
    const QList<QList<TCelulaPlanilha>> linhas {
        { { QStringLiteral("Código") }, { QStringLiteral("Descrição") }, { QStringLiteral("Valor") } },
        { { QStringLiteral("1"), true, 1 }, { QStringLiteral("  ações & <opções>  ") },
            { QStringLiteral("-1.234,50"), true, -1234.5 } },
        { { QStringLiteral("2"), true, 2 }, { QString() }, { QStringLiteral("0,1"), true, 0.1 } },
        { { QStringLiteral("3"), true, 3 }, { QString(150, QLatin1Char('x')) },
            { QStringLiteral("1E300"), true, 1e300 } },
        { { QStringLiteral("4"), true, 4 }, { QStringLiteral("ações & <opções>") },
            { QStringLiteral("\"aspas\"") } },
    };
    const auto escrever = [&](const QString &pArquivo, bool pLinhasEmOrdem) {
        TPlanilha planilha(pArquivo, QStringLiteral("Dados"), pLinhasEmOrdem);
        for (int linha = 0; linha < linhas.size(); ++linha)
            for (int coluna = 0; coluna < linhas[linha].size(); ++coluna)
                planilha.Escrever(linha, coluna, linhas[linha][coluna]);
        planilha.Fechar();
        return Celulas(pArquivo);
    };
    const QMap<QString, QString> inteira = escrever(Arquivo(QStringLiteral("inteira.xlsx")), false);
    EXPECT_EQ(inteira.value(QStringLiteral("B2")), QStringLiteral("s:  ações & <opções>  "));
    EXPECT_EQ(inteira.value(QStringLiteral("C4")), QStringLiteral("n:1E+300"));
    EXPECT_EQ(Listagem(escrever(Arquivo(QStringLiteral("em-ordem.xlsx")), true)), Listagem(inteira));
    EXPECT_TRUE(Planilha(Arquivo(QStringLiteral("em-ordem.xlsx"))).second.isEmpty());
}

TEST_F(TRptDevicesTest, XlsReportLaysThePagesInCellsWithNumbersAsNumbers)
{
    TAmostra amostra;
    const QString arquivo = Arquivo(QStringLiteral("relatorio.xlsx"));
    auto dispositivo = TRptDevices::ForFormat(TExportarRel::ExpRel_Excel, arquivo);
    ASSERT_TRUE(amostra.Report.Print(*dispositivo));
    const auto [folha, textos] = Planilha(arquivo);
    EXPECT_TRUE(textos.contains(QStringLiteral("Relatório de Ações — São Paulo")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Página 2 de 2")));
    EXPECT_FALSE(textos.contains(QStringLiteral("1,025.00")));
    EXPECT_TRUE(folha.contains(QStringLiteral("<v>1025</v>")))
        << folha.left(2000).toStdString(); // the grand total
    EXPECT_TRUE(folha.contains(QStringLiteral("<v>68.75</v>"))); // a group total
}

TEST_F(TRptDevicesTest, FailedXlsDataExportLeavesTheOldFileAndNoOther)
{
    const QString arquivo = Arquivo(QStringLiteral("dados.xlsx"));
    TestSupport::WriteFile(arquivo, "anterior");
    TAmostra amostra;
    amostra.Report.Summary()->BeforePrint = [&](TRptBand &) {
        if (amostra.Report.Pass() == 2)
            throw TExceptionValidacao(QStringLiteral("falhou"));
    };
    TRptXlsDataDevice dispositivo(arquivo);
    EXPECT_THROW(amostra.Report.Print(dispositivo), TExceptionValidacao);
    EXPECT_EQ(QDir(FPasta.path()).entryList(QDir::Files), QStringList { QStringLiteral("dados.xlsx") });
    EXPECT_EQ(Ler(arquivo), QByteArray("anterior"));
}

TEST_F(TRptDevicesTest, TextFileHasTheDetailRecordsAsCsv)
{
    TAmostra amostra;
    amostra.Dados.First();
    amostra.Dados.Edit();
    amostra.Dados.FieldByName(QStringLiteral("TEXTO")).SetAsString(QStringLiteral("=SOMA(A1);x"));
    amostra.Dados.Post();
    const QString arquivo = Arquivo(QStringLiteral("dados.txt"));
    auto dispositivo = TRptDevices::ForFormat(TExportarRel::ExpRel_Text, arquivo);
    ASSERT_TRUE(amostra.Report.Print(*dispositivo));
    const QByteArray bytes = Ler(arquivo);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList linhas
        = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 41);
    EXPECT_EQ(linhas[0], QStringLiteral("ID;TEXTO;VALOR"));
    EXPECT_EQ(linhas[1], QStringLiteral("1;\"'=SOMA(A1);x\";1.25"));
    EXPECT_EQ(linhas[40], QStringLiteral("40;descrição 40;50.00"));
}

TEST_F(TRptDevicesTest, RtfPlacesTheTextsInFramesPageByPage)
{
    TAmostra amostra;
    amostra.Dados.First();
    amostra.Dados.Edit();
    amostra.Dados.FieldByName(QStringLiteral("TEXTO")).SetAsString(QStringLiteral("{\\b chave}"));
    amostra.Dados.Post();
    for (const TExportarRel formato : { TExportarRel::ExpRel_RTF, TExportarRel::ExpRel_Word }) {
        const QString arquivo = Arquivo(QStringLiteral("amostra.") + ExportarRelFormato(formato).Extensao);
        auto dispositivo = TRptDevices::ForFormat(formato, arquivo);
        ASSERT_TRUE(amostra.Report.Print(*dispositivo));
        const QByteArray rtf = Ler(arquivo);
        EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
        EXPECT_TRUE(rtf.endsWith("}\n"));
        EXPECT_EQ(rtf.count("\\page\n"), 1); // two pages
        EXPECT_TRUE(rtf.contains("Relat\\u243?rio de A\\u231?\\u245?es \\u8212? S\\u227?o Paulo"));
        EXPECT_TRUE(rtf.contains(" \\{\\\\b chave\\}\\par}")) << rtf.left(3000).toStdString();
        EXPECT_EQ(rtf.count('{') - rtf.count("\\{"), rtf.count('}') - rtf.count("\\}"));
    }
}

TEST_F(TRptDevicesTest, HtmlShowsMarkupInDataAsText)
{
    TAmostra amostra;
    amostra.Dados.First();
    amostra.Dados.Edit();
    amostra.Dados.FieldByName(QStringLiteral("TEXTO"))
        .SetAsString(QStringLiteral("<b>negrito</b> & <script>x()</script>"));
    amostra.Dados.Post();
    const QString arquivo = Arquivo(QStringLiteral("amostra.html"));
    auto dispositivo = TRptDevices::ForFormat(TExportarRel::ExpRel_Html, arquivo);
    ASSERT_TRUE(amostra.Report.Print(*dispositivo));
    const QString html = QString::fromUtf8(Ler(arquivo));
    EXPECT_TRUE(
        html.contains(QStringLiteral("&lt;b&gt;negrito&lt;/b&gt; &amp; &lt;script&gt;x()&lt;/script&gt;")));
    EXPECT_FALSE(html.contains(QStringLiteral("<script>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>")));
    EXPECT_EQ(html.count(QStringLiteral("class=\"pagina\"")), 2);
    EXPECT_TRUE(html.contains(QStringLiteral("Relatório de Ações — São Paulo")));
    EXPECT_TRUE(html.contains(QStringLiteral("data:image/png;base64,"))); // logo, barcodes, chart
    QFile copia(QDir::current().absoluteFilePath(QStringLiteral("report_pictures/amostra.html")));
    if (copia.open(QIODevice::WriteOnly))
        copia.write(html.toUtf8());
}

TEST(TExportarRelFormatos, TableByOrdinalAndTheDevicesThatExist)
{
    QStringList descricoes;
    for (const TExportarRelFormato &formato : ExportarRelFormatos())
        descricoes << formato.Descricao;
    EXPECT_EQ(descricoes,
        (QStringList { QStringLiteral("PDF"), QStringLiteral("DOC (Word)"), QStringLiteral("Excel (Data)"),
            QStringLiteral("RTF"), QStringLiteral("HTML"), QStringLiteral("JPEG"), QStringLiteral("Text"),
            QStringLiteral("Excel") }));
    EXPECT_EQ(ExportarRelFormato(TExportarRel::ExpRel_RTF).Extensao, QStringLiteral("RTF"));
    EXPECT_EQ(ExportarRelFormato(TExportarRel::ExpRel_BMP).MimeType, QStringLiteral("image/jpeg"));
    for (TExportarRel planilha : { TExportarRel::ExpRel_ExcelData, TExportarRel::ExpRel_Excel }) {
        EXPECT_EQ(ExportarRelFormato(planilha).Extensao, QStringLiteral("xlsx"));
        EXPECT_EQ(ExportarRelFormato(planilha).Filtro, QStringLiteral("xlsx (*.xlsx)|*.xlsx"));
    }
    EXPECT_EQ(ExportarRelFormato(TExportarRel::ExpRel_Excel).DeviceType, QStringLiteral("XLSReport"));
    for (int ordinal = 0; ordinal < int(ExportarRelFormatos().size()); ++ordinal)
        EXPECT_TRUE(TRptDevices::ForFormat(TExportarRel(ordinal), QStringLiteral("x"))) << ordinal;
}

TEST_F(TRptDevicesTest, UnknownPrinterIsAClearError)
{
    TAmostra amostra;
    TRptPrinterDevice impressora(QStringLiteral("Impressora_Que_Nao_Existe"));
    try {
        amostra.Report.Print(impressora);
        FAIL() << "sem erro";
    } catch (const ERptError &erro) {
        EXPECT_EQ(
            erro.Message(), QStringLiteral("Impressora não encontrada: \"Impressora_Que_Nao_Existe\"."));
    }
}

} // namespace
