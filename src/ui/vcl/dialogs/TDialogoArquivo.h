#pragma once
// The save-file question of the classic screens. Tests and scripted runs install an answer in
// place of the dialog.

#include <QString>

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

    // pExtensao (".csv") is added to a chosen name that has no suffix.
    static QString Salvar(const QString &pTitulo, const QString &pPasta, const QString &pNome,
        const QString &pFiltro, const QString &pExtensao = QString(), QWidget *pParent = nullptr);
};
