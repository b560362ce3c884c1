#pragma once
// A plain text document printer: the caller addresses the page as a grid of lines and columns
// counted from 1, places texts on it and closes the document to have it printed or previewed.
// Each implementation is a singleton held by the application object under its class name;
// freeing it lets the next request create a fresh one.

#include "billing/printers/TPrinterTipos.h"

#include <QObject>
#include <QString>

class TField;

class TPrinter : public QObject {
    Q_OBJECT
public:
    ~TPrinter() override;

    virtual void SetTamanhoQteLinhas(int pValor) = 0;
    virtual void SetTamanhoQteColunas(int pValor) = 0;
    virtual void SetNumerodeCopias(int pValor) = 0;
    virtual void SetImpressora(TPrinterModeloTipo pValor) = 0;
    virtual void SetTamanhoQteLPP(TTamanhoQteLPP pValor) = 0;
    virtual void SetFonteTamanhoPadrao(TTamanhoFonte pValor) = 0;
    virtual void SetTitulodoRelatorio(const QString &pValor) = 0;
    virtual void SetAcentuacao(TAcentuacaoTipo pValor) = 0;
    virtual void SetRemalina(bool pValor) = 0;
    virtual void SetMargemEsquerda(int pValor) = 0;
    virtual void SetMargemDireita(int pValor) = 0;
    virtual void SetMargemTopo(int pValor) = 0;
    virtual void SetMargemFundo(int pValor) = 0;

    virtual int TamanhoQteLinhas() const = 0;
    virtual int TamanhoQteColunas() const = 0;
    virtual int NumerodeCopias() const = 0;
    virtual bool setup() const = 0;
    virtual TTamanhoFonte FonteTamanhoPadrao() const = 0;
    virtual TPrinterModeloTipo Impressora() const = 0;
    virtual bool EstaAberto() const = 0;

    // Completes the document built so far.
    virtual void FinalizarDocumento() = 0;

    virtual void SetPrinterbyName(const QString &pString) = 0;
    virtual void Imp(int pLinha, int pColuna, const QString &pText) = 0;
    // As Imp, with font attributes over pTamanho characters.
    virtual void ImpF(int pLinha, int pColuna, const QString &pText, TGenericofonte pFonte, int pTamanho) = 0;
    // Places the image stored in a blob field.
    virtual void ImpImg(int pLinha, int pColuna, const TField &pField, TGenericofonte pFonte) = 0;
    // Prints at once, bypassing the page.
    virtual void ImpDir(int pLinha, int pColuna, int pTamanho, const QString &pText, TGenericofonte pFonte)
        = 0;
    virtual void ImpASCII(int pLinha, int pColuna, const QString &pText) = 0;
    virtual void Abrir() = 0;
    // Ends the document: prints or previews it.
    virtual void Fechar() = 0;
    virtual void Abortar() = 0;
    virtual void Novapagina() = 0;
    virtual void Testar() = 0;
    virtual void gerarTXT(const QString &pPathName) = 0;
    virtual void gerarPDF(const QString &pPathName) = 0;
    virtual void SetPreview(bool pPreview) = 0;

    TNewPage NewPage;
    TBeforeNewPage BeforeNewPage;

    bool ShowDialog() const { return FShowDialog; }

protected:
    // Raises TExceptionErroInterno "Violação de singleton" while the application already holds
    // a printer named pNomeClasse.
    TPrinter(const QString &pNomeClasse, bool pShowDialog);

    // The application's printer named pNomeClasse, or nullptr.
    static TPrinter *Existente(const QString &pNomeClasse);

    bool FShowDialog;
};
