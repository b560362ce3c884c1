#include "widgets/TPNMascara.h"

#include <QLineEdit>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QString kLetrasEntrada = u"LlAaCc09#"_s;
const QString kLetrasQt = u"AaNnXx90#"_s;

struct TPartesMascara {
    QString Mascara;
    bool GuardaLiterais = true;
    QString Branco = u"_"_s;
};

// A ";" belongs to the mask itself unless two fields follow it.
TPartesMascara Separar(const QString &pMascara)
{
    const QStringList partes = pMascara.split(u';');
    TPartesMascara resultado;
    if (partes.size() < 3) {
        resultado.Mascara = partes[0];
        return resultado;
    }
    resultado.Mascara = partes.mid(0, partes.size() - 2).join(u';');
    resultado.GuardaLiterais = partes[partes.size() - 2].trimmed() != u"0"_s;
    if (!partes.last().isEmpty())
        resultado.Branco = partes.last().left(1);
    return resultado;
}

// For each place of the displayed text: whether the user fills it.
QList<bool> LugaresDeEntrada(const QString &pMascara)
{
    QList<bool> lugares;
    for (qsizetype i = 0; i < pMascara.size(); ++i) {
        const QChar c = pMascara[i];
        if (c == u'!' || c == u'<' || c == u'>')
            continue;
        if (c == u'\\' && i + 1 < pMascara.size()) {
            ++i;
            lugares << false;
            continue;
        }
        lugares << kLetrasEntrada.contains(c);
    }
    return lugares;
}

} // namespace

// The optional and required digits swap letters, the case switches and escapes carry over,
// and every other character is a literal.
QString TPNMascara::ParaQt(const QString &pMascara)
{
    const TPartesMascara partes = Separar(pMascara);
    const QString &mascara = partes.Mascara;
    static const QString kReservados = u"AaNnXx90DdHhBb#><![]{}\\;"_s;
    QString qt;
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        const QChar c = mascara[i];
        if (c == u'!')
            continue;
        if (c == u'<' && i + 1 < mascara.size() && mascara[i + 1] == u'>') {
            qt += u'!';
            ++i;
        } else if (c == u'<' || c == u'>') {
            qt += c;
        } else if (c == u'\\' && i + 1 < mascara.size()) {
            qt += u'\\';
            qt += mascara[++i];
        } else if (const qsizetype j = kLetrasEntrada.indexOf(c); j >= 0) {
            qt += kLetrasQt[j];
        } else if (c == u'_') {
            qt += u' ';
        } else {
            if (kReservados.contains(c))
                qt += u'\\';
            qt += c;
        }
    }
    return qt + u';' + partes.Branco;
}

QString TPNMascara::Texto(const QLineEdit &pEdit, const QString &pMascara)
{
    if (pEdit.inputMask().isEmpty())
        return pEdit.text();
    const QString exibido = pEdit.displayText();
    const TPartesMascara partes = Separar(pMascara);
    if (partes.GuardaLiterais)
        return exibido;
    const QList<bool> lugares = LugaresDeEntrada(partes.Mascara);
    QString texto;
    for (qsizetype i = 0; i < exibido.size(); ++i)
        if (i >= lugares.size() || lugares[i])
            texto += exibido[i];
    // Unfilled places at the far end go too: the leading ones when the mask fills from the
    // right ("!"), else the trailing ones.
    const QChar branco = partes.Branco.at(0);
    if (partes.Mascara.contains(u'!')) {
        while (!texto.isEmpty() && texto.front() == branco)
            texto.remove(0, 1);
    } else {
        while (!texto.isEmpty() && texto.back() == branco)
            texto.chop(1);
    }
    return texto;
}
