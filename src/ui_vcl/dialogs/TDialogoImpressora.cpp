#include "ui_vcl/dialogs/TDialogoImpressora.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

TDialogoImpressora::TLista &ListaInstalada()
{
    static TDialogoImpressora::TLista lista;
    return lista;
}

TDialogoImpressora::TEscolha &EscolhaInstalada()
{
    static TDialogoImpressora::TEscolha escolha;
    return escolha;
}

std::optional<QString> DialogoDaPlataforma(const QString &pAtual, QWidget *pParent)
{
    QPrinter impressora;
    if (QPrinterInfo::availablePrinterNames().contains(pAtual))
        impressora.setPrinterName(pAtual);
    QPrintDialog dialogo(&impressora, pParent);
    if (dialogo.exec() != QDialog::Accepted || impressora.outputFormat() != QPrinter::NativeFormat)
        return std::nullopt;
    return impressora.printerName();
}

} // namespace

void TDialogoImpressora::InstalarLista(TLista pLista)
{
    ListaInstalada() = std::move(pLista);
}

void TDialogoImpressora::Instalar(TEscolha pEscolha)
{
    EscolhaInstalada() = std::move(pEscolha);
}

QStringList TDialogoImpressora::Impressoras()
{
    return ListaInstalada() ? ListaInstalada()() : QPrinterInfo::availablePrinterNames();
}

std::optional<QString> TDialogoImpressora::Escolher(const QString &pAtual, QWidget *pParent)
{
    const std::optional<QString> escolhida
        = EscolhaInstalada() ? EscolhaInstalada()(pAtual, pParent) : DialogoDaPlataforma(pAtual, pParent);
    if (!escolhida || !Impressoras().contains(*escolhida))
        return std::nullopt;
    return escolhida;
}
