#include "fixedreports/TmDMRel_RequiSintetico.h"

#include "core/TRequisicaoStatus.h"
#include "core/TTarefaTipo.h"
#include "fixedreports/TRelDesenvolvimento.h"
#include "fixedreports/TRelFixo_Layout.h"
#include "reportengine/TRptReport.h"

using namespace Qt::StringLiterals;
using namespace TRelFixo;
using namespace TRelDesenvolvimento;

TmDMRel_RequiSintetico::TmDMRel_RequiSintetico(QObject *AOwner)
    : TmDMRel_Requisicao(AOwner)
{
    setObjectName(u"mDMRel_RequiSintetico"_s);
    ppRep_RequisicaoSintetico = NovoRelatorio(u"ppRep_RequisicaoSintetico"_s);
    MontarLayout();
    AjustarLegendas(*ppRep_RequisicaoSintetico);
}

TmDMRel_RequiSintetico::~TmDMRel_RequiSintetico() = default;

QString TmDMRel_RequiSintetico::Select() const
{
    return u"select REQ.ID, REQ.FK_CADASTRO, Coalesce(REQ.ENTENDIMENTO,REQ.PROBLEMA)PROBLEMA, "
           u"REQ.DATA_INICIO,\n"
           "REQ.DATA_FIM, REQ.TIPO, REQ.STATUS, REQ.FK_VERSAO, REQ.FK_SISTEMA, REQ.FK_PROGRAMADOR,\n"
           "CAD.ID LKP_ID_EMPRESA, CAD.RAZAO_SOCIAL, SUS.NOME, VER.DESCRICAO, SIS.DESCRICAO LKP_SISTEMA,\n"
           "TAR.TIPO TIPO_REQ\n"
           "from REQUISICAO REQ\n"
           "inner join CADASTRO CAD on (CAD.ID = REQ.FK_CADASTRO)\n"
           "inner join SYS_USUARIO SUS on (SUS.ID = REQ.FK_PROGRAMADOR)\n"
           "inner join VERSAO VER on (VER.ID = REQ.FK_VERSAO)\n"
           "inner join SISTEMA SIS on (SIS.ID = REQ.FK_SISTEMA)\n"
           "inner join TAREFA_REQUISICAO TR on (TR.FK_REQUISICAO = REQ.ID)\n"
           "inner join TAREFA TAR on (TAR.ID = TR.FK_TAREFA)"_s;
}

QString TmDMRel_RequiSintetico::Ordem() const
{
    return u"order by CAD.RAZAO_SOCIAL, LKP_ID_EMPRESA, REQ.DATA_FIM desc"_s;
}

QString TmDMRel_RequiSintetico::Titulo() const
{
    return u"Relatório Sintético de Requisições"_s;
}

void TmDMRel_RequiSintetico::DefinirEmpresa(const QString &pEmpresa)
{
    ppLbl_ReqSintetico_Empresa->Caption = pEmpresa;
}

void TmDMRel_RequiSintetico::MontarLayout()
{
    TRptReport &rel = *ppRep_RequisicaoSintetico;
    rel.SetDataPipeline(Pipeline);
    TRptBand &cabecalho = *rel.PageHeader();
    cabecalho.HeightMm = 21;
    ppLbl_ReqSintetico_Empresa = Cabecalho(cabecalho, u"Relatório Sintético"_s);
    ppLbl_ReqSintetico_Empresa->setObjectName(u"ppLbl_ReqSintetico_Empresa"_s);

    TRptGroup *cliente = rel.AddGroup(u"ppGroup_Cliente"_s);
    cliente->BreakField = u"LKP_ID_EMPRESA"_s;
    cliente->NewPage = true;
    TRptBand &topo = *cliente->Header();
    topo.HeightMm = 7;
    Rotulo(topo, u"ppLbl_Cliente"_s, u"Cliente:"_s, 0, 1, 16);
    Texto(topo, Pipeline, u"LKP_ID_EMPRESA"_s, 16, 16, QString(), 1)->Font.Bold = true;
    Texto(topo, Pipeline, u"RAZAO_SOCIAL"_s, 33, 157, QString(), 1)->Font.Bold = true;

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 21;
    Rotulo(detalhe, u"ppLbl_ID"_s, u"ID:"_s, 0, 0.5, 8);
    Texto(detalhe, Pipeline, u"ID"_s, 8, 18);
    Rotulo(detalhe, u"ppLbl_TipoReq"_s, u"Tipo Req.:"_s, 28, 0.5, 18);
    auto *tipoReq = Texto(detalhe, Pipeline, u"TIPO_REQ"_s, 46, 40);
    tipoReq->setObjectName(u"ppDBText11"_s);
    TextoDoCodigo(*tipoReq, TTarefaTipo::Texto);
    Rotulo(detalhe, u"ppLbl_DataInicio"_s, u"Data Inicio:"_s, 88, 0.5, 20);
    Texto(detalhe, Pipeline, u"DATA_INICIO"_s, 108, 32, u"dd/mm/yyyy hh:nn"_s);
    Rotulo(detalhe, u"ppLbl_DataFim"_s, u"Data Fim:"_s, 140, 0.5, 17);
    Texto(detalhe, Pipeline, u"DATA_FIM"_s, 157, 33, u"dd/mm/yyyy hh:nn"_s);
    Rotulo(detalhe, u"ppLbl_Programador"_s, u"Programador:"_s, 0, 5.5, 23);
    Texto(detalhe, Pipeline, u"NOME"_s, 23, 45, QString(), 5.5);
    Rotulo(detalhe, u"ppLbl_Versao"_s, u"Versão:"_s, 70, 5.5, 14);
    Texto(detalhe, Pipeline, u"DESCRICAO"_s, 84, 30, QString(), 5.5);
    Rotulo(detalhe, u"ppLbl_Sistema"_s, u"Sistema:"_s, 116, 5.5, 16);
    Texto(detalhe, Pipeline, u"LKP_SISTEMA"_s, 132, 58, QString(), 5.5);
    Rotulo(detalhe, u"ppLbl_Status"_s, u"Status:"_s, 0, 10.5, 14);
    auto *status = Texto(detalhe, Pipeline, u"STATUS"_s, 14, 54, QString(), 10.5);
    status->setObjectName(u"ppDBText8"_s);
    TextoDoCodigo(*status, TRequisicaoStatus::Texto);
    Rotulo(detalhe, u"ppLbl_Tipo"_s, u"Tipo:"_s, 70, 10.5, 10);
    auto *tipo = Texto(detalhe, Pipeline, u"TIPO"_s, 80, 40, QString(), 10.5);
    tipo->setObjectName(u"ppDBText9"_s);
    TextoDoCodigo(*tipo, TextoTipoSistema);
    Rotulo(detalhe, u"ppLbl_Problema"_s, u"Problema:"_s, 0, 15.5, 18);
    auto *problema = Memo(detalhe, Pipeline, u"PROBLEMA"_s, 18, 15.5, 172);
    problema->setObjectName(u"ppDBMemo1"_s);
    EmMinusculas(*problema);
}
