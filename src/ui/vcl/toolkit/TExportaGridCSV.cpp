#include "ui/vcl/toolkit/TExportaGridCSV.h"

#include <QAbstractItemView>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

namespace {

const QChar kSeparador = QLatin1Char(';');

bool PrecisaAspas(const QString &pTexto)
{
    return pTexto.contains(kSeparador) || pTexto.contains(QLatin1Char('"'))
        || pTexto.contains(QLatin1Char('\n')) || pTexto.contains(QLatin1Char('\r'));
}

} // namespace

QString TExportaGridCSV::Linha(const QStringList &pCampos, bool pSempreEntreAspas)
{
    QStringList campos;
    for (const QString &campo : pCampos)
        campos << Celula(campo, pSempreEntreAspas);
    return campos.join(kSeparador) + QLatin1String("\r\n");
}

QString TExportaGridCSV::SemFormula(const QString &pTexto)
{
    static const QRegularExpression numeroNegativo(QStringLiteral("^-[0-9][0-9.,]*$"));
    if (pTexto.isEmpty() || !QStringLiteral("=+-@\t\r").contains(pTexto.front())
        || numeroNegativo.match(pTexto).hasMatch())
        return pTexto;
    return QLatin1Char('\'') + pTexto;
}

QString TExportaGridCSV::Celula(const QString &pTexto, bool pSempreEntreAspas)
{
    QString texto = SemFormula(pTexto);
    if (texto.isEmpty() || (!pSempreEntreAspas && !PrecisaAspas(texto)))
        return texto;
    texto.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + texto + QLatin1Char('"');
}

bool TExportaGridCSV::Exportar(const QAbstractItemView &pGrid, const QString &pArquivo)
{
    const QAbstractItemModel *modelo = pGrid.model();
    if (!modelo)
        return false;
    QString texto;
    QStringList titulos;
    for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
        titulos << modelo->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString();
    texto += Linha(titulos, false);
    for (int linha = 0; linha < modelo->rowCount(); ++linha) {
        QStringList campos;
        for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
            campos << modelo->data(modelo->index(linha, coluna), Qt::DisplayRole).toString();
        texto += Linha(campos, false);
    }
    QSaveFile arquivo(pArquivo);
    if (!arquivo.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + texto.toUtf8();
    return arquivo.write(bytes) == bytes.size() && arquivo.commit();
}
