#include "core/TTextoCSV.h"

#include <QRegularExpression>

namespace {

const QChar kSeparador = QLatin1Char(';');

bool PrecisaAspas(const QString &pTexto)
{
    return pTexto.contains(kSeparador) || pTexto.contains(QLatin1Char('"'))
        || pTexto.contains(QLatin1Char('\n')) || pTexto.contains(QLatin1Char('\r'));
}

} // namespace

QString TTextoCSV::Linha(const QStringList &pCampos, bool pSempreEntreAspas)
{
    QStringList campos;
    for (const QString &campo : pCampos)
        campos << Celula(campo, pSempreEntreAspas);
    return campos.join(kSeparador) + QLatin1String("\r\n");
}

QString TTextoCSV::SemFormula(const QString &pTexto)
{
    static const QRegularExpression numeroNegativo(QStringLiteral("^-[0-9][0-9.,]*$"));
    if (pTexto.isEmpty() || !QStringLiteral("=+-@\t\r").contains(pTexto.front())
        || numeroNegativo.match(pTexto).hasMatch())
        return pTexto;
    return QLatin1Char('\'') + pTexto;
}

QString TTextoCSV::Celula(const QString &pTexto, bool pSempreEntreAspas)
{
    QString texto = SemFormula(pTexto);
    if (texto.isEmpty() || (!pSempreEntreAspas && !PrecisaAspas(texto)))
        return texto;
    texto.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + texto + QLatin1Char('"');
}
