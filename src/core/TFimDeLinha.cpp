#include "core/TFimDeLinha.h"

#include <QStringList>

namespace TFimDeLinha {

namespace {

QString Trocar(const QString &pTexto, QChar pFim)
{
    QString texto = pTexto;
    texto.replace(QStringLiteral("\r\n"), QString(pFim));
    texto.replace(u'\r', pFim);
    texto.replace(u'\n', pFim);
    return texto;
}

} // namespace

bool TemQuebra(const QString &pTexto)
{
    return pTexto.contains(u'\r') || pTexto.contains(u'\n');
}

QString Gravavel(const QString &pTexto)
{
    return TemQuebra(pTexto) ? Trocar(pTexto, kGravado) : pTexto;
}

QString ParaMostrar(const QString &pTexto)
{
    return TemQuebra(pTexto) ? Trocar(pTexto, u'\n') : pTexto;
}

QString NumaLinha(const QString &pTexto)
{
    if (!TemQuebra(pTexto))
        return pTexto;
    QStringList linhas;
    for (const QString &linha : Trocar(pTexto, u'\n').split(u'\n'))
        if (!linha.trimmed().isEmpty())
            linhas << linha.trimmed();
    return linhas.join(kSeparadorNumaLinha);
}

} // namespace TFimDeLinha
