#include "ui/vcl/toolkit/TExportaGridCSV.h"

#include <QAbstractItemView>
#include <QSaveFile>
#include <QStringList>

namespace {

const QChar kSeparador = QLatin1Char(';');

QString Campo(QString pTexto)
{
    if (!pTexto.contains(kSeparador) && !pTexto.contains(QLatin1Char('"'))
        && !pTexto.contains(QLatin1Char('\n')) && !pTexto.contains(QLatin1Char('\r')))
        return pTexto;
    pTexto.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + pTexto + QLatin1Char('"');
}

QString Linha(const QStringList &pCampos)
{
    QStringList campos;
    for (const QString &campo : pCampos)
        campos << Campo(campo);
    return campos.join(kSeparador) + QLatin1String("\r\n");
}

} // namespace

bool TExportaGridCSV::Exportar(const QAbstractItemView &pGrid, const QString &pArquivo)
{
    const QAbstractItemModel *modelo = pGrid.model();
    if (!modelo)
        return false;
    QString texto;
    QStringList titulos;
    for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
        titulos << modelo->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString();
    texto += Linha(titulos);
    for (int linha = 0; linha < modelo->rowCount(); ++linha) {
        QStringList campos;
        for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
            campos << modelo->data(modelo->index(linha, coluna), Qt::DisplayRole).toString();
        texto += Linha(campos);
    }
    QSaveFile arquivo(pArquivo);
    if (!arquivo.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + texto.toUtf8();
    return arquivo.write(bytes) == bytes.size() && arquivo.commit();
}
