#pragma once
// The machine's printers and the platform's print dialog, where a screen lets the user pick
// one. Printer names are the print system's (CUPS) names. Tests install the list and the
// answer of the dialog instead.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

class TDialogoImpressora {
public:
    using TLista = std::function<QStringList()>;
    // The chosen printer; nothing when the user cancelled.
    using TEscolha = std::function<std::optional<QString>(const QString &pAtual, QWidget *pParent)>;

    TDialogoImpressora() = delete;

    // Empty functions restore the print system's list and the print dialog.
    static void InstalarLista(TLista pLista);
    static void Instalar(TEscolha pEscolha);

    static QStringList Impressoras();
    // Opens the print dialog on pAtual when it is one of the printers. A choice that is no
    // printer of the list (printing to a file) counts as cancelled.
    static std::optional<QString> Escolher(const QString &pAtual, QWidget *pParent = nullptr);
};
