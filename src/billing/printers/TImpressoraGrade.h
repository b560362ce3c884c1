#pragma once
// A character printer: the document is a grid of monospace lines and columns, each line handed
// over whole with the column where its text starts. Ending the document shows it in the print
// preview, asks for a printer in the print dialog, or prints it at once on the chosen printer
// (a CUPS queue, or a PDF file when an output file is set). Roll paper is a custom page as
// wide as the printer's paper and 3,276 mm long.

#include <QFont>
#include <QList>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPainter;
class QPrinter;

class TImpressoraGrade {
public:
    enum TEstilo : quint8 { Normal = 0, Negrito = 1, Italico = 2, Sublinhado = 4 };

    struct TTrecho {
        int Coluna = 0;
        QString Texto;
        quint8 Estilo = Normal;
    };
    using TPagina = QList<TTrecho>;

    static constexpr double kComprimentoBobinaMm = 3276.0;

    int LinhasPapel = 66;
    int ColunasPapel = 80;
    int Copias = 1;
    QString Titulo;
    // Paper margins in millimetres.
    int MargemEsquerda = 0;
    int MargemDireita = 0;
    int TamanhoFonte = 10;
    // Extra points between lines.
    int EspacamentoLinhas = 0;
    bool NovaPaginaAutomatica = true;
    bool Previa = false;
    bool DialogoImpressao = false;
    // The CUPS queue; the system's default when empty.
    QString NomeImpressora;
    // With a file the document is written there as PDF instead.
    QString ArquivoSaida;
    quint8 Estilo = Normal;
    // Raised whenever a new page begins after the first.
    std::function<void()> OnNovaPagina;

    // Starts an empty document.
    void IniciarDocumento();
    // One line: pTexto from column pColuna (0 is the first) in the current style.
    void Imprimir(int pColuna, const QString &pTexto);
    void NovaPagina();
    void AbortarDocumento();
    // Previews or prints the document; an empty one produces nothing.
    void FinalizarDocumento();
    bool Imprimindo() const { return FImprimindo; }

    // From now on the paper is the roll: the printer's paper width, kComprimentoBobinaMm long.
    void UsarBobina();
    std::optional<QPageSize> Bobina() const { return FBobina; }

    // The document of the last or current job, page by page.
    const QList<TPagina> &Paginas() const { return FPaginas; }
    // The lines as they read on paper, every page after the other.
    QStringList Linhas() const;

    // Paints the document on pImpressora, a logical page per sheet at least.
    void Desenhar(QPrinter &pImpressora) const;

private:
    void Configurar(QPrinter &pImpressora) const;
    void ImprimirSemPrevia(QPrinter &pImpressora) const;
    void Desenhar(QPainter &pPintor, QPrinter &pImpressora) const;
    QFont Fonte(QPainter &pPintor, int pLarguraUtil) const;

    QList<TPagina> FPaginas;
    bool FImprimindo = false;
    std::optional<QPageSize> FBobina;
};
