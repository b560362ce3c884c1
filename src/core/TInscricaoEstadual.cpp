#include "core/TInscricaoEstadual.h"

#include <QHash>
#include <QStringView>

#include <initializer_list>

namespace {

int Valor(QChar pDigito)
{
    return pDigito.unicode() - u'0';
}

int Numero(QStringView pDigitos)
{
    return pDigitos.toInt();
}

int SomaPesos(QStringView pDigitos, std::initializer_list<int> pPesos)
{
    int soma = 0;
    qsizetype i = 0;
    for (int peso : pPesos)
        soma += Valor(pDigitos[i++]) * peso;
    return soma;
}

// Weights 2, 3, ... from the rightmost digit, starting again at 2 after pPesoMaximo.
int SomaPesosCiclicos(QStringView pDigitos, int pPesoMaximo = 9)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = pDigitos.size() - 1; i >= 0; --i) {
        soma += Valor(pDigitos[i]) * peso;
        peso = peso == pPesoMaximo ? 2 : peso + 1;
    }
    return soma;
}

// 11 minus the remainder; remainders 0 and 1 give 0.
int DigitoModulo11(int pSoma)
{
    const int resto = pSoma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

// 11 minus the remainder, keeping only its units (10 gives 0, 11 gives 1).
int DigitoModulo11Unidade(int pSoma)
{
    return (11 - pSoma % 11) % 10;
}

int DigitoModulo10(int pSoma)
{
    return (10 - pSoma % 10) % 10;
}

// Ten times the sum, modulo 11; 10 gives 0.
int DigitoVezes10Modulo11(int pSoma)
{
    return pSoma * 10 % 11 % 10;
}

int Ultimo(QStringView pDigitos)
{
    return Valor(pDigitos.back());
}

// One check digit at the end over all the digits before it, cyclic weights.
bool UmDigitoModulo11(QStringView pDigitos)
{
    return Ultimo(pDigitos) == DigitoModulo11(SomaPesosCiclicos(pDigitos.chopped(1)));
}

// Two check digits at the end, each over all the digits before it, cyclic weights.
bool DoisDigitosModulo11(QStringView pDigitos)
{
    return UmDigitoModulo11(pDigitos.chopped(1)) && UmDigitoModulo11(pDigitos);
}

bool NoveDigitosComPrefixo(QStringView pDigitos, QStringView pPrefixo)
{
    return pDigitos.size() == 9 && pDigitos.startsWith(pPrefixo) && UmDigitoModulo11(pDigitos);
}

bool Acre(QStringView d)
{
    return d.size() == 13 && d.startsWith(u"01") && DoisDigitosModulo11(d);
}

// The third digit tells the kind of company; it is not checked, so kinds added later pass.
bool Alagoas(QStringView d)
{
    return d.size() == 9 && d.startsWith(u"24")
        && Ultimo(d) == DigitoVezes10Modulo11(SomaPesosCiclicos(d.first(8)));
}

bool Amazonas(QStringView d)
{
    if (d.size() != 9)
        return false;
    const int soma = SomaPesosCiclicos(d.first(8));
    return Ultimo(d) == (soma < 11 ? 11 - soma : DigitoModulo11(soma));
}

// The ranges of the first eight digits add a constant to the sum and say what an 11 becomes.
bool Amapa(QStringView d)
{
    if (d.size() != 9 || !d.startsWith(u"03"))
        return false;
    const int numero = Numero(d.first(8));
    int acrescimo = 0;
    int digitoSe11 = 0;
    if (numero >= 3000001 && numero <= 3017000) {
        acrescimo = 5;
    } else if (numero >= 3017001 && numero <= 3019022) {
        acrescimo = 9;
        digitoSe11 = 1;
    }
    const int digito = 11 - (acrescimo + SomaPesosCiclicos(d.first(8))) % 11;
    return Ultimo(d) == (digito == 10 ? 0 : digito == 11 ? digitoSe11 : digito);
}

// The second check digit is computed first and enters the first one; the kind digit (the first
// of eight, the second of nine) picks modulo 10 or modulo 11.
bool Bahia(QStringView d)
{
    if (d.size() != 8 && d.size() != 9)
        return false;
    const qsizetype corpo = d.size() - 2;
    const QChar tipo = d[d.size() == 8 ? 0 : 1];
    const bool modulo10 = QStringView(u"0123458").contains(tipo);
    const auto digito
        = [modulo10](int pSoma) { return modulo10 ? DigitoModulo10(pSoma) : DigitoModulo11(pSoma); };
    const QString base = d.first(corpo).toString();
    const int segundo = Ultimo(d);
    return segundo == digito(SomaPesosCiclicos(base))
        && Valor(d[corpo]) == digito(SomaPesosCiclicos(QString(base + d.back())));
}

bool DistritoFederal(QStringView d)
{
    return d.size() == 13 && (d.startsWith(u"07") || d.startsWith(u"08")) && DoisDigitosModulo11(d);
}

bool Goias(QStringView d)
{
    if (d.size() != 9)
        return false;
    const int inicio = Numero(d.first(2));
    if (inicio != 10 && inicio != 11 && inicio != 15 && (inicio < 20 || inicio > 29))
        return false;
    const int numero = Numero(d.first(8));
    if (numero == 11094402)
        return Ultimo(d) == 0 || Ultimo(d) == 1;
    const int resto = SomaPesosCiclicos(d.first(8)) % 11;
    int digito = 11 - resto;
    if (resto == 0)
        digito = 0;
    else if (resto == 1)
        digito = numero >= 10103105 && numero <= 10119997 ? 1 : 0;
    return Ultimo(d) == digito;
}

// Registrations written with fewer than eleven digits carry their leading zeros implicitly.
bool MatoGrosso(QStringView d)
{
    if (d.isEmpty() || d.size() > 11)
        return false;
    return UmDigitoModulo11(d.toString().rightJustified(11, u'0'));
}

bool MatoGrossoDoSul(QStringView d)
{
    return NoveDigitosComPrefixo(d, u"28") || NoveDigitosComPrefixo(d, u"50");
}

// First digit: a 0 is put after the three digits of the municipality, the products of weights
// 1, 2, 1, 2, ... are added digit by digit and the digit completes the next multiple of 10.
bool MinasGerais(QStringView d)
{
    if (d.size() != 13)
        return false;
    const QString base = d.first(3).toString() + u'0' + d.sliced(3, 8);
    int soma = 0;
    for (qsizetype i = 0; i < base.size(); ++i) {
        const int produto = Valor(base[i]) * (i % 2 == 0 ? 1 : 2);
        soma += produto / 10 + produto % 10;
    }
    const int segundo = DigitoModulo11(SomaPesos(d.first(12), { 3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2 }));
    return Valor(d[11]) == DigitoModulo10(soma) && Ultimo(d) == segundo;
}

// Nine digits (two check digits) since the e-Fisco numbering; fourteen in the older numbering.
bool Pernambuco(QStringView d)
{
    if (d.size() == 9)
        return DoisDigitosModulo11(d);
    return d.size() == 14
        && Ultimo(d) == DigitoModulo11Unidade(SomaPesos(d, { 5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2 }));
}

// Weights run from 2 to 7 only.
bool Parana(QStringView d)
{
    const auto confere = [](QStringView pParte) {
        return Ultimo(pParte) == DigitoModulo11(SomaPesosCiclicos(pParte.chopped(1), 7));
    };
    return d.size() == 10 && confere(d.chopped(1)) && confere(d);
}

bool RioDeJaneiro(QStringView d)
{
    return d.size() == 8 && Ultimo(d) == DigitoModulo11(SomaPesos(d, { 2, 7, 6, 5, 4, 3, 2 }));
}

bool RioGrandeDoNorte(QStringView d)
{
    if (!d.startsWith(u"20"))
        return false;
    if (d.size() == 9)
        return Ultimo(d) == DigitoVezes10Modulo11(SomaPesosCiclicos(d.first(8)));
    return d.size() == 10 && Ultimo(d) == DigitoVezes10Modulo11(SomaPesos(d, { 10, 9, 8, 7, 6, 5, 4, 3, 2 }));
}

bool RioGrandeDoSul(QStringView d)
{
    return d.size() == 10 && UmDigitoModulo11(d);
}

// Fourteen digits since 2000; the older nine carry the municipality in the first three, outside
// the check.
bool Rondonia(QStringView d)
{
    if (d.size() == 14)
        return Ultimo(d) == DigitoModulo11Unidade(SomaPesosCiclicos(d.first(13)));
    return d.size() == 9 && Ultimo(d) == DigitoModulo11Unidade(SomaPesosCiclicos(d.sliced(3, 5)));
}

bool Roraima(QStringView d)
{
    return d.size() == 9 && d.startsWith(u"24") && Ultimo(d) == SomaPesos(d, { 1, 2, 3, 4, 5, 6, 7, 8 }) % 9;
}

int DigitoSaoPaulo(QStringView pDigitos, std::initializer_list<int> pPesos)
{
    return SomaPesos(pDigitos, pPesos) % 11 % 10;
}

// Commerce and industry: check digits at the ninth and the twelfth position. Rural producers
// ("P" and twelve digits): one check digit at the ninth.
bool SaoPaulo(QStringView d, bool pProdutorRural)
{
    if (d.size() != 12)
        return false;
    const bool primeiro = Valor(d[8]) == DigitoSaoPaulo(d, { 1, 3, 4, 5, 6, 7, 8, 10 });
    if (pProdutorRural)
        return primeiro;
    return primeiro && Ultimo(d) == DigitoSaoPaulo(d, { 3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2 });
}

// Nine digits today; the older eleven carry the kind of company in digits 3 and 4, outside
// the check.
bool Tocantins(QStringView d)
{
    if (d.size() == 9)
        return UmDigitoModulo11(d);
    if (d.size() != 11)
        return false;
    const QStringView tipo = d.sliced(2, 2);
    if (tipo != u"01" && tipo != u"02" && tipo != u"03" && tipo != u"99")
        return false;
    return UmDigitoModulo11(QString(d.first(2).toString() + d.sliced(4)));
}

bool NoveDigitos(QStringView d)
{
    return d.size() == 9 && UmDigitoModulo11(d);
}

using TRegra = bool (*)(QStringView);

const QHash<QString, TRegra> &Regras()
{
    static const QHash<QString, TRegra> regras {
        { QStringLiteral("AC"), Acre },
        { QStringLiteral("AL"), Alagoas },
        { QStringLiteral("AM"), Amazonas },
        { QStringLiteral("AP"), Amapa },
        { QStringLiteral("BA"), Bahia },
        { QStringLiteral("CE"), NoveDigitos },
        { QStringLiteral("DF"), DistritoFederal },
        { QStringLiteral("ES"), NoveDigitos },
        { QStringLiteral("GO"), Goias },
        { QStringLiteral("MA"), [](QStringView d) { return NoveDigitosComPrefixo(d, u"12"); } },
        { QStringLiteral("MG"), MinasGerais },
        { QStringLiteral("MS"), MatoGrossoDoSul },
        { QStringLiteral("MT"), MatoGrosso },
        { QStringLiteral("PA"), [](QStringView d) { return NoveDigitosComPrefixo(d, u"15"); } },
        { QStringLiteral("PB"), NoveDigitos },
        { QStringLiteral("PE"), Pernambuco },
        { QStringLiteral("PI"), NoveDigitos },
        { QStringLiteral("PR"), Parana },
        { QStringLiteral("RJ"), RioDeJaneiro },
        { QStringLiteral("RN"), RioGrandeDoNorte },
        { QStringLiteral("RO"), Rondonia },
        { QStringLiteral("RR"), Roraima },
        { QStringLiteral("RS"), RioGrandeDoSul },
        { QStringLiteral("SC"), NoveDigitos },
        { QStringLiteral("SE"), NoveDigitos },
        { QStringLiteral("TO"), Tocantins },
    };
    return regras;
}

bool SoDigitos(QStringView pTexto)
{
    for (QChar c : pTexto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

bool TInscricaoEstadual::Valida(const QString &pDigitos, const QString &pUF, bool pProdutorRural)
{
    if (pDigitos.isEmpty() || !SoDigitos(pDigitos))
        return false;
    if (pUF == u"SP")
        return SaoPaulo(pDigitos, pProdutorRural);
    const TRegra regra = Regras().value(pUF, nullptr);
    return regra && regra(pDigitos);
}
