#include "billing/printers/TImpressoraGrade.h"

#include "core/TExceptions.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

QString LinhaNoPapel(const TImpressoraGrade::TTrecho &pTrecho)
{
    return QString(qMax(0, pTrecho.Coluna), QLatin1Char(' ')) + pTrecho.Texto;
}

} // namespace

void TImpressoraGrade::IniciarDocumento()
{
    FPaginas = { TPagina() };
    FImprimindo = true;
}

void TImpressoraGrade::Imprimir(int pColuna, const QString &pTexto)
{
    if (FPaginas.isEmpty())
        FPaginas = { TPagina() };
    if (NovaPaginaAutomatica && LinhasPapel > 0 && FPaginas.last().size() >= LinhasPapel)
        NovaPagina();
    FPaginas.last().append({ pColuna, pTexto, Estilo });
}

void TImpressoraGrade::NovaPagina()
{
    FPaginas.append(TPagina());
    if (OnNovaPagina)
        OnNovaPagina();
}

void TImpressoraGrade::AbortarDocumento()
{
    FPaginas.clear();
    FImprimindo = false;
}

void TImpressoraGrade::FinalizarDocumento()
{
    FImprimindo = false;
    if (Linhas().isEmpty())
        return;
    QPrinter impressora(QPrinter::HighResolution);
    Configurar(impressora);
    if (Previa) {
        QPrintPreviewDialog previa(&impressora, QApplication::activeWindow());
        previa.setWindowTitle(Titulo.isEmpty() ? QStringLiteral("Visualizar impressão") : Titulo);
        QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
            [this](QPrinter *pImpressora) { Desenhar(*pImpressora); });
        previa.exec();
        return;
    }
    if (DialogoImpressao) {
        QPrintDialog dialogo(&impressora, QApplication::activeWindow());
        if (dialogo.exec() != QDialog::Accepted)
            return;
    }
    ImprimirSemPrevia(impressora);
}

void TImpressoraGrade::UsarBobina()
{
    QPrinter impressora;
    Configurar(impressora);
    const double largura = impressora.pageLayout().pageSize().size(QPageSize::Millimeter).width();
    FBobina = QPageSize(QSizeF(largura, kComprimentoBobinaMm), QPageSize::Millimeter,
        QStringLiteral("Bobina"), QPageSize::ExactMatch);
}

QStringList TImpressoraGrade::Linhas() const
{
    QStringList linhas;
    for (const TPagina &pagina : FPaginas)
        for (const TTrecho &trecho : pagina)
            linhas << LinhaNoPapel(trecho);
    return linhas;
}

void TImpressoraGrade::Configurar(QPrinter &pImpressora) const
{
    if (!NomeImpressora.isEmpty())
        pImpressora.setPrinterName(NomeImpressora);
    if (!ArquivoSaida.isEmpty()) {
        pImpressora.setOutputFormat(QPrinter::PdfFormat);
        pImpressora.setOutputFileName(ArquivoSaida);
    }
    pImpressora.setDocName(Titulo);
    pImpressora.setCopyCount(qMax(1, Copias));
    if (FBobina)
        pImpressora.setPageSize(*FBobina);
    QMarginsF margens = pImpressora.pageLayout().margins(QPageLayout::Millimeter);
    if (MargemEsquerda > 0)
        margens.setLeft(MargemEsquerda);
    if (MargemDireita > 0)
        margens.setRight(MargemDireita);
    pImpressora.setPageMargins(margens, QPageLayout::Millimeter);
}

void TImpressoraGrade::ImprimirSemPrevia(QPrinter &pImpressora) const
{
    QPainter pintor;
    if (!pintor.begin(&pImpressora))
        throw Exception(QStringLiteral("Não foi possível imprimir em \"%1\".")
                            .arg(ArquivoSaida.isEmpty() ? pImpressora.printerName() : ArquivoSaida));
    Desenhar(pintor, pImpressora);
}

QFont TImpressoraGrade::Fonte(QPainter &pPintor, int pLarguraUtil) const
{
    QFont fonte(QStringLiteral("DejaVu Sans Mono"));
    fonte.setStyleHint(QFont::Monospace);
    fonte.setPointSizeF(qMax(1, TamanhoFonte));
    // The grid is ColunasPapel wide: a font too large for the paper shrinks to fit it.
    const int largura = QFontMetrics(fonte, pPintor.device()).horizontalAdvance(QLatin1Char('M'));
    if (ColunasPapel > 0 && largura * ColunasPapel > pLarguraUtil && largura > 0)
        fonte.setPointSizeF(fonte.pointSizeF() * pLarguraUtil / (largura * ColunasPapel));
    return fonte;
}

void TImpressoraGrade::Desenhar(QPrinter &pImpressora) const
{
    QPainter pintor(&pImpressora);
    Desenhar(pintor, pImpressora);
}

void TImpressoraGrade::Desenhar(QPainter &pPintor, QPrinter &pImpressora) const
{
    const QRect util = pPintor.viewport();
    const QFont base = Fonte(pPintor, util.width());
    const QFontMetrics medidas(base, pPintor.device());
    const int alturaLinha = medidas.lineSpacing() + EspacamentoLinhas * pImpressora.resolution() / 72;
    const int larguraColuna = medidas.horizontalAdvance(QLatin1Char('M'));
    const int linhasPorFolha = qMax(1, util.height() / qMax(1, alturaLinha));
    bool primeiraFolha = true;
    for (const TPagina &pagina : FPaginas) {
        for (int i = 0; i < pagina.size(); ++i) {
            const int linhaNaFolha = i % linhasPorFolha;
            if (linhaNaFolha == 0 && !primeiraFolha)
                pImpressora.newPage();
            primeiraFolha = false;
            const TTrecho &trecho = pagina.at(i);
            QFont fonte = base;
            fonte.setBold(trecho.Estilo & Negrito);
            fonte.setItalic(trecho.Estilo & Italico);
            fonte.setUnderline(trecho.Estilo & Sublinhado);
            pPintor.setFont(fonte);
            pPintor.drawText(qMax(0, trecho.Coluna) * larguraColuna,
                linhaNaFolha * alturaLinha + medidas.ascent(), trecho.Texto);
        }
    }
}
