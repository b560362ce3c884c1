// PDF printing of the general toolbox: the pages are rendered by poppler's pdftocairo and
// painted on the named printer, without a dialog.

#include "core/TExceptions.h"
#include "core/TPN_Geral.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int kResolucao = 300;
constexpr int kEsperaMs = 120000;

// The pages of the PDF file as pictures, in order.
QStringList RenderizarPaginas(const QString &pArquivo, const QTemporaryDir &pPasta)
{
    QProcess processo;
    processo.start(QStringLiteral("pdftocairo"),
        { QStringLiteral("-png"), QStringLiteral("-r"), QString::number(kResolucao), pArquivo,
            pPasta.filePath(QStringLiteral("pagina")) });
    if (!processo.waitForFinished(kEsperaMs) || processo.exitStatus() != QProcess::NormalExit
        || processo.exitCode() != 0)
        throw CannotOpenFile(pArquivo, QString::fromLocal8Bit(processo.readAllStandardError()).trimmed());
    QStringList paginas;
    for (const QString &nome :
        QDir(pPasta.path()).entryList({ QStringLiteral("pagina*.png") }, QDir::Files, QDir::Name))
        paginas << pPasta.filePath(nome);
    // pdftocairo pads page numbers to the same width, so names sort in page order.
    return paginas;
}

void Pintar(QPainter &pPintor, const QImage &pPagina, const QRect &pArea)
{
    const QSize tamanho = pPagina.size().scaled(pArea.size(), Qt::KeepAspectRatio);
    pPintor.drawImage(QRect(pArea.topLeft(), tamanho), pPagina);
}

} // namespace

void TPN_Geral::PrintPDF(const QString &AFileName, const QString &APrinterName)
{
    if (!QFileInfo(AFileName).isFile())
        throw CannotOpenFile(AFileName, QStringLiteral("arquivo não encontrado"));
    const QPrinterInfo impressora = QPrinterInfo::printerInfo(APrinterName);
    if (impressora.isNull())
        throw Exception(QStringLiteral("Impressora não encontrada: ") + APrinterName);
    QTemporaryDir pasta;
    const QStringList paginas = RenderizarPaginas(AFileName, pasta);
    QPrinter printer(impressora, QPrinter::HighResolution);
    printer.setDocName(QFileInfo(AFileName).fileName());
    QPainter pintor;
    if (!pintor.begin(&printer))
        throw Exception(QStringLiteral("Impressora não disponível: ") + APrinterName);
    for (int i = 0; i < paginas.size(); ++i) {
        if (i > 0)
            printer.newPage();
        Pintar(pintor, QImage(paginas[i]),
            QRect(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size()));
    }
    pintor.end();
}
