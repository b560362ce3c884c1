#pragma once
// The receipt printer (thermal; ESC/POS, ESC/Bema, Daruma or Star Line). While a document is built nothing reaches the
// device: the page is a list of text lines in memory, each placed text remembering its
// formatting as a pair of receipt tags by line and visible position. Closing the document
// previews it or sends it, merged with its tags and encoded, as one raw job to the queue (or
// device file) of this printer, in the commands of the family of this computer's terminal's
// model and with its accents.

#include "billing/printers/TEscPosCodificador.h"
#include "billing/printers/TPrinter.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <optional>

struct TTags {
    // Line index, from 0.
    int Linha = 0;
    // Column of the first formatted character, from 1.
    int Inicio = 0;
    int Tamanho = 0;
    QString TagInicio;
    QString TagFinal;

    bool operator==(const TTags &) const = default;
};

class T_AcBrPosPrinterModelPrinter : public TPrinter {
    Q_OBJECT
public:
    explicit T_AcBrPosPrinterModelPrinter(bool pShowDialog);
    ~T_AcBrPosPrinterModelPrinter() override;

    static TPrinter *getInstance(bool pShowDialog);

    // The command family of a terminal's printer model ordinal; none outside 7 to 19.
    static std::optional<TModeloPos> FamiliaDoModelo(int pOrdinal);
    // As FamiliaDoModelo for printing: an ordinal outside 7 to 19 prints as GPrinter, in ESC/POS.
    static TModeloPos ModeloImpressao(int pOrdinal);
    // As FamiliaDoModelo for the test page, which knows only 7 to 19: others raise
    // TExceptionValidacao "Modelo não disponível!".
    static TModeloPos ModeloTeste(int pOrdinal);

    void SetTamanhoQteLinhas(int pValor) override { FQtdLinhas = pValor; }
    void SetTamanhoQteColunas(int pValor) override { FQtdColunas = pValor; }
    void SetNumerodeCopias(int pValor) override { FNroCopias = pValor; }
    void SetImpressora(TPrinterModeloTipo) override { }
    void SetTamanhoQteLPP(TTamanhoQteLPP) override { }
    void SetFonteTamanhoPadrao(TTamanhoFonte) override { }
    void SetTitulodoRelatorio(const QString &) override { }
    void SetAcentuacao(TAcentuacaoTipo) override { }
    void SetRemalina(bool) override { }
    void SetMargemEsquerda(int) override { }
    void SetMargemDireita(int) override { }
    void SetMargemTopo(int) override { }
    void SetMargemFundo(int) override { }

    int TamanhoQteLinhas() const override { return FQtdLinhas; }
    int TamanhoQteColunas() const override { return FQtdColunas; }
    int NumerodeCopias() const override { return FNroCopias; }
    bool setup() const override { return true; }
    TTamanhoFonte FonteTamanhoPadrao() const override { return TTamanhoFonte::S10cpp; }
    TPrinterModeloTipo Impressora() const override { return TPrinterModeloTipo::Grafico; }
    bool EstaAberto() const override { return false; }

    // Without a queue the preview opens all the same and asks for one; the page is emptied
    // whatever happens.
    void FinalizarDocumento() override;

    void SetPrinterbyName(const QString &pString) override { FImpressora = pString; }
    void Imp(int pLinha, int pColuna, const QString &pText) override;
    void ImpF(int pLinha, int pColuna, const QString &pText, TGenericofonte pFonte, int pTamanho) override;
    // The field's image, at most 200 pixels high, as a one-bit raster of its own; a field
    // without an image places nothing.
    void ImpImg(int pLinha, int pColuna, const TField &pField, TGenericofonte pFonte) override;
    void ImpDir(int, int, int, const QString &, TGenericofonte) override { }
    void ImpASCII(int, int, const QString &) override { }
    void Abrir() override { }
    void Fechar() override { FinalizarDocumento(); }
    void Abortar() override { }
    void Novapagina() override { }
    // Every model from 19 down to 7, two jobs each, on the terminal's printer.
    void Testar() override;
    // The two jobs of the test page in the model's own commands, with the logo when one is
    // loaded; a model outside 7 to 19 raises as ModeloTeste.
    QList<QByteArray> TrabalhosTeste(TPrinterModeloTipo pModelo) const;
    void gerarTXT(const QString &) override { }
    void gerarPDF(const QString &) override { }
    void SetPreview(bool pPreview) override { FPreview = pPreview; }

    const QStringList &Pagina() const { return FStringList; }
    const QList<TTags> &ListTag() const { return FListTag; }
    // The page with its tags merged by visible position, each line ending in a line break.
    TReciboPos Recibo() const;

private:
    struct TTerminal;
    static TTerminal LerTerminal();

    void Colocar(int pLinha, int pColuna, const QString &pTexto);
    void RegistrarTag(int pLinha, int pColuna, int pTamanho, const QString &pInicio, const QString &pFinal);
    // Per line, the tags' markup at each visible position (1 to one past the last character).
    QList<QMap<int, QStringList>> MarcacoesPorPosicao() const;
    void ImprimirDireto();
    void Enviar(const QString &pDestino, const QByteArray &pTrabalho);
    void Limpar();

    TEscPosCodificador FPrinter;
    QString FImpressora;
    int FQtdColunas = 0;
    int FQtdLinhas = 0;
    int FNroCopias = 1;
    bool FPreview = false;
    QStringList FStringList;
    QList<TTags> FListTag;
    int FImagensColocadas = 0;
};
