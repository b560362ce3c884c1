#include "lookup/TCns_ConsultaGenerica.h"

#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBlocoExecutarAntes.h"

IConsultaGenerica::TSelectSeparado IConsultaGenerica::SepararExecutarAntes(const QString &pSQLSelect)
{
    const TBlocoExecutarAntes bloco = TBlocoExecutarAntes::Localizar(pSQLSelect);
    if (!bloco.Fechado())
        return { QString(), pSQLSelect };
    return { bloco.Conteudo(pSQLSelect), pSQLSelect.left(bloco.Inicio) + pSQLSelect.mid(bloco.Depois()) };
}

void IConsultaGenerica::Limpar()
{
    FSQL.clear();
    FFiltro.clear();
    FExecutarAntes.clear();
}

void IConsultaGenerica::ExecutarBlocoProprio(TAbsTransaction &pTransacao) const
{
    if (!FExecutarAntes.trimmed().isEmpty())
        pTransacao.AbsDataBase()->ExecuteSQL(&pTransacao, FExecutarAntes, {});
}

// ----------------------------------------------------------------------------------------------

TCns_ConsultaGenerica::TCns_ConsultaGenerica(QObject *AOwner, TAbsDataBase *pBase)
    : TBasePesquisa(AOwner, pBase)
{
    LerSobDemanda();
}

TDataSet *TCns_ConsultaGenerica::ConsultaDataSet() const
{
    return DtSet();
}

void TCns_ConsultaGenerica::SetBancoDados(TAbsDataBase *pBanco)
{
    FTransaction->SetAbsDataBase(pBanco);
    FQuery->SetAbsTransaction(FTransaction);
}

void TCns_ConsultaGenerica::ExecutarBlocoAntes(const QString &)
{
    ExecutarBlocoProprio(*FTransaction);
}

// ----------------------------------------------------------------------------------------------

TDataSet *TCns_ConsultaGenericaPaginada::ConsultaDataSet() const
{
    return DtSet();
}

void TCns_ConsultaGenericaPaginada::SetBancoDados(TAbsDataBase *pBanco)
{
    FTransaction->SetAbsDataBase(pBanco);
    FQuery->SetAbsTransaction(FTransaction);
}

void TCns_ConsultaGenericaPaginada::ExecutarBlocoAntes(const QString &)
{
    ExecutarBlocoProprio(*FTransaction);
}

// ----------------------------------------------------------------------------------------------

TBasePesquisaCursor *CriarConsultaGenerica(
    QObject *pDono, bool pPaginada, const TAbsDataSetFiltroDinamico &pOnFiltroDinamico)
{
    if (!pPaginada)
        return TBasePesquisaCursor::Create<TCns_ConsultaGenerica>(pDono);
    auto *paginada = TBasePesquisaCursor::Create<TCns_ConsultaGenericaPaginada>(pDono);
    paginada->SetOnFiltroDinamico(pOnFiltroDinamico);
    return paginada;
}
