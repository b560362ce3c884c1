#include "core/Rtl_DateTime.h"
#include "core/TExceptions.h"
#include "lookup/TConsultaCondicao.h"
#include "lookup/TFiltroPadrao.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

enum class TDialogo { Classica, Touch, TouchFMX };

TRegrasCondicao Regras(TDialogo pDialogo)
{
    switch (pDialogo) {
    case TDialogo::Touch:
        return TRegrasCondicao::Touch();
    case TDialogo::TouchFMX:
        return TRegrasCondicao::TouchFMX();
    case TDialogo::Classica:
        break;
    }
    return TRegrasCondicao::Classica();
}

const char *Nome(TDialogo pDialogo)
{
    switch (pDialogo) {
    case TDialogo::Touch:
        return "touch";
    case TDialogo::TouchFMX:
        return "touch list";
    case TDialogo::Classica:
        break;
    }
    return "classic";
}

// Brazilian settings, as after login: the number fields hold a decimal comma.
class CondicaoConsulta : public ::testing::Test {
protected:
    void SetUp() override
    {
        FAnteriores = Rtl::FormatSettings();
        Rtl::FormatSettings().DecimalSeparator = u',';
        Rtl::FormatSettings().ThousandSeparator = u'.';
        FOpcoes.insert(u"Status|Faturado"_s, u"P.STATUS = 1"_s);
        FOpcoes.insert(u"Status|Todos"_s, u"1 = 1"_s);
    }
    void TearDown() override { Rtl::FormatSettings() = FAnteriores; }

    TCondicaoConsulta Montar(const QString &pSQLFiltro, TFiltroTipo pTipo, const QString &pFieldSQL,
        const TValorFiltro &pValor, TDialogo pDialogo, const QString &pEstoque = QString()) const
    {
        const TConsultaFiltro filtro { u"Filtro"_s, u"CAMPO"_s, pFieldSQL, pTipo, QString(), pEstoque };
        return TConsultaCondicao::Montar(pSQLFiltro, &filtro, pValor, FOpcoes, Regras(pDialogo));
    }

    Rtl::TFormatSettings FAnteriores;
    QHash<QString, QString> FOpcoes;
};

TValorFiltro Texto(const QString &pTexto, int pComparacao = 0)
{
    TValorFiltro valor;
    valor.Texto = pTexto;
    valor.Comparacao = pComparacao;
    return valor;
}

TValorFiltro Numero(const QString &pNumero)
{
    TValorFiltro valor;
    valor.Numero = pNumero;
    return valor;
}

TValorFiltro Periodo(const QString &pInicio, const QString &pFim)
{
    TValorFiltro valor;
    valor.DataIni = pInicio;
    valor.DataFim = pFim;
    return valor;
}

TValorFiltro Mascarado(const QString &pTexto)
{
    TValorFiltro valor;
    valor.Mascarado = pTexto;
    return valor;
}

TValorFiltro Opcao(const QString &pPrincipal, const QString &pOpcao)
{
    TValorFiltro valor;
    valor.Principal = pPrincipal;
    valor.Opcao = pOpcao;
    return valor;
}

const QString kCpfVazio = u"   .   .   -  "_s;
const QString kCnpjVazio = u"  .   .   /    -  "_s;
const QString kModeloDocumento
    = u"exists (select 1 from CADASTRO C where C.CNPJ_CPF = '@cnpj_cpf' or C.CPF = '@cnpj_cpf')"_s;

TEST_F(CondicaoConsulta, EachKindJoinsItsConditionToTheFixedOne)
{
    struct TCaso {
        const char *Nome;
        TDialogo Dialogo;
        QString SQLFiltro;
        TFiltroTipo Tipo;
        QString FieldSQL;
        TValorFiltro Valor;
        QString Esperado;
    };
    using enum TFiltroTipo;
    using enum TDialogo;
    const QList<TCaso> casos {
        { "contains, quote doubled", Classica, {}, TpFltr_Texto, u"Cad.NOME"_s, Texto(u"O'BRIEN"_s, 0),
            u"(upper (Cad.NOME) like '%O''BRIEN%')"_s },
        { "equal keeps typed wildcards", Classica, {}, TpFltr_Texto, u"Cad.NOME"_s, Texto(u"AB%C_D"_s, 1),
            u"(upper (Cad.NOME) like 'AB%C_D')"_s },
        { "starts with", Classica, {}, TpFltr_Texto, u"F"_s, Texto(u"AB"_s, 2), u"(upper (F) like 'AB%')"_s },
        { "ends with", Classica, {}, TpFltr_Texto, u"F"_s, Texto(u"AB"_s, 3), u"(upper (F) like '%AB')"_s },
        { "after a fixed condition", Classica, u"STATUS = 1"_s, TpFltr_Texto, u"F"_s, Texto(u"X"_s),
            u"STATUS = 1 and (upper (F) like '%X%')"_s },
        { "empty text adds nothing", Classica, u"STATUS = 1"_s, TpFltr_Texto, u"F"_s, Texto(QString()),
            u"STATUS = 1"_s },
        { "touch: no comparison is the text alone", Touch, {}, TpFltr_Texto, u"F"_s, Texto(u"AB"_s, -1),
            u"(upper (F) like 'AB')"_s },
        { "whole number", Classica, {}, TpFltr_Inteiro, u"Cad.ID"_s, Numero(u"42"_s), u"(Cad.ID = 42)"_s },
        { "whole number 0 adds nothing", Classica, u"A = 1"_s, TpFltr_Inteiro, u"ID"_s, Numero(u"0"_s),
            u"A = 1"_s },
        { "leading zeros are the number", Classica, {}, TpFltr_Inteiro, u"ID"_s, Numero(u"007"_s),
            u"(ID = 7)"_s },
        { "decimal with a point in SQL", Classica, {}, TpFltr_Numero, u"VALOR"_s, Numero(u"12,5"_s),
            u"(VALOR = 12.5)"_s },
        { "decimal 0 adds nothing", Classica, {}, TpFltr_Numero, u"VALOR"_s, Numero(u"0,00"_s), QString() },
        { "touch list: letters dropped from a number", TouchFMX, {}, TpFltr_Inteiro, u"ID"_s,
            Numero(u"1a2"_s), u"(ID = 12)"_s },
        { "period as mm/dd/yyyy", Classica, {}, TpFltr_DataPeriodo, u"P.DATA"_s,
            Periodo(u"01/02/2026"_s, u"28/02/2026"_s), u"(P.DATA between '02/01/2026' and '02/28/2026')"_s },
        { "empty period adds nothing", Classica, u"A = 1"_s, TpFltr_DataPeriodo, u"P.DATA"_s,
            Periodo(u"  /  /    "_s, u"  /  /    "_s), u"A = 1"_s },
        { "touch: one date alone adds nothing", Touch, {}, TpFltr_DataPeriodo, u"P.DATA"_s,
            Periodo(u"01/02/2026"_s, u"  /  /    "_s), QString() },
        { "touch: order not checked", Touch, {}, TpFltr_DataPeriodo, u"D"_s,
            Periodo(u"28/02/2026"_s, u"01/02/2026"_s), u"(D between '02/28/2026' and '02/01/2026')"_s },
        { "masked text", Classica, {}, TpFltr_ComMascara, u"Cad.CPF"_s, Mascarado(u"123.456.789-09"_s),
            u"(Cad.CPF = '123.456.789-09')"_s },
        { "masked text quoted", Classica, {}, TpFltr_ComMascara, u"C"_s, Mascarado(u"12'3"_s),
            u"(C = '12''3')"_s },
        { "bare CPF mask adds nothing", Classica, {}, TpFltr_ComMascara, u"C"_s, Mascarado(kCpfVazio),
            QString() },
        { "bare CNPJ mask adds nothing", Classica, {}, TpFltr_ComMascara, u"C"_s, Mascarado(kCnpjVazio),
            QString() },
        { "touch: only a blank masked text is empty", Touch, {}, TpFltr_ComMascara, u"C"_s,
            Mascarado(kCpfVazio), u"(C = '   .   .   -  ')"_s },
        { "composed text always contains", Classica, {}, TpFltr_TextoComposto, u"A || B"_s, Texto(u"ab"_s, 1),
            u"(upper (A || B) like '%ab%')"_s },
        { "option's condition", Classica, u"A = 1"_s, TpFltr_Dictionary, QString(),
            Opcao(u"Status"_s, u"Faturado"_s), u"A = 1 and (P.STATUS = 1)"_s },
        { "option without a condition adds nothing", Classica, {}, TpFltr_Dictionary, QString(),
            Opcao(u"Status"_s, u"Baixado"_s), QString() },
        { "document template, quotes doubled", Classica, {}, TpFltr_ComMascaraComposto, kModeloDocumento,
            Mascarado(u"12'3"_s),
            u"(exists (select 1 from CADASTRO C where C.CNPJ_CPF = '12''3' or C.CPF = '12''3'))"_s },
        { "document template, bare mask adds nothing", Classica, {}, TpFltr_ComMascaraComposto,
            kModeloDocumento, Mascarado(kCnpjVazio), QString() },
        { "touch: document template adds nothing", Touch, {}, TpFltr_ComMascaraComposto, kModeloDocumento,
            Mascarado(u"123"_s), QString() },
        { "touch list: document template is an equality", TouchFMX, {}, TpFltr_ComMascaraComposto,
            u"Cad.CNPJ"_s, Mascarado(u"1'2"_s), u"(Cad.CNPJ = '1''2')"_s },
    };
    for (const TCaso &caso : casos) {
        const TCondicaoConsulta condicao
            = Montar(caso.SQLFiltro, caso.Tipo, caso.FieldSQL, caso.Valor, caso.Dialogo);
        EXPECT_TRUE(condicao.Pesquisar) << caso.Nome;
        EXPECT_EQ(condicao.Filtro, caso.Esperado) << caso.Nome << " (" << Nome(caso.Dialogo) << ")";
    }
}

TEST_F(CondicaoConsulta, NoFilterSelectedKeepsTheFixedCondition)
{
    const TCondicaoConsulta condicao
        = TConsultaCondicao::Montar(u"A = 1"_s, nullptr, Texto(u"X"_s), FOpcoes, TRegrasCondicao::Classica());
    EXPECT_TRUE(condicao.Pesquisar);
    EXPECT_EQ(condicao.Filtro, u"A = 1"_s);
}

TEST_F(CondicaoConsulta, ClassicTextFilterWithoutComparisonRunsNoSearch)
{
    for (const int comparacao : { -1, 4 }) {
        const TCondicaoConsulta condicao = Montar(
            QString(), TFiltroTipo::TpFltr_Texto, u"F"_s, Texto(u"AB"_s, comparacao), TDialogo::Classica);
        EXPECT_FALSE(condicao.Pesquisar) << comparacao;
    }
}

TEST_F(CondicaoConsulta, InputThatIsNoDateOrNumberIsAValidationError)
{
    struct TCaso {
        const char *Nome;
        TDialogo Dialogo;
        TFiltroTipo Tipo;
        TValorFiltro Valor;
        QString Mensagem; // empty: the conversion's own message
    };
    using enum TFiltroTipo;
    using enum TDialogo;
    const QList<TCaso> casos {
        { "one date", Classica, TpFltr_DataPeriodo, Periodo(u"01/02/2026"_s, u"  /  /    "_s),
            u"Preencha as duas datas para filtrar!"_s },
        { "only the end date", Classica, TpFltr_DataPeriodo, Periodo(QString(), u"01/02/2026"_s),
            u"Preencha as duas datas para filtrar!"_s },
        { "start after end", Classica, TpFltr_DataPeriodo, Periodo(u"02/02/2026"_s, u"01/02/2026"_s),
            u"Data inicial não pode ser maior que data final!"_s },
        { "no such date", Classica, TpFltr_DataPeriodo, Periodo(u"31/02/2026"_s, u"01/03/2026"_s), {} },
        { "touch: no such date", Touch, TpFltr_DataPeriodo, Periodo(u"31/02/2026"_s, u"01/03/2026"_s), {} },
        { "pasted text in a whole number", Classica, TpFltr_Inteiro, Numero(u"12 or 1=1"_s), {} },
        { "pasted text in a decimal", Touch, TpFltr_Numero, Numero(u"1,5'; drop"_s), {} },
    };
    for (const TCaso &caso : casos) {
        try {
            Montar(QString(), caso.Tipo, u"F"_s, caso.Valor, caso.Dialogo);
            ADD_FAILURE() << caso.Nome << ": no error";
        } catch (const TExceptionValidacao &E) {
            if (!caso.Mensagem.isEmpty())
                EXPECT_EQ(E.Message(), caso.Mensagem) << caso.Nome;
            else
                EXPECT_FALSE(E.Message().isEmpty()) << caso.Nome;
        }
    }
}

TEST_F(CondicaoConsulta, StockConditionFollowsTheStockTemplate)
{
    struct TCaso {
        const char *Nome;
        TFiltroTipo Tipo;
        QString Estoque;
        TValorFiltro Valor;
        QString Esperado;
    };
    using enum TFiltroTipo;
    const QList<TCaso> casos {
        { "no template", TpFltr_Texto, QString(), Texto(u"X"_s), u"1=1"_s },
        { "text", TpFltr_Texto, u"P.DESCRICAO%s"_s, Texto(u"X'Y"_s, 2),
            u"1=1 and upper (P.DESCRICAO) like 'X''Y%'"_s },
        { "composed text", TpFltr_TextoComposto, u"P.REF%s"_s, Texto(u"A"_s),
            u"1=1 and upper (P.REF) like '%A%'"_s },
        { "whole number", TpFltr_Inteiro, u"P.ID%s"_s, Numero(u"5"_s),
            u"1=1 and (P.ID = 5) and P.ID =  5"_s },
        { "decimal as converted", TpFltr_Numero, u"P.PRECO%s"_s, Numero(u"2,5"_s),
            u"1=1 and P.PRECO =  2.5"_s },
        { "period adds nothing", TpFltr_DataPeriodo, u"P.D%s"_s, Periodo(u"01/01/2026"_s, u"02/01/2026"_s),
            u"1=1"_s },
    };
    for (const TCaso &caso : casos)
        EXPECT_EQ(
            Montar(QString(), caso.Tipo, u"F"_s, caso.Valor, TDialogo::TouchFMX, caso.Estoque).FiltroEstoque,
            caso.Esperado)
            << caso.Nome;
}

TEST_F(CondicaoConsulta, NumericTextKeepsDigitsAndTheFirstSeparator)
{
    EXPECT_EQ(TConsultaCondicao::TextoNumerico(u"1a2,3.4"_s, TFiltroTipo::TpFltr_Numero), u"12,34"_s);
    EXPECT_EQ(TConsultaCondicao::TextoNumerico(u"1.5"_s, TFiltroTipo::TpFltr_Numero), u"1,5"_s);
    EXPECT_EQ(TConsultaCondicao::TextoNumerico(u"1a2,3.4"_s, TFiltroTipo::TpFltr_Inteiro), u"1234"_s);
    EXPECT_EQ(TConsultaCondicao::TextoNumerico(u"abc"_s, TFiltroTipo::TpFltr_Inteiro), QString());
}

TEST_F(CondicaoConsulta, StatementJoinsItsClauses)
{
    TConsultaDef definicao;
    definicao.SQLSelect = u"select * from T"_s;
    definicao.SQLAgrupamento = u"A"_s;
    definicao.SQLOrdem = u"B"_s;
    EXPECT_EQ(TConsultaCondicao::MontarSQL(definicao, u"(A = 1)"_s, TRegrasCondicao::Classica()),
        u"select * from T\r\n where (A = 1)\r\n group by A\r\n order by B"_s);
    EXPECT_EQ(TConsultaCondicao::MontarSQL(definicao, u"(A = 1)"_s, TRegrasCondicao::TouchFMX()),
        u"select * from T where (A = 1) group by A order by B"_s);
    definicao.SQLAgrupamento.clear();
    EXPECT_EQ(TConsultaCondicao::MontarSQL(definicao, QString(), TRegrasCondicao::Classica()),
        u"select * from T\r\n order by B"_s);
}

TEST_F(CondicaoConsulta, DefaultFilterFindsItsFilterAndFillsTheEditors)
{
    const TArrayOfConsultaFiltro filtros {
        { u"Nome"_s, u"NOME"_s, u"C.NOME"_s, TFiltroTipo::TpFltr_Texto, {}, {} },
        { u"CPF"_s, u"DOC"_s, u"C.CPF"_s, TFiltroTipo::TpFltr_ComMascara, u"999.999.999-99;1; "_s, {} },
        { u"CNPJ"_s, u"DOC"_s, u"C.CNPJ"_s, TFiltroTipo::TpFltr_ComMascaraComposto,
            u"99.999.999/9999-99;1; "_s, {} },
        { u"Emissão"_s, u"DATA"_s, u"P.DATA"_s, TFiltroTipo::TpFltr_DataPeriodo, {}, {} },
        { u"Valor"_s, u"VALOR"_s, u"P.VALOR"_s, TFiltroTipo::TpFltr_Numero, {}, {} },
    };
    const TFiltroPadraoTexto nome(nullptr, u"NOME"_s, TFiltroTipo::TpFltr_Texto, u"ANA"_s, 2);
    const TFiltroPadraoComMascara cnpj(
        nullptr, u"DOC"_s, u"12.345.678/0001-90"_s, u"99.999.999/9999-99;1; "_s);
    const TFiltroPadraoPeriodo periodo(
        nullptr, u"DATA"_s, Rtl::EncodeDate(2026, 2, 1), Rtl::EncodeDate(2026, 2, 28));
    const TFiltroPadraoNumero valor(nullptr, u"VALOR"_s, TFiltroTipo::TpFltr_Numero, 1234.5);
    EXPECT_EQ(TConsultaCondicao::LocalizarFiltroPadrao(filtros, nome), 0);
    EXPECT_EQ(TConsultaCondicao::LocalizarFiltroPadrao(filtros, cnpj), 2) << "same Field, found by its mask";
    EXPECT_EQ(TConsultaCondicao::LocalizarFiltroPadrao(filtros, periodo), 3);

    const TValorFiltro texto = TConsultaCondicao::ValorDoFiltroPadrao(nome, TFiltroTipo::TpFltr_Texto);
    EXPECT_EQ(texto.Texto, u"ANA"_s);
    EXPECT_EQ(texto.Comparacao, 2);
    EXPECT_EQ(TConsultaCondicao::ValorDoFiltroPadrao(cnpj, TFiltroTipo::TpFltr_ComMascaraComposto).Mascarado,
        u"12.345.678/0001-90"_s);
    const TValorFiltro datas
        = TConsultaCondicao::ValorDoFiltroPadrao(periodo, TFiltroTipo::TpFltr_DataPeriodo);
    EXPECT_EQ(datas.DataIni, u"01/02/2026"_s);
    EXPECT_EQ(datas.DataFim, u"28/02/2026"_s);
    const TValorFiltro numero = TConsultaCondicao::ValorDoFiltroPadrao(valor, TFiltroTipo::TpFltr_Numero);
    EXPECT_EQ(numero.Numero, u"1234,50"_s);
    EXPECT_EQ(Montar(QString(), TFiltroTipo::TpFltr_Numero, u"P.VALOR"_s, numero, TDialogo::Classica).Filtro,
        u"(P.VALOR = 1234.5)"_s)
        << "the value the default filter writes is read back by the search";
}

TEST_F(CondicaoConsulta, DefaultFilterMistakesAreInternalErrors)
{
    const TArrayOfConsultaFiltro filtros {
        { u"Nome"_s, u"NOME"_s, u"C.NOME"_s, TFiltroTipo::TpFltr_Texto, {}, {} },
        { u"CPF"_s, u"DOC"_s, u"C.CPF"_s, TFiltroTipo::TpFltr_ComMascara, u"999.999.999-99;1; "_s, {} },
    };
    const auto mensagem = [&](const TFiltroPadrao &pPadrao) {
        try {
            TConsultaCondicao::LocalizarFiltroPadrao(filtros, pPadrao);
        } catch (const TExceptionErroInterno &E) {
            return E.Message();
        }
        return QString();
    };
    EXPECT_EQ(mensagem(TFiltroPadrao(nullptr, u"OUTRO"_s, TFiltroTipo::TpFltr_Texto)),
        u"Filtro padrão não encontrado em TfCns_Generica."_s);
    EXPECT_EQ(mensagem(TFiltroPadraoComMascara(nullptr, u"DOC"_s, u"1"_s, u"99.999.999/9999-99;1; "_s)),
        u"Filtro padrão não encontrado em TfCns_Generica."_s);
    EXPECT_EQ(mensagem(TFiltroPadraoPeriodo(nullptr, u"NOME"_s, 0, 0)),
        u"Tipo de filtro não compatível em TfCns_Generica."_s);
    EXPECT_THROW(
        TConsultaCondicao::ValorDoFiltroPadrao(
            TFiltroPadrao(nullptr, u"S"_s, TFiltroTipo::TpFltr_Dictionary), TFiltroTipo::TpFltr_Dictionary),
        TExceptionErroInterno);
    EXPECT_THROW(
        TFiltroPadraoTexto(nullptr, u"N"_s, TFiltroTipo::TpFltr_Inteiro, u"1"_s), TExceptionErroInterno);
    EXPECT_THROW(
        TFiltroPadraoTexto(nullptr, u"N"_s, TFiltroTipo::TpFltr_Texto, u"1"_s, 4), TExceptionErroInterno);
    EXPECT_THROW(TFiltroPadraoNumero(nullptr, u"N"_s, TFiltroTipo::TpFltr_Texto, 1), TExceptionErroInterno);
}

} // namespace
