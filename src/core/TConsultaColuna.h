#pragma once
// A display column of a lookup: its caption, the dataset field it shows and its width in
// the lookup dialogs' grids.

#include <QList>
#include <QString>

struct TConsultaColuna {
    QString Caption;
    QString Field;
    int Width = 0;
};

using TArrayOfConsultaColuna = QList<TConsultaColuna>;
