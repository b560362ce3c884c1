#include "fixedreports/TmDMRel_RequiAnalitico.h"

#include "core/TRequisicaoStatus.h"
#include "core/TTarefaTipo.h"
#include "fixedreports/TRelDesenvolvimento.h"
#include "fixedreports/TRelFixo_Layout.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"

using namespace Qt::StringLiterals;
using namespace TRelFixo;
using namespace TRelDesenvolvimento;

namespace {

constexpr double kLargura = 190;
const QString kDataHora = u"dd/mm/yyyy hh:nn"_s;

} // namespace

TmDMRel_RequiAnalitico::TmDMRel_RequiAnalitico(QObject *AOwner)
    : TmDMRel_Requisicao(AOwner)
{
    setObjectName(u"mDMRel_RequiAnalitico"_s);
    ppRep_RequisicaoAnalitico = NovoRelatorio(u"ppRep_RequisicaoAnalitico"_s);
    MontarLayout();
    AjustarLegendas(*ppRep_RequisicaoAnalitico);
}

TmDMRel_RequiAnalitico::~TmDMRel_RequiAnalitico() = default;

QString TmDMRel_RequiAnalitico::Select() const
{
    return u"select REQ.ID, REQ.FK_CADASTRO, REQ.PROBLEMA, REQ.DATA_INICIO, REQ.DATA_FIM, REQ.TIPO, "
           u"REQ.STATUS,\n"
           "REQ.FK_VERSAO, REQ.FK_SISTEMA, REQ.FK_PROGRAMADOR, CAD.ID LKP_ID_EMPRESA, CAD.RAZAO_SOCIAL, "
           "SUS.NOME,\n"
           "SUS_TESTE.NOME USU_TESTE, SUS_SOLICITADOR.NOME SOLICITADOR, VER.DESCRICAO, SIS.DESCRICAO "
           "LKP_SISTEMA,\n"
           "RQT.id TID, RQT.status STATUS_TESTE, RQT.data_inicio INICIO_TESTE, RQT.data_fim FIM_TESTE,\n"
           "TAR.TIPO TIPO_TAREFA,\n"
           "coalesce(RQT.observacao,'Teste de Requisição não Iniciado')OBSERVACAO,\n"
           "TRI.DESCRICAO_SOLICITACAO DESC_SOLICITACAO\n"
           "from REQUISICAO REQ\n"
           "left join CADASTRO CAD on (CAD.ID = REQ.FK_CADASTRO)\n"
           "left join SYS_USUARIO SUS on (SUS.ID = REQ.FK_PROGRAMADOR)\n"
           "left join VERSAO VER on (VER.ID = REQ.FK_VERSAO)\n"
           "left join SISTEMA SIS on (SIS.ID = REQ.FK_SISTEMA)\n"
           "left join REQUISICAO_TESTE RQT on (RQT.fk_requisicao = REQ.id)\n"
           "left join SYS_USUARIO SUS_TESTE on (SUS_TESTE.ID = RQT.FK_USUARIO)\n"
           "inner join TAREFA_REQUISICAO TR on (TR.FK_REQUISICAO = REQ.ID)\n"
           "inner join TAREFA TAR on (TAR.ID = TR.FK_TAREFA)\n"
           "inner join TAREFA_ITEM TRI on (TAR.ID = TRI.FK_TAREFA)\n"
           "inner join SYS_USUARIO SUS_SOLICITADOR on (SUS_SOLICITADOR.ID = TAR.FK_USUARIO)"_s;
}

QString TmDMRel_RequiAnalitico::Ordem() const
{
    return u"order by CAD.RAZAO_SOCIAL, LKP_ID_EMPRESA, REQ.DATA_INICIO desc, RQT.data_fim DESC"_s;
}

QString TmDMRel_RequiAnalitico::Titulo() const
{
    return u"Relatório Analítico de Requisições"_s;
}

void TmDMRel_RequiAnalitico::DefinirEmpresa(const QString &pEmpresa)
{
    ppLbl_ReqAnalitico_Empresa->Caption = pEmpresa;
    ppLbl_ReqAnalitico_Empresa1->Caption = ppLbl_ReqAnalitico_Empresa->Caption;
}

void TmDMRel_RequiAnalitico::MontarLayout()
{
    TRptReport &rel = *ppRep_RequisicaoAnalitico;
    rel.SetDataPipeline(Pipeline);
    TRptBand &titulo = *rel.Title();
    titulo.HeightMm = 21;
    ppLbl_ReqAnalitico_Empresa = Cabecalho(titulo, u"Relatório Analítico"_s);
    ppLbl_ReqAnalitico_Empresa->setObjectName(u"ppLbl_ReqAnalitico_Empresa"_s);
    TRptBand &pagina = *rel.PageHeader();
    pagina.PrintOnFirstPage = false;
    pagina.HeightMm = 15;
    ppLbl_ReqAnalitico_Empresa1
        = CabecalhoPadrao(pagina, u"Relatório de Requisições"_s, kLargura, false).Empresa;
    ppLbl_ReqAnalitico_Empresa1->setObjectName(u"ppLbl_ReqAnalitico_Empresa1"_s);

    TRptGroup *cliente = rel.AddGroup(u"ppGroup_Cliente"_s);
    cliente->BreakField = u"LKP_ID_EMPRESA"_s;
    TRptBand &topoCliente = *cliente->Header();
    topoCliente.HeightMm = 7;
    Rotulo(topoCliente, u"ppLbl_Cliente"_s, u"Cliente:"_s, 0, 1, 16);
    auto *nomeCliente = Texto(topoCliente, Pipeline, u"LKP_ID_EMPRESA"_s, 16, 174, QString(), 1);
    nomeCliente->setObjectName(u"ppDBText1"_s);
    nomeCliente->Font.Bold = true;
    nomeCliente->OnGetText = [pipeline = Pipeline](TRptText &, QString &pTexto) {
        pTexto += u" - "_s + pipeline->Value(u"RAZAO_SOCIAL"_s).AsString();
    };

    TRptGroup *requisicao = rel.AddGroup(u"ppGroup_Requisicao"_s);
    requisicao->BreakField = u"ID"_s;
    requisicao->KeepTogether = true;
    TRptBand &topo = *requisicao->Header();
    topo.HeightMm = 26;
    Rotulo(topo, u"ppLbl_ID"_s, u"ID:"_s, 0, 0.5, 8);
    Texto(topo, Pipeline, u"ID"_s, 8, 18);
    Rotulo(topo, u"ppLbl_DataInicio"_s, u"Data Inicio:"_s, 28, 0.5, 20);
    Texto(topo, Pipeline, u"DATA_INICIO"_s, 48, 32, kDataHora);
    Rotulo(topo, u"ppLbl_DataFim"_s, u"Data Fim:"_s, 82, 0.5, 17);
    Texto(topo, Pipeline, u"DATA_FIM"_s, 99, 32, kDataHora);
    Rotulo(topo, u"ppLbl_Programador"_s, u"Programador:"_s, 0, 5.5, 23);
    Texto(topo, Pipeline, u"NOME"_s, 23, 45, QString(), 5.5);
    Rotulo(topo, u"ppLbl_Versao"_s, u"Versão:"_s, 70, 5.5, 14);
    Texto(topo, Pipeline, u"DESCRICAO"_s, 84, 30, QString(), 5.5);
    Rotulo(topo, u"ppLbl_Sistema"_s, u"Sistema:"_s, 116, 5.5, 16);
    Texto(topo, Pipeline, u"LKP_SISTEMA"_s, 132, 58, QString(), 5.5);
    Rotulo(topo, u"ppLbl_Status"_s, u"Status:"_s, 0, 10.5, 14);
    auto *status = Texto(topo, Pipeline, u"STATUS"_s, 14, 54, QString(), 10.5);
    status->setObjectName(u"ppDBText8"_s);
    TextoDoCodigo(*status, TRequisicaoStatus::Texto);
    Rotulo(topo, u"ppLbl_Tipo"_s, u"Tipo:"_s, 70, 10.5, 10);
    auto *tipo = Texto(topo, Pipeline, u"TIPO"_s, 80, 36, QString(), 10.5);
    tipo->setObjectName(u"ppDBText9"_s);
    TextoDoCodigo(*tipo, TextoTipoSistema);
    Rotulo(topo, u"ppLbl_Solicitador"_s, u"Solicitado por:"_s, 116, 10.5, 26);
    Texto(topo, Pipeline, u"SOLICITADOR"_s, 142, 48, QString(), 10.5);
    Rotulo(topo, u"ppLbl_Problema"_s, u"Problema:"_s, 0, 15.5, 18);
    Memo(topo, Pipeline, u"DESC_SOLICITACAO"_s, 18, 15.5, 172);
    Rotulo(topo, u"ppLbl_Solucao"_s, u"Solução:"_s, 0, 20.5, 18);
    auto *solucao = Memo(topo, Pipeline, u"PROBLEMA"_s, 18, 20.5, 172);
    solucao->setObjectName(u"ppDBMemo1"_s);
    EmMinusculas(*solucao);

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 17;
    Rotulo(detalhe, u"ppLbl_TesteNro"_s, u"Teste Nro:"_s, 4, 0.5, 18);
    Texto(detalhe, Pipeline, u"TID"_s, 22, 16);
    Rotulo(detalhe, u"ppLbl_TesteTipoReq"_s, u"Tipo Req.:"_s, 40, 0.5, 18);
    auto *tipoTarefa = Texto(detalhe, Pipeline, u"TIPO_TAREFA"_s, 58, 40);
    tipoTarefa->setObjectName(u"ppDBText12"_s);
    TextoDoCodigo(*tipoTarefa, TTarefaTipo::Texto);
    Rotulo(detalhe, u"ppLbl_TesteStatus"_s, u"Status:"_s, 100, 0.5, 14);
    auto *statusTeste = Texto(detalhe, Pipeline, u"STATUS_TESTE"_s, 114, 40);
    statusTeste->setObjectName(u"ppDBText15"_s);
    TextoDoCodigo(*statusTeste, TextoTesteStatus);
    Rotulo(detalhe, u"ppLbl_TesteInicio"_s, u"Data Inicio:"_s, 4, 5.5, 20);
    Texto(detalhe, Pipeline, u"INICIO_TESTE"_s, 24, 32, kDataHora, 5.5);
    Rotulo(detalhe, u"ppLbl_TesteFim"_s, u"Data Fim:"_s, 58, 5.5, 17);
    Texto(detalhe, Pipeline, u"FIM_TESTE"_s, 75, 32, kDataHora, 5.5);
    Rotulo(detalhe, u"ppLbl_Tester"_s, u"Testado por:"_s, 110, 5.5, 22);
    Texto(detalhe, Pipeline, u"USU_TESTE"_s, 132, 58, QString(), 5.5);
    Rotulo(detalhe, u"ppLbl_Observacao"_s, u"Observação:"_s, 4, 10.5, 21);
    auto *observacao = Memo(detalhe, Pipeline, u"OBSERVACAO"_s, 25, 10.5, 165);
    observacao->setObjectName(u"ppDBMemo2"_s);
    EmMinusculas(*observacao);
    detalhe.Add<TRptLine>(u"ppLine_Teste"_s, 0, 15.5, kLargura, 1);
}
