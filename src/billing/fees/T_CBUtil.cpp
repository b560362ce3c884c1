#include "billing/fees/T_CBUtil.h"

#include "core/Rtl_Format.h"

using namespace Qt::StringLiterals;

namespace {

int Digito(QChar pCaracter)
{
    return Rtl::StrToInt(QString(pCaracter));
}

bool Alfanumerico(QChar pCaracter)
{
    const char16_t c = pCaracter.unicode();
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// A blank, a digit, a plain letter or one of the signs a bank field takes as they are.
bool Permitido(QChar pCaracter)
{
    static const QString sinais = u"`~'!@#$%^&*()_-+=|/\\{}[]:;,.<>\""_s;
    return pCaracter == u' ' || Alfanumerico(pCaracter) || sinais.contains(pCaracter);
}

QChar SemAcento(QChar pCaracter)
{
    const char16_t c = pCaracter.unicode();
    if (c >= 192 && c <= 196)
        return u'A';
    if (c == 199)
        return u'C';
    if (c >= 200 && c <= 203)
        return u'E';
    if (c >= 204 && c <= 207)
        return u'I';
    if (c == 209)
        return u'N';
    if (c >= 210 && c <= 214)
        return u'O';
    if (c >= 217 && c <= 220)
        return u'U';
    return u' ';
}

} // namespace

QString T_CBUtil::CalcularFatorVencimento(TDateTime pDataDesejada)
{
    qint64 fator = Rtl::Trunc(pDataDesejada - Rtl::EncodeDate(1997, 10, 7));
    if (fator >= 10000)
        fator -= 9000;
    return QString::number(fator);
}

QString T_CBUtil::Modulo10(const QString &pValor)
{
    QString produtos;
    int peso = 2;
    for (qsizetype i = pValor.size() - 1; i >= 0; --i) {
        produtos += QString::number(Digito(pValor.at(i)) * peso);
        peso = peso == 2 ? 1 : 2;
    }
    int soma = 0;
    for (QChar algarismo : produtos)
        soma += algarismo.digitValue();
    const int digito = 10 - soma % 10;
    return QString::number(digito == 10 ? 0 : digito);
}

QString T_CBUtil::Modulo11(const QString &pValor, int pBase, bool pResto)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = pValor.size() - 1; i >= 0; --i) {
        soma += Digito(pValor.at(i)) * peso;
        peso = peso >= pBase ? 2 : peso + 1;
    }
    if (pResto)
        return QString::number(soma % 11);
    const int digito = 11 - soma % 11;
    return QString::number(digito >= 10 ? 0 : digito);
}

QString T_CBUtil::Formatar(
    const QString &pTexto, int pTamanhoDesejado, bool pAcrescentarADireita, QChar pCaracterAcrescentar)
{
    const QChar preenchimento = Alfanumerico(pCaracterAcrescentar) ? pCaracterAcrescentar : QChar(u' ');
    QString texto = pTexto.toUpper().trimmed();
    for (QChar &caracter : texto)
        if (!Permitido(caracter))
            caracter = SemAcento(caracter);
    const qsizetype faltando = qMax<qsizetype>(pTamanhoDesejado - texto.size(), 0);
    const QString enchimento(faltando, preenchimento);
    const QString resultado = pAcrescentarADireita ? texto.left(pTamanhoDesejado) + enchimento
                                                   : enchimento + texto.right(pTamanhoDesejado);
    return resultado.toUpper();
}

QString T_CBUtil::FormatarComMascara(const QString &pStringFormato, const QString &pTexto)
{
    return Rtl::FormatMaskText(pStringFormato, pTexto);
}
