#include "fixedreports/TDMRel_AtendimentoPausado.h"

#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "fixedreports/TRelFixo_Layout.h"
#include "reportengine/TRptBuilder.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"

using namespace Qt::StringLiterals;
using namespace TRelFixo;

namespace {

constexpr double kLargura = 190;
constexpr int kPausado = 2;
const QString kRotuloPeriodo = u"Periodo: "_s;

const QString kSelectSintetico
    = u"select S.*,\n"
      "CadEmp.RAZAO_SOCIAL   as LKP_EMPRESA,\n"
      "CadEmp.CHK_REPLICACAO as CHK_REPLICACAO,\n"
      "SuDig.NOME            as LKP_USUARIO_DIGITACAO,\n"
      "CadTec.fantasia       as LKP_TECNICO,\n"
      "CD.DESCRICAO          as LKP_DEPARTAMENTO,\n"
      "CASE WHEN S.GRAU=0 THEN 'ADMNISTRADOR'\n"
      "     WHEN S.GRAU=1 THEN 'GRAU 1'\n"
      "     WHEN S.GRAU=2 THEN 'GRAU 2'\n"
      "     WHEN S.GRAU=3 THEN 'GRAU 3'\n"
      "     WHEN S.GRAU=4 THEN 'GRAU 4'\n"
      "     ELSE cast(S.GRAU as varchar(12)) END GRAU_TEC,\n"
      "(select max(a.DATA_INICIAL) from NEW_SUPORTE_ATENDIMENTO a where s.ID = "
      "a.FK_NEW_SUPORTE) as ATENDIMENTO_INICIO,\n"
      "(select max(a.DATA_FINAL) from NEW_SUPORTE_ATENDIMENTO a where s.ID = "
      "a.FK_NEW_SUPORTE) as ATENDIMENTO_FIM\n"
      "from NEW_SUPORTE S\n"
      "inner join CADASTRO CadTec on (s.fk_tecnico = CadTec.ID)\n"
      "left join CADASTRO CadEmp on (CadEmp.ID = S.FK_EMPRESA)\n"
      "left join CADASTRO_GRUPO CadG on (CadEmp.FK_CADASTRO_GRUPO = CadG.ID)\n"
      "left join SYS_USUARIO SuDig on (SuDig.ID = S.FK_USUARIO_DIGITACAO)\n"
      "left join CADASTRO_DEPARTAMENTO CD on (CD.ID = S.FK_CADASTRO_DEPARTAMENTO)\n"
      "left join SUPORTE_DEPARTAMENTO SD on (SD.FK_CADASTRO_DEPARTAMENTO = "
      "S.FK_CADASTRO_DEPARTAMENTO)\n"
      "left join SUPORTE_DEPTO_INTEGRANTE SI on (SI.FK_SUPORTE_DEPARTAMENTO = SD.ID "
      "and SI.FK_CADASTRO = CadTec.ID)\n"
      "left join CADASTRO_FUNCIONARIO CF on (CF.FK_CADASTRO = SuDig.FK_FUNCIONARIO)"_s;

// One row per attendance with its own minutes; as in the general support report the rows are
// not grouped, which would add up the minutes of the copies a second employee record brings.
// The attendance's own times come under names of their own, so that the detail prints them and
// not the ticket's.
QString SelectAnalitico()
{
    return u"select\n"
           "(sup.id)              ID_SUPORTE,\n"
           "sup.data_inicial,\n"
           "sup.data_final,\n"
           "(supAt.id)            ID_ATENDIMENTO,\n"
           "(sup.fk_empresa)      ID_CLIENTE,\n"
           "(cli.razao_social)    CLIENTE,\n"
           "(supAt.fk_tecnico)    ID_ATENDENTE,\n"
           "(usu.nome)            ATENDENTE_DIGITACAO,\n"
           "(CadTec.Fantasia)     LKP_TECNICO,\n"
           "sup.problema,\n"
           "supAt.solucao,\n"
           "(supAt.data_inicial)  DATA_INICIAL_ATEND,\n"
           "(supAt.data_final)    DATA_FINAL_ATEND,\n"
           "(sup.PROTOCOLO)       PROTOCOLO,\n"
           "sup.contato, sup.status, sup.TIPO_SUPORTE,\n"_s
        + TDMRel_::MinutosAtendimento(u"SupAt"_s)
        + u" DIFERENCA_MINUTOS\n"
          "from NEW_SUPORTE_ATENDIMENTO SupAt\n"
          "inner join NEW_SUPORTE          Sup     On (Sup.id=SupAt.fk_new_suporte)\n"
          "inner join CADASTRO             CLI     On (sup.fk_empresa=Cli.id)\n"
          "inner join sys_usuario          Usu     On (Usu.id=supAt.fk_usuario_digitacao)\n"
          "inner join CADASTRO             CadTec  On (CadTec.ID = supAt.Fk_TECNICO)\n"
          "left  join CADASTRO             Fun     On (Usu.fk_funcionario=fun.id)\n"
          "left  join CADASTRO_FUNCIONARIO CF      On (CF .FK_CADASTRO=fun.id)"_s;
}

void Igual(QString &pFiltro, const QString &pCampo, int pValor)
{
    TPN_DataBase::FiltraNro(pFiltro, pCampo, pValor, TNumericoFiltro::Igual, true);
}

} // namespace

TDMRel_AtendimentoPausado::TDMRel_AtendimentoPausado(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMRel_AtendimentoPausado"_s);
    Query = NovaQuery(u"Query"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, Query);
    ppRep_SuporteSintetico = NovoRelatorio(u"ppRep_SuporteSintetico"_s);
    ppRep_SuporteAnalitico = NovoRelatorio(u"ppRep_SuporteAnalitico"_s);
    MontarLayoutSintetico();
    MontarLayoutAnalitico();
}

TDMRel_AtendimentoPausado::~TDMRel_AtendimentoPausado() = default;

// The same conditions on the columns each kind reads them from, in order.
QString TDMRel_AtendimentoPausado::Filtro(const TColunasFiltro &pColunas, TRptLabel &pRotulo) const
{
    QString filtro;
    if (FCliente != 0)
        Igual(filtro, pColunas.Cliente, FCliente);
    if (FSuporte != 0)
        Igual(filtro, pColunas.Usuario, FSuporte);
    if (FTecnico != 0)
        Igual(filtro, pColunas.Tecnico, FTecnico);
    Igual(filtro, pColunas.Status, kPausado);
    if (FTipoSup != -1)
        Igual(filtro, pColunas.Tipo, FTipoSup);
    if (FDpto != 0)
        Igual(filtro, u"CF.FK_DEPARTAMENTO"_s, FDpto);
    if (FPeriodo == TSuportePeriodo::Suporte_NaoFiltrar)
        return filtro;
    TPN_DataBase::FiltraData(filtro,
        FPeriodo == TSuportePeriodo::Suporte_DataInicio ? pColunas.Inicio : pColunas.Fim, TDate(FDataIni),
        TDate(FDataFim));
    pRotulo.Visible = true;
    pRotulo.Caption = kRotuloPeriodo + TextoPeriodo(FDataIni, FDataFim, u"Período de "_s);
    return filtro;
}

// A paused ticket has no end of its own: its end date is the end of its latest attendance,
// the "Horário Final" the report prints.
QString TDMRel_AtendimentoPausado::GerarFiltroSintetico()
{
    return Filtro(
        { u"s.FK_EMPRESA"_s, u"s.FK_USUARIO_DIGITACAO"_s, u"s.FK_TECNICO"_s, u"S.STATUS"_s,
            u"s.TIPO_SUPORTE"_s, u"cast(S.DATA_INICIAL as date)"_s, u"cast(S.DATA_FINAL_ATEND as date)"_s },
        *ppLbl_Periodo);
}

QString TDMRel_AtendimentoPausado::GerarFiltroAnalitico()
{
    return Filtro({ u"sup.FK_EMPRESA"_s, u"supAt.FK_USUARIO_DIGITACAO"_s, u"supAt.FK_TECNICO"_s,
                      u"sup.STATUS"_s, u"sup.TIPO_SUPORTE"_s, u"cast(SupAt.DATA_INICIAL as date)"_s,
                      u"cast(SupAt.DATA_FINAL   as date)"_s },
        *ppLbl_PeriodoAnalitico);
}

QString TDMRel_AtendimentoPausado::OrdemSintetico() const
{
    static const QStringList ordens { u"order by cd.id asc, S.DATA_INICIAL desc"_s,
        u"order by cd.id asc, S.DATA_INICIAL asc"_s, u"order by cd.id asc, S.GRAU asc"_s,
        u"order by cd.id asc, S.GRAU desc"_s, u"order by cd.id asc, S.fk_tecnico asc"_s,
        u"order by cd.id asc, S.fk_tecnico desc"_s, u"order by cd.id asc, SuDig.NOME asc"_s };
    return FOrdem >= 0 && FOrdem < ordens.size() ? ordens[FOrdem] : u"order by SuDig.NOME desc"_s;
}

QString TDMRel_AtendimentoPausado::OrdemAnalitico() const
{
    return OrdemAtendimentos(FOrdem);
}

void TDMRel_AtendimentoPausado::MontarSintetico()
{
    IniciarTransacao();
    Query->Close();
    Query->SQL().SetText(ComCondicao(kSelectSintetico, GerarFiltroSintetico()) + u'\n' + OrdemSintetico());
    ppLbl_Empresa->Caption = EmpresaConfigurada(u"FANTASIA"_s, u"CHK_EMPRESA = 'S'"_s);
}

void TDMRel_AtendimentoPausado::MontarAnalitico()
{
    IniciarTransacao();
    Query->Close();
    Query->SQL().SetText(ComCondicao(SelectAnalitico(), GerarFiltroAnalitico()) + u'\n' + OrdemAnalitico());
}

void TDMRel_AtendimentoPausado::Gerar()
{
    GerarSintetico();
}

void TDMRel_AtendimentoPausado::GerarSintetico()
{
    MontarSintetico();
    Entregar(*ppRep_SuporteSintetico, u"Relatório Sintético Atendimentos Pausados"_s);
}

void TDMRel_AtendimentoPausado::GerarAnalitico()
{
    MontarAnalitico();
    Entregar(*ppRep_SuporteAnalitico, u"Relatório Analítico Atendimentos Pausados"_s);
}

void TDMRel_AtendimentoPausado::MontarLayoutSintetico()
{
    TRptReport &rel = *ppRep_SuporteSintetico;
    TRptPipeline *p = Pipeline;
    rel.SetDataPipeline(p);
    TRptBand &cabecalho = *rel.PageHeader();
    cabecalho.HeightMm = 21;
    ppLbl_Empresa
        = CabecalhoPadrao(cabecalho, u"Relatório de Atendimentos Pausados"_s, kLargura, false).Empresa;
    Rotulo(cabecalho, u"ppLbl_Subtitulo"_s, u"Relatório Sintético"_s, 0, 15, 60);
    ppLbl_Periodo = Rotulo(cabecalho, u"ppLbl_Periodo"_s, kRotuloPeriodo, 60, 15, 130, false);
    ppLbl_Periodo->Visible = false;

    TRptGroup *departamento = rel.AddGroup(u"ppGroup_Departamento"_s);
    departamento->BreakField = u"LKP_DEPARTAMENTO"_s;
    TRptBand &cabDep = *departamento->Header();
    cabDep.HeightMm = 6;
    Texto(cabDep, p, u"LKP_DEPARTAMENTO"_s, 0, 120)->Font.Bold = true;
    TRptBand &rodDep = *departamento->Footer();
    rodDep.HeightMm = 6;
    // The count ends at the body's right edge, under the last column.
    Rotulo(rodDep, u"ppLbl_TotalAtendimentos"_s, u"Total de Atendimentos: "_s, kLargura - 80, 1, 50);
    Calculo(rodDep, u"ppDBClc_TotalAtendimentos"_s, p, QString(), TRptCalcFunction::Count, departamento,
        kLargura - 30, 1, QString());

    TRptGroup *titulos = rel.AddGroup(u"ppGroup_TecnicoTitulos"_s);
    titulos->BreakField = u"FK_TECNICO"_s;
    ColunasTecnico(*titulos->Header(), 0.5);
    titulos->Header()->HeightMm = 5;

    TRptGroup *tecnico = rel.AddGroup(u"ppGroup_Tecnico"_s);
    tecnico->BreakField = u"FK_TECNICO"_s;
    TRptBand &cabTec = *tecnico->Header();
    cabTec.HeightMm = 11;
    Texto(cabTec, p, u"FK_TECNICO"_s, 0, 30);
    Texto(cabTec, p, u"LKP_USUARIO_DIGITACAO"_s, 30, 50);
    Texto(cabTec, p, u"LKP_TECNICO"_s, 80, 80);
    Colunas(cabTec, 5.5,
        { { u"Id"_s, 12 }, { u"Cliente"_s, 53 }, { u"Horário Inicial"_s, 26 }, { u"Rep."_s, 10 },
            { u"Contato"_s, 26 }, { u"Tent."_s, 10 }, { u"Grau"_s, 27 }, { u"Horário Final"_s, 26 } });

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 5;
    ZebraPorFlag(rel, detalhe, kLargura);
    Texto(detalhe, p, u"FK_EMPRESA"_s, 0, 12);
    // A long customer name breaks into lines.
    TRptBuilder::Wrap(*Texto(detalhe, p, u"LKP_EMPRESA"_s, 12, 53));
    Texto(detalhe, p, u"ATENDIMENTO_INICIO"_s, 65, 26, u"dd/mm/yy hh:nn"_s);
    Texto(detalhe, p, u"CHK_REPLICACAO"_s, 91, 10);
    Texto(detalhe, p, u"CONTATO"_s, 101, 26);
    Texto(detalhe, p, u"QTD_TENTATIVAS"_s, 127, 10);
    Texto(detalhe, p, u"GRAU_TEC"_s, 137, 27);
    Texto(detalhe, p, u"ATENDIMENTO_FIM"_s, 164, 26, u"dd/mm/yy hh:nn"_s);
}

void TDMRel_AtendimentoPausado::MontarLayoutAnalitico()
{
    TRptReport &rel = *ppRep_SuporteAnalitico;
    TRptPipeline *p = Pipeline;
    rel.SetDataPipeline(p);
    TRptBand &titulo = *rel.Title();
    titulo.HeightMm = 21;
    CabecalhoPadrao(titulo, u"RELAÇÃO DE ATENDENTES"_s, kLargura, false).Empresa->Visible = false;
    Rotulo(titulo, u"ppLbl_Subtitulo"_s, u"Relatório Analítico"_s, 0, 15, 60);
    ppLbl_PeriodoAnalitico = Rotulo(titulo, u"ppLbl_PeriodoAnalitico"_s, kRotuloPeriodo, 60, 15, 130, false);
    ppLbl_PeriodoAnalitico->Visible = false;

    CorpoAnaliticoAtendimentos(rel, p, kLargura, false);
}
