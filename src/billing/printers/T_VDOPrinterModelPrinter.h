#pragma once
// The printer for ordinary (graphic) printers over the character-grid printer: no page is
// kept, the line being built is handed to the grid whenever a text goes to another line, and
// the last one when the document closes. Preview on by default.

#include "billing/printers/TImpressoraGrade.h"
#include "billing/printers/TPrinter.h"

class T_VDOPrinterModelPrinter : public TPrinter {
    Q_OBJECT
public:
    explicit T_VDOPrinterModelPrinter(bool pShowDialog);
    ~T_VDOPrinterModelPrinter() override;

    // The existing printer, or a new one with pShowDialog.
    static TPrinter *getInstance(bool pShowDialog);

    void SetTamanhoQteLinhas(int pValor) override { FPrinter.LinhasPapel = pValor; }
    void SetTamanhoQteColunas(int pValor) override { FPrinter.ColunasPapel = pValor; }
    void SetNumerodeCopias(int pValor) override { FPrinter.Copias = pValor; }
    void SetImpressora(TPrinterModeloTipo) override { }
    void SetTamanhoQteLPP(TTamanhoQteLPP) override { }
    void SetFonteTamanhoPadrao(TTamanhoFonte) override { }
    void SetTitulodoRelatorio(const QString &pValor) override { FPrinter.Titulo = pValor; }
    void SetAcentuacao(TAcentuacaoTipo) override { }
    void SetRemalina(bool) override { }
    void SetMargemEsquerda(int pValor) override { FPrinter.MargemEsquerda = pValor; }
    void SetMargemDireita(int pValor) override { FPrinter.MargemDireita = pValor; }
    void SetMargemTopo(int) override { }
    void SetMargemFundo(int) override { }

    int TamanhoQteLinhas() const override { return FPrinter.LinhasPapel; }
    int TamanhoQteColunas() const override { return FPrinter.ColunasPapel; }
    int NumerodeCopias() const override { return FPrinter.Copias; }
    bool setup() const override { return true; }
    TTamanhoFonte FonteTamanhoPadrao() const override { return TTamanhoFonte::S10cpp; }
    TPrinterModeloTipo Impressora() const override { return TPrinterModeloTipo::Grafico; }
    bool EstaAberto() const override { return FPrinter.Imprimindo(); }

    // Switches the paper to the roll and raises NewPage; the line being built stays.
    void FinalizarDocumento() override;

    void SetPrinterbyName(const QString &pString) override;
    void Imp(int pLinha, int pColuna, const QString &pText) override;
    void ImpF(int pLinha, int pColuna, const QString &pText, TGenericofonte pFonte, int pTamanho) override;
    void ImpImg(int, int, const TField &, TGenericofonte) override { }
    void ImpDir(int pLinha, int pColuna, int pTamanho, const QString &pText, TGenericofonte pFonte) override;
    void ImpASCII(int, int, const QString &) override { }
    void Abrir() override;
    void Fechar() override;
    void Abortar() override;
    void Novapagina() override;
    void Testar() override { }
    void gerarTXT(const QString &) override { }
    void gerarPDF(const QString &) override { }
    void SetPreview(bool pPreview) override;

    TImpressoraGrade &Componente() { return FPrinter; }
    // The line being built.
    const QString &Texto() const { return FText; }

private:
    void ImprimirLinha(int pColuna, const QString &pTexto);
    // Puts the previous line on the grid and starts line pLinha.
    void MudarDeLinha(int pLinha);
    void Colocar(int pColuna, const QString &pTexto);

    TImpressoraGrade FPrinter;
    QString FText;
    int FLinha = 0;
};
