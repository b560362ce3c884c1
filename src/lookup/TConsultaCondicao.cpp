#include "lookup/TConsultaCondicao.h"

#include "core/Rtl_DateTime.h"
#include "core/Rtl_Format.h"
#include "core/TExceptions.h"
#include "data/TPN_DataBase.h"
#include "lookup/TFiltroPadrao.h"

using namespace Qt::StringLiterals;

namespace {

const QString kMarcadorDocumento = u"@cnpj_cpf"_s;
const QString kFiltroNaoEncontrado = u"Filtro padrão não encontrado em TfCns_Generica."_s;
const QString kTipoIncompativel = u"Tipo de filtro não compatível em TfCns_Generica."_s;

bool ComparacaoValida(int pComparacao)
{
    return pComparacao >= 0 && pComparacao < ComparacoesTexto().size();
}

// The LIKE pattern of a comparison: contains, equal, starts with, ends with.
QString PadraoTexto(const QString &pTexto, int pComparacao)
{
    switch (pComparacao) {
    case 0:
        return u'%' + pTexto + u'%';
    case 2:
        return pTexto + u'%';
    case 3:
        return u'%' + pTexto;
    default:
        return pTexto;
    }
}

QString CondicaoLike(const QString &pFieldSQL, const QString &pPadrao)
{
    return u"upper ("_s + pFieldSQL + u") like "_s + TPN_DataBase::QuotedStr(pPadrao);
}

// The stock template with its one "%s" filled.
QString ModeloEstoque(const QString &pModelo, const QString &pTrecho)
{
    QString texto = pModelo;
    const qsizetype posicao = texto.indexOf(u"%s"_s);
    return posicao < 0 ? texto : texto.replace(posicao, 2, pTrecho);
}

bool DataVazia(const QString &pTexto)
{
    QString resto = pTexto;
    resto.remove(u'/');
    return resto.trimmed().isEmpty();
}

TDate LerData(const QString &pTexto)
{
    return static_cast<TDate>(Rtl::Trunc(Rtl::StrToDate(pTexto.trimmed())));
}

bool MascaradoVazio(const QString &pTexto, const TRegrasCondicao &pRegras)
{
    const QString limpo = pTexto.trimmed();
    if (limpo.isEmpty())
        return true;
    return !pRegras.MascaraVaziaSoEmBranco && (limpo == u".   .   -"_s || limpo == u".   .   /    -"_s);
}

class TMontagem {
public:
    TMontagem(const QString &pSQLFiltro, const TConsultaFiltro &pFiltro, const TValorFiltro &pValor,
        const QHash<QString, QString> &pFiltroCmbBox, const TRegrasCondicao &pRegras)
        : FFiltro(pFiltro)
        , FValor(pValor)
        , FFiltroCmbBox(pFiltroCmbBox)
        , FRegras(pRegras)
    {
        FResultado.Filtro = pSQLFiltro;
    }

    TCondicaoConsulta Executar()
    {
        switch (FFiltro.TipoFiltro) {
        case TFiltroTipo::TpFltr_Texto:
            Texto();
            break;
        case TFiltroTipo::TpFltr_Inteiro:
            Inteiro();
            break;
        case TFiltroTipo::TpFltr_Numero:
            Numero();
            break;
        case TFiltroTipo::TpFltr_DataPeriodo:
            Periodo();
            break;
        case TFiltroTipo::TpFltr_ComMascara:
            ComMascara();
            break;
        case TFiltroTipo::TpFltr_TextoComposto:
            TextoComposto();
            break;
        case TFiltroTipo::TpFltr_Dictionary:
            Opcao();
            break;
        case TFiltroTipo::TpFltr_ComMascaraComposto:
            ComMascaraComposto();
            break;
        }
        return FResultado;
    }

private:
    void Juntar(const QString &pCondicao) { TPN_DataBase::Filtro(FResultado.Filtro, pCondicao, true); }
    bool TemEstoque() const { return !FFiltro.FieldSQLEstoque.isEmpty(); }

    void EstoqueLike(const QString &pPadrao)
    {
        if (TemEstoque())
            FResultado.FiltroEstoque += u" and upper ("_s
                + ModeloEstoque(FFiltro.FieldSQLEstoque, u") like "_s + TPN_DataBase::QuotedStr(pPadrao));
    }

    void Texto()
    {
        if (FValor.Texto.isEmpty())
            return;
        int comparacao = FValor.Comparacao;
        if (!ComparacaoValida(comparacao)) {
            if (!FRegras.TextoSemComparacaoUsaTexto) {
                FResultado.Pesquisar = false;
                return;
            }
            comparacao = 1;
        }
        const QString padrao = PadraoTexto(FValor.Texto, comparacao);
        Juntar(CondicaoLike(FFiltro.FieldSQL, padrao));
        EstoqueLike(padrao);
    }

    void TextoComposto()
    {
        if (FValor.Texto.isEmpty())
            return;
        const QString padrao = PadraoTexto(FValor.Texto, 0);
        Juntar(CondicaoLike(FFiltro.FieldSQL, padrao));
        EstoqueLike(padrao);
    }

    QString TextoDoNumero() const
    {
        return FRegras.NumeroSoDigitos ? TConsultaCondicao::TextoNumerico(FValor.Numero, FFiltro.TipoFiltro)
                                       : FValor.Numero.trimmed();
    }

    // The number goes to SQL as converted, so a pasted text never reaches the statement.
    void Inteiro()
    {
        const QString texto = TextoDoNumero();
        if (texto.isEmpty())
            return;
        const qint64 numero = Rtl::StrToInt64(texto);
        if (numero == 0)
            return;
        const QString escrito = QString::number(numero);
        TPN_DataBase::FiltraNro(FResultado.Filtro, FFiltro.FieldSQL, escrito, TNumericoFiltro::Igual, true);
        if (TemEstoque())
            FResultado.FiltroEstoque += u" and ("_s
                + ModeloEstoque(FFiltro.FieldSQLEstoque, u" = "_s + escrito) + u") and "_s
                + ModeloEstoque(FFiltro.FieldSQLEstoque, u" =  "_s + escrito);
    }

    void Numero()
    {
        const QString texto = TextoDoNumero();
        if (texto.isEmpty())
            return;
        const double numero = Rtl::StrToFloat(texto);
        if (numero == 0)
            return;
        TPN_DataBase::FiltraNro(FResultado.Filtro, FFiltro.FieldSQL, numero, TNumericoFiltro::Igual, true);
        if (TemEstoque())
            FResultado.FiltroEstoque += u" and "_s
                + ModeloEstoque(FFiltro.FieldSQLEstoque, u" =  "_s + TPN_DataBase::FloatToDBStr(numero));
    }

    void Periodo()
    {
        const bool semInicio = DataVazia(FValor.DataIni);
        const bool semFim = DataVazia(FValor.DataFim);
        if (semInicio && semFim)
            return;
        if (semInicio || semFim) {
            if (FRegras.PeriodoIncompletoSemCondicao)
                return;
            throw TExceptionValidacao(u"Preencha as duas datas para filtrar!"_s);
        }
        const TDate inicio = LerData(FValor.DataIni);
        const TDate fim = LerData(FValor.DataFim);
        if (!FRegras.PeriodoIncompletoSemCondicao && inicio > fim)
            throw TExceptionValidacao(u"Data inicial não pode ser maior que data final!"_s);
        TPN_DataBase::FiltraData(FResultado.Filtro, FFiltro.FieldSQL, inicio, fim);
    }

    void ComMascara()
    {
        if (!MascaradoVazio(FValor.Mascarado, FRegras))
            TPN_DataBase::FiltraStr(FResultado.Filtro, FFiltro.FieldSQL, FValor.Mascarado, true);
    }

    void ComMascaraComposto()
    {
        switch (FRegras.ComMascaraComposto) {
        case TRegraComMascaraComposto::Nenhuma:
            return;
        case TRegraComMascaraComposto::Igualdade:
            ComMascara();
            return;
        case TRegraComMascaraComposto::Substituir:
            break;
        }
        if (MascaradoVazio(FValor.Mascarado, FRegras))
            return;
        QString condicao = FFiltro.FieldSQL;
        QString valor = FValor.Mascarado;
        valor.replace(u'\'', u"''"_s);
        Juntar(condicao.replace(kMarcadorDocumento, valor));
    }

    void Opcao()
    {
        const auto condicao = FFiltroCmbBox.constFind(FValor.Principal + u'|' + FValor.Opcao);
        if (condicao != FFiltroCmbBox.constEnd())
            Juntar(condicao.value());
    }

    const TConsultaFiltro &FFiltro;
    const TValorFiltro &FValor;
    const QHash<QString, QString> &FFiltroCmbBox;
    const TRegrasCondicao &FRegras;
    TCondicaoConsulta FResultado;
};

} // namespace

TRegrasCondicao TRegrasCondicao::Classica()
{
    return {};
}

TRegrasCondicao TRegrasCondicao::Touch()
{
    TRegrasCondicao regras;
    regras.TextoSemComparacaoUsaTexto = true;
    regras.PeriodoIncompletoSemCondicao = true;
    regras.MascaraVaziaSoEmBranco = true;
    regras.ComMascaraComposto = TRegraComMascaraComposto::Nenhuma;
    return regras;
}

TRegrasCondicao TRegrasCondicao::TouchFMX()
{
    TRegrasCondicao regras = Touch();
    regras.NumeroSoDigitos = true;
    regras.ComMascaraComposto = TRegraComMascaraComposto::Igualdade;
    regras.SQLSemQuebraLinha = true;
    return regras;
}

TCondicaoConsulta TConsultaCondicao::Montar(const QString &pSQLFiltro, const TConsultaFiltro *pFiltro,
    const TValorFiltro &pValor, const QHash<QString, QString> &pFiltroCmbBox, const TRegrasCondicao &pRegras)
{
    if (!pFiltro) {
        TCondicaoConsulta semFiltro;
        semFiltro.Filtro = pSQLFiltro;
        return semFiltro;
    }
    try {
        return TMontagem(pSQLFiltro, *pFiltro, pValor, pFiltroCmbBox, pRegras).Executar();
    } catch (const TExceptionValidacao &) {
        throw;
    } catch (const Exception &E) {
        throw TExceptionValidacao(E.Message());
    }
}

QString TConsultaCondicao::MontarSQL(
    const TConsultaDef &pDefinicao, const QString &pFiltro, const TRegrasCondicao &pRegras)
{
    const QString quebra = pRegras.SQLSemQuebraLinha ? QString() : u"\r\n"_s;
    QString sql = pDefinicao.SQLSelect;
    const auto acrescentar = [&](const QString &pPalavra, const QString &pParte) {
        if (!pParte.trimmed().isEmpty())
            sql += quebra + pPalavra + pParte;
    };
    acrescentar(u" where "_s, pFiltro);
    acrescentar(u" group by "_s, pDefinicao.SQLAgrupamento);
    acrescentar(u" order by "_s, pDefinicao.SQLOrdem);
    return sql;
}

QString TConsultaCondicao::TextoNumerico(const QString &pTexto, TFiltroTipo pTipo)
{
    const QChar separador = Rtl::FormatSettings().DecimalSeparator;
    bool aceitaSeparador = pTipo == TFiltroTipo::TpFltr_Numero;
    QString numero;
    for (const QChar c : pTexto) {
        if (c.isDigit() && c.unicode() < 128) {
            numero += c;
        } else if (aceitaSeparador && (c == u'.' || c == u',' || c == separador)) {
            numero += separador;
            aceitaSeparador = false;
        }
    }
    return numero;
}

int TConsultaCondicao::LocalizarFiltroPadrao(
    const TArrayOfConsultaFiltro &pFiltros, const TFiltroPadrao &pFiltroPadrao)
{
    const auto *comMascara = qobject_cast<const TFiltroPadraoComMascara *>(&pFiltroPadrao);
    for (qsizetype i = 0; i < pFiltros.size(); ++i) {
        const TConsultaFiltro &filtro = pFiltros[i];
        if (filtro.Field != pFiltroPadrao.Field() || (comMascara && filtro.Mascara != comMascara->Mascara()))
            continue;
        // A masked default presets the composed masked filter as well.
        const bool compativel = filtro.TipoFiltro == pFiltroPadrao.FiltroTipo()
            || (comMascara && filtro.TipoFiltro == TFiltroTipo::TpFltr_ComMascaraComposto);
        if (!compativel)
            throw TExceptionErroInterno(kTipoIncompativel);
        return static_cast<int>(i);
    }
    throw TExceptionErroInterno(kFiltroNaoEncontrado);
}

TValorFiltro TConsultaCondicao::ValorDoFiltroPadrao(const TFiltroPadrao &pFiltroPadrao, TFiltroTipo pTipo)
{
    TValorFiltro valor;
    switch (pTipo) {
    case TFiltroTipo::TpFltr_DataPeriodo:
        if (const auto *periodo = qobject_cast<const TFiltroPadraoPeriodo *>(&pFiltroPadrao)) {
            valor.DataIni = Rtl::FormatDateTime(u"dd/mm/yyyy"_s, periodo->DataIni());
            valor.DataFim = Rtl::FormatDateTime(u"dd/mm/yyyy"_s, periodo->DataFin());
        }
        break;
    case TFiltroTipo::TpFltr_ComMascara:
    case TFiltroTipo::TpFltr_ComMascaraComposto:
        if (const auto *mascarado = qobject_cast<const TFiltroPadraoComMascara *>(&pFiltroPadrao))
            valor.Mascarado = mascarado->Valor();
        break;
    case TFiltroTipo::TpFltr_Texto:
    case TFiltroTipo::TpFltr_TextoComposto:
        if (const auto *texto = qobject_cast<const TFiltroPadraoTexto *>(&pFiltroPadrao)) {
            valor.Texto = texto->Valor();
            valor.Comparacao = texto->Comparacao();
        }
        break;
    case TFiltroTipo::TpFltr_Inteiro:
        if (const auto *numero = qobject_cast<const TFiltroPadraoNumero *>(&pFiltroPadrao))
            valor.Numero = QString::number(Rtl::Round(numero->Valor()));
        break;
    case TFiltroTipo::TpFltr_Numero:
        // Without thousands separators, so that the search reads the number back.
        if (const auto *numero = qobject_cast<const TFiltroPadraoNumero *>(&pFiltroPadrao))
            valor.Numero = Rtl::FormatFloat(u"0.00"_s, numero->Valor());
        break;
    case TFiltroTipo::TpFltr_Dictionary:
        throw TExceptionErroInterno(u"Tipo de filtro padrão não implementado."_s);
    }
    return valor;
}
