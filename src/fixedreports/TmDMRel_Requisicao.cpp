#include "fixedreports/TmDMRel_Requisicao.h"

#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "fixedreports/TRelFixo_Layout.h"
#include "reportengine/TRptReport.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kTesteComErro = 2;

} // namespace

TmDMRel_Requisicao::TmDMRel_Requisicao(QObject *AOwner)
    : TDMRel_(AOwner)
{
    Query = NovaQuery(u"Query"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, Query);
}

TmDMRel_Requisicao::~TmDMRel_Requisicao() = default;

QString TmDMRel_Requisicao::GerarFiltro() const
{
    QString filtro;
    const auto igual = [&filtro](const QString &pCampo, int pValor) {
        TPN_DataBase::FiltraNro(filtro, pCampo, pValor, TNumericoFiltro::Igual, true);
    };
    if (FId != 0)
        igual(u"REQ.ID"_s, FId);
    if (FCliente != 0 && ClientePorCadastro())
        igual(u"CAD.ID"_s, FCliente);
    if (FProgramador != 0)
        igual(u"REQ.FK_PROGRAMADOR"_s, FProgramador);
    if (FVersao != 0)
        igual(u"REQ.FK_VERSAO"_s, FVersao);
    if (!FSistemaIDs.isEmpty())
        TPN_DataBase::FiltraNros(filtro, u"REQ.FK_SISTEMA"_s, &FSistemaIDs, true);
    if (!FTarefaTipoIDs.isEmpty())
        TPN_DataBase::FiltraNros(filtro, u"TAR.TIPO"_s, &FTarefaTipoIDs, true);
    if (FCliente != 0 && !ClientePorCadastro())
        igual(u"REQ.FK_CADASTRO"_s, FCliente);
    if (FFiltrarTarefaComErro)
        TPN_DataBase::Filtro(filtro,
            u"exists (select first 1 RT.id from REQUISICAO_TESTE RT where RT.FK_REQUISICAO = REQ.ID AND  "
            "RT.STATUS = %1 ) "_s.arg(kTesteComErro),
            true);
    else if (FStatusFiltrar)
        igual(u"REQ.STATUS"_s, FStatus);
    if (FTipo != -1)
        igual(u"REQ.TIPO"_s, FTipo);
    if (FDataIni != 0 && FDataFim != 0) {
        if (FPeriodo == TRequisicaoPeriodo::PerRq_DataInicio)
            TPN_DataBase::FiltraData(filtro, u"cast(REQ.DATA_INICIO as date)"_s, FDataIni, FDataFim);
        else if (FPeriodo == TRequisicaoPeriodo::PerRq_DataFinal)
            TPN_DataBase::FiltraData(filtro, u"cast(REQ.DATA_FIM as date)"_s, FDataIni, FDataFim);
    }
    if (FProjeto != 0)
        igual(u"TAR.FK_PROJETO"_s, FProjeto);
    return filtro;
}

void TmDMRel_Requisicao::Montar()
{
    IniciarTransacao();
    Query->Close();
    Query->SQL().SetText(ComCondicao(Select(), GerarFiltro(), Onde()) + u'\n' + Ordem());
    DefinirEmpresa(EmpresaConfigurada(u"FANTASIA"_s, u"CHK_EMPRESA = 'S'"_s));
}

void TmDMRel_Requisicao::Gerar()
{
    Montar();
    Entregar(Relatorio(), Titulo());
}

TRptLabel *TmDMRel_Requisicao::Cabecalho(TRptBand &pBanda, const QString &pSubtitulo)
{
    constexpr double largura = 190;
    const TCabecalho cabecalho = CabecalhoPadrao(pBanda, u"Relatório de Requisições"_s, largura, false);
    TRelFixo::Rotulo(pBanda, u"ppLbl_Subtitulo"_s, pSubtitulo, 0, 15, largura);
    return cabecalho.Empresa;
}
