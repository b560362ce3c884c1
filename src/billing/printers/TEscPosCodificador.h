#pragma once
// Turns a receipt into the bytes of an ESC/POS printer (the Epson command set that the
// supported receipt printers share) or, for the text model, into plain text. A receipt is a
// list of pieces: texts, printed as they are, and markup tags of the receipt language:
//   "</fn>" normal font, "<c>" "</c>" small, "<n>" "</n>" bold, "<e>" "</e>" double width,
//   "<a>" "</a>" double height, "</ce>" centre, "</ae>" left alignment,
//   "<bmp>" name "</bmp>" the image of that name, "</corte_total>" full paper cut.
// Images are one-bit rasters held in memory by name, printed as GS v 0 rasters.

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

enum class TModeloPos { Texto, EscPos };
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
    struct TEstado;
    void CodificarMarcacao(const QString &pTag, TEstado &pEstado, QByteArray &pSaida) const;
    QByteArray CodificarTexto(const QString &pTexto) const;
    QByteArray CodificarImagem(const QString &pNome) const;
};
