#include "fixedreports/TmDMRel_Rep.h"

#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "fixedreports/TRelFixo_Layout.h"

using namespace Qt::StringLiterals;
using namespace TRelFixo;

namespace {

constexpr double kLargura = 190;

const QString kSelect = u" select\n"
                        " cad.ID,\n"
                        " cad.FANTASIA,\n"
                        " cadend.FONE,\n"
                        " cadend.CONTATO\n"
                        "  from CADASTRO CAD\n"
                        "  left join cadastro_endereco CADEND on (cad.ID = cadend.FK_CADASTRO AND "
                        "cadend.TIPO_ENDERECO = 0)\n"
                        "  where (cad.CHK_CLIENTE = 'S') AND (cad.STATUS = 1)"_s;
const QString kSatelite = u"EXISTS(SELECT RS.* FROM REPLICADOR_SATELITE RS WHERE RS.FK_CADASTRO = Cad.ID)"_s;

} // namespace

TmDMRel_Rep::TmDMRel_Rep(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"mDMRel_Rep"_s);
    Query = NovaQuery(u"Query"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, Query);
    ppRep_Replicacao = NovoRelatorio(u"ppRep_Replicacao"_s);
    MontarLayout();
}

TmDMRel_Rep::~TmDMRel_Rep() = default;

QString TmDMRel_Rep::Filtro() const
{
    QString filtro;
    if (FGrupoEmpresa != 0)
        TPN_DataBase::FiltraNro(
            filtro, u"Cad.FK_CADASTRO_GRUPO"_s, FGrupoEmpresa, TNumericoFiltro::Igual, true);
    if (FReplicacao == Esc_Sim || FReplicacao == Esc_Nao)
        TPN_DataBase::FiltraStr(
            filtro, u"CAD.CHK_REPLICACAO"_s, FReplicacao == Esc_Sim ? u"S"_s : u"N"_s, true);
    if (FReplicacaoConf == Esc_Sim)
        TPN_DataBase::Filtro(filtro, u'(' + kSatelite + u')', true);
    else if (FReplicacaoConf == Esc_Nao)
        TPN_DataBase::Filtro(filtro, u"(not "_s + kSatelite + u')', true);
    return filtro;
}

void TmDMRel_Rep::Preparar()
{
    IniciarTransacao();
    ppLbl_Empresa_Fantasia->Caption = EmpresaConfigurada();
    // The order is the name's, so that a customer is easy to find on the printed list.
    Query->SQL().SetText(ComCondicao(kSelect, Filtro(), u"AND "_s) + u"\n  order by cad.FANTASIA, cad.ID"_s);
}

void TmDMRel_Rep::Gerar()
{
    Preparar();
    Entregar(*ppRep_Replicacao, u"Replicação"_s);
}

void TmDMRel_Rep::MontarLayout()
{
    TRptReport &rel = *ppRep_Replicacao;
    rel.SetDataPipeline(Pipeline);
    TRptBand &cabecalho = *rel.PageHeader();
    cabecalho.HeightMm = 27;
    ppLbl_Empresa_Fantasia = CabecalhoPadrao(cabecalho, u"RELAÇÃO DE CLIENTES "_s, kLargura, false).Empresa;
    ppLbl_Empresa_Fantasia->setObjectName(u"ppLbl_Empresa_Fantasia"_s);
    Rotulo(
        cabecalho, u"ppLbl_SubTitulo"_s, u"Relatório Replicação - Configuração Pendente"_s, 0, 15, kLargura);
    Colunas(cabecalho, 21.5,
        { { u"CÓDIGO"_s, 20 }, { u"FANTASIA"_s, 80 }, { u"FONE"_s, 35 }, { u"CONTATO"_s, 55 } });

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 5;
    ZebraPorFlag(rel, detalhe, kLargura);
    Texto(detalhe, Pipeline, u"ID"_s, 0, 20);
    Texto(detalhe, Pipeline, u"FANTASIA"_s, 20, 80);
    Texto(detalhe, Pipeline, u"FONE"_s, 100, 35);
    Texto(detalhe, Pipeline, u"CONTATO"_s, 135, 55);
}
