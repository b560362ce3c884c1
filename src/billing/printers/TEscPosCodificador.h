#pragma once
// Turns a receipt into the bytes of one receipt-printer family or, for the text model, into
// plain text. A receipt is a list of pieces: texts, printed as they are, and markup tags of the
// receipt language:
//   "</fn>" normal font, "<c>" "</c>" small, "<n>" "</n>" bold, "<e>" "</e>" double width,
//   "<a>" "</a>" double height, "</ce>" centre, "</ae>" left alignment,
//   "<bmp>" name "</bmp>" the image of that name, "</corte_total>" full paper cut.
// Each family has its own command table; a tag the family has no command for formats nothing
// (the text prints plain), a family without a Windows-1252 table prints accents removed, and
// images print only where the family takes one-bit rasters (GS v 0).

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

// The command sets: Texto, no commands; EscPos, Epson's ESC/POS, which the Epson, Epson P2,
// ZJiang, GPrinter and Sunmi models share; EscBema, Bematech's ESC/Bema mode; Daruma, Daruma's
// own commands; StarLine, Star's Star Line mode; EscPosCompativel, the ESC/POS commands that
// the compatible makers (Vox, Diebold, Custom, Datecs) follow, without Epson's number of the
// Windows-1252 table, which each of them numbers its own way.
enum class TModeloPos { Texto, EscPos, EscBema, Daruma, StarLine, EscPosCompativel };
// pc1252: accents in Windows-1252 with the printer switched to it; nenhuma: accents removed.
enum class TPaginaCodigoPos { nenhuma, pc1252 };

struct TPecaPos {
    enum TTipo { Texto, Marcacao };
    TTipo Tipo = Texto;
    QString Conteudo;

    bool operator==(const TPecaPos &) const = default;
};
using TReciboPos = QList<TPecaPos>;

class TEscPosCodificador {
public:
    TModeloPos Modelo = TModeloPos::EscPos;
    TPaginaCodigoPos PaginaCodigo = TPaginaCodigoPos::nenhuma;
    QHash<QString, QImage> Imagens;

    // The tags of pTexto as markup, everything else (unknown tags too) as text.
    static TReciboPos LerMarcado(const QString &pTexto);
    // The image as a one-bit raster: a pixel prints when its luminosity, over white, is at
    // most 127.
    static QImage RasterMonocromatico(const QImage &pImagem);

    QByteArray Codificar(const TReciboPos &pRecibo) const;

private:
    struct TComandos;
    struct TEstado;
    static const TComandos &ComandosDe(TModeloPos pModelo);
    // The code page the text goes in: 1252 only where the family can be switched to it.
    TPaginaCodigoPos PaginaEfetiva() const;
    void CodificarMarcacao(const QString &pTag, TEstado &pEstado, QByteArray &pSaida) const;
    QByteArray CodificarTexto(const QString &pTexto) const;
    QByteArray CodificarImagem(const QString &pNome) const;
};
