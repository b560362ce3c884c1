#pragma once
// A key column of a configuration row, the table and column whose text it shows, the result
// field and its width, the lookup kind and the filter a new key must pass. One list of these
// drives both a record's lookup declarations and the joins of its select.

#include "core/TTipoComumEnums.h"
#include "data/TAbsDefTabela.h"

#include <QList>
#include <QString>

struct TLookupColuna {
    QString Chave;
    QString Tabela;
    QString Coluna;
    QString Resultado;
    int Largura;
    TTipoLookup Tipo;
    QString Filtro;
};

// Declares every lookup of the list on the table definition, each joined by the looked-up
// table's ID and its text required.
inline void DeclararLookups(TAbsDefTabela &pDefTabela, const QList<TLookupColuna> &pLookups)
{
    for (const TLookupColuna &lookup : pLookups)
        pDefTabela.AddLookup(lookup.Tabela, QStringLiteral("ID"), lookup.Coluna, lookup.Chave, lookup.Resultado,
            ftString, lookup.Largura, lookup.Filtro, true, lookup.Tipo);
}
