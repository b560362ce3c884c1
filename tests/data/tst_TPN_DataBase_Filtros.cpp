#include "data/TPN_DataBase.h"

#include <gtest/gtest.h>

#include <ostream>

// Readable failures; CR shown as \r.
void PrintTo(const QString &pText, std::ostream *pOut)
{
    *pOut << '"' << QString(pText).replace(QLatin1Char('\r'), QLatin1String("\\r")).toStdString() << '"';
}

namespace {

// Brazilian settings as after login; restored after each test.
class BrazilianSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSaved = Rtl::FormatSettings();
        Rtl::FormatSettings().DecimalSeparator = QLatin1Char(',');
        Rtl::FormatSettings().ThousandSeparator = QLatin1Char('.');
    }
    void TearDown() override { Rtl::FormatSettings() = FSaved; }

private:
    Rtl::TFormatSettings FSaved;
};

TArrayOfInteger Sequencia(int pInicio, int pCount)
{
    TArrayOfInteger result;
    for (int i = 0; i < pCount; ++i)
        result.append(pInicio + i);
    return result;
}

QString InList(int pInicio, int pCount)
{
    QStringList itens;
    for (int i = 0; i < pCount; ++i)
        itens.append(QString::number(pInicio + i));
    return QLatin1Char('(') + itens.join(QLatin1Char(',')) + QLatin1Char(')');
}

} // namespace

TEST(TPN_DataBase_Filtro, JoinsTermsWithAndOrOrWithTwoBlanks)
{
    QString filtro;
    TPN_DataBase::Filtro(filtro, QStringLiteral("A = 1"), false);
    EXPECT_EQ(filtro, QStringLiteral("(A = 1)"));
    TPN_DataBase::Filtro(filtro, QStringLiteral("B = 2"), false);
    EXPECT_EQ(filtro, QStringLiteral("(A = 1) or  (B = 2)"));
    TPN_DataBase::Filtro(filtro, QString(), true);
    EXPECT_EQ(filtro, QStringLiteral("(A = 1) or  (B = 2) and ()"));
}

TEST_F(BrazilianSettings, DatesAreMonthDayYearLiterals)
{
    const TDate marco5 = Rtl::EncodeDate(2024, 3, 5);
    const struct {
        TNumericoFiltro tipo;
        const char *esperado;
    } cases[] = {
        { TNumericoFiltro::Maior, "(D > '03/05/2024')" },
        { TNumericoFiltro::MaiorOuIgual, "(D >= '03/05/2024')" },
        { TNumericoFiltro::Igual, "(D = '03/05/2024')" },
        { TNumericoFiltro::MenorOuIgual, "(D <= '03/05/2024')" },
        { TNumericoFiltro::Menor, "(D < '03/05/2024')" },
        { TNumericoFiltro::Diferente, "" },
    };
    for (const auto &c : cases) {
        QString filtro;
        TPN_DataBase::FiltraData(filtro, QStringLiteral("D"), marco5 + 0.75, c.tipo);
        EXPECT_EQ(filtro, QString::fromUtf8(c.esperado));
    }

    QString filtro = QStringLiteral("(A = 1)");
    TPN_DataBase::FiltraData(filtro, QStringLiteral("D"), Rtl::EncodeDate(2024, 12, 31), 0.0);
    EXPECT_EQ(filtro, QStringLiteral("(A = 1) and (D between '12/31/2024' and '12/30/1899')"));
}

TEST_F(BrazilianSettings, DateTimesCarrySeconds)
{
    QString filtro;
    TPN_DataBase::FiltraDataHora(filtro, QStringLiteral("T.DATA"),
        Rtl::EncodeDateTime(2024, 1, 1, 0, 0, 0, 0), Rtl::EncodeDateTime(2024, 1, 1, 23, 59, 59, 0));
    EXPECT_EQ(filtro, QStringLiteral("(T.DATA between '01/01/2024 00:00:00' and '01/01/2024 23:59:59')"));

    filtro.clear();
    TPN_DataBase::FiltraDataHora(
        filtro, QStringLiteral("D"), Rtl::EncodeDateTime(2024, 7, 9, 14, 5, 7, 0), TNumericoFiltro::Menor);
    EXPECT_EQ(filtro, QStringLiteral("(D < '07/09/2024 14:05:07')"));
    TPN_DataBase::FiltraDataHora(filtro, QStringLiteral("D"), 0.0, TNumericoFiltro::Diferente);
    EXPECT_EQ(filtro, QStringLiteral("(D < '07/09/2024 14:05:07')"));
}

TEST(TPN_DataBase_FiltraNros, SplitsInListsAt1500Values)
{
    const struct {
        int count;
        QList<int> grupos;
    } cases[] = { { 1, { 1 } }, { 1500, { 1500 } }, { 1501, { 1500, 1 } }, { 3000, { 1500, 1500 } },
        { 3200, { 1500, 1500, 200 } } };
    for (const auto &c : cases) {
        QString esperado;
        int inicio = 1;
        for (int grupo : c.grupos) {
            TPN_DataBase::Filtro(esperado, QStringLiteral("F in ") + InList(inicio, grupo), false);
            inicio += grupo;
        }
        QString filtro;
        TPN_DataBase::FiltraNros(filtro, QStringLiteral("F"), Sequencia(1, c.count), false);
        if (c.grupos.size() > 1)
            esperado = QLatin1Char('(') + esperado + QLatin1Char(')');
        EXPECT_EQ(filtro, esperado) << c.count;
    }

    QString filtro = QStringLiteral("(A = 1)");
    TPN_DataBase::FiltraNros(filtro, QStringLiteral("F"), Sequencia(1, 3200), true);
    EXPECT_EQ(filtro,
        QStringLiteral("(A = 1) and ((F in ") + InList(1, 1500) + QStringLiteral(") or  (F in ")
            + InList(1501, 1500) + QStringLiteral(") or  (F in ") + InList(3001, 200) + QStringLiteral("))"));

    filtro = QStringLiteral("(A = 1)");
    TPN_DataBase::FiltraNros(
        filtro, QStringLiteral("Ts.FK_DEPARTAMENTO"), TArrayOfInteger { 3, 1, 2 }, false);
    EXPECT_EQ(filtro, QStringLiteral("(A = 1) or  (Ts.FK_DEPARTAMENTO in (3,1,2))"));
}

TEST(TPN_DataBase_FiltraNros, ListFormRefusesMoreThan1500AndLeavesTheFilter)
{
    const QList<int> muitos = Sequencia(1, 1501);
    QString filtro = QStringLiteral("(A = 1)");
    try {
        TPN_DataBase::FiltraNros(filtro, QStringLiteral("F"), &muitos, true);
        FAIL() << "no exception";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Não pode ser selecionado mais de 1500 itens!"));
    }
    EXPECT_EQ(filtro, QStringLiteral("(A = 1)"));

    const QList<int> limite = Sequencia(1, 1500);
    TPN_DataBase::FiltraNros(filtro, QStringLiteral("F"), &limite, true);
    EXPECT_EQ(filtro, QStringLiteral("(A = 1) and (F in ") + InList(1, 1500) + QLatin1Char(')'));
}

// An empty IN list is rejected by the database; an empty selection selects no row.
TEST(TPN_DataBase_FiltraNros, NoValuesMatchNoRow)
{
    QString filtro;
    TPN_DataBase::FiltraNros(filtro, QStringLiteral("F"), TArrayOfInteger(), true);
    EXPECT_EQ(filtro, QStringLiteral("(1=0)"));

    filtro = QStringLiteral("(A = 1)");
    const QList<int> vazia;
    TPN_DataBase::FiltraNros(filtro, QStringLiteral("F"), &vazia, true);
    EXPECT_EQ(filtro, QStringLiteral("(A = 1) and (1=0)"));
    TPN_DataBase::FiltraNros(filtro, QStringLiteral("F"), static_cast<const QList<int> *>(nullptr), false);
    EXPECT_EQ(filtro, QStringLiteral("(A = 1) and (1=0) or  (1=0)"));
}

TEST_F(BrazilianSettings, NumbersAreWrittenWithADot)
{
    QString filtro;
    TPN_DataBase::FiltraNro(filtro, QStringLiteral("V"), 1234.5, TNumericoFiltro::MaiorOuIgual, true);
    TPN_DataBase::FiltraNro(filtro, QStringLiteral("Q"), -3.0, TNumericoFiltro::Diferente, false);
    TPN_DataBase::FiltraNro(filtro, QStringLiteral("P"), 0.25, 10.0);
    EXPECT_EQ(filtro, QStringLiteral("(V >= 1234.5) or  (Q <> -3) and (P between 0.25 and 10)"));
}

TEST(TPN_DataBase_FiltraNro, NumberTextMustBeAPlainDecimal)
{
    const struct {
        const char *numero;
        const char *esperado;
    } aceitos[] = { { "12", "(N = 12)" }, { "-12", "(N = -12)" }, { "0.5", "(N = 0.5)" },
        { "-1234.50", "(N = -1234.50)" } };
    for (const auto &c : aceitos) {
        QString filtro;
        TPN_DataBase::FiltraNro(
            filtro, QStringLiteral("N"), QString::fromUtf8(c.numero), TNumericoFiltro::Igual, true);
        EXPECT_EQ(filtro, QString::fromUtf8(c.esperado));
    }

    const char *recusados[]
        = { "", " 1", "1 ", "1,5", "1.", ".5", "1.2.3", "+1", "--1", "1e5", "1 or 1=1", "1)", "1\n", "١" };
    for (const char *numero : recusados) {
        QString filtro = QStringLiteral("(A = 1)");
        EXPECT_THROW(TPN_DataBase::FiltraNro(filtro, QStringLiteral("N"), QString::fromUtf8(numero),
                         TNumericoFiltro::Maior, true),
            TExceptionValidacao)
            << numero;
        EXPECT_EQ(filtro, QStringLiteral("(A = 1)"));
    }
}

TEST(TPN_DataBase_FiltraStr, QuotesTextAndBuildsLikePatterns)
{
    const struct {
        TStringFiltro tipo;
        const char *texto;
        const char *esperado;
    } cases[] = {
        { TStringFiltro::Contem, "ana", "(N LIKE '%ana%')" },
        { TStringFiltro::IgualA, "ana", "(N LIKE 'ana')" },
        { TStringFiltro::IniciaCom, "ana", "(N LIKE 'ana%')" },
        { TStringFiltro::TerminaCom, "ana", "(N LIKE '%ana')" },
        { TStringFiltro::Contem, "", "(N LIKE '%%')" },
        { TStringFiltro::IgualA, "", "(N LIKE '')" },
        { TStringFiltro::IniciaCom, "", "(N LIKE '%')" },
        { TStringFiltro::TerminaCom, "", "(N LIKE '%')" },
        { TStringFiltro::Contem, "O'Brien", "(N LIKE '%O''Brien%')" },
        // Users type % and _ as wildcards on purpose.
        { TStringFiltro::IgualA, "50%_x", "(N LIKE '50%_x')" },
    };
    for (const auto &c : cases) {
        QString filtro;
        TPN_DataBase::FiltraStr(filtro, QStringLiteral("N"), QString::fromUtf8(c.texto), c.tipo, true);
        EXPECT_EQ(filtro, QString::fromUtf8(c.esperado));
    }

    QString filtro;
    TPN_DataBase::FiltraStr(filtro, QStringLiteral("N"), QStringLiteral("O'Brien"), true);
    TPN_DataBase::FiltraStr(filtro, QStringLiteral("M"), QString(), false);
    TPN_DataBase::FiltraStr(filtro, QStringLiteral("X"), QStringLiteral("'; drop table T; --"), true);
    EXPECT_EQ(filtro, QStringLiteral("(N = 'O''Brien') or  (M = '') and (X = '''; drop table T; --')"));
}

TEST(TPN_DataBase_FiltraStrParam, OneContainsTermPerSegment)
{
    const struct {
        const char *texto;
        const char *separador;
        const char *esperado;
    } cases[] = {
        { "ana;;bia", ";", "(N LIKE '%ana%') and (N LIKE '%%') and (N LIKE '%bia%')" },
        { ";ana", ";", "(N LIKE '%%') and (N LIKE '%ana%')" },
        { "ana;", ";", "(N LIKE '%ana%')" },
        { " a,na ; b'c ", ";", "(N LIKE '%ana%') and (N LIKE '%b''c%')" },
        { "ana bia", ";", "(N LIKE '%ana bia%')" },
        { "ana;bia", ";;", "(N LIKE '%ana;bia%')" },
        { "", ";", "" },
    };
    for (const auto &c : cases) {
        QString filtro;
        TPN_DataBase::FiltraStrParam(
            filtro, QStringLiteral("N"), QString::fromUtf8(c.texto), QString::fromUtf8(c.separador), true);
        EXPECT_EQ(filtro, QString::fromUtf8(c.esperado)) << c.texto;
    }

    QString filtro = QStringLiteral("(A = 1)");
    TPN_DataBase::FiltraStrParam(
        filtro, QStringLiteral("N"), QStringLiteral("x y"), QStringLiteral(" "), false);
    EXPECT_EQ(filtro, QStringLiteral("(A = 1) or  (N LIKE '%x%') or  (N LIKE '%y%')"));
}

TEST(TPN_DataBase_FiltroGenerico, GroupsColumnTermsAndLoosensAccents)
{
    QString filtro;
    TPN_DataBase::FiltroGenerico(filtro, QStringLiteral("ana"),
        { QStringLiteral("ID"), QStringLiteral("DESCRICAO") },
        { TStringFiltro::IgualA, TStringFiltro::Contem });
    EXPECT_EQ(filtro,
        QStringLiteral("(((CAST(ID AS VARCHAR(2000)) LIKE 'ana') or  (CAST(DESCRICAO AS VARCHAR(2000)) LIKE "
                       "'%ana%')))"));

    filtro = QStringLiteral("(A = 1) or  (B = 2)");
    TPN_DataBase::FiltroGenerico(filtro, QStringLiteral(" José "));
    EXPECT_EQ(filtro,
        QStringLiteral(
            "((A = 1) or  (B = 2)) and (((CAST(ID AS VARCHAR(2000)) LIKE 'Jos_') or  (CAST(DESCRICAO AS "
            "VARCHAR(2000)) LIKE '%Jos_%')))"));

    filtro.clear();
    TPN_DataBase::FiltroGenerico(
        filtro, QStringLiteral("O'B%"), { QStringLiteral("C.NOME") }, { TStringFiltro::IniciaCom });
    EXPECT_EQ(filtro, QStringLiteral("(((CAST(C.NOME AS VARCHAR(2000)) LIKE 'O_B_%')))"));
}

TEST(TPN_DataBase_FiltroGenerico, RefusesColumnsWithoutAKind)
{
    QString filtro = QStringLiteral("(A = 1)");
    EXPECT_THROW(TPN_DataBase::FiltroGenerico(filtro, QStringLiteral("x"),
                     { QStringLiteral("ID"), QStringLiteral("NOME") }, { TStringFiltro::Contem }),
        TExceptionErroInterno);
    EXPECT_EQ(filtro, QStringLiteral("(A = 1)"));
}
