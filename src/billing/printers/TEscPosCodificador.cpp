#include "billing/printers/TEscPosCodificador.h"

#include "core/Rtl_Ansi.h"
#include "core/TPN_String.h"

#include <QPainter>

#include <array>
#include <optional>

namespace {

constexpr char ESC = 0x1B;
constexpr char GS = 0x1D;
constexpr char SI = 0x0F;
constexpr char DC2 = 0x12;

const std::array<const char *, 14> kTags = { "</fn>", "<c>", "</c>", "<n>", "</n>", "<e>", "</e>", "<a>",
    "</a>", "</ce>", "</ae>", "<bmp>", "</bmp>", "</corte_total>" };

QByteArray Comando(std::initializer_list<char> pBytes)
{
    return QByteArray(pBytes.begin(), qsizetype(pBytes.size()));
}

// The tag of the language that starts at pPosicao of pTexto; empty when none does.
QString TagEm(const QString &pTexto, qsizetype pPosicao)
{
    for (const char *tag : kTags) {
        const QLatin1StringView texto(tag);
        if (QStringView(pTexto).mid(pPosicao).startsWith(texto))
            return texto.toString();
    }
    return {};
}

void Acrescentar(TReciboPos &pRecibo, TPecaPos::TTipo pTipo, const QString &pConteudo)
{
    if (pTipo == TPecaPos::Texto && !pRecibo.isEmpty() && pRecibo.last().Tipo == TPecaPos::Texto)
        pRecibo.last().Conteudo += pConteudo;
    else
        pRecibo.append({ pTipo, pConteudo });
}

} // namespace

struct TEscPosCodificador::TComandos {
    QByteArray Inicializar;
    // Absent: the family has no Windows-1252 table we know of, so accents are removed; empty:
    // the text goes as it is.
    std::optional<QByteArray> PaginaCodigo1252;
    QByteArray NegritoLiga;
    QByteArray NegritoDesliga;
    QByteArray PequenoLiga;
    QByteArray PequenoDesliga;
    // The commands that set double width and double height as given; null where the family
    // has none.
    QByteArray (*Tamanho)(bool pLargura, bool pAltura) = nullptr;
    QByteArray Centro;
    QByteArray Esquerda;
    QByteArray CorteTotal;
    bool RasterGsV0 = false;
};

const TEscPosCodificador::TComandos &TEscPosCodificador::ComandosDe(TModeloPos pModelo)
{
    // Only the commands each maker documents for the family: where a family's command is not
    // known the tag formats nothing, rather than send another maker's bytes.
    static const TComandos texto = [] {
        TComandos c;
        c.PaginaCodigo1252 = QByteArray();
        return c;
    }();
    // ESC t 16: the Windows-1252 table; GS ! n: bit 4 double width, bit 0 double height.
    static const TComandos escPos = [] {
        TComandos c;
        c.Inicializar = Comando({ ESC, '@' });
        c.PaginaCodigo1252 = Comando({ ESC, 't', 16 });
        c.NegritoLiga = Comando({ ESC, 'E', 1 });
        c.NegritoDesliga = Comando({ ESC, 'E', 0 });
        c.PequenoLiga = Comando({ ESC, 'M', 1 });
        c.PequenoDesliga = Comando({ ESC, 'M', 0 });
        c.Tamanho = [](bool pLargura, bool pAltura) {
            return Comando({ GS, '!', char((pLargura ? 0x10 : 0) | (pAltura ? 0x01 : 0)) });
        };
        c.Centro = Comando({ ESC, 'a', 1 });
        c.Esquerda = Comando({ ESC, 'a', 0 });
        c.CorteTotal = Comando({ GS, 'V', 0 });
        c.RasterGsV0 = true;
        return c;
    }();
    // Vox, Diebold, Custom and Datecs follow these ESC/POS commands, but each numbers its
    // Windows-1252 table its own way: their accents are removed rather than sent in a table
    // that may be another one.
    static const TComandos escPosCompativel = [] {
        TComandos c = escPos;
        c.PaginaCodigo1252.reset();
        return c;
    }();
    // What the other three keep of the ESC/P conventions: ESC @ initialise, ESC E and ESC F
    // bold; with SI and DC2 condensed where pCondensado.
    const auto escP = [](bool pCondensado) {
        TComandos c;
        c.Inicializar = Comando({ ESC, '@' });
        c.NegritoLiga = Comando({ ESC, 'E' });
        c.NegritoDesliga = Comando({ ESC, 'F' });
        if (pCondensado) {
            c.PequenoLiga = Comando({ SI });
            c.PequenoDesliga = Comando({ DC2 });
        }
        return c;
    };
    // ESC/Bema: ESC W n double width, ESC d n double height, ESC a n alignment, ESC w full cut;
    // no Windows-1252 table.
    static const TComandos escBema = [&] {
        TComandos c = escP(true);
        c.Tamanho = [](bool pLargura, bool pAltura) {
            return Comando({ ESC, 'W', char(pLargura), ESC, 'd', char(pAltura) });
        };
        c.Centro = Comando({ ESC, 'a', 1 });
        c.Esquerda = Comando({ ESC, 'a', 0 });
        c.CorteTotal = Comando({ ESC, 'w' });
        return c;
    }();
    // Daruma: ESC W n double width; no double height, alignment, cut or Windows-1252 table of
    // its own that we rely on.
    static const TComandos daruma = [&] {
        TComandos c = escP(true);
        c.Tamanho = [](bool pLargura, bool) { return Comando({ ESC, 'W', char(pLargura) }); };
        return c;
    }();
    // Star Line mode: ESC GS t 32 the Windows-1252 table, ESC W n and ESC h n double width and
    // height, ESC GS a n alignment, ESC d 0 full cut; no small font.
    static const TComandos starLine = [&] {
        TComandos c = escP(false);
        c.PaginaCodigo1252 = Comando({ ESC, GS, 't', 32 });
        c.Tamanho = [](bool pLargura, bool pAltura) {
            return Comando({ ESC, 'W', char(pLargura), ESC, 'h', char(pAltura) });
        };
        c.Centro = Comando({ ESC, GS, 'a', 1 });
        c.Esquerda = Comando({ ESC, GS, 'a', 0 });
        c.CorteTotal = Comando({ ESC, 'd', 0 });
        return c;
    }();
    switch (pModelo) {
    case TModeloPos::Texto:
        return texto;
    case TModeloPos::EscPos:
        return escPos;
    case TModeloPos::EscBema:
        return escBema;
    case TModeloPos::Daruma:
        return daruma;
    case TModeloPos::StarLine:
        return starLine;
    case TModeloPos::EscPosCompativel:
        return escPosCompativel;
    }
    return texto;
}

struct TEscPosCodificador::TEstado {
    bool Largura = false;
    bool Altura = false;
    // Inside "<bmp>": the texts name the image.
    bool EmImagem = false;
    QString NomeImagem;
};

TReciboPos TEscPosCodificador::LerMarcado(const QString &pTexto)
{
    TReciboPos recibo;
    qsizetype i = 0;
    while (i < pTexto.size()) {
        const QString tag = pTexto.at(i) == QLatin1Char('<') ? TagEm(pTexto, i) : QString();
        if (tag.isEmpty()) {
            Acrescentar(recibo, TPecaPos::Texto, pTexto.at(i));
            ++i;
        } else {
            Acrescentar(recibo, TPecaPos::Marcacao, tag);
            i += tag.size();
        }
    }
    return recibo;
}

QImage TEscPosCodificador::RasterMonocromatico(const QImage &pImagem)
{
    QImage sobreBranco(pImagem.size(), QImage::Format_RGB32);
    sobreBranco.fill(Qt::white);
    {
        QPainter pintor(&sobreBranco);
        pintor.drawImage(0, 0, pImagem);
    }
    QImage raster(pImagem.size(), QImage::Format_Mono);
    raster.setColorTable({ qRgb(255, 255, 255), qRgb(0, 0, 0) });
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            raster.setPixel(x, y, qGray(sobreBranco.pixel(x, y)) <= 127 ? 1 : 0);
    return raster;
}

TPaginaCodigoPos TEscPosCodificador::PaginaEfetiva() const
{
    return ComandosDe(Modelo).PaginaCodigo1252 ? PaginaCodigo : TPaginaCodigoPos::nenhuma;
}

QByteArray TEscPosCodificador::Codificar(const TReciboPos &pRecibo) const
{
    const TComandos &comandos = ComandosDe(Modelo);
    QByteArray saida = comandos.Inicializar;
    if (PaginaEfetiva() == TPaginaCodigoPos::pc1252)
        saida += *comandos.PaginaCodigo1252;
    TEstado estado;
    for (const TPecaPos &peca : pRecibo) {
        if (peca.Tipo == TPecaPos::Marcacao)
            CodificarMarcacao(peca.Conteudo, estado, saida);
        else if (estado.EmImagem)
            estado.NomeImagem += peca.Conteudo;
        else
            saida += CodificarTexto(peca.Conteudo);
    }
    return saida;
}

void TEscPosCodificador::CodificarMarcacao(const QString &pTag, TEstado &pEstado, QByteArray &pSaida) const
{
    const TComandos &comandos = ComandosDe(Modelo);
    const auto tamanho
        = [&] { return comandos.Tamanho ? comandos.Tamanho(pEstado.Largura, pEstado.Altura) : QByteArray(); };
    if (pTag == QLatin1String("<bmp>")) {
        pEstado.EmImagem = true;
        pEstado.NomeImagem.clear();
    } else if (pTag == QLatin1String("</bmp>")) {
        pEstado.EmImagem = false;
        if (comandos.RasterGsV0)
            pSaida += CodificarImagem(pEstado.NomeImagem);
    } else if (pTag == QLatin1String("</fn>")) {
        pEstado.Largura = pEstado.Altura = false;
        pSaida += comandos.NegritoDesliga + comandos.PequenoDesliga + tamanho();
    } else if (pTag == QLatin1String("<c>")) {
        pSaida += comandos.PequenoLiga;
    } else if (pTag == QLatin1String("</c>")) {
        pSaida += comandos.PequenoDesliga;
    } else if (pTag == QLatin1String("<n>")) {
        pSaida += comandos.NegritoLiga;
    } else if (pTag == QLatin1String("</n>")) {
        pSaida += comandos.NegritoDesliga;
    } else if (pTag == QLatin1String("<e>") || pTag == QLatin1String("</e>")) {
        pEstado.Largura = pTag == QLatin1String("<e>");
        pSaida += tamanho();
    } else if (pTag == QLatin1String("<a>") || pTag == QLatin1String("</a>")) {
        pEstado.Altura = pTag == QLatin1String("<a>");
        pSaida += tamanho();
    } else if (pTag == QLatin1String("</ce>")) {
        pSaida += comandos.Centro;
    } else if (pTag == QLatin1String("</ae>")) {
        pSaida += comandos.Esquerda;
    } else if (pTag == QLatin1String("</corte_total>")) {
        pSaida += comandos.CorteTotal;
    }
}

QByteArray TEscPosCodificador::CodificarTexto(const QString &pTexto) const
{
    QString texto = pTexto;
    texto.remove(QChar(0));
    if (PaginaEfetiva() == TPaginaCodigoPos::nenhuma) {
        texto = TPN_String::SemAcento(texto);
        for (QChar &c : texto)
            if (c.unicode() > 0x7E)
                c = QLatin1Char('?');
    }
    return Rtl::ToAnsi(texto);
}

QByteArray TEscPosCodificador::CodificarImagem(const QString &pNome) const
{
    const auto imagem = Imagens.constFind(pNome);
    if (imagem == Imagens.constEnd() || imagem->isNull())
        return {};
    const QImage raster = imagem->format() == QImage::Format_Mono ? *imagem : RasterMonocromatico(*imagem);
    const int bytesPorLinha = (raster.width() + 7) / 8;
    QByteArray saida = Comando({ GS, 'v', '0', 0, char(bytesPorLinha & 0xFF), char(bytesPorLinha >> 8),
        char(raster.height() & 0xFF), char(raster.height() >> 8) });
    for (int y = 0; y < raster.height(); ++y) {
        QByteArray linha(bytesPorLinha, 0);
        for (int x = 0; x < raster.width(); ++x)
            if (raster.pixelIndex(x, y) == 1)
                linha[x / 8] = char(linha[x / 8] | (0x80 >> (x % 8)));
        saida += linha;
    }
    return saida;
}
