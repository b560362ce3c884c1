#pragma once
// The code tables of the digital bookkeeping that the fiscal profile stores by position: the
// classification of the industrial establishment, the ICMS apportionment adjustment codes,
// the declaratory values of the apportionment and the document adjustment codes of São Paulo.
// They are data files built into the program (customers/fiscal/*.tsv, one row a line: code,
// state, description, start and end of validity, separated by tabs). A row's stored value is
// its position, so rows are only ever added at the end of a file.

#include <QList>
#include <QString>

struct TLinhaCodigoFiscal {
    QString Codigo;
    QString UF;
    QString Descricao;
    QString InicioVigencia;
    QString FimVigencia;

    // "code - description", as the profile shows and takes the row.
    QString Texto() const { return Codigo + QStringLiteral(" - ") + Descricao; }
};

class TTabelaCodigoFiscal {
public:
    static const TTabelaCodigoFiscal &ClassificacaoContribuinteIPI();
    static const TTabelaCodigoFiscal &AjusteApuracaoICMS();
    static const TTabelaCodigoFiscal &ValoresDeclaratorios();
    static const TTabelaCodigoFiscal &AjusteDocumentoSP();

    const QList<TLinhaCodigoFiscal> &Linhas() const { return FLinhas; }
    // The text of the row at pPosicao; empty outside the table.
    QString Texto(int pPosicao) const;
    // The position of the first row whose text is pTexto; -1 when none is.
    int Posicao(const QString &pTexto) const;

private:
    // Raises TExceptionErroInterno when the built-in file cannot be read.
    explicit TTabelaCodigoFiscal(const QString &pArquivo);

    QList<TLinhaCodigoFiscal> FLinhas;
};
