#include "data/TPN_DataBase.h"

#include "core/TPN_String.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The database accepts at most this many values in one IN list.
constexpr qsizetype kMaxValoresIn = 1500;

QString Operador(TNumericoFiltro pTipoFiltro)
{
    switch (pTipoFiltro) {
    case TNumericoFiltro::Maior:
        return QStringLiteral(" > ");
    case TNumericoFiltro::MaiorOuIgual:
        return QStringLiteral(" >= ");
    case TNumericoFiltro::Igual:
        return QStringLiteral(" = ");
    case TNumericoFiltro::MenorOuIgual:
        return QStringLiteral(" <= ");
    case TNumericoFiltro::Menor:
        return QStringLiteral(" < ");
    case TNumericoFiltro::Diferente:
        return QStringLiteral(" <> ");
    }
    return QString();
}

QString Padrao(const QString &pStr, TStringFiltro pTipoFiltro)
{
    const QString curinga = QStringLiteral("%");
    switch (pTipoFiltro) {
    case TStringFiltro::Contem:
        return curinga + pStr + curinga;
    case TStringFiltro::IgualA:
        return pStr;
    case TStringFiltro::IniciaCom:
        return pStr + curinga;
    case TStringFiltro::TerminaCom:
        return curinga + pStr;
    }
    return pStr;
}

// The literal is month, day, year whatever separators the process settings use, since the
// database reads it that way.
QString DataSQL(const QString &pFormato, TDateTime pValue)
{
    Rtl::TFormatSettings settings = Rtl::FormatSettings();
    settings.DateSeparator = QLatin1Char('/');
    settings.TimeSeparator = QLatin1Char(':');
    return TPN_DataBase::QuotedStr(Rtl::FormatDateTime(pFormato, pValue, settings));
}

const QString kFormatoData = QStringLiteral("mm/dd/yyyy");
const QString kFormatoDataHora = QStringLiteral("mm/dd/yyyy hh:mm:ss");

void FiltraUmaData(QString &pFiltro, const QString &pField, const QString &pFormato, TDateTime pData,
    TNumericoFiltro pTipoFiltro)
{
    if (pTipoFiltro == TNumericoFiltro::Diferente)
        return;
    TPN_DataBase::Filtro(pFiltro, pField + Operador(pTipoFiltro) + DataSQL(pFormato, pData), true);
}

void FiltraEntreDatas(
    QString &pFiltro, const QString &pField, const QString &pFormato, TDateTime pInicial, TDateTime pFinal)
{
    TPN_DataBase::Filtro(pFiltro,
        pField + QStringLiteral(" between ") + DataSQL(pFormato, pInicial) + QStringLiteral(" and ")
            + DataSQL(pFormato, pFinal),
        true);
}

QString CondicaoIn(const QString &pField, const TArrayOfInteger &pValues)
{
    return pField + QStringLiteral(" in ") + TPN_String::RetornaSeqNumero(pValues);
}

// An empty IN list is a syntax error in the database; an empty selection selects nothing.
const QString kNenhumaLinha = QStringLiteral("1=0");

bool NumeroSimples(const QString &pNumero)
{
    static const QRegularExpression numero(
        QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]+(\\.[0-9]+)?")));
    return numero.match(pNumero).hasMatch();
}

} // namespace

void TPN_DataBase::Filtro(QString &pFiltro, const QString &pCondicao, bool pAnd)
{
    const QString termo = QLatin1Char('(') + pCondicao + QLatin1Char(')');
    if (pFiltro.isEmpty())
        pFiltro = termo;
    else if (pAnd)
        pFiltro += QStringLiteral(" and ") + termo;
    else
        pFiltro += QStringLiteral(" or  ") + termo;
}

void TPN_DataBase::FiltraData(
    QString &pFiltro, const QString &pFieldDate, TDate pData, TNumericoFiltro pTipoFiltro)
{
    FiltraUmaData(pFiltro, pFieldDate, kFormatoData, pData, pTipoFiltro);
}

void TPN_DataBase::FiltraData(QString &pFiltro, const QString &pFieldDate, TDate pDtInicial, TDate pDtFinal)
{
    FiltraEntreDatas(pFiltro, pFieldDate, kFormatoData, pDtInicial, pDtFinal);
}

void TPN_DataBase::FiltraDataHora(
    QString &pFiltro, const QString &pFieldDate, TDateTime pData, TNumericoFiltro pTipoFiltro)
{
    FiltraUmaData(pFiltro, pFieldDate, kFormatoDataHora, pData, pTipoFiltro);
}

void TPN_DataBase::FiltraDataHora(
    QString &pFiltro, const QString &pFieldDate, TDateTime pDtInicial, TDateTime pDtFinal)
{
    FiltraEntreDatas(pFiltro, pFieldDate, kFormatoDataHora, pDtInicial, pDtFinal);
}

void TPN_DataBase::FiltraNros(
    QString &pFiltro, const QString &pFieldNro, const TArrayOfInteger &pValues, bool pAnd)
{
    if (pValues.isEmpty()) {
        Filtro(pFiltro, kNenhumaLinha, pAnd);
        return;
    }
    if (pValues.size() <= kMaxValoresIn) {
        Filtro(pFiltro, CondicaoIn(pFieldNro, pValues), pAnd);
        return;
    }
    QString grupos;
    for (qsizetype inicio = 0; inicio < pValues.size(); inicio += kMaxValoresIn)
        Filtro(grupos, CondicaoIn(pFieldNro, pValues.mid(inicio, kMaxValoresIn)), false);
    Filtro(pFiltro, grupos, pAnd);
}

void TPN_DataBase::FiltraNros(
    QString &pFiltro, const QString &pFieldNro, const QList<int> *pValues, bool pAnd)
{
    const TArrayOfInteger values = pValues ? *pValues : TArrayOfInteger();
    if (values.size() > kMaxValoresIn)
        throw TExceptionValidacao(QStringLiteral("Não pode ser selecionado mais de 1500 itens!"));
    FiltraNros(pFiltro, pFieldNro, values, pAnd);
}

void TPN_DataBase::FiltraNro(QString &pFiltro, const QString &pFieldNro, const QString &pNumero,
    TNumericoFiltro pTipoFiltro, bool pAnd)
{
    if (!NumeroSimples(pNumero))
        throw TExceptionValidacao(QStringLiteral("Número inválido no filtro: \"%1\"").arg(pNumero));
    Filtro(pFiltro, pFieldNro + Operador(pTipoFiltro) + pNumero, pAnd);
}

void TPN_DataBase::FiltraNro(
    QString &pFiltro, const QString &pFieldNro, double pNumero, TNumericoFiltro pTipoFiltro, bool pAnd)
{
    Filtro(pFiltro, pFieldNro + Operador(pTipoFiltro) + FloatToDBStr(pNumero), pAnd);
}

void TPN_DataBase::FiltraNro(QString &pFiltro, const QString &pFieldNro, double pNroInicial, double pNroFinal)
{
    Filtro(pFiltro,
        pFieldNro + QStringLiteral(" between ") + FloatToDBStr(pNroInicial) + QStringLiteral(" and ")
            + FloatToDBStr(pNroFinal),
        true);
}

void TPN_DataBase::FiltraStr(QString &pFiltro, const QString &pFieldStr, const QString &pStr, bool pAnd)
{
    Filtro(pFiltro, pFieldStr + QStringLiteral(" = ") + TPN_DataBase::QuotedStr(pStr), pAnd);
}

void TPN_DataBase::FiltraStr(
    QString &pFiltro, const QString &pFieldStr, const QString &pStr, TStringFiltro pTipoFiltro, bool pAnd)
{
    Filtro(pFiltro, pFieldStr + QStringLiteral(" LIKE ") + TPN_DataBase::QuotedStr(Padrao(pStr, pTipoFiltro)),
        pAnd);
}

void TPN_DataBase::FiltraStrParam(
    QString &pFiltro, const QString &pFieldStr, const QString &pStr, const QString &pParam, bool pAnd)
{
    const auto emitir = [&](const QString &pPeca) {
        const QString peca = TPN_String::Trim(TPN_String::DropCharacter({ QLatin1Char(',') }, pPeca));
        FiltraStr(pFiltro, pFieldStr, peca, TStringFiltro::Contem, pAnd);
    };
    QString peca;
    bool ultimoFoiSeparador = false;
    for (const QChar c : pStr) {
        ultimoFoiSeparador = pParam == QString(c);
        if (ultimoFoiSeparador) {
            emitir(peca);
            peca.clear();
        } else {
            peca.append(c);
        }
    }
    if (!pStr.isEmpty() && !ultimoFoiSeparador)
        emitir(peca);
}

void TPN_DataBase::FiltroGenerico(QString &pFiltro, const QString &pFiltroGenerico)
{
    FiltroGenerico(pFiltro, pFiltroGenerico, { QStringLiteral("ID"), QStringLiteral("DESCRICAO") },
        { TStringFiltro::IgualA, TStringFiltro::Contem });
}

void TPN_DataBase::FiltroGenerico(QString &pFiltro, const QString &pFiltroGenerico,
    const TArrayOfString &pValues, const QList<TStringFiltro> &pTipoFiltro)
{
    if (pTipoFiltro.size() < pValues.size())
        throw TExceptionErroInterno(QStringLiteral("Filtro genérico sem tipo de filtro para cada campo!"));
    // "_" wildcards stand for accents and punctuation, so the text is matched loosely.
    const QString texto = TPN_String::SubstituiCaracteresEspeciais(pFiltroGenerico, QLatin1Char('_'));
    QString grupo;
    for (qsizetype j = 0; j < pValues.size(); ++j)
        FiltraStr(grupo, QStringLiteral("CAST(") + pValues.at(j) + QStringLiteral(" AS VARCHAR(2000))"),
            texto, pTipoFiltro.at(j), false);
    if (!pFiltro.isEmpty())
        pFiltro = QLatin1Char('(') + pFiltro + QLatin1Char(')');
    Filtro(pFiltro, QLatin1Char('(') + grupo + QLatin1Char(')'), true);
}
