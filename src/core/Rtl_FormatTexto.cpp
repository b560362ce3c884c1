// Format: the run-time's printf-like text builder, with its own directive rules (argument
// index, "*" width and precision, "%x" in upper case, "%n" and "%m" with the settings'
// separators) and EConvertError where a directive does not fit its argument.

#include "core/Rtl_Format.h"
#include "core/Rtl_Variant.h"

#include <cmath>

namespace Rtl {

namespace {

class TFormatador {
public:
    TFormatador(const QString &pFormat, const QList<Variant> &pArgs)
        : FFormat(pFormat)
        , FArgs(pArgs)
    {
    }

    QString Executar()
    {
        QString texto;
        while (FPos < FFormat.size()) {
            const QChar c = FFormat.at(FPos++);
            if (c != QLatin1Char('%'))
                texto += c;
            else if (FPos < FFormat.size() && FFormat.at(FPos) == QLatin1Char('%')) {
                texto += c;
                ++FPos;
            } else
                texto += Diretiva();
        }
        return texto;
    }

private:
    [[noreturn]] void Invalido() const
    {
        throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(FFormat));
    }

    QChar Atual() const
    {
        if (FPos >= FFormat.size())
            Invalido();
        return FFormat.at(FPos);
    }

    // A number of the directive, or "*" to take it from the next argument; -1 when absent.
    int Numero()
    {
        if (Atual() == QLatin1Char('*')) {
            ++FPos;
            return static_cast<int>(ArgInteiro());
        }
        int valor = -1;
        while (Atual().isDigit()) {
            valor = (valor < 0 ? 0 : valor * 10) + Atual().digitValue();
            ++FPos;
        }
        return valor;
    }

    const Variant &ProximoArg()
    {
        if (FArg >= FArgs.size())
            Invalido();
        return FArgs.at(FArg++);
    }

    qint64 ArgInteiro()
    {
        const QVariant &valor = ProximoArg().Value();
        const auto tipo = valor.metaType().id();
        if (tipo != QMetaType::Int && tipo != QMetaType::LongLong && tipo != QMetaType::UInt
            && tipo != QMetaType::ULongLong)
            Invalido();
        return valor.toLongLong();
    }

    double ArgReal()
    {
        const QVariant &valor = ProximoArg().Value();
        const auto tipo = valor.metaType().id();
        if (tipo != QMetaType::Double && tipo != QMetaType::Int && tipo != QMetaType::LongLong)
            Invalido();
        return valor.toDouble();
    }

    QString ArgTexto()
    {
        const Variant &valor = ProximoArg();
        if (valor.Value().metaType().id() != QMetaType::QString)
            Invalido();
        return valor.AsString();
    }

    QString Diretiva()
    {
        // "%" [index ":"] ["-"] [width] ["." precision] type; a first number without ":" is the width.
        int numero = Numero();
        if (Atual() == QLatin1Char(':')) {
            ++FPos;
            FArg = std::max(numero, 0);
            numero = -1;
        }
        bool esquerda = false;
        int largura = numero;
        if (numero < 0) {
            if (Atual() == QLatin1Char('-')) {
                esquerda = true;
                ++FPos;
            }
            largura = Numero();
        }
        int precisao = -1;
        if (Atual() == QLatin1Char('.')) {
            ++FPos;
            precisao = std::max(Numero(), 0);
        }
        const QString valor = Converter(Atual().toLower().toLatin1(), precisao);
        ++FPos;
        if (largura > valor.size())
            return esquerda ? valor.leftJustified(largura) : valor.rightJustified(largura);
        return valor;
    }

    QString Converter(char pTipo, int pPrecisao)
    {
        switch (pTipo) {
        case 'd':
            return Inteiro(ArgInteiro(), pPrecisao);
        case 'u':
            return Inteiro(static_cast<qint64>(static_cast<quint32>(ArgInteiro())), pPrecisao);
        case 'x': {
            const QString hex = QString::number(static_cast<quint64>(ArgInteiro()), 16).toUpper();
            return pPrecisao > hex.size() ? hex.rightJustified(pPrecisao, QLatin1Char('0')) : hex;
        }
        case 'f':
            return FormatFloat(Mascara(QStringLiteral("0"), pPrecisao < 0 ? 2 : pPrecisao), ArgReal());
        case 'n':
            return FormatFloat(Mascara(QStringLiteral(",0"), pPrecisao < 0 ? 2 : pPrecisao), ArgReal());
        case 'e':
            return Exponencial(ArgReal(), pPrecisao < 0 ? 15 : std::max(pPrecisao, 1));
        case 'g':
            return Geral(ArgReal(), pPrecisao < 0 ? 15 : std::max(pPrecisao, 1));
        case 'm':
            return Moeda(ArgReal(), pPrecisao);
        case 's': {
            const QString texto = ArgTexto();
            return pPrecisao >= 0 ? texto.left(pPrecisao) : texto;
        }
        default:
            Invalido();
        }
    }

    static QString Inteiro(qint64 pValor, int pDigitos)
    {
        QString texto = QString::number(std::abs(pValor));
        if (pDigitos > texto.size())
            texto = texto.rightJustified(pDigitos, QLatin1Char('0'));
        return pValor < 0 ? QLatin1Char('-') + texto : texto;
    }

    static QString Mascara(const QString &pInteira, int pDecimais)
    {
        return pDecimais > 0 ? pInteira + QLatin1Char('.') + QString(pDecimais, QLatin1Char('0')) : pInteira;
    }

    static QString Exponencial(double pValor, int pDigitos)
    {
        return FormatFloat(Mascara(QStringLiteral("0"), pDigitos - 1) + QStringLiteral("E+000"), pValor);
    }

    // The shortest text of pDigitos significant digits, as FloatToStr gives for 15.
    static QString Geral(double pValor, int pDigitos)
    {
        if (pDigitos >= 15 || pValor == 0 || !std::isfinite(pValor))
            return FloatToStr(pValor);
        return FloatToStr(QString::number(pValor, 'g', pDigitos).toDouble());
    }

    static QString Moeda(double pValor, int pDecimais)
    {
        TFormatSettings s = FormatSettings();
        if (pDecimais >= 0)
            s.CurrencyDecimals = pDecimais;
        return CurrToStrF(pValor, s);
    }

    const QString &FFormat;
    const QList<Variant> &FArgs;
    qsizetype FPos = 0;
    qsizetype FArg = 0;
};

} // namespace

QString Format(const QString &pFormat, const QList<Variant> &pArgs)
{
    return TFormatador(pFormat, pArgs).Executar();
}

namespace {

// Mask characters that take one character of the value.
bool EhPosicaoDeEntrada(QChar pMascara)
{
    static const QString entradas = QStringLiteral("LlAaCc09#");
    return entradas.contains(pMascara);
}

struct TPosicaoMascara {
    QChar Literal; // null for an input position
    int Caixa = 0; // 1 upper, -1 lower, 0 as typed
};

// The mask part before the first ";" as a list of positions, "\" escapes resolved.
QList<TPosicaoMascara> PosicoesDaMascara(const QString &pMascara)
{
    QList<TPosicaoMascara> posicoes;
    int caixa = 0;
    for (qsizetype i = 0; i < pMascara.size(); ++i) {
        const QChar c = pMascara.at(i);
        if (c == QLatin1Char(';'))
            break;
        if (c == QLatin1Char('!'))
            continue;
        if (c == QLatin1Char('<') && i + 1 < pMascara.size() && pMascara.at(i + 1) == QLatin1Char('>')) {
            caixa = 0;
            ++i;
        } else if (c == QLatin1Char('>'))
            caixa = 1;
        else if (c == QLatin1Char('<'))
            caixa = -1;
        else if (c == QLatin1Char('\\') && i + 1 < pMascara.size())
            posicoes.append({ pMascara.at(++i), 0 });
        else if (EhPosicaoDeEntrada(c))
            posicoes.append({ QChar(), caixa });
        else if (c == QLatin1Char(':'))
            posicoes.append({ FormatSettings().TimeSeparator, 0 });
        else if (c == QLatin1Char('/'))
            posicoes.append({ FormatSettings().DateSeparator, 0 });
        else
            posicoes.append({ c, 0 });
    }
    return posicoes;
}

// The second field of the mask: "0" means the value carries no literals.
bool GuardaLiterais(const QString &pMascara)
{
    const QStringList campos = pMascara.split(QLatin1Char(';'));
    return campos.size() < 2 || campos.at(1).trimmed() != QLatin1String("0");
}

QChar NaCaixa(QChar pCaractere, int pCaixa)
{
    return pCaixa > 0 ? pCaractere.toUpper() : pCaixa < 0 ? pCaractere.toLower() : pCaractere;
}

} // namespace

QString FormatMaskText(const QString &pEditMask, const QString &pValue)
{
    const QList<TPosicaoMascara> posicoes = PosicoesDaMascara(pEditMask);
    QString texto;
    if (GuardaLiterais(pEditMask)) {
        // The value already stands at the mask's positions; literals come from the mask.
        for (qsizetype i = 0; i < posicoes.size(); ++i) {
            const TPosicaoMascara &p = posicoes.at(i);
            texto += !p.Literal.isNull() ? p.Literal
                : i < pValue.size()      ? NaCaixa(pValue.at(i), p.Caixa)
                                         : QLatin1Char(' ');
        }
        return texto;
    }
    // Only the typed characters: they fill the input positions in order, from the right
    // when the mask starts its optional characters with "!".
    qsizetype entradas = 0;
    for (const TPosicaoMascara &p : posicoes)
        entradas += p.Literal.isNull() ? 1 : 0;
    const bool daDireita = pEditMask.section(QLatin1Char(';'), 0, 0).contains(QLatin1Char('!'));
    qsizetype proximo = daDireita ? pValue.size() - entradas : 0;
    for (const TPosicaoMascara &p : posicoes) {
        if (!p.Literal.isNull()) {
            texto += p.Literal;
            continue;
        }
        texto += proximo >= 0 && proximo < pValue.size() ? NaCaixa(pValue.at(proximo), p.Caixa) : QLatin1Char(' ');
        ++proximo;
    }
    return texto;
}

} // namespace Rtl
