#include "fixedreports/TmDMRel_RequiEmpresa.h"

#include "core/TTarefaTipo.h"
#include "fixedreports/TRelDesenvolvimento.h"
#include "fixedreports/TRelFixo_Layout.h"
#include "reportengine/TRptReport.h"

using namespace Qt::StringLiterals;
using namespace TRelFixo;
using namespace TRelDesenvolvimento;

namespace {

constexpr double kLargura = 190;

} // namespace

TmDMRel_RequiEmpresa::TmDMRel_RequiEmpresa(QObject *AOwner)
    : TmDMRel_Requisicao(AOwner)
{
    setObjectName(u"mDMRel_RequiEmpresa"_s);
    ppRep_RequisicaoEmpresa = NovoRelatorio(u"ppRep_RequisicaoEmpresa"_s);
    MontarLayout();
    AjustarLegendas(*ppRep_RequisicaoEmpresa);
}

TmDMRel_RequiEmpresa::~TmDMRel_RequiEmpresa() = default;

QString TmDMRel_RequiEmpresa::Select() const
{
    return u"select REQ.ID, REQ.Data_inicio, REQ.Data_Fim, CAD.ID ID_Empresa, CAD.RAZAO_SOCIAL,\n"
           "REQ.FK_PROGRAMADOR ID_PROGRAMADOR, REQ.FK_VERSAO VERSAO, REQ.FK_SISTEMA SISTEMA, REQ.STATUS,\n"
           "TAR.TIPO TIPO_REQ, Coalesce(REQ.ENTENDIMENTO,REQ.PROBLEMA)PROBLEMA\n"
           "from REQUISICAO REQ\n"
           "inner join CADASTRO CAD on (cad.id = req.fk_cadastro)\n"
           "inner join TAREFA_REQUISICAO TR on (TR.FK_REQUISICAO = REQ.ID)\n"
           "inner join TAREFA TAR on (TAR.ID = TR.FK_TAREFA)"_s;
}

QString TmDMRel_RequiEmpresa::Ordem() const
{
    return u"order by cad.Id, req.DATA_FIM desc"_s;
}

QString TmDMRel_RequiEmpresa::Titulo() const
{
    return u"Relatório Requisição por Empresa"_s;
}

void TmDMRel_RequiEmpresa::DefinirEmpresa(const QString &pEmpresa)
{
    ppLbl_ReqEmpresa_Empresa->Caption = pEmpresa;
}

void TmDMRel_RequiEmpresa::MontarLayout()
{
    TRptReport &rel = *ppRep_RequisicaoEmpresa;
    rel.SetDataPipeline(Pipeline);
    TRptBand &cabecalho = *rel.PageHeader();
    cabecalho.HeightMm = 21;
    ppLbl_ReqEmpresa_Empresa = Cabecalho(cabecalho, u"Por Empresa"_s);
    ppLbl_ReqEmpresa_Empresa->setObjectName(u"ppLbl_ReqEmpresa_Empresa"_s);

    TRptGroup *cliente = rel.AddGroup(u"ppGroup_Cliente"_s);
    cliente->BreakField = u"ID_Empresa"_s;
    cliente->KeepTogether = true;
    TRptBand &topo = *cliente->Header();
    topo.HeightMm = 7;
    Rotulo(topo, u"ppLbl_Cliente"_s, u"Cliente:"_s, 0, 1, 16);
    Texto(topo, Pipeline, u"ID_Empresa"_s, 16, 16, QString(), 1)->Font.Bold = true;
    Texto(topo, Pipeline, u"RAZAO_SOCIAL"_s, 33, 105, QString(), 1)->Font.Bold = true;
    Rotulo(topo, u"ppLbl_TipoReq"_s, u"Tipo Req.:"_s, 140, 1, 18);
    auto *tipoReq = Texto(topo, Pipeline, u"TIPO_REQ"_s, 158, 32, QString(), 1);
    tipoReq->setObjectName(u"ppDBText3"_s);
    TextoDoCodigo(*tipoReq, TTarefaTipo::Texto);

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 6;
    ZebraPorCor(detalhe, kLargura);
    auto *problema = Memo(detalhe, Pipeline, u"PROBLEMA"_s, 2, 0.5, kLargura - 4);
    problema->setObjectName(u"ppDBMemo1"_s);
    EmMinusculas(*problema);
    detalhe.Add<TRptLine>(u"ppLine_Requisicao"_s, 0, 5.5, kLargura, 1);
}
