#pragma once
// Icons by meaning. Screens ask for a meaning (pencil, plus, calendar...) and get a glyph of
// an icon font: the house's "Font Awesome 5" faces when they are installed beside the
// executable and registered, otherwise the freely licensed Font Awesome 4.7 of the Debian
// package fonts-font-awesome. The glyph can be drawn as text (a label with the family and the
// character) or as a QIcon.

#include <QChar>
#include <QColor>
#include <QIcon>
#include <QString>

enum class TPNIcone : quint8 {
    Lapis,
    Mais,
    Calendario,
    Telefone,
    Pesquisa,
    Engrenagem,
    Olho,
    Compartilhar,
    Copiar,
    Lixeira,
    Lista,
    Link,
    Fechar,
    Aviso,
    Erro,
    Informacao,
    Confirmar,
    Externo,
    Whatsapp,
    Email,
    Menu,
    Filtro,
    Imprimir,
    Planilha,
    SetaBaixo,
    SetaCima,
    Relogio,
    Mapa,
    Caminhao,
    Grafico,
    Expandir,
    Carregando,
    SetaEsquerda,
    SetaDireita,
    Borracha,
    Celular,
    Comentarios,
    Analise,
    Duplicar,
    Teclado,
    Recarregar,
    Ajuda,
    FlechaCima,
    FlechaBaixo,
    GraficoPizza,
    Prancheta,
    Quadro,
    GraficoLinha,
    Inseto,
    Monitor,
    Estrela,
    BancoDeDados,
    Sair,
    Pincel,
    Casa,
    Sino
};

struct TPNGlifo {
    QString Familia;
    QChar Codigo;
};

class TPNIcones {
public:
    TPNIcones() = delete;

    // The glyph of the icon in the fonts available now.
    static TPNGlifo Glifo(TPNIcone pIcone);
    // The icon drawn in pCor on a transparent square of pTamanho pixels.
    static QIcon Icone(TPNIcone pIcone, const QColor &pCor = Qt::black, int pTamanho = 16);
    // Whether the house's faces are registered (then their code points are used).
    static bool UsaFontesDaCasa();
    // Registers the Debian icon font with the application once; false when it is missing.
    static bool RegistrarFonteLivre();
};
