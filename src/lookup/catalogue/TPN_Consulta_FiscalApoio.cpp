#include "lookup/catalogue/TPN_Consulta_FiscalApoio.h"

#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TCatalogoPadrao.h"

using namespace Qt::StringLiterals;

namespace TConsultaFiscalApoio {

void ColunasEFiltrosDe(
    TConsultaGenerica &pConsulta, const QString &pAlias, int pLarguraDescricao, int pLarguraCodigo)
{
    pConsulta.AddColuna(u"Código"_s, u"ID"_s, pLarguraCodigo);
    pConsulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, pLarguraDescricao);
    TCatalogoPadrao::FiltroTexto(pConsulta, u"Descrição"_s, u"DESCRICAO"_s, pAlias + u"DESCRICAO"_s);
    TCatalogoPadrao::FiltroInteiro(pConsulta, u"Código"_s, u"ID"_s, pAlias + u"ID"_s);
}

int CodigoEDescricao(const QString &pTitulo, const QString &pSelect, const QString &pFiltro,
    const QString &pOrdem, const QString &pAlias, TAbsTransaction *pTransacao)
{
    TConsultaGenerica consulta;
    TCatalogoPadrao::Definir(consulta, pTitulo, pSelect, pFiltro, pOrdem);
    ColunasEFiltrosDe(consulta, pAlias);
    return TCatalogoPadrao::ExecutarInteiro(consulta, pTransacao);
}

} // namespace TConsultaFiscalApoio
