#include "fixedreports/TDMRel_SuporteGeral.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "reportengine/TRptBuilder.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "fixedreports/TRelFixo_Layout.h"

using namespace Qt::StringLiterals;
using namespace TRelFixo;

namespace {

constexpr double kLargura = 190;

void TextoStatus(TRptDBText *pTexto)
{
    pTexto->OnGetText
        = [](TRptText &, QString &pSaida) { pSaida = TDMRel_SuporteGeral::GetStatus(pSaida.toInt()); };
}
void TextoTipo(TRptDBText *pTexto)
{
    pTexto->OnGetText
        = [](TRptText &, QString &pSaida) { pSaida = TDMRel_SuporteGeral::GetTipo(pSaida.toInt()); };
}

} // namespace

TDMRel_SuporteGeral::TDMRel_SuporteGeral(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMRel_SuporteGeral"_s);
    Query = NovaQuery(u"Query"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, Query);
    ppRep_SuporteAnalitico = NovoRelatorio(u"ppRep_SuporteAnalitico"_s);
    ppRep_SupSintetico_Departamento = NovoRelatorio(u"ppRep_SupSintetico_Departamento"_s);
    MontarLayoutAnalitico();
    MontarLayoutSintetico();
}

TDMRel_SuporteGeral::~TDMRel_SuporteGeral() = default;

QString TDMRel_SuporteGeral::GetStatus(int pStatus)
{
    return TextoStatusSuporte(pStatus);
}

QString TDMRel_SuporteGeral::GetTipo(int pTipo)
{
    return TextoTipoSuporte(pTipo);
}

QString TDMRel_SuporteGeral::GerarFiltro() const
{
    QString filtro;
    const auto igual = [&filtro](const QString &pCampo, int pValor) {
        TPN_DataBase::FiltraNro(filtro, pCampo, pValor, TNumericoFiltro::Igual, true);
    };
    if (FCliente != 0)
        igual(u"sup.FK_EMPRESA"_s, FCliente);
    if (FSuporte != 0)
        igual(u"supAt.FK_USUARIO_DIGITACAO"_s, FSuporte);
    if (FStatus == -1)
        TPN_DataBase::FiltraNro(filtro, u"Sup.STATUS"_s, 2, TNumericoFiltro::Diferente, true);
    else
        igual(u"Sup.STATUS"_s, FStatus);
    if (FTipoSup != -1)
        igual(u"sup.TIPO_SUPORTE"_s, FTipoSup);
    if (FTecnico != 0)
        igual(u"supAt.FK_TECNICO"_s, FTecnico);
    if (FDpto != 0)
        igual(u"CF.FK_DEPARTAMENTO"_s, FDpto);
    if (FPeriodo == TSuportePeriodo::Suporte_DataInicio)
        TPN_DataBase::FiltraData(
            filtro, u"cast(SupAt.DATA_INICIAL as date)"_s, TDate(FDataIni), TDate(FDataFim));
    else if (FPeriodo == TSuportePeriodo::Suporte_DataFinal)
        TPN_DataBase::FiltraData(
            filtro, u"cast(SupAt.DATA_FINAL   as date)"_s, TDate(FDataIni), TDate(FDataFim));
    return filtro;
}

QString TDMRel_SuporteGeral::Ordem() const
{
    return OrdemAtendimentos(FOrdem);
}

// One row per attendance with its minutes once: the recording user's employee joins with one of
// his employee records only (the one of the lowest department, or of the department the
// condition asks for), so that an employee with two records neither lists an attendance twice
// nor counts its minutes twice. The record is picked per row, which keeps the rows coming
// newest first through the index without grouping or sorting them all before the first one.
void TDMRel_SuporteGeral::Montar()
{
    IniciarTransacao();
    Query->Close();
    const QString doDepartamento
        = FDpto != 0 ? u" and CFU.FK_DEPARTAMENTO = "_s + QString::number(FDpto) : QString();
    Query->SQL().SetText(
        u"select\n"
        "(sup  .id)            ID_SUPORTE,\n"
        "(supAt.id)            ID_ATENDIMENTO,\n"
        "(CF.FK_DEPARTAMENTO)  ID_DEPARTAMENTO,\n"
        "(supAt.fk_tecnico)    ID_ATENDENTE,\n"
        "(sup.fk_empresa)      ID_CLIENTE,\n"
        "(cli.razao_social)    CLIENTE,\n"
        "(usu.nome)            ATENDENTE_DIGITACAO,\n"
        "(CadTec.Fantasia)     LKP_TECNICO,\n"
        "(supAt.data_inicial)  DATA_INICIAL_ATEND,\n"
        "(supAt.data_final)    DATA_FINAL_ATEND,\n"
        "(sup.PROTOCOLO)       PROTOCOLO,\n"
        "(Sup.assunto)         ASSUNTO,\n"
        "sup.data_inicial, sup.data_final, sup.problema, sup.contato, sup.status, sup.TIPO_SUPORTE,\n"
        "supAt.solucao,\n"_s
        + MinutosAtendimento(u"SupAt"_s)
        + u" DIFERENCA_MINUTOS\n"
          "from NEW_SUPORTE_ATENDIMENTO SupAt\n"
          "inner join NEW_SUPORTE          Sup     On (Sup.id=SupAt.fk_new_suporte)\n"
          "inner join CADASTRO             CLI     On (sup.fk_empresa=Cli.id)\n"
          "inner join sys_usuario          Usu     On (Usu.id=supAt.fk_usuario_digitacao)\n"
          "inner join CADASTRO             CadTec  On (CadTec.ID = supAt.Fk_TECNICO)\n"
          "left  join CADASTRO             Fun     On (Usu.fk_funcionario=fun.id)\n"
          "left  join CADASTRO_FUNCIONARIO CF      On (CF.ID = (select first 1 CFU.ID\n"
          "  from CADASTRO_FUNCIONARIO CFU where CFU.FK_CADASTRO = fun.id"_s
        + doDepartamento
        + u"\n  order by CFU.FK_DEPARTAMENTO, CFU.ID))\n"
          "where "_s
        + GerarFiltro() + u"\n"_s + Ordem());
    const bool porDepartamento = FTecnico != 0 || FDpto != 0;
    ppLbl_cAtendenteDep->Visible = porDepartamento;
    ppDBClc_cAtendenteDep->Visible = porDepartamento;
    ppLbl_cAtendenteGeral->Visible = !porDepartamento;
    ppDBClc_cAtendenteGeral->Visible = !porDepartamento;
    const QString empresa = GSysCfg().Geral.CfgDefault().EmpresaId == 0 ? QString() : EmpresaConfigurada();
    (FTipo == TTipoRelatorio::Suporte_Analitico ? ppLbl_Empresa : ppLbl_EmpresaDepto)->Caption = empresa;
}

void TDMRel_SuporteGeral::Gerar()
{
    Montar();
    if (FTipo == TTipoRelatorio::Suporte_Analitico)
        Entregar(*ppRep_SuporteAnalitico, u"Analítico de  Funcionário"_s);
    else
        Entregar(*ppRep_SupSintetico_Departamento, u"Sintético de  Funcionário"_s);
}

void TDMRel_SuporteGeral::MontarLayoutAnalitico()
{
    TRptReport &rel = *ppRep_SuporteAnalitico;
    TRptPipeline *p = Pipeline;
    rel.SetDataPipeline(p);
    TRptBand &cabecalho = *rel.PageHeader();
    cabecalho.HeightMm = 21;
    ppLbl_Empresa = CabecalhoPadrao(cabecalho, u"RELAÇÃO DE ATENDENTES"_s, kLargura, false).Empresa;
    Rotulo(cabecalho, u"ppLbl_Subtitulo"_s, u"Relatório Analítico"_s, 0, 15, 80);

    CorpoAnaliticoAtendimentos(rel, p, kLargura, true);
}

void TDMRel_SuporteGeral::MontarLayoutSintetico()
{
    TRptReport &rel = *ppRep_SupSintetico_Departamento;
    TRptPipeline *p = Pipeline;
    rel.SetDataPipeline(p);
    TRptBand &cabecalho = *rel.PageHeader();
    cabecalho.HeightMm = 21;
    ppLbl_EmpresaDepto = CabecalhoPadrao(cabecalho, u"RELAÇÃO DE ATENDENTES"_s, kLargura, false).Empresa;
    Rotulo(cabecalho, u"ppLbl_Subtitulo"_s, u"Relatório Sintético"_s, 0, 15, 80);

    TRptGroup *departamento = rel.AddGroup(u"ppGroup_Departamento"_s);
    departamento->BreakField = u"ID_DEPARTAMENTO"_s;
    TRptBand &cabDep = *departamento->Header();
    cabDep.HeightMm = 5.5;
    ColunasTecnico(cabDep, 0.5);
    TRptBand &rodDep = *departamento->Footer();
    rodDep.HeightMm = 6;
    ppLbl_cAtendenteDep
        = Rotulo(rodDep, u"ppLbl_cAtendenteDep"_s, u"Total Geral de Atendimentos: "_s, 90, 1, 60);
    ppDBClc_cAtendenteDep = Calculo(rodDep, u"ppDBClc_cAtendenteDep"_s, p, QString(), TRptCalcFunction::Count,
        departamento, 150, 1, QString());

    TRptGroup *tecnico = rel.AddGroup(u"ppGroup_Atendente"_s);
    tecnico->BreakField = u"ID_ATENDENTE"_s;
    TRptBand &cabTec = *tecnico->Header();
    cabTec.HeightMm = 11;
    Texto(cabTec, p, u"ID_ATENDENTE"_s, 0, 30);
    Texto(cabTec, p, u"ATENDENTE_DIGITACAO"_s, 30, 50);
    Texto(cabTec, p, u"LKP_TECNICO"_s, 80, 80);
    Colunas(cabTec, 5.5,
        { { u"Id"_s, 12 }, { u"Cliente"_s, 46 }, { u"Horario Inicial"_s, 27 }, { u"Horario Final"_s, 27 },
            { u"Status"_s, 26 }, { u"Contato"_s, 26 }, { u"Tipo"_s, 26 } });
    TRptBand &rodTec = *tecnico->Footer();
    rodTec.HeightMm = 6;
    Rotulo(rodTec, u"ppLbl_cAtendente"_s, u"Total de Atendimentos: "_s, 90, 1, 60);
    Calculo(
        rodTec, u"ppDBClc_cAtendente"_s, p, QString(), TRptCalcFunction::Count, tecnico, 150, 1, QString());

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 5;
    ZebraPorFlag(rel, detalhe, kLargura);
    Texto(detalhe, p, u"ID_CLIENTE"_s, 0, 12);
    // Names, states and kinds longer than their column break into lines.
    TRptBuilder::Wrap(*Texto(detalhe, p, u"CLIENTE"_s, 12, 46));
    Texto(detalhe, p, u"DATA_INICIAL_ATEND"_s, 58, 27, u"dd/mm/yy hh:nn"_s);
    Texto(detalhe, p, u"DATA_FINAL_ATEND"_s, 85, 27, u"dd/mm/yy hh:nn"_s);
    TRptDBText *status = Texto(detalhe, p, u"STATUS"_s, 112, 26);
    TextoStatus(status);
    TRptBuilder::Wrap(*status);
    TRptBuilder::Wrap(*Texto(detalhe, p, u"CONTATO"_s, 138, 26));
    TRptDBText *tipo = Texto(detalhe, p, u"TIPO_SUPORTE"_s, 164, 26);
    TextoTipo(tipo);
    TRptBuilder::Wrap(*tipo);

    TRptBand &resumo = *rel.Summary();
    resumo.HeightMm = 6;
    ppLbl_cAtendenteGeral
        = Rotulo(resumo, u"ppLbl_cAtendenteGeral"_s, u"Total Geral de Atendimentos: "_s, 90, 1, 60);
    ppDBClc_cAtendenteGeral = Calculo(resumo, u"ppDBClc_cAtendenteGeral"_s, p, QString(),
        TRptCalcFunction::Count, nullptr, 150, 1, QString());
}
