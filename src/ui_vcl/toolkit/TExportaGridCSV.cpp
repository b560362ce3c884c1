#include "ui_vcl/toolkit/TExportaGridCSV.h"

#include "core/TTextoCSV.h"

#include <QAbstractItemView>
#include <QSaveFile>
#include <QStringList>

bool TExportaGridCSV::Exportar(const QAbstractItemView &pGrid, const QString &pArquivo)
{
    const QAbstractItemModel *modelo = pGrid.model();
    if (!modelo)
        return false;
    QString texto;
    QStringList titulos;
    for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
        titulos << modelo->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString();
    texto += TTextoCSV::Linha(titulos, false);
    for (int linha = 0; linha < modelo->rowCount(); ++linha) {
        QStringList campos;
        for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
            campos << modelo->data(modelo->index(linha, coluna), Qt::DisplayRole).toString();
        texto += TTextoCSV::Linha(campos, false);
    }
    QSaveFile arquivo(pArquivo);
    if (!arquivo.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = TTextoCSV::MarcaUtf8() + texto.toUtf8();
    return arquivo.write(bytes) == bytes.size() && arquivo.commit();
}
