#include "agenda/timeclock/TDMRel_BancoHorasAnalitico.h"

#include "agenda/timeclock/TPontoTextos.h"
#include "customers/reports/TRelClientes.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "reports/TDMRel_ImpressaoTela.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace TRelClientes;

namespace {

constexpr double kLargura = 190;
const QString kTitulo = u"Relatório Analítico de Banco de Horas"_s;

} // namespace

TDMRel_BancoHorasAnalitico::TDMRel_BancoHorasAnalitico(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMRel_BancoHorasAnalitico"_s);
    FQuery = NovaQuery(u"FQuery"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, FQuery);
    ppRep_BancoHoras = NovoRelatorio(u"ppRep_BancoHoras"_s);
    MontarLayout();
}

TDMRel_BancoHorasAnalitico::~TDMRel_BancoHorasAnalitico() = default;

bool TDMRel_BancoHorasAnalitico::ComPeriodo() const
{
    return DataIni != 0 && DataFim != 0 && DataIni <= DataFim;
}

// The conditions both movements share, on their own column names.
QString TDMRel_BancoHorasAnalitico::FiltroComum(
    const QString &pEmpresa, const QString &pFuncionario, const QString &pData) const
{
    QString filtro;
    if (Empresa != 0)
        TPN_DataBase::FiltraNro(filtro, pEmpresa, Empresa, TNumericoFiltro::Igual, true);
    if (Funcionario != 0)
        TPN_DataBase::FiltraNro(filtro, pFuncionario, Funcionario, TNumericoFiltro::Igual, true);
    if (Departamento != 0)
        TPN_DataBase::FiltraNro(
            filtro, u"CADF.FK_DEPARTAMENTO"_s, Departamento, TNumericoFiltro::Igual, true);
    if (ComPeriodo())
        TPN_DataBase::FiltraData(filtro, pData, DataIni, DataFim);
    TPN_DataBase::Filtro(filtro, u"FUN.CHK_FUNCIONARIO = 'S'"_s, true);
    if (StatusFuncionario == 1 || StatusFuncionario == 2)
        TPN_DataBase::FiltraNro(filtro, u"FUN.STATUS"_s, StatusFuncionario, TNumericoFiltro::Igual, true);
    return filtro;
}

QString TDMRel_BancoHorasAnalitico::Sql() const
{
    QString apuracao = FiltroComum(u"RA.FK_EMPRESA"_s, u"RAF.FK_FUNCIONARIO"_s, u"RAFD.DIA"_s);
    TPN_DataBase::Filtro(apuracao, u"RAFD.HORA_BANCO_HORAS <> 0"_s, true);
    if (Status == 1)
        TPN_DataBase::Filtro(apuracao, u"RA.STATUS = 1"_s, true);
    const QString ajuste = FiltroComum(u"AJ.FK_EMPRESA"_s, u"AJ.FK_CADASTRO"_s, u"cast(AJ.DATA as date)"_s);
    return u"select FUN.ID, FUN.RAZAO_SOCIAL FUNCIONARIO, EMP.RAZAO_SOCIAL EMPRESA, RAFD.DIA DATA,\n"
           "  RAFD.HORA_BANCO_HORAS BANCO_HORAS, cast('APURAÇÃO' as varchar(10)) LKP_TIPO,\n"
           "  cast(' ' as varchar(80)) OBSERVACAO\n"
           "from REPN_APURACAO_FUNCIONARIO_DIA RAFD\n"
           "inner join REPN_APURACAO_FUNCIONARIO RAF on (RAF.ID = RAFD.FK_REPN_APURACAO_FUNC)\n"
           "inner join REPN_APURACAO RA on (RA.ID = RAF.FK_REPN_APURACAO)\n"
           "inner join CADASTRO FUN on (FUN.ID = RAF.FK_FUNCIONARIO)\n"
           "inner join CADASTRO_FUNCIONARIO CADF on (CADF.FK_CADASTRO = FUN.ID)\n"
           "inner join CADASTRO EMP on (EMP.ID = RA.FK_EMPRESA)\n"
           " where 1=1 and %1\n"
           "union all\n"
           "select FUN.ID, FUN.RAZAO_SOCIAL, EMP.RAZAO_SOCIAL, cast(AJ.DATA as date), AJ.HORA,\n"
           "  case when AJ.FK_REPN_APU_FUN_DIA is null then 'AJUSTE' else 'ACERTO' end,\n"
           "  cast(substring(AJ.OBSERVACAO from 1 for 80) as varchar(80))\n"
           "from REPN_BANCO_HORAS_AJUSTE AJ\n"
           "inner join CADASTRO FUN on (FUN.ID = AJ.FK_CADASTRO)\n"
           "inner join CADASTRO_FUNCIONARIO CADF on (CADF.FK_CADASTRO = FUN.ID)\n"
           "inner join CADASTRO EMP on (EMP.ID = AJ.FK_EMPRESA)\n"
           " where 1=1 and %2\n"
           "order by 2, 4 desc"_s.arg(apuracao, ajuste);
}

void TDMRel_BancoHorasAnalitico::Preparar()
{
    IniciarTransacao();
    FQuery->Close();
    FQuery->SQL().SetText(Sql());
}

void TDMRel_BancoHorasAnalitico::Gerar()
{
    Preparar();
    Entregar(*ppRep_BancoHoras, kTitulo);
}

QString TDMRel_BancoHorasAnalitico::GerarArquivo(const QString &pPasta, TExportarRel pFormato)
{
    Preparar();
    return EntregarArquivo(*ppRep_BancoHoras, kTitulo, pPasta, pFormato);
}

void TDMRel_BancoHorasAnalitico::FieldGetText(const Variant &pValor, QString &pTexto)
{
    if (!pValor.IsNullOrEmpty())
        pTexto = TPontoTextos::BancoHoras(pValor.AsInt64(), true);
}

void TDMRel_BancoHorasAnalitico::MontarLayout()
{
    TRptReport &rel = *ppRep_BancoHoras;
    rel.SetDataPipeline(Pipeline);
    TRptBand &cabecalho = *rel.PageHeader();
    cabecalho.HeightMm = 17;
    auto *titulo = Rotulo(
        cabecalho, u"ppLbl_Titulo"_s, u"Relatório Banco de Horas - Analítico"_s, 0, 0, kLargura - 50);
    titulo->Font.SizePt = 12;
    DataEPaginas(cabecalho, kLargura, 0);
    cabecalho.Add<TRptLine>(u"ppLine1"_s, 0, 8.5, kLargura, 1);
    Texto(cabecalho, Pipeline, u"EMPRESA"_s, 0, 10, kLargura / 2);
    auto *site = Rotulo(cabecalho, u"ppLbl_Site"_s, TDMRel_ImpressaoTela::EnderecoWeb(), kLargura / 2, 10,
        kLargura / 2, false);
    site->Alignment = Qt::AlignRight | Qt::AlignVCenter;

    TRptGroup *grupo = rel.AddGroup(u"ppGroup_Funcionario"_s);
    grupo->BreakField = u"ID"_s;
    TRptBand &cabecalhoGrupo = *grupo->Header();
    cabecalhoGrupo.HeightMm = 12;
    cabecalhoGrupo.Add<TRptLine>(u"ppLine2"_s, 0, 0.5, kLargura, 1);
    Rotulo(cabecalhoGrupo, u"ppLbl_Codigo"_s, u"Código"_s, 0, 1.5, 15);
    Texto(cabecalhoGrupo, Pipeline, u"ID"_s, 15, 1.5, 20);
    Rotulo(cabecalhoGrupo, u"ppLbl_Funcionario"_s, u"Funcionário"_s, 40, 1.5, 22);
    Texto(cabecalhoGrupo, Pipeline, u"FUNCIONARIO"_s, 62, 1.5, 128);
    Colunas(cabecalhoGrupo, u"ppLbl_Coluna"_s, 7,
        { { u"Data"_s, 25 }, { u"Banco Horas"_s, 30 }, { u"Tipo"_s, 30 }, { u"Observação"_s, 105 } });

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 4.5;
    auto *data = Texto(detalhe, Pipeline, u"DATA"_s, 0, 0, 25);
    data->DisplayFormat = u"dd/mm/yyyy"_s;
    auto *banco = Texto(detalhe, Pipeline, u"BANCO_HORAS"_s, 25, 0, 30);
    banco->OnGetText
        = [this](TRptText &, QString &pTexto) { FieldGetText(Pipeline->Value(u"BANCO_HORAS"_s), pTexto); };
    Texto(detalhe, Pipeline, u"LKP_TIPO"_s, 55, 0, 30);
    Texto(detalhe, Pipeline, u"OBSERVACAO"_s, 85, 0, 105);

    TRptBand &rodape = *grupo->Footer();
    rodape.HeightMm = 6;
    Rotulo(rodape, u"ppLbl_Total"_s, u"Total: "_s, 0, 0.5, 25);
    ppDBCalc_Total = rodape.Add<TRptDBCalc>(u"ppDBCalc_Total"_s, 25, 0.5, 30, 4.5);
    ppDBCalc_Total->Pipeline = Pipeline;
    ppDBCalc_Total->FieldName = u"BANCO_HORAS"_s;
    ppDBCalc_Total->Function = TRptCalcFunction::Sum;
    ppDBCalc_Total->ResetOn = TRptResetOn::Group;
    ppDBCalc_Total->ResetGroup = grupo;
    ppDBCalc_Total->Font.Bold = true;
    // The sum is read back as a whole number of milliseconds.
    ppDBCalc_Total->OnGetText = [this](TRptText &, QString &pTexto) {
        pTexto = TPontoTextos::BancoHoras(std::llround(ppDBCalc_Total->Value().AsFloat()), true);
    };
}
