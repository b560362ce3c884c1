#include "billing/printers/T_VDOPrinterModelPrinter.h"

#include "core/Rtl_Ansi.h"

#include <QRegularExpression>

namespace {

const QString kNomeClasse = QStringLiteral("T_VDOPrinterModelPrinter");

} // namespace

T_VDOPrinterModelPrinter::T_VDOPrinterModelPrinter(bool pShowDialog)
    : TPrinter(kNomeClasse, pShowDialog)
{
    FPrinter.TamanhoFonte = 8;
    FPrinter.EspacamentoLinhas = 0;
    FPrinter.NovaPaginaAutomatica = true;
    FPrinter.Previa = true;
    FPrinter.DialogoImpressao = pShowDialog;
    FPrinter.OnNovaPagina = [this] {
        if (NewPage)
            NewPage();
    };
}

T_VDOPrinterModelPrinter::~T_VDOPrinterModelPrinter() = default;

TPrinter *T_VDOPrinterModelPrinter::getInstance(bool pShowDialog)
{
    if (TPrinter *existente = Existente(kNomeClasse))
        return existente;
    return new T_VDOPrinterModelPrinter(pShowDialog);
}

void T_VDOPrinterModelPrinter::FinalizarDocumento()
{
    FPrinter.UsarBobina();
    if (NewPage)
        NewPage();
}

void T_VDOPrinterModelPrinter::SetPrinterbyName(const QString &pString)
{
    if (!pString.trimmed().isEmpty())
        FPrinter.NomeImpressora = pString;
}

void T_VDOPrinterModelPrinter::ImprimirLinha(int pColuna, const QString &pTexto)
{
    // The grid prints the system's 8-bit code page: what it lacks prints as '?'.
    FPrinter.Imprimir(pColuna, Rtl::FromAnsi(Rtl::ToAnsi(pTexto)));
}

void T_VDOPrinterModelPrinter::Colocar(int pColuna, const QString &pTexto)
{
    const int antes = qMax(0, pColuna - 1);
    if (FText.size() > antes)
        FText.truncate(antes);
    else
        FText = FText.leftJustified(antes, QLatin1Char(' '));
    FText += pTexto;
}

void T_VDOPrinterModelPrinter::MudarDeLinha(int pLinha)
{
    ImprimirLinha(0, FText);
    FText.clear();
    FLinha = pLinha - 1;
}

void T_VDOPrinterModelPrinter::Imp(int pLinha, int pColuna, const QString &pText)
{
    const QStringList linhas = pText.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (linhas.size() >= 2) {
        ImprimirLinha(pColuna, linhas.first());
        for (qsizetype i = 1; i < linhas.size(); ++i)
            ImprimirLinha(0, linhas.at(i));
        return;
    }
    if (pLinha != FLinha + 1)
        MudarDeLinha(pLinha);
    FPrinter.Estilo = TImpressoraGrade::Normal;
    Colocar(pColuna, pText);
}

void T_VDOPrinterModelPrinter::ImpF(int pLinha, int pColuna, const QString &pText, TGenericofonte pFonte, int)
{
    if (pLinha == FLinha + 1) {
        if (pFonte.Contem(TGenericoTipoFonte::negrito))
            FPrinter.Estilo |= TImpressoraGrade::Negrito;
        if (pFonte.Contem(TGenericoTipoFonte::italico))
            FPrinter.Estilo |= TImpressoraGrade::Italico;
        if (pFonte.Contem(TGenericoTipoFonte::sublinhado))
            FPrinter.Estilo |= TImpressoraGrade::Sublinhado;
        Colocar(pColuna, pText);
        return;
    }
    // Going back to an earlier line number leaves as many blank lines as it went back.
    const int brancas = FLinha - pLinha + 1;
    MudarDeLinha(pLinha);
    if (brancas > 1)
        for (int i = 0; i < brancas; ++i)
            ImprimirLinha(0, QStringLiteral(" "));
    Colocar(pColuna, pText);
}

void T_VDOPrinterModelPrinter::ImpDir(int, int pColuna, int, const QString &pText, TGenericofonte pFonte)
{
    for (const auto &[membro, estilo] :
        { std::pair { TGenericoTipoFonte::negrito, TImpressoraGrade::Negrito },
            { TGenericoTipoFonte::italico, TImpressoraGrade::Italico },
            { TGenericoTipoFonte::sublinhado, TImpressoraGrade::Sublinhado } }) {
        if (pFonte.Contem(membro))
            FPrinter.Estilo = estilo;
    }
    ImprimirLinha(pColuna, pText);
    FPrinter.Estilo = TImpressoraGrade::Normal;
}

void T_VDOPrinterModelPrinter::Abrir()
{
    FLinha = 0;
    FPrinter.IniciarDocumento();
}

void T_VDOPrinterModelPrinter::Fechar()
{
    if (!FText.isEmpty()) {
        ImprimirLinha(0, FText);
        FText.clear();
    }
    FPrinter.FinalizarDocumento();
    FLinha = 0;
}

void T_VDOPrinterModelPrinter::Abortar()
{
    FPrinter.AbortarDocumento();
}

void T_VDOPrinterModelPrinter::Novapagina()
{
    if (BeforeNewPage)
        BeforeNewPage();
    FPrinter.NovaPagina();
}

void T_VDOPrinterModelPrinter::SetPreview(bool pPreview)
{
    FPrinter.Previa = pPreview;
    FPrinter.DialogoImpressao = pPreview;
}
