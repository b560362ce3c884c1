#include "fixedreports/TDMRel_EstruturaReplicacao.h"

#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "fixedreports/TRelFixo_Layout.h"

using namespace Qt::StringLiterals;
using namespace TRelFixo;

namespace {

constexpr double kLargura = 190;
constexpr double kColuna = 60;

const QString kSelect
    = u"select\n"
      "grp.DESCRICAO, rep.id, rep.IP REP_IP, rep.ALIAS REP_ALIAS, rep.ID_BASE REP_BASE_ID,\n"
      "cad.id idempresa, cad.FANTASIA, rsat.IP, rsat.ALIAS, rsat.ID_BASE\n"
      "from REPLICADOR_CENTRAL rep\n"
      "left join CADASTRO_GRUPO grp on (grp.ID = rep.FK_GRUPO)\n"
      "left join REPLICADOR_SATELITE rsat on (rsat.FK_REPLICADOR_CENTRAL = rep.id)\n"
      "left join CADASTRO cad on (cad.id = rsat.FK_CADASTRO)"_s;

} // namespace

TDMRel_EstruturaReplicacao::TDMRel_EstruturaReplicacao(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMRel_EstruturaReplicacao"_s);
    FQuery = NovaQuery(u"FQuery"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, FQuery);
    ppRep_Estrutura = NovoRelatorio(u"ppRep_Estrutura"_s);
    MontarLayout();
}

TDMRel_EstruturaReplicacao::~TDMRel_EstruturaReplicacao() = default;

void TDMRel_EstruturaReplicacao::Preparar()
{
    IniciarTransacao();
    QString filtro;
    if (FCliente != 0)
        TPN_DataBase::FiltraNro(filtro, u"Cad.ID"_s, FCliente, TNumericoFiltro::Igual, true);
    if (FGrupo_Empresa != 0)
        TPN_DataBase::FiltraNro(filtro, u"rep.FK_GRUPO"_s, FGrupo_Empresa, TNumericoFiltro::Igual, true);
    FQuery->SQL().SetText(ComCondicao(kSelect, filtro) + u"\nOrder By grp.DESCRICAO, cad.FANTASIA"_s);
    Lbl_Empresa->Caption = EmpresaConfigurada();
}

void TDMRel_EstruturaReplicacao::Gerar()
{
    Preparar();
    Entregar(*ppRep_Estrutura, u"Estrutura de Replicação"_s);
}

void TDMRel_EstruturaReplicacao::MontarLayout()
{
    TRptReport &rel = *ppRep_Estrutura;
    TRptBand &cabecalho = *rel.PageHeader();
    cabecalho.HeightMm = 16;
    Lbl_Empresa = CabecalhoPadrao(cabecalho, u"Estrutura da Replicação"_s, kLargura, false).Empresa;
    Lbl_Empresa->setObjectName(u"Lbl_Empresa"_s);

    // The rows come through the sub-report only: the main report prints its summary once.
    auto *sub = rel.Summary()->Add<TRptSubReport>(u"ppSubReport_Centrais"_s, 0, 0, kLargura, 5);
    ppSubRep_Centrais = &sub->Child();
    ppSubRep_Centrais->setObjectName(u"ppSubRep_Centrais"_s);
    TRptReport &filho = *ppSubRep_Centrais;
    filho.SetDataPipeline(Pipeline);
    filho.PageSetup.Columns = 3;
    filho.PageSetup.ColumnGapMm = 5;
    filho.PageSetup.ColumnOrder = TRptColumnOrder::Across;

    TRptGroup *central = filho.AddGroup(u"ppGroup_Central"_s);
    central->BreakField = u"ID"_s;
    central->NewPage = true;
    TRptBand &cabCentral = *central->Header();
    cabCentral.HeightMm = 13;
    Texto(cabCentral, Pipeline, u"DESCRICAO"_s, 0, kLargura)->Font.Bold = true;
    Rotulo(cabCentral, u"ppLbl_RepIp"_s, u"IP:"_s, 0, 6, 8);
    Texto(cabCentral, Pipeline, u"REP_IP"_s, 8, 50, QString(), 6);
    Rotulo(cabCentral, u"ppLbl_RepAlias"_s, u"Alias:"_s, 60, 6, 12);
    Texto(cabCentral, Pipeline, u"REP_ALIAS"_s, 72, 60, QString(), 6);
    Rotulo(cabCentral, u"ppLbl_RepBaseId"_s, u"Base ID:"_s, 134, 6, 18);
    Texto(cabCentral, Pipeline, u"REP_BASE_ID"_s, 152, 38, QString(), 6);

    TRptBand &satelite = *filho.Detail();
    satelite.HeightMm = 24;
    satelite.Add<TRptShape>(u"ppShape_Satelite"_s, 0, 1, kColuna, 22);
    Texto(satelite, Pipeline, u"IDEMPRESA"_s, 2, 15, QString(), 2);
    Texto(satelite, Pipeline, u"FANTASIA"_s, 2, kColuna - 4, QString(), 6.5)->Font.Bold = true;
    // The captions are as high as the values beside them, 4 mm apart.
    const auto rotulo = [&satelite](const QString &pNome, const QString &pTexto, double pTopo, double pLargura) {
        Rotulo(satelite, pNome, pTexto, 2, pTopo, pLargura, false)->SetGeometryMm({ 2, pTopo, pLargura, 4 });
    };
    rotulo(u"ppLbl_Ip"_s, u"IP:"_s, 11, 12);
    Texto(satelite, Pipeline, u"IP"_s, 14, kColuna - 16, QString(), 11);
    rotulo(u"ppLbl_Alias"_s, u"Alias:"_s, 15, 12);
    Texto(satelite, Pipeline, u"ALIAS"_s, 14, kColuna - 16, QString(), 15);
    rotulo(u"ppLbl_BaseId"_s, u"Base ID:"_s, 19, 15);
    Texto(satelite, Pipeline, u"ID_BASE"_s, 17, kColuna - 19, QString(), 19);
}
