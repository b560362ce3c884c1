#pragma once
// The file questions of the classic screens: a file to save, a file to open and a folder.
// Tests and scripted runs install an answer in place of the dialog (one for saving, one for
// opening and choosing a folder). A question that names no folder starts in the user's
// documents, not in the folder the program runs in.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

class TDialogoArquivo {
public:
    // The chosen file, empty when cancelled. pFiltro is in Qt's format ("Csv (*.csv)").
    using TEscolha = std::function<QString(
        const QString &pTitulo, const QString &pPasta, const QString &pNome, const QString &pFiltro)>;

    TDialogoArquivo() = delete;

    // An empty function restores the dialog.
    static void Instalar(TEscolha pEscolha);
    static void InstalarAbertura(TEscolha pEscolha);

    // pExtensao (".csv") is added to a chosen name that has no suffix.
    static QString Salvar(const QString &pTitulo, const QString &pPasta, const QString &pNome,
        const QString &pFiltro, const QString &pExtensao = QString(), QWidget *pParent = nullptr);
    // An existing file, empty when cancelled. pFiltro in the "Name|*.a;*.b" form of the
    // screens ("Imagens|*.jpg;*.jpeg").
    static QString Abrir(const QString &pTitulo, const QString &pFiltro, QWidget *pParent = nullptr);
    // Several existing files, none when cancelled; an installed answer names them one a line.
    static QStringList AbrirVarios(
        const QString &pTitulo, const QString &pFiltro, QWidget *pParent = nullptr);
    // A folder, empty when cancelled; the answer installed for opening gets an empty filter.
    static QString EscolherPasta(const QString &pTitulo, const QString &pPasta, QWidget *pParent = nullptr);
    // pPasta, or the user's documents folder when it is empty.
    static QString PastaInicial(const QString &pPasta);
    // "Imagens|*.jpg;*.jpeg" as Qt writes it: "Imagens (*.jpg *.jpeg)".
    static QString FiltroQt(const QString &pFiltro);
};
