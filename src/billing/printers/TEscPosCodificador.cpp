#include "billing/printers/TEscPosCodificador.h"

#include "core/Rtl_Ansi.h"
#include "core/TPN_String.h"

#include <QPainter>

#include <array>

namespace {

constexpr char ESC = 0x1B;
constexpr char GS = 0x1D;
// ESC t: the printer's Windows-1252 character table.
constexpr char kTabelaWpc1252 = 16;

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

QByteArray TEscPosCodificador::Codificar(const TReciboPos &pRecibo) const
{
    QByteArray saida;
    if (Modelo == TModeloPos::EscPos) {
        saida += Comando({ ESC, '@' });
        if (PaginaCodigo == TPaginaCodigoPos::pc1252)
            saida += Comando({ ESC, 't', kTabelaWpc1252 });
    }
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
    if (pTag == QLatin1String("<bmp>")) {
        pEstado.EmImagem = true;
        pEstado.NomeImagem.clear();
        return;
    }
    if (pTag == QLatin1String("</bmp>")) {
        pEstado.EmImagem = false;
        if (Modelo == TModeloPos::EscPos)
            pSaida += CodificarImagem(pEstado.NomeImagem);
        return;
    }
    // The text model prints the text alone.
    if (Modelo == TModeloPos::Texto)
        return;
    const auto tamanho = [&] {
        return Comando({ GS, '!', char((pEstado.Largura ? 0x10 : 0) | (pEstado.Altura ? 0x01 : 0)) });
    };
    if (pTag == QLatin1String("</fn>")) {
        pEstado.Largura = pEstado.Altura = false;
        pSaida += Comando({ ESC, 'E', 0 }) + Comando({ ESC, 'M', 0 }) + tamanho();
    } else if (pTag == QLatin1String("<c>") || pTag == QLatin1String("</c>")) {
        pSaida += Comando({ ESC, 'M', char(pTag == QLatin1String("<c>")) });
    } else if (pTag == QLatin1String("<n>") || pTag == QLatin1String("</n>")) {
        pSaida += Comando({ ESC, 'E', char(pTag == QLatin1String("<n>")) });
    } else if (pTag == QLatin1String("<e>") || pTag == QLatin1String("</e>")) {
        pEstado.Largura = pTag == QLatin1String("<e>");
        pSaida += tamanho();
    } else if (pTag == QLatin1String("<a>") || pTag == QLatin1String("</a>")) {
        pEstado.Altura = pTag == QLatin1String("<a>");
        pSaida += tamanho();
    } else if (pTag == QLatin1String("</ce>") || pTag == QLatin1String("</ae>")) {
        pSaida += Comando({ ESC, 'a', char(pTag == QLatin1String("</ce>")) });
    } else if (pTag == QLatin1String("</corte_total>")) {
        pSaida += Comando({ GS, 'V', 0 });
    }
}

QByteArray TEscPosCodificador::CodificarTexto(const QString &pTexto) const
{
    QString texto = pTexto;
    texto.remove(QChar(0)).remove(QLatin1Char('\r'));
    if (PaginaCodigo == TPaginaCodigoPos::nenhuma) {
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
