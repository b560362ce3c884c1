#include "fixedreports/TDMrel_Teste.h"

#include "core/Rtl_DateTime.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TPN_Date.h"
#include "core/TRequisicaoStatus.h"
#include "core/TTarefaTipo.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "fixedreports/TRelDesenvolvimento.h"
#include "fixedreports/TRelFixo_Layout.h"
#include "reportengine/TRptReport.h"

using namespace Qt::StringLiterals;
using namespace TRelFixo;
using namespace TRelDesenvolvimento;

namespace {

constexpr double kLargura = 190;

const QString kSelect = u"select\n"
                        "REQ.FK_CADASTRO ID_CLIENTE,\n"
                        "(CAD.ID||' - '||CAD.FANTASIA)LKP_CLIENTE_ID_NOME,\n"
                        "REQ.ID,\n"
                        "SUS.NOME LKP_TESTER,\n"
                        "VER.DESCRICAO LKP_VERSAO,\n"
                        "SIS.DESCRICAO LKP_SISTEMA,\n"
                        "REQ.STATUS,\n"
                        "REQ.TIPO,\n"
                        "TAR.TIPO LKP_TIPOTAREFA,\n"
                        "TST.ERRO_TIPO,\n"
                        "Coalesce(REQ.ENTENDIMENTO,REQ.PROBLEMA)PROBLEMA,\n"
                        "TST.OBSERVACAO,\n"
                        "MAX(TST.DATA_INICIO)LKP_INICIO,\n"
                        "MAX(TST.DATA_FIM)LKP_FIM\n"
                        "from REQUISICAO REQ\n"
                        "inner join CADASTRO CAD on (CAD.ID = REQ.FK_CADASTRO)\n"
                        "inner join REQUISICAO_TESTE TST on (TST.FK_REQUISICAO = REQ.ID)\n"
                        "inner join SYS_USUARIO SUS on (SUS.ID = TST.FK_USUARIO)\n"
                        "inner join VERSAO VER on (VER.ID = REQ.FK_VERSAO)\n"
                        "inner join SISTEMA SIS on (SIS.ID = REQ.FK_SISTEMA)\n"
                        "inner join TAREFA_REQUISICAO TR on (TR.FK_REQUISICAO = REQ.ID)\n"
                        "inner join TAREFA TAR on (TAR.ID = TR.FK_TAREFA)"_s;

// pCampo of the pTabela row pId, through the lookup cache; empty when there is none.
QString Nome(int pId, const QString &pTabela, const QString &pCampo)
{
    const Variant nome
        = TBaseDadosPadrao::BD()->GetLookup(Variant(pId), u"ID"_s, pTabela, pCampo, QString(), nullptr, true);
    return nome.IsNullOrEmpty() ? QString() : nome.AsString();
}

} // namespace

TDMrel_Teste::TDMrel_Teste(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMrel_Teste"_s);
    Query = NovaQuery(u"Query"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, Query);
    ppRep_TesteSintetico = NovoRelatorio(u"ppRep_TesteSintetico"_s);
    MontarLayout();
    AjustarLegendas(*ppRep_TesteSintetico);
}

TDMrel_Teste::~TDMrel_Teste() = default;

QString TDMrel_Teste::GerarFiltro()
{
    QString filtro;
    QString subtitulo = u"Relatório Analítico"_s;
    const auto igual = [&filtro](const QString &pCampo, int pValor) {
        TPN_DataBase::FiltraNro(filtro, pCampo, pValor, TNumericoFiltro::Igual, true);
    };
    // The name's text goes into the subtitle only when the key names a row.
    const auto comNome = [&subtitulo](const QString &pPrefixo, const QString &pNome) {
        if (!pNome.isEmpty())
            subtitulo += pPrefixo + pNome;
    };
    if (FDataIni != 0 && FDataFin != 0 && TPN_Date::PeriodoValido(FDataIni, FDataFin)) {
        const QString periodo = Rtl::DateToStr(FDataIni) + u" e "_s + Rtl::DateToStr(FDataFin);
        switch (FFiltroData) {
        case TTipoTesteData::TstDt_DataInicio:
            TPN_DataBase::FiltraData(filtro, u"CAST(TST.DATA_INICIO AS DATE)"_s, FDataIni, FDataFin);
            subtitulo += u" - Testes iniciados entre "_s + periodo;
            break;
        case TTipoTesteData::TstDt_DataFinal:
            TPN_DataBase::FiltraData(filtro, u"CAST(TST.DATA_FIM AS DATE)"_s, FDataIni, FDataFin);
            subtitulo += u" - Testes finalizados entre "_s + periodo;
            break;
        case TTipoTesteData::TstDt_NaoFiltrar:
            break;
        default:
            throw TExceptionErroInterno(u"Tipo TTipoTesteData nao previsto no case. Unit TDMrel_Teste\r\r"
                                        "Entre em contato com o Desenvolvimento."_s);
        }
    }
    if (FReq != 0) {
        igual(u"REQ.ID"_s, FReq);
        subtitulo += u" - Req. ID: "_s + QString::number(FReq);
    }
    if (FTester != 0) {
        igual(u"TST.FK_USUARIO"_s, FTester);
        comNome(u" - Tester: "_s, Nome(FTester, u"SYS_USUARIO"_s, u"NOME"_s));
    }
    if (FCliente != 0) {
        igual(u"REQ.FK_CADASTRO"_s, FCliente);
        comNome(u" - Cliente: "_s, Nome(FCliente, u"CADASTRO"_s, u"FANTASIA"_s));
    }
    if (FVersao != 0) {
        igual(u"REQ.FK_VERSAO"_s, FVersao);
        comNome(u" - Versão: "_s, Nome(FVersao, u"VERSAO"_s, u"DESCRICAO"_s));
    }
    if (FSistema != 0) {
        igual(u"REQ.FK_SISTEMA"_s, FSistema);
        comNome(u" - Sistema: "_s, Nome(FSistema, u"SISTEMA"_s, u"DESCRICAO"_s));
    }
    if (FStatusFiltrar) {
        igual(u"REQ.STATUS"_s, FStatus);
        subtitulo += u" - Apenas "_s + TRequisicaoStatus::Texto(FStatus);
    }
    if (FSistemaTipo != -1) {
        igual(u"REQ.TIPO"_s, FSistemaTipo);
        subtitulo += u" - Apenas "_s + TextoTipoSistema(FSistemaTipo);
    }
    if (FReqTipo != -1) {
        igual(u"TAR.TIPO"_s, FReqTipo);
        subtitulo += u" - Apenas "_s + TTarefaTipo::Texto(FReqTipo);
    }
    if (FProjeto != 0) {
        igual(u"TAR.FK_PROJETO"_s, FProjeto);
        comNome(u" - Apenas Projeto "_s, Nome(FProjeto, u"PROJETO"_s, u"DESCRICAO"_s));
    }
    ppLblSub_Analitico->Caption = subtitulo;
    return filtro;
}

void TDMrel_Teste::MontarConsulta()
{
    IniciarTransacao();
    Query->Close();
    Query->SQL().SetText(ComCondicao(kSelect, GerarFiltro())
        + u"\nGROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12\nORDER BY ID_CLIENTE, LKP_SISTEMA, LKP_INICIO"_s);
    lbl_FANTASIA->Caption = Nome(TDadosGerais::getInstance().EmpresaID(), u"CADASTRO"_s, u"FANTASIA"_s);
}

void TDMrel_Teste::Gerar()
{
    MontarConsulta();
    Entregar(*ppRep_TesteSintetico, u"Sintético de Teste"_s);
}

void TDMrel_Teste::MontarLayout()
{
    TRptReport &rel = *ppRep_TesteSintetico;
    rel.SetDataPipeline(Pipeline);
    TRptBand &cabecalho = *rel.PageHeader();
    cabecalho.HeightMm = 21;
    lbl_FANTASIA = CabecalhoPadrao(cabecalho, u"Relatório de Teste"_s, kLargura, false).Empresa;
    lbl_FANTASIA->setObjectName(u"lbl_FANTASIA"_s);
    ppLblSub_Analitico = Rotulo(cabecalho, u"ppLblSub_Analitico"_s, QString(), 0, 15, kLargura);
    ppLblSub_Analitico->WordWrap = true;
    ppLblSub_Analitico->Stretch = true;

    TRptGroup *cliente = rel.AddGroup(u"ppGroup_Cliente"_s);
    cliente->BreakField = u"LKP_CLIENTE_ID_NOME"_s;
    cliente->Header()->HeightMm = 0;

    TRptGroup *requisicao = rel.AddGroup(u"ppGroup_Requisicao"_s);
    requisicao->BreakField = u"ID"_s;
    TRptBand &topo = *requisicao->Header();
    topo.HeightMm = 17;
    Rotulo(topo, u"ppLbl_Cliente"_s, u"Cliente:"_s, 0, 1, 15);
    Texto(topo, Pipeline, u"LKP_CLIENTE_ID_NOME"_s, 15, 95, QString(), 1)->Font.Bold = true;
    Rotulo(topo, u"ppLbl_ID"_s, u"ID:"_s, 112, 1, 8);
    Texto(topo, Pipeline, u"ID"_s, 120, 20, QString(), 1);
    Rotulo(topo, u"ppLbl_Versao"_s, u"Versão:"_s, 140, 1, 14);
    Texto(topo, Pipeline, u"LKP_VERSAO"_s, 154, 36, QString(), 1);
    Rotulo(topo, u"ppLbl_Sistema"_s, u"Sistema:"_s, 0, 6, 15);
    Texto(topo, Pipeline, u"LKP_SISTEMA"_s, 15, 45, QString(), 6);
    Rotulo(topo, u"ppLbl_Status"_s, u"Status:"_s, 62, 6, 13);
    auto *status = Texto(topo, Pipeline, u"STATUS"_s, 75, 40, QString(), 6);
    status->setObjectName(u"ppDBText8"_s);
    TextoDoCodigo(*status, TRequisicaoStatus::Texto);
    Rotulo(topo, u"ppLbl_TipoSistema"_s, u"Tipo Sistema:"_s, 116, 6, 23);
    auto *tipo = Texto(topo, Pipeline, u"TIPO"_s, 139, 22, QString(), 6);
    tipo->setObjectName(u"ppDBText9"_s);
    TextoDoCodigo(*tipo, TextoTipoSistema);
    Rotulo(topo, u"ppLbl_TipoReq"_s, u"Tipo Req:"_s, 0, 11, 17);
    auto *tipoTarefa = Texto(topo, Pipeline, u"LKP_TIPOTAREFA"_s, 17, 40, QString(), 11);
    tipoTarefa->setObjectName(u"ppDBText2"_s);
    TextoDoCodigo(*tipoTarefa, TTarefaTipo::Texto);
    Rotulo(topo, u"ppLbl_Requisicao"_s, u"Requisicao:"_s, 60, 11, 20);
    Memo(topo, Pipeline, u"PROBLEMA"_s, 80, 11, 110);

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 10;
    Rotulo(detalhe, u"ppLbl_Inicio"_s, u"Inicio:"_s, 4, 0.5, 12);
    Texto(detalhe, Pipeline, u"LKP_INICIO"_s, 16, 32, u"dd/mm/yyyy hh:nn"_s);
    Rotulo(detalhe, u"ppLbl_Fim"_s, u"Fim:"_s, 50, 0.5, 8);
    Texto(detalhe, Pipeline, u"LKP_FIM"_s, 58, 32, u"dd/mm/yyyy hh:nn"_s);
    Rotulo(detalhe, u"ppLbl_Tester"_s, u"Tester:"_s, 92, 0.5, 13);
    Texto(detalhe, Pipeline, u"LKP_TESTER"_s, 105, 85);
    Rotulo(detalhe, u"ppLbl_Resultado"_s, u"Resultado:"_s, 4, 5, 18);
    auto *resultado = Texto(detalhe, Pipeline, u"ERRO_TIPO"_s, 22, 100, QString(), 5);
    resultado->setObjectName(u"ppDBText3"_s);
    TextoDoCodigo(*resultado, TextoErroTipo);
    Rotulo(detalhe, u"ppLbl_Obs"_s, u"Obs:"_s, 124, 5, 9);
    Memo(detalhe, Pipeline, u"OBSERVACAO"_s, 133, 5, 57);
}
