#pragma once
// What the fiscal, commerce and finance lookups of the shared catalogue share: the code and
// description layout over an aliased table.

#include <QString>

class TAbsTransaction;
class TConsultaGenerica;

namespace TConsultaFiscalApoio {

// Columns "Código" ID pLarguraCodigo and "Descrição" DESCRICAO pLarguraDescricao; filters
// "Descrição" and "Código" on the fields prefixed by pAlias ("Op." or empty).
void ColunasEFiltrosDe(TConsultaGenerica &pConsulta, const QString &pAlias, int pLarguraDescricao = 260,
    int pLarguraCodigo = 53);

// A lookup in the code and description layout 53/260, run; the chosen ID, 0 for none.
int CodigoEDescricao(const QString &pTitulo, const QString &pSelect, const QString &pFiltro,
    const QString &pOrdem, const QString &pAlias = QString(), TAbsTransaction *pTransacao = nullptr);

} // namespace TConsultaFiscalApoio
