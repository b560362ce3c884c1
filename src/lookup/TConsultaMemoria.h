#pragma once
// What a lookup remembers in the search settings file, one section per lookup (the SELECT
// text and the title, 7-bit), shared by the three dialogs so that the memory follows a lookup
// from one interface mode to another: the filter last searched with, the comparison of each
// text filter and, where the lookup asks for it, the value last typed.

#include "lookup/TConsultaCondicao.h"

class TConsultaMemoria {
public:
    explicit TConsultaMemoria(const TConsultaDef &pDefinicao);

    const QString &Secao() const { return FSecao; }
    // The filter last searched with; 0 when none is stored, the text is no number or the
    // index is outside the pQuantidade filters.
    int IndiceFiltro(int pQuantidade) const;
    // The value last typed into the filter; empty when none.
    QString Valor(const TConsultaFiltro &pFiltro) const;
    // The comparison last used with a text filter; a negative or unreadable one reads as 0.
    int Comparacao(const TConsultaFiltro &pFiltro) const;

    // After a search with rows: the filter's index, a text filter's comparison and, with
    // pLembrarValores, the number (whole numbers, and decimals with pNumeroDecimal) or the
    // composed text typed. A plain text filter's value is the classic dialog's to write.
    void Salvar(int pIndice, const TConsultaFiltro *pFiltro, const TValorFiltro &pValor, bool pLembrarValores,
        bool pNumeroDecimal) const;

    // A remembered number of the file; pPadrao when the text is no number.
    static int Inteiro(const QString &pSecao, const QString &pChave, int pPadrao);

private:
    QString FSecao;
    QString FChaveIndice;
};

class IConsultaGenerica;

// The statement of a touch dialog's search, handed to its query object. A definition whose
// select text holds the before-block first empties the stock work table ESTOQUE_TEMP in the
// query object's transaction (its rows belong to that transaction alone), then every
// "#OUTROS_FILTROS" of the block and of the select becomes the stock condition as a quoted
// SQL string.
class TConsultaBuscaTouch {
public:
    TConsultaBuscaTouch() = delete;

    // The statement given to the query object.
    static QString Preparar(IConsultaGenerica &pConsulta, const TConsultaDef &pDefinicao,
        const TCondicaoConsulta &pCondicao, const TRegrasCondicao &pRegras);
};
