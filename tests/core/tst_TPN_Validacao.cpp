#include "core/TPN_Validacao.h"

#include "core/TExceptions.h"

#include <QDate>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString L(const char *pTexto)
{
    return QString::fromUtf8(pTexto);
}

// The message of the validation error raised, or a marker when nothing was raised.
QString ErroDeValidacao(const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const TExceptionValidacao &e) {
        return e.Message();
    }
    return QStringLiteral("<nada>");
}

struct TCasoBool {
    const char *texto;
    bool esperado;
};

void ConfereBool(bool (*pCheck)(const QString &), std::initializer_list<TCasoBool> pCasos)
{
    for (const TCasoBool &c : pCasos)
        EXPECT_EQ(pCheck(L(c.texto)), c.esperado) << "\"" << c.texto << "\"";
}

struct TCasoTexto {
    const char *entrada;
    const char *saida;
};

void ConfereTexto(QString (*pMascara)(const QString &), std::initializer_list<TCasoTexto> pCasos)
{
    for (const TCasoTexto &c : pCasos)
        EXPECT_EQ(pMascara(L(c.entrada)).toStdString(), c.saida) << "\"" << c.entrada << "\"";
}

QString Hoje(int pDias)
{
    return QDate::currentDate().addDays(pDias).toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

TEST(Validacao, CNPJNumericAndAlphanumeric)
{
    ConfereBool(TPN_Validacao::CNPJValido,
        {
            { "11.222.333/0001-81", true },
            { "11222333000181", true },
            { "11.222.333/0001-82", false },
            { "11.222.333/0001-91", false },
            { "1122233300018", false },
            { "112223330001811", false },
            { "", false },
            { "12.ABC.345/01DE-35", true },
            { "12ABC34501DE35", true },
            { "12.abc.345/01de-35", false },
            { "12ABC34501DE36", false },
            { "12ABC34501DE3A", false },
            { "11111111111111", false },
            { "AAAAAAAAAAAAAA", false },
            { "00000000000000", false },
            { "12.ÀBC.345/01DE-35", false },
        });
}

// Repeated-digit numbers with their computed check digits are not fourteen equal characters,
// so they pass masked or bare.
TEST(Validacao, CNPJRepeatedDigitsWithCheckDigitsPass)
{
    ConfereBool(TPN_Validacao::CNPJValido,
        { { "11.111.111/1111-80", true }, { "22.222.222/2222-59", true }, { "33.333.333/3333-28", true },
            { "44.444.444/4444-05", true }, { "55.555.555/5555-76", true }, { "66.666.666/6666-45", true },
            { "77.777.777/7777-14", true }, { "88.888.888/8888-93", true }, { "99.999.999/9999-62", true },
            { "11111111111180", true }, { "11.111.111/1111-81", false } });
}

TEST(Validacao, CPF)
{
    ConfereBool(TPN_Validacao::CPFValido,
        {
            { "123.456.789-09", true },
            { "12345678909", true },
            { "529.982.247-25", true },
            { "123.456.789-08", false },
            { "123.456.789-19", false },
            { "111.111.111-11", false },
            { "111.111.111-40", false },
            { "1234567890", false },
            { "123456789091", false },
            { "", false },
        });
}

TEST(Validacao, CNPJOrCPFByLength)
{
    ConfereBool(TPN_Validacao::CNPJ_CPF_Valido,
        {
            { "123.456.789-09", true },
            { "123.456.789-08", false },
            { "11.222.333/0001-81", true },
            { "11.222.333/0001-82", false },
            { "12.ABC.345/01DE-35", true },
            { "12.abc.345/01de-35", false },
            { "123456789012", false },
            { "", false },
        });
}

TEST(Validacao, CEI)
{
    ConfereBool(TPN_Validacao::CEIValido,
        {
            { "111111111118", true },
            { "111111111117", false },
            { "999999999995", true },
            { "999999999994", false },
            // weighted sum 7: tens digit 0
            { "100000000003", true },
            { "000000000016", true },
            { "000000000015", false },
            { "111111111111", false },
            { "000000000000", false },
            { "11111111118", false },
            { "1111111111188", false },
        });
    EXPECT_THROW(TPN_Validacao::CEIValido(L("11111111111A")), EConvertError);
    EXPECT_THROW(TPN_Validacao::CEIValido(L("11.111.11111")), EConvertError);
}

TEST(Validacao, PISTakesTheElevenDigitsAfterTheLeadingZero)
{
    ConfereBool(TPN_Validacao::PISValido,
        {
            { "0120.56174.42/3", true },
            { "012056174423", true },
            { "0120.56174.42/4", false },
            { "0123.45678.90/1", false },
            { "0123.45678.90/0", true },
            // the bare eleven digits lose their first one
            { "12056174423", false },
            { "", false },
        });
    EXPECT_TRUE(TPN_Validacao::PISValido(TPN_Validacao::PISSetMask(L("120 56174 42 3"))));
}

TEST(Validacao, InscricaoReadsTheWrittenText)
{
    const struct {
        const char *inscricao;
        const char *uf;
        bool valida;
    } casos[] = {
        { "110.042.490.114", "SP", true },
        { "110.042.490.115", "SP", false },
        { "P-01100424.3/002", "SP", true },
        { "p-01100424.3/002", "SP", true },
        { "P-01100424.4/002", "SP", false },
        { "062.307.904/0081", "MG", true },
        { "06.000.001-5", "CE", true },
        { "06.000.001-5", "ce", false },
        { "06.000.001-5", "XX", false },
        { "ISENTO", "SP", true },
        { " isento ", "RJ", true },
        { "ISENTO", "XX", false },
        { "ISENTA", "SP", false },
        { "", "SP", false },
    };
    for (const auto &c : casos)
        EXPECT_EQ(TPN_Validacao::InscricaoValida(L(c.inscricao), L(c.uf)), c.valida)
            << c.inscricao << " " << c.uf;
}

TEST(Validacao, UFIsCaseSensitiveAndKnowsAbroad)
{
    ConfereBool(TPN_Validacao::UFValido,
        { { "SP", true }, { "TO", true }, { "DF", true }, { "EX", true }, { "sp", false }, { "Sp", false },
            { "XX", false }, { "SPA", false }, { "S", false }, { "", false } });
}

// A text that is no address answers false instead of raising.
TEST(Validacao, IP)
{
    ConfereBool(TPN_Validacao::IPValido,
        {
            { "192.168.0.1", true },
            { "0.0.0.0", true },
            { "255.255.255.255", true },
            { "10 .0 .0 .1", true },
            { "256.0.0.1", false },
            { "1.2.3.256", false },
            { "-1.0.0.1", false },
            { "10.0.0", false },
            { "10001", false },
            { "a.b.c.d", false },
            { "1.2.3.4.5", false },
            { "", false },
        });
}

TEST(Validacao, HoraValida)
{
    EXPECT_FALSE(TPN_Validacao::HoraValida(L(":")));
    EXPECT_FALSE(TPN_Validacao::HoraValida(L("  :  ")));
    EXPECT_TRUE(TPN_Validacao::HoraValida(L("12:32")));
    EXPECT_TRUE(TPN_Validacao::HoraValida(L(" 00:00 ")));
    const QString mensagem = L("Digite a Hora corretamente, ex: 12:32");
    EXPECT_EQ(ErroDeValidacao([] { TPN_Validacao::HoraValida(L("25:00")); }), mensagem);
    EXPECT_EQ(ErroDeValidacao([] { TPN_Validacao::HoraValida(L("12:61")); }), mensagem);
    EXPECT_EQ(ErroDeValidacao([] { TPN_Validacao::HoraValida(L("hora")); }), mensagem);
}

TEST(Validacao, MasksRaiseTheirExactMessages)
{
    const struct {
        QString (*mascara)(const QString &);
        const char *entrada;
        const char *mensagem;
    } casos[] = {
        { TPN_Validacao::CNPJSetMask, "1122233300018", "CNPJ Invalido!" },
        { TPN_Validacao::CNPJSetMask, "", "CNPJ Invalido!" },
        { TPN_Validacao::CPFSetMask, "1234567890", "CPF Invalido!" },
        { TPN_Validacao::CPFSetMask, "123.456.789-0A", "CPF Invalido!" },
        { TPN_Validacao::CEPSetMask, "0131010", "CEP Invalido!" },
        { TPN_Validacao::CEPSetMask, "013101000", "CEP Invalido!" },
        { TPN_Validacao::CNPJ_CPFSetMask, "123", "CNPJ/CPF Invalido!" },
        { TPN_Validacao::CNPJ_CPFSetMask, "123456789012", "CNPJ/CPF Invalido!" },
        { TPN_Validacao::CNPJ_CPFSetMask, "12ABC34501DE3", "CNPJ/CPF Invalido!" },
    };
    for (const auto &c : casos)
        EXPECT_EQ(ErroDeValidacao([&c] { c.mascara(L(c.entrada)); }), L(c.mensagem)) << c.entrada;
}

TEST(Validacao, DocumentMasks)
{
    ConfereTexto(TPN_Validacao::CNPJSetMask,
        { { "11222333000181", "11.222.333/0001-81" }, { "11.222.333/0001-81", "11.222.333/0001-81" },
            { "12abc34501de35", "12.abc.345/01de-35" } });
    ConfereTexto(TPN_Validacao::CNPJSetMaskNoError,
        { { "11222333000181", "11.222.333/0001-81" }, { "123", "" }, { "", "" } });
    ConfereTexto(TPN_Validacao::CPFSetMask,
        { { "12345678909", "123.456.789-09" }, { "123.456.789-09", "123.456.789-09" } });
    ConfereTexto(TPN_Validacao::CNPJ_CPFSetMask,
        { { "", "" }, { "./-", "" }, { "12345678909", "123.456.789-09" },
            { "11222333000181", "11.222.333/0001-81" }, { "12.ABC.345/01DE-35", "12.ABC.345/01DE-35" } });
    ConfereTexto(TPN_Validacao::CEPSetMask, { { "01310100", "01310-100" }, { "01310-100", "01310-100" } });
}

TEST(Validacao, RegistrationAndCodeMasks)
{
    ConfereTexto(TPN_Validacao::PISSetMask,
        { { "123 45678 90 1", "0123.45678.90/1" }, { "012345678901", "0123.45678.90/1" },
            { "12345", "1234.5./" }, { "", "../" } });
    ConfereTexto(TPN_Validacao::IESetMask,
        { { "isento", "ISENTO" }, { "123456789", "123456789" }, { "06.000.001-5", "06.000.001-5" },
            { "110042490114", "110.042.490.114" }, { "P-01100424.3/002", "P-01100424.3/002" },
            { "p011004243002", "p011004243002" } });
    ConfereTexto(TPN_Validacao::InscrMunSPSetMask,
        { { "12345678", "1.234.567-8" }, { "123", "1.23.-" }, { "", "..-" } });
    ConfereTexto(TPN_Validacao::CNAESetMask,
        { { "4711302", "4711-3/02" }, { "4711-3/02", "4711-3/02" }, { "471130", "471130" } });
}

TEST(Validacao, PhoneMasks)
{
    ConfereTexto(TPN_Validacao::FoneSetMask,
        { { "3234-5678", "(00) 3234-5678" }, { "11 98765 4321", "(11) 98765-4321" },
            { "(11) 3234-5678", "(11) 3234-5678" }, { "123456789", "(01) 2345-6789" },
            { "45678", "(00) 0004-5678" }, { "", "(00) 0000-0000" }, { "123456789012", "123456789012" } });
    const struct {
        const char *entrada;
        bool preencheZero;
        const char *saida;
    } casos[] = {
        { "11 98765 4321", false, "(11)98765-4321" },
        { "11 98765 4321", true, "(11) 98765-4321" },
        { "(11) 3234-5678", false, "(11) 3234-5678" },
        { "3234-5678", false, "(32) 3456-78" },
        { "3234-5678", true, "(00) 3234-5678" },
        { "", false, "() -" },
    };
    for (const auto &c : casos)
        EXPECT_EQ(TPN_Validacao::setFoneMask(L(c.entrada), c.preencheZero).toStdString(), c.saida)
            << c.entrada;
}

TEST(Validacao, ModuloHelpers)
{
    const struct {
        const char *numero;
        int modulo10;
        int modulo11;
    } casos[] = {
        { "0", 10, 1 },
        { "", 10, 1 },
        { "261533", 6, 9 },
        // 5 x 2 = 10: remainder 10 gives 1; 6 x 2 = 12: remainder 1 gives 1
        { "5", 10, 1 },
        { "6", 8, 1 },
        // the tenth digit from the right weighs 3 again, not 11
        { "1000000000", 9, 8 },
    };
    for (const auto &c : casos) {
        EXPECT_EQ(TPN_Validacao::GetModulo10(L(c.numero)), c.modulo10) << c.numero;
        EXPECT_EQ(TPN_Validacao::GetModulo11(L(c.numero)), c.modulo11) << c.numero;
    }
    EXPECT_EQ(TPN_Validacao::Modulo11Dig2(L("123456789")), L("09"));
    EXPECT_EQ(TPN_Validacao::Modulo11Dig2(L("529982247")), L("25"));
    EXPECT_EQ(TPN_Validacao::Modulo11Dig2(L("0")), L("00"));
    EXPECT_THROW(TPN_Validacao::GetModulo10(L("12a")), EConvertError);
    EXPECT_THROW(TPN_Validacao::GetModulo11(L("1 2")), EConvertError);
    EXPECT_THROW(TPN_Validacao::Modulo11Dig2(L("12-3")), EConvertError);
}

TEST(Validacao, ConverteValorInicialPlaceholders)
{
    TValoresIniciais valores;
    valores.EmpresaId = 7;
    valores.UsuarioId = 12;
    valores.ClienteId = 44;
    const struct {
        const char *valor;
        QString esperado;
    } casos[] = {
        { "texto", L("texto") },
        { "", L("") },
        { "[EMPRESA]", L("7") },
        { "id [EMPRESA] fim", L("7") },
        { "[USUARIO]", L("12") },
        { "[VENDEDOR]", L("") },
        { "[CLIENTE]", L("44") },
        { "[EMPRESA][CLIENTE]", L("44") },
        { "[empresa]", L("[empresa]") },
        { "[DATA]", Hoje(0) },
        { "[DATA]+ 5", Hoje(5) },
        { "[DATA]-3", Hoje(-3) },
        { "[CLIENTE][DATA]", Hoje(0) },
    };
    for (const auto &c : casos)
        EXPECT_EQ(TPN_Validacao::ConverteValorInicial(L(c.valor), valores), c.esperado) << c.valor;
    valores.FuncionarioId = 33;
    EXPECT_EQ(TPN_Validacao::ConverteValorInicial(L("[VENDEDOR]"), valores), L("33"));
    EXPECT_THROW(TPN_Validacao::ConverteValorInicial(L("[DATA]+x"), valores), EConvertError);
    EXPECT_THROW(TPN_Validacao::ConverteValorInicial(L("[DATA]+"), valores), EConvertError);
}

TEST(Validacao, EanOfEveryLength)
{
    const struct {
        bool (*check)(const QString &);
        const char *codigo;
        bool valido;
    } casos[] = {
        { TPN_Validacao::Ean8, "96312346", true },
        { TPN_Validacao::Ean8, "96312347", false },
        // correct check digit, but prefix 140 is not assigned
        { TPN_Validacao::Ean8, "14012341", false },
        { TPN_Validacao::Ean8, "9631234", false },
        { TPN_Validacao::Ean12, "036000291452", true },
        { TPN_Validacao::Ean12, "036000291453", false },
        { TPN_Validacao::Ean12, "996000291459", true },
        { TPN_Validacao::Ean13, "7891234567895", true },
        { TPN_Validacao::Ean13, "7891234567896", false },
        { TPN_Validacao::Ean13, "789-1234567895", true },
        { TPN_Validacao::Ean13, "789 1234567895", true },
        // restricted circulation, although the check digit is right
        { TPN_Validacao::Ean13, "2001234567893", false },
        { TPN_Validacao::Ean13, "1401234567892", false },
        { TPN_Validacao::Ean14, "12012345678900", true },
        { TPN_Validacao::Ean14, "12981234567895", true },
        { TPN_Validacao::Ean14, "12001234567890", false },
        { TPN_Validacao::Ean14, "12991234567894", false },
        { TPN_Validacao::Ean14, "12012345678901", false },
        { TPN_Validacao::Ean18, "123456789012345675", true },
        { TPN_Validacao::Ean18, "140000000000000003", true },
        { TPN_Validacao::Ean18, "123456789012345676", false },
        { TPN_Validacao::Ean18, "12345678901234567", false },
    };
    for (const auto &c : casos)
        EXPECT_EQ(c.check(L(c.codigo)), c.valido) << c.codigo;
}

TEST(Validacao, EanAcceptsDigitsOnly)
{
    ConfereBool(TPN_Validacao::Ean,
        {
            { "96312346", true },
            { "036000291452", true },
            { "7891234567895", true },
            { "12012345678900", true },
            { "123456789012345675", true },
            { "789-1234567895", false },
            { "789 1234567895", false },
            { " 7891234567895", false },
            { "7891234567896", false },
            { "2001234567893", false },
            { "12345", false },
            { "", false },
        });
}

TEST(Validacao, GtinPrefixRanges)
{
    ConfereBool(TPN_Validacao::PrefixoGtinValido,
        {
            { "000", true },
            { "139", true },
            { "140", false },
            { "200", false },
            { "201", true },
            { "298", true },
            { "299", false },
            { "300", true },
            { "381", false },
            { "383", true },
            { "384", false },
            { "789", true },
            { "7891234567895", true },
            { "791", false },
            { "976", false },
            { "977", true },
            { "999", true },
            { "78", false },
            { "", false },
            { "A89", false },
            { "7A9", false },
            { "78-9", false },
        });
}
