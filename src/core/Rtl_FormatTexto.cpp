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

} // namespace Rtl
