#pragma once
// The search condition of a lookup dialog, built from what the user has in the filter bar:
// one set of pure functions for the three dialogs. The classic dialog's rules are the default;
// the touch dialogs differ in a few points, each a switch of TRegrasCondicao. Typed values
// reach SQL only as quoted literals (inner quotes doubled) or as converted numbers and dates;
// "%" and "_" typed into a text filter keep their LIKE meaning.

#include "lookup/TConsultaFiltro.h"

#include <QHash>
#include <QString>

class TFiltroPadrao;

// The filter bar's editors as the dialog holds them.
struct TValorFiltro {
    QString Texto; // text field (text and composed-text filters)
    int Comparacao = 0; // index in ComparacoesTexto(); outside the list: none selected
    QString Numero; // number field as typed
    QString DataIni; // the date fields, "dd/mm/yyyy"; blanks and "/" alone are empty
    QString DataFim;
    QString Mascarado; // masked field with its literals
    QString Principal; // combo-box filters: the filter list's text and the chosen option
    QString Opcao;
};

enum class TRegraComMascaraComposto : quint8 {
    Substituir, // every "@cnpj_cpf" of FieldSQL becomes the masked text
    Nenhuma, // adds no condition
    Igualdade, // FieldSQL = the masked text, as a masked filter
};

struct TRegrasCondicao {
    // A text filter with no comparison selected matches the text alone; otherwise the search
    // is not run.
    bool TextoSemComparacaoUsaTexto = false;
    // One date alone adds nothing and the order of the two is not checked; otherwise both
    // are asked for and the start may not pass the end.
    bool PeriodoIncompletoSemCondicao = false;
    // Only a masked text that is blank counts as empty; otherwise the bare document masks
    // ".   .   -" and ".   .   /    -" count as empty too.
    bool MascaraVaziaSoEmBranco = false;
    // The number field is reduced to its digits (and, for a decimal filter, its first
    // separator) before it is read.
    bool NumeroSoDigitos = false;
    TRegraComMascaraComposto ComMascaraComposto = TRegraComMascaraComposto::Substituir;
    // The clauses of the statement are joined without line breaks.
    bool SQLSemQuebraLinha = false;

    static TRegrasCondicao Classica();
    static TRegrasCondicao Touch();
    static TRegrasCondicao TouchFMX();
};

struct TCondicaoConsulta {
    bool Pesquisar = true; // false: the search is not run and the grid keeps its rows
    QString Filtro; // the fixed condition with the user's joined: "(c)" or " and (c)"
    // The stock queries' second condition ("1=1" and what FieldSQLEstoque adds).
    QString FiltroEstoque = QStringLiteral("1=1");
};

class TConsultaCondicao {
public:
    TConsultaCondicao() = delete;

    // pFiltro is the selected filter, nullptr when none is selected (then only the fixed
    // condition). pFiltroCmbBox maps "filter|option" to the option's condition. Bad dates and
    // numbers raise TExceptionValidacao with the conversion's message.
    static TCondicaoConsulta Montar(const QString &pSQLFiltro, const TConsultaFiltro *pFiltro,
        const TValorFiltro &pValor, const QHash<QString, QString> &pFiltroCmbBox,
        const TRegrasCondicao &pRegras);

    // SQLSelect, then " where ", " group by ", " order by " for the parts that are not blank,
    // each after a CR LF unless the rules say otherwise.
    static QString MontarSQL(
        const TConsultaDef &pDefinicao, const QString &pFiltro, const TRegrasCondicao &pRegras);

    // The digits of pTexto; for a decimal filter also its first ".", "," or decimal separator,
    // written as the decimal separator of the format settings.
    static QString TextoNumerico(const QString &pTexto, TFiltroTipo pTipo);

    // The index of the filter a default filter presets: the first of the same Field (and, for a
    // masked default, the same Mascara). TExceptionErroInterno when there is none or its kind
    // does not match.
    static int LocalizarFiltroPadrao(
        const TArrayOfConsultaFiltro &pFiltros, const TFiltroPadrao &pFiltroPadrao);
    // The editors' contents a default filter gives its filter. TExceptionErroInterno for a
    // combo-box filter.
    static TValorFiltro ValorDoFiltroPadrao(const TFiltroPadrao &pFiltroPadrao, TFiltroTipo pTipo);
};
