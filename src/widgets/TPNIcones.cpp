#include "widgets/TPNIcones.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace {

const QString kFamiliaCasaSolid = QStringLiteral("Font Awesome 5 Pro");
const QString kFamiliaCasaMarcas = QStringLiteral("Font Awesome 5 Brands");
const QString kFamiliaLivre = QStringLiteral("FontAwesome");
const QString kArquivoLivre
    = QStringLiteral("/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf");

struct TCodigos {
    char16_t Casa;
    char16_t Livre;
    bool Marca = false;
};

// Indexed by TPNIcone.
constexpr std::array<TCodigos, 56> kCodigos = { {
    { 0xF303, 0xF040 }, // Lapis
    { 0xF067, 0xF067 }, // Mais
    { 0xF073, 0xF073 }, // Calendario
    { 0xF095, 0xF095 }, // Telefone
    { 0xF002, 0xF002 }, // Pesquisa
    { 0xF013, 0xF013 }, // Engrenagem
    { 0xF06E, 0xF06E }, // Olho
    { 0xF1E0, 0xF1E0 }, // Compartilhar
    { 0xF0C5, 0xF0C5 }, // Copiar
    { 0xF2ED, 0xF1F8 }, // Lixeira
    { 0xF03A, 0xF03A }, // Lista
    { 0xF0C1, 0xF0C1 }, // Link
    { 0xF00D, 0xF00D }, // Fechar
    { 0xF071, 0xF071 }, // Aviso
    { 0xF057, 0xF057 }, // Erro
    { 0xF05A, 0xF05A }, // Informacao
    { 0xF00C, 0xF00C }, // Confirmar
    { 0xF35D, 0xF08E }, // Externo
    { 0xF232, 0xF232, true }, // Whatsapp
    { 0xF0E0, 0xF0E0 }, // Email
    { 0xF0C9, 0xF0C9 }, // Menu
    { 0xF0B0, 0xF0B0 }, // Filtro
    { 0xF02F, 0xF02F }, // Imprimir
    { 0xF1C3, 0xF1C3 }, // Planilha
    { 0xF078, 0xF078 }, // SetaBaixo
    { 0xF077, 0xF077 }, // SetaCima
    { 0xF017, 0xF017 }, // Relogio
    { 0xF3C5, 0xF041 }, // Mapa
    { 0xF0D1, 0xF0D1 }, // Caminhao
    { 0xF080, 0xF080 }, // Grafico
    { 0xF065, 0xF065 }, // Expandir
    { 0xF110, 0xF110 }, // Carregando
    { 0xF053, 0xF053 }, // SetaEsquerda
    { 0xF054, 0xF054 }, // SetaDireita
    { 0xF12D, 0xF12D }, // Borracha
    { 0xF10B, 0xF10B }, // Celular
    { 0xF4B2, 0xF27A }, // Comentarios
    { 0xF643, 0xF200 }, // Analise
    { 0xF24D, 0xF24D }, // Duplicar
    { 0xF11C, 0xF11C }, // Teclado
    { 0xF2F9, 0xF01E }, // Recarregar
    { 0xF059, 0xF059 }, // Ajuda
    { 0xF062, 0xF062 }, // FlechaCima
    { 0xF063, 0xF063 }, // FlechaBaixo
    { 0xF200, 0xF200 }, // GraficoPizza
    { 0xF682, 0xF0AE }, // Prancheta
    { 0xF58D, 0xF00A }, // Quadro
    { 0xF681, 0xF201 }, // GraficoLinha
    { 0xF188, 0xF188 }, // Inseto
    { 0xF611, 0xF108 }, // Monitor
    { 0xF005, 0xF005 }, // Estrela
    { 0xF1C0, 0xF1C0 }, // BancoDeDados
    { 0xF2F5, 0xF08B }, // Sair
    { 0xF1FC, 0xF1FC }, // Pincel
    { 0xF015, 0xF015 }, // Casa
    { 0xF0F3, 0xF0F3 }, // Sino
} };

static_assert(kCodigos.size() == static_cast<std::size_t>(TPNIcone::Sino) + 1);

} // namespace

bool TPNIcones::UsaFontesDaCasa()
{
    return QFontDatabase::hasFamily(kFamiliaCasaSolid);
}

bool TPNIcones::RegistrarFonteLivre()
{
    static const bool registrada
        = QFontDatabase::hasFamily(kFamiliaLivre) || QFontDatabase::addApplicationFont(kArquivoLivre) >= 0;
    return registrada;
}

TPNGlifo TPNIcones::Glifo(TPNIcone pIcone)
{
    const TCodigos &codigos = kCodigos[static_cast<std::size_t>(pIcone)];
    if (UsaFontesDaCasa())
        return { codigos.Marca ? kFamiliaCasaMarcas : kFamiliaCasaSolid, QChar(codigos.Casa) };
    RegistrarFonteLivre();
    return { kFamiliaLivre, QChar(codigos.Livre) };
}

QIcon TPNIcones::Icone(TPNIcone pIcone, const QColor &pCor, int pTamanho)
{
    const TPNGlifo glifo = Glifo(pIcone);
    QPixmap imagem(pTamanho, pTamanho);
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    QFont fonte(glifo.Familia);
    fonte.setPixelSize(pTamanho * 7 / 8);
    pintor.setFont(fonte);
    pintor.setPen(pCor);
    pintor.drawText(imagem.rect(), Qt::AlignCenter, QString(glifo.Codigo));
    return QIcon(imagem);
}
