#pragma once
// The charts of the fixed reports as a reader meets them on paper: each chart's titles and series
// colours in its model, then the report written to PDF, whose text must carry every title and
// legend text whole (never cut short with "…") and whose picture must show each series' colour.

#include "core/TTipoComumEnums.h"
#include "reportengine/TRptChart.h"
#include "reports/TRel_Visualisador.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace TestGraficos {

using namespace Qt::StringLiterals;

// What one chart must show.
struct TEsperado {
    QString Titulo;
    QString EixoX;
    QString EixoY;
};

// Its titles as expected, and no two series in one colour.
inline void ConferirModelo(const TRptChart &pGrafico, const TEsperado &pEsperado)
{
    const std::string nome = pGrafico.objectName().toStdString();
    EXPECT_EQ(pGrafico.Title, pEsperado.Titulo) << nome;
    EXPECT_EQ(pGrafico.AxisXTitle, pEsperado.EixoX) << nome;
    EXPECT_EQ(pGrafico.AxisYTitle, pEsperado.EixoY) << nome;
    QSet<QRgb> cores;
    for (size_t i = 0; i < pGrafico.Series.size(); ++i)
        cores.insert(pGrafico.SeriesColor(i).rgb());
    EXPECT_EQ(cores.size(), qsizetype(pGrafico.Series.size())) << nome << ": two series share a colour";
}

// What a chart prints, kept apart from it: the report module that owns it is freed once its PDF
// is written.
struct TGrafico {
    std::string Nome;
    QStringList Textos; // its title, its axes' titles and, with the legend shown, the series' titles
    std::vector<QColor> Cores; // per series
};

inline TGrafico Ver(const TRptChart &pGrafico)
{
    TGrafico visto { pGrafico.objectName().toStdString(), {}, {} };
    for (const QString &texto : { pGrafico.Title, pGrafico.AxisXTitle, pGrafico.AxisYTitle })
        if (!texto.isEmpty())
            visto.Textos << texto;
    for (size_t i = 0; i < pGrafico.Series.size(); ++i) {
        if (pGrafico.ShowLegend)
            visto.Textos << pGrafico.Series[i].Title;
        visto.Cores.push_back(pGrafico.SeriesColor(i));
    }
    return visto;
}

// What a report's PDF shows: its text and the picture of each page.
struct TPdf {
    QString Texto;
    std::vector<QImage> Paginas;
};

// pRelatorio of pModulo written to PDF (pModulo is freed on the way), read back with poppler.
inline TPdf Pdf(QObject *pModulo, TRptReport &pRelatorio, const QString &pTitulo)
{
    TPdf pdf;
    QTemporaryDir pasta;
    const QString arquivo = TRel_Visualisador::SetReportFile(
        pModulo, pRelatorio, pTitulo, pasta.path(), TExportarRel::ExpRel_Pdf);
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    const QString pdftoppm = QStandardPaths::findExecutable(u"pdftoppm"_s);
    if (pdftotext.isEmpty() || pdftoppm.isEmpty()) {
        ADD_FAILURE() << "poppler-utils is in scripts/packages.txt";
        return pdf;
    }
    QProcess texto;
    texto.start(pdftotext, { arquivo, u"-"_s });
    if (texto.waitForFinished(60000))
        pdf.Texto = QString::fromUtf8(texto.readAllStandardOutput());
    QProcess imagens;
    imagens.start(pdftoppm, { u"-png"_s, u"-r"_s, u"72"_s, arquivo, pasta.filePath(u"pagina"_s) });
    imagens.waitForFinished(60000);
    const QStringList pngs = QDir(pasta.path()).entryList({ u"pagina*.png"_s }, QDir::Files, QDir::Name);
    for (const QString &png : pngs)
        pdf.Paginas.push_back(QImage(pasta.filePath(png)).convertToFormat(QImage::Format_RGB32));
    return pdf;
}

// How many pixels of the pages are pCor, give or take a shade of anti-aliasing.
inline int Pixels(const TPdf &pPdf, const QColor &pCor)
{
    int achados = 0;
    for (const QImage &pagina : pPdf.Paginas)
        for (int y = 0; y < pagina.height(); ++y) {
            const auto *linha = reinterpret_cast<const QRgb *>(pagina.constScanLine(y));
            for (int x = 0; x < pagina.width(); ++x)
                if (qAbs(qRed(linha[x]) - pCor.red()) <= 6 && qAbs(qGreen(linha[x]) - pCor.green()) <= 6
                    && qAbs(qBlue(linha[x]) - pCor.blue()) <= 6)
                    ++achados;
        }
    return achados;
}

// The charts' texts whole in the PDF's text, and each series' colour in its pictures.
inline void ConferirPdf(const TPdf &pPdf, const std::vector<TGrafico> &pGraficos)
{
    ASSERT_FALSE(pPdf.Paginas.empty()) << "no page came out";
    // pdftotext writes the "fi" and "fl" of the font as their ligatures.
    const QString texto
        = QString(pPdf.Texto).replace(QChar(0xFB01), u"fi"_s).replace(QChar(0xFB02), u"fl"_s).simplified();
    static const QRegularExpression cortado(u"\\w(\\.\\.\\.|\u2026)"_s);
    EXPECT_FALSE(texto.contains(cortado)) << "a text was cut short: " << texto.toStdString();
    for (const TGrafico &grafico : pGraficos) {
        for (const QString &esperado : grafico.Textos)
            EXPECT_TRUE(texto.contains(esperado))
                << grafico.Nome << ": " << esperado.toStdString() << " missing";
        for (size_t i = 0; i < grafico.Cores.size(); ++i)
            EXPECT_GT(Pixels(pPdf, grafico.Cores[i]), 12)
                << grafico.Nome << ": series " << i << " not drawn in its colour";
    }
}

} // namespace TestGraficos
