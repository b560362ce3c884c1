#include "core/TPN_Validacao.h"

#include "core/Rtl_DateTime.h"
#include "core/Rtl_Format.h"
#include "core/TExceptions.h"
#include "core/TInscricaoEstadual.h"
#include "core/TPN_String.h"

#include <QRegularExpression>
#include <QStringList>

#include <climits>
#include <typeinfo>

namespace {

// Blanks are the characters up to code 32, as in TPN_String::Trim.
QString TrimRight(const QString &pTexto)
{
    qsizetype fim = pTexto.size();
    while (fim > 0 && pTexto[fim - 1] <= u' ')
        --fim;
    return pTexto.left(fim);
}

// Puts the characters into the pattern in order: each '9' takes the next one, every other
// character is written as it is; positions past the end of pTexto stay empty.
QString Mascara(const QString &pTexto, const QString &pPadrao)
{
    QString resultado;
    qsizetype proximo = 0;
    for (QChar c : pPadrao) {
        if (c != u'9')
            resultado += c;
        else if (proximo < pTexto.size())
            resultado += pTexto[proximo++];
    }
    return resultado;
}

// The run-time's integer conversion, so that a stray character raises its conversion error.
int DigitoConvertido(QChar pCaractere)
{
    return Rtl::StrToInt(QString(pCaractere));
}

int ValorDigito(QChar pDigito)
{
    return pDigito.unicode() - u'0';
}

// Weights 2, 3, ... from the rightmost character, starting again at 2 after pPesoMaximo.
template <typename FValor> int SomaPesosDaDireita(const QString &pTexto, int pPesoMaximo, FValor pValor)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = pTexto.size() - 1; i >= 0; --i) {
        soma += pValor(pTexto[i]) * peso;
        peso = peso == pPesoMaximo ? 2 : peso + 1;
    }
    return soma;
}

// 11 minus the remainder; 10 and 11 give 0.
int DigitoModulo11(int pSoma)
{
    const int resto = pSoma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

bool TodosIguais(const QString &pTexto)
{
    return !pTexto.isEmpty() && pTexto.count(pTexto[0]) == pTexto.size();
}

// Letters count by their character code minus 48, like digits.
int DigitoCNPJ(const QString &pBase)
{
    return DigitoModulo11(SomaPesosDaDireita(pBase, 9, [](QChar c) { return c.unicode() - 48; }));
}

int DigitoSemLimite(const QString &pDigitos)
{
    return DigitoModulo11(SomaPesosDaDireita(pDigitos, INT_MAX, DigitoConvertido));
}

bool PISConfere(const QString &pDigitos)
{
    return pDigitos.size() == 11
        && DigitoModulo11(SomaPesosDaDireita(pDigitos.first(10), 9, ValorDigito))
        == ValorDigito(pDigitos[10]);
}

// Reduced to digits and letters, or to digits only when that does not give 14 characters.
QString CaracteresCNPJ_CPF(const QString &pTexto)
{
    const QString caracteres = TPN_String::GetNumbersAndLetters(pTexto);
    return caracteres.size() == 14 ? caracteres : TPN_String::GetNumber(caracteres);
}

// GS1 modulo 10: weights 3 and 1 alternate so that the digit before the check digit weighs 3.
bool DigitoGS1Confere(const QString &pDigitos)
{
    const qsizetype ultimo = pDigitos.size() - 1;
    int soma = 0;
    for (qsizetype i = 0; i < ultimo; ++i)
        soma += ValorDigito(pDigitos[i]) * ((ultimo - 1 - i) % 2 == 0 ? 3 : 1);
    return (10 - soma % 10) % 10 == ValorDigito(pDigitos[ultimo]);
}

struct TFaixaPrefixo {
    int De;
    int Ate;
};

// Company prefixes assigned by GS1.
constexpr TFaixaPrefixo FaixasGtin[] = {
    { 0, 139 },
    { 201, 298 },
    { 300, 380 },
    { 383, 383 },
    { 385, 385 },
    { 387, 387 },
    { 389, 389 },
    { 400, 440 },
    { 450, 471 },
    { 474, 482 },
    { 484, 509 },
    { 520, 521 },
    { 528, 531 },
    { 535, 535 },
    { 539, 549 },
    { 560, 560 },
    { 569, 579 },
    { 590, 590 },
    { 594, 594 },
    { 599, 601 },
    { 603, 604 },
    { 608, 609 },
    { 611, 611 },
    { 613, 613 },
    { 615, 616 },
    { 618, 619 },
    { 621, 622 },
    { 624, 629 },
    { 640, 649 },
    { 680, 681 },
    { 690, 709 },
    { 729, 746 },
    { 750, 750 },
    { 754, 755 },
    { 759, 771 },
    { 773, 773 },
    { 775, 775 },
    { 777, 780 },
    { 784, 784 },
    { 786, 786 },
    { 789, 790 },
    { 793, 793 },
    { 800, 850 },
    { 858, 860 },
    { 865, 865 },
    { 867, 880 },
    { 884, 885 },
    { 888, 888 },
    { 890, 890 },
    { 893, 893 },
    { 896, 896 },
    { 899, 919 },
    { 930, 951 },
    { 955, 955 },
    { 958, 958 },
    { 960, 969 },
    { 977, 999 },
};

} // namespace

bool TPN_Validacao::CNPJValido(const QString &pCNPJ)
{
    static const QRegularExpression formato(QStringLiteral("^[A-Z0-9]{14}$"));
    const QString cnpj = TPN_String::GetNumbersAndLetters(pCNPJ);
    if (!formato.match(cnpj).hasMatch() || TodosIguais(cnpj))
        return false;
    const QString base = cnpj.first(12);
    const int primeiro = DigitoCNPJ(base);
    const int segundo = DigitoCNPJ(base + QString::number(primeiro));
    return cnpj.sliced(12) == QString::number(primeiro) + QString::number(segundo);
}

bool TPN_Validacao::CPFValido(const QString &pCPF)
{
    const QString cpf = TPN_String::GetNumber(pCPF);
    if (cpf.size() != 11 || TodosIguais(cpf.first(9)))
        return false;
    const int primeiro = DigitoSemLimite(cpf.first(9));
    const int segundo = DigitoSemLimite(cpf.first(9) + QString::number(primeiro));
    return ValorDigito(cpf[9]) == primeiro && ValorDigito(cpf[10]) == segundo;
}

bool TPN_Validacao::CNPJ_CPF_Valido(const QString &pCNPJ_CPF)
{
    const qsizetype tamanho = CaracteresCNPJ_CPF(pCNPJ_CPF).size();
    if (tamanho == 11)
        return CPFValido(pCNPJ_CPF);
    if (tamanho == 14)
        return CNPJValido(pCNPJ_CPF);
    return false;
}

bool TPN_Validacao::CEIValido(const QString &pCEI)
{
    if (pCEI.size() != 12)
        return false;
    const QString digitos = TPN_String::GetNumber(pCEI);
    if (digitos.size() == 12 && TodosIguais(digitos))
        return false;
    static constexpr int pesos[] = { 7, 4, 1, 8, 5, 2, 1, 6, 3, 7, 4 };
    int soma = 0;
    for (int i = 0; i < 11; ++i)
        soma += DigitoConvertido(pCEI[i]) * pesos[i];
    const int ultimosDois = soma % 100;
    const int digito = (10 - (ultimosDois / 10 + ultimosDois % 10) % 10) % 10;
    return digito == DigitoConvertido(pCEI[11]);
}

bool TPN_Validacao::PISValido(const QString &pPIS)
{
    return PISConfere(TPN_String::GetNumber(pPIS).mid(1, 11));
}

// A written exemption is a valid answer for every state; otherwise the state's own rule.
bool TPN_Validacao::InscricaoValida(const QString &pInscricao, const QString &pUF)
{
    const QString texto = TPN_String::UpperCaseAscii(TPN_String::Trim(pInscricao));
    if (texto == u"ISENTO")
        return UFValido(pUF);
    const bool produtorRural = pUF == u"SP" && texto.startsWith(u'P');
    return TInscricaoEstadual::Valida(TPN_String::GetNumber(texto), pUF, produtorRural);
}

bool TPN_Validacao::UFValido(const QString &pUF)
{
    static const QStringList ufs = QStringLiteral("AC AL AM AP BA CE DF ES GO MA MG MS MT PA PB PE PI PR RJ "
                                                  "RN RO RR RS SC SE SP TO EX")
                                       .split(u' ');
    return pUF.size() == 2 && ufs.contains(pUF);
}

// A text that is no address answers false, whatever part of it fails to convert.
bool TPN_Validacao::IPValido(const QString &pIP)
{
    QString resto = pIP;
    int partes[4];
    for (int i = 0; i < 3; ++i) {
        const qsizetype ponto = resto.indexOf(u'.');
        if (ponto < 0 || !Rtl::TryStrToInt(TrimRight(resto.left(ponto)), partes[i]))
            return false;
        resto.remove(0, ponto + 1);
    }
    if (!Rtl::TryStrToInt(resto, partes[3]))
        return false;
    for (int parte : partes)
        if (parte < 0 || parte > 255)
            return false;
    return true;
}

bool TPN_Validacao::HoraValida(const QString &pHora)
{
    const QString hora = TPN_String::Trim(pHora);
    if (hora == u":")
        return false;
    try {
        Rtl::StrToDateTime(hora);
        return true;
    } catch (const EConvertError &e) {
        if (typeid(e) == typeid(EConvertError))
            throw TExceptionValidacao(QStringLiteral("Digite a Hora corretamente, ex: 12:32"));
        return false;
    } catch (...) {
        return false;
    }
}

QString TPN_Validacao::CNPJSetMask(const QString &pCNPJ)
{
    const QString cnpj = TPN_String::GetNumbersAndLetters(pCNPJ);
    if (cnpj.size() != 14)
        throw TExceptionValidacao(QStringLiteral("CNPJ Invalido!"));
    return Mascara(cnpj, QStringLiteral("99.999.999/9999-99"));
}

QString TPN_Validacao::CNPJSetMaskNoError(const QString &pCNPJ)
{
    try {
        return CNPJSetMask(pCNPJ);
    } catch (...) {
        return QString();
    }
}

QString TPN_Validacao::CPFSetMask(const QString &pCPF)
{
    const QString cpf = TPN_String::GetNumber(pCPF);
    if (cpf.size() != 11)
        throw TExceptionValidacao(QStringLiteral("CPF Invalido!"));
    return Mascara(cpf, QStringLiteral("999.999.999-99"));
}

QString TPN_Validacao::CNPJ_CPFSetMask(const QString &pCNPJ_CPF)
{
    const QString caracteres = CaracteresCNPJ_CPF(pCNPJ_CPF);
    switch (caracteres.size()) {
    case 0:
        return QString();
    case 11:
        return CPFSetMask(caracteres);
    case 14:
        return CNPJSetMask(caracteres);
    default:
        throw TExceptionValidacao(QStringLiteral("CNPJ/CPF Invalido!"));
    }
}

QString TPN_Validacao::CEPSetMask(const QString &pCEP)
{
    const QString cep = TPN_String::GetNumber(pCEP);
    if (cep.size() != 8)
        throw TExceptionValidacao(QStringLiteral("CEP Invalido!"));
    return Mascara(cep, QStringLiteral("99999-999"));
}

// The stored form carries a 0 in front of the eleven digits of the number.
QString TPN_Validacao::PISSetMask(const QString &pPIS)
{
    const QString digitos = TPN_String::GetNumber(pPIS);
    return Mascara(
        digitos.size() == 11 ? QStringLiteral("0") + digitos : digitos, QStringLiteral("9999.99999.99/9"));
}

// A rural producer's registration of São Paulo also has twelve digits; masking it would lose
// its leading "P" and turn it into a commerce registration.
QString TPN_Validacao::IESetMask(const QString &pIE)
{
    const QString digitos = TPN_String::GetNumber(pIE);
    if (digitos.isEmpty())
        return TPN_String::UpperCaseAscii(pIE);
    if (digitos.size() == 12 && !TPN_String::Trim(pIE).startsWith(u'P', Qt::CaseInsensitive))
        return Mascara(digitos, QStringLiteral("999.999.999.999"));
    return pIE;
}

QString TPN_Validacao::InscrMunSPSetMask(const QString &pInscr)
{
    return Mascara(TPN_String::GetNumber(pInscr), QStringLiteral("9.999.999-9"));
}

QString TPN_Validacao::CNAESetMask(const QString &pCNAE)
{
    const QString digitos = TPN_String::GetNumber(pCNAE);
    return digitos.size() == 7 ? Mascara(digitos, QStringLiteral("9999-9/99")) : pCNAE;
}

// Short numbers are filled with zeros: up to eight digits get an empty area code "00".
QString TPN_Validacao::FoneSetMask(const QString &pFoneFax)
{
    QString digitos = TPN_String::GetNumber(pFoneFax);
    if (digitos.size() <= 8)
        digitos = QStringLiteral("00") + digitos.rightJustified(8, u'0');
    else if (digitos.size() < 10)
        digitos = digitos.rightJustified(10, u'0');
    if (digitos.size() == 10)
        return Mascara(digitos, QStringLiteral("(99) 9999-9999"));
    if (digitos.size() == 11)
        return Mascara(digitos, QStringLiteral("(99) 99999-9999"));
    return pFoneFax;
}

QString TPN_Validacao::setFoneMask(const QString &pFone, bool pPreencheZero)
{
    if (pPreencheZero)
        return FoneSetMask(pFone);
    const QString digitos = TPN_String::GetNumber(pFone);
    if (digitos.size() == 11)
        return Mascara(digitos, QStringLiteral("(99)99999-9999"));
    return Mascara(digitos, QStringLiteral("(99) 9999-9999"));
}

qint8 TPN_Validacao::GetModulo10(const QString &pNumero)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = pNumero.size() - 1; i >= 0; --i) {
        soma += DigitoConvertido(pNumero[i]) * peso;
        peso = 3 - peso;
    }
    return static_cast<qint8>(10 - soma % 10);
}

qint8 TPN_Validacao::GetModulo11(const QString &pNumero)
{
    const int resto = SomaPesosDaDireita(pNumero, 9, DigitoConvertido) % 11;
    return static_cast<qint8>(resto == 0 || resto == 1 || resto == 10 ? 1 : 11 - resto);
}

QString TPN_Validacao::Modulo11Dig2(const QString &pNumero)
{
    const QString primeiro = QString::number(DigitoSemLimite(pNumero));
    return primeiro + QString::number(DigitoSemLimite(pNumero + primeiro));
}

// Each placeholder found replaces the whole value, so the last one found wins.
QString TPN_Validacao::ConverteValorInicial(const QString &pValue, const TValoresIniciais &pValores)
{
    QString resultado = pValue;
    if (TPN_String::StrInStr(QStringLiteral("[EMPRESA]"), pValue))
        resultado = QString::number(pValores.EmpresaId);
    if (TPN_String::StrInStr(QStringLiteral("[USUARIO]"), pValue))
        resultado = QString::number(pValores.UsuarioId);
    if (TPN_String::StrInStr(QStringLiteral("[VENDEDOR]"), pValue))
        resultado = pValores.FuncionarioId ? QString::number(*pValores.FuncionarioId) : QString();
    if (TPN_String::StrInStr(QStringLiteral("[CLIENTE]"), pValue))
        resultado = QString::number(pValores.ClienteId);
    if (TPN_String::StrInStr(QStringLiteral("[DATA]"), pValue)) {
        int dias = 0;
        if (pValue.contains(u'+'))
            dias = Rtl::StrToInt(TPN_String::Trim(pValue.sliced(pValue.indexOf(u'+') + 1)));
        else if (pValue.contains(u'-'))
            dias = -Rtl::StrToInt(TPN_String::Trim(pValue.sliced(pValue.indexOf(u'-') + 1)));
        resultado = Rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), Rtl::IncDay(Rtl::Date(), dias));
    }
    return resultado;
}

bool TPN_Validacao::Ean8(const QString &pCodigo)
{
    const QString digitos = TPN_String::GetNumber(pCodigo);
    return digitos.size() == 8 && PrefixoGtinValido(digitos.first(3)) && DigitoGS1Confere(digitos);
}

// The prefix of a UPC-A code is "0" and its first two digits, always within 000-099.
bool TPN_Validacao::Ean12(const QString &pCodigo)
{
    const QString digitos = TPN_String::GetNumber(pCodigo);
    return digitos.size() == 12 && PrefixoGtinValido(QStringLiteral("0") + digitos.first(2))
        && DigitoGS1Confere(digitos);
}

// Numbers starting with 2 are for restricted in-store circulation.
bool TPN_Validacao::Ean13(const QString &pCodigo)
{
    const QString digitos = TPN_String::GetNumber(pCodigo);
    return digitos.size() == 13 && digitos[0] != u'2' && PrefixoGtinValido(digitos.first(3))
        && DigitoGS1Confere(digitos);
}

// The first digit of a GTIN-14 is the packaging level; the prefix follows it.
bool TPN_Validacao::Ean14(const QString &pCodigo)
{
    const QString digitos = TPN_String::GetNumber(pCodigo);
    return digitos.size() == 14 && PrefixoGtinValido(digitos.sliced(1, 3)) && DigitoGS1Confere(digitos);
}

bool TPN_Validacao::Ean18(const QString &pCodigo)
{
    const QString digitos = TPN_String::GetNumber(pCodigo);
    return digitos.size() == 18 && DigitoGS1Confere(digitos);
}

bool TPN_Validacao::Ean(const QString &pCodigo)
{
    try {
        if (TPN_String::GetNumber(pCodigo).size() != pCodigo.size())
            return false;
        return Ean8(pCodigo) || Ean12(pCodigo) || Ean13(pCodigo) || Ean14(pCodigo) || Ean18(pCodigo);
    } catch (...) {
        return false;
    }
}

bool TPN_Validacao::PrefixoGtinValido(const QString &pCodigoBarra)
{
    if (pCodigoBarra.size() < 3)
        return false;
    const QString prefixo = pCodigoBarra.first(3);
    if (TPN_String::GetNumber(prefixo).size() != 3)
        return false;
    const int numero = prefixo.toInt();
    for (const TFaixaPrefixo &faixa : FaixasGtin)
        if (numero >= faixa.De && numero <= faixa.Ate)
            return true;
    return false;
}
