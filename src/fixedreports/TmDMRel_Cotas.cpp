#include "fixedreports/TmDMRel_Cotas.h"

#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "fixedreports/TRelFixo_Layout.h"

using namespace Qt::StringLiterals;
using namespace TRelFixo;

namespace {

constexpr double kLargura = 190;

// NULLIF: a quota of 0 gives no share (null) instead of a division by zero. TRUNC is the
// engine's own truncation; TRUNCATE would need an external function library.
const QString kParcela
    = u"(CAST(TRUNC((HOSP.TOTAL_DISCO_USADO_MB * 100) / NULLIF(HOSP.TOTAL_DISCO_MB, 0)) AS INTEGER))"_s;

} // namespace

TmDMRel_Cotas::TmDMRel_Cotas(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"mDMRel_Cotas"_s);
    Query = NovaQuery(u"Query"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, Query);
    ppRep_CotasEcommerce = NovoRelatorio(u"ppRep_CotasEcommerce"_s);
    MontarLayout();
}

TmDMRel_Cotas::~TmDMRel_Cotas() = default;

void TmDMRel_Cotas::Preparar()
{
    IniciarTransacao();
    QString filtro;
    if (FCliente != 0)
        TPN_DataBase::FiltraNro(filtro, u"Cad.ID"_s, FCliente, TNumericoFiltro::Igual, true);
    TPN_DataBase::FiltraNro(filtro, kParcela, FPercentual, TNumericoFiltro::Maior, true);
    const QString sql = u"SELECT \n(CAD.ID),\n(CAD.FANTASIA)LKP_EMPRESA,\n"_s + kParcela
        + u"||'%' PERCENTUAL_DISCO\nFROM CADASTRO CAD\n"
          "LEFT JOIN CADASTRO_HOSPEDAGEM HOSP ON (CAD.ID = HOSP.FK_CADASTRO)"_s;
    Query->SQL().SetText(ComCondicao(sql, filtro, u" WHERE "_s) + u"\n ORDER BY "_s + kParcela + u" DESC"_s);
    ppLbl_Empresa_Fantasia->Caption = EmpresaConfigurada();
}

void TmDMRel_Cotas::Gerar()
{
    Preparar();
    Entregar(*ppRep_CotasEcommerce, u"Cotas - Sistema eCommerce"_s);
}

void TmDMRel_Cotas::MontarLayout()
{
    TRptReport &rel = *ppRep_CotasEcommerce;
    rel.SetDataPipeline(Pipeline);
    TRptBand &cabecalho = *rel.PageHeader();
    cabecalho.HeightMm = 27;
    TCabecalho padrao = CabecalhoPadrao(cabecalho, u"RELAÇÃO DE CLIENTES "_s, kLargura, false);
    ppLbl_Empresa_Fantasia = padrao.Empresa;
    ppLbl_Empresa_Fantasia->setObjectName(u"ppLbl_Empresa_Fantasia"_s);
    Rotulo(cabecalho, u"ppLbl_SubTitulo"_s, u"Relatório Cotas - Sistema eCommerce"_s, 0, 15, kLargura);
    Colunas(
        cabecalho, 21.5, { { u"CÓDIGO"_s, 25 }, { u"FANTASIA"_s, 115 }, { u"PERCENTUAL DISCO %"_s, 50 } });

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 5;
    ZebraPorFlag(rel, detalhe, kLargura);
    Texto(detalhe, Pipeline, u"ID"_s, 0, 25);
    Texto(detalhe, Pipeline, u"LKP_EMPRESA"_s, 25, 115);
    Texto(detalhe, Pipeline, u"PERCENTUAL_DISCO"_s, 140, 50);
}
