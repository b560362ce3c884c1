#include "customers/reports/TDMRel_ClienteRecorrente.h"

#include "core/TPN_Date.h"
#include "customers/reports/TRelClientes.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "reports/TDMRel_ImpressaoTela.h"

using namespace Qt::StringLiterals;
using namespace TRelClientes;

namespace {

constexpr double kLargura = 190;
const QList<std::pair<QString, double>> kColunas { { u"Cliente"_s, 130 }, { u"Protocolos"_s, 30 },
    { u"Min."_s, 30 } };

void Detalhe(TRptBand &pBanda, TRptPipeline *pPipeline)
{
    pBanda.HeightMm = 5;
    Texto(pBanda, pPipeline, u"ID_CLIENTE"_s, 0, 0.5, 18);
    Texto(pBanda, pPipeline, u"LKP_CLIENTE"_s, 18, 0.5, 112);
    Texto(pBanda, pPipeline, u"CONTAGEM_PROTOCOLO"_s, 130, 0.5, 30)->Alignment
        = Qt::AlignRight | Qt::AlignVCenter;
    Texto(pBanda, pPipeline, u"TEMPO_TOTAL"_s, 160, 0.5, 30)->Alignment = Qt::AlignRight | Qt::AlignVCenter;
}

} // namespace

TDMRel_ClienteRecorrente::TDMRel_ClienteRecorrente(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMRel_ClienteRecorrente"_s);
    Query = NovaQuery(u"Query"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, Query);
    ppRep_ClienteRecorrenteGrpEmpresa = NovoRelatorio(u"ppRep_ClienteRecorrenteGrpEmpresa"_s);
    ppRep_ClienteRecorrenteResumido = NovoRelatorio(u"ppRep_ClienteRecorrenteResumido"_s);
    MontarResumido();
    MontarGrupoEmpresa();
}

TDMRel_ClienteRecorrente::~TDMRel_ClienteRecorrente() = default;

QString TDMRel_ClienteRecorrente::GerarFiltro() const
{
    QString filtro;
    if (TPN_Date::PeriodoValido(DataIni, DataFim))
        TPN_DataBase::FiltraData(filtro, u" cast(a.DATA_INICIAL as date)"_s, DataIni, DataFim);
    if (!Departamento.isEmpty()) {
        QStringList partes;
        for (int departamento : Departamento)
            partes << u"\n(a.FK_CADASTRO_DEPARTAMENTO = %1)"_s.arg(departamento);
        TPN_DataBase::Filtro(filtro, partes.join(u" or "_s), true);
    }
    TPN_DataBase::FiltraNros(filtro, u"a.STATUS"_s, TArrayOfInteger { 0, 1, 2, 3 }, true);
    return filtro;
}

QString TDMRel_ClienteRecorrente::Sql(TOrdem pOrdem) const
{
    // The main query reaches the customers through their group's id, the null group included,
    // so that customers without a group are listed under "SEM GRUPO" with the tickets Main
    // counted for them.
    const QString sql = u"with Filtro as (\n"
                        "select a.ID as Suporte_ID from NEW_SUPORTE a\n"
                        "where %1),\n"
                        "Main as (\n"
                        "select g.ID as Grupo_ID, count(s.PROTOCOLO) as Protocolo_Count\n"
                        "from NEW_SUPORTE s\n"
                        "inner join Filtro on Suporte_ID = s.ID\n"
                        "inner join CADASTRO c on c.ID = s.FK_EMPRESA\n"
                        "left join CADASTRO_GRUPO g on g.ID = c.FK_CADASTRO_GRUPO\n"
                        "group by g.ID)\n"
                        "select m.Grupo_ID ID_GRUPO, coalesce(g.DESCRICAO, 'SEM GRUPO') LKP_GRUPO,\n"
                        "  c.ID ID_CLIENTE, c.RAZAO_SOCIAL LKP_CLIENTE, m.Protocolo_Count CONTAGEM_GRUPO,\n"
                        "  count(s.PROTOCOLO) CONTAGEM_PROTOCOLO, sum(s.TEMPO_TOTAL) / 60 TEMPO_TOTAL\n"
                        "from Main m\n"
                        "left join CADASTRO_GRUPO g on g.ID = m.Grupo_ID\n"
                        "left join CADASTRO c on c.FK_CADASTRO_GRUPO is not distinct from m.Grupo_ID\n"
                        "inner join NEW_SUPORTE s on s.FK_EMPRESA = c.ID\n"
                        "inner join Filtro f on f.Suporte_ID = s.ID\n"
                        "group by 1, 2, 3, 4, 5\n"_s.arg(GerarFiltro());
    return sql
        + (pOrdem == TOrdem::Resumido ? u"order by CONTAGEM_PROTOCOLO desc, ID_CLIENTE"_s
                                      : u"order by CONTAGEM_GRUPO desc, ID_GRUPO, CONTAGEM_PROTOCOLO desc"_s);
}

void TDMRel_ClienteRecorrente::Preparar(TOrdem pOrdem)
{
    Query->Close();
    Query->SQL().SetText(Sql(pOrdem));
    TRptLabel *empresa
        = pOrdem == TOrdem::Resumido ? ppLbl_Empresa_Fantasia_Resumido : ppLbl_Empresa_Fantasia;
    empresa->Caption = EmpresaConfigurada();
    IniciarTransacao();
}

void TDMRel_ClienteRecorrente::GerarResumido()
{
    Preparar(TOrdem::Resumido);
    Entregar(*ppRep_ClienteRecorrenteResumido, u"Clientes c/ mais Suportes"_s);
}

void TDMRel_ClienteRecorrente::GerarGrupoEmpresa()
{
    Preparar(TOrdem::GrupoEmpresa);
    Entregar(*ppRep_ClienteRecorrenteGrpEmpresa, u"Clientes c/ mais Suportes por Grupo de Empresa"_s);
}

TRptLabel *TDMRel_ClienteRecorrente::MontarCabecalho(
    TRptReport &pRelatorio, const QString &pTitulo, const QString &pEmpresa)
{
    pRelatorio.SetDataPipeline(Pipeline);
    TRptBand &cabecalho = *pRelatorio.PageHeader();
    cabecalho.HeightMm = 22;
    auto *empresa = Rotulo(cabecalho, pEmpresa, QString(), 0, 0, kLargura - 50);
    Rotulo(cabecalho, u"ppLbl_Site"_s, TDMRel_ImpressaoTela::EnderecoWeb(), 0, 5, kLargura - 50, false);
    DataEPaginas(cabecalho, kLargura, 0);
    auto *titulo = Rotulo(cabecalho, u"ppLbl_Titulo"_s, pTitulo, 0, 11, kLargura);
    titulo->Font.SizePt = 12;
    titulo->Alignment = Qt::AlignCenter;
    cabecalho.Add<TRptLine>(u"ppLine1"_s, 0, 18, kLargura, 1);
    return empresa;
}

void TDMRel_ClienteRecorrente::MontarResumido()
{
    TRptReport &rel = *ppRep_ClienteRecorrenteResumido;
    ppLbl_Empresa_Fantasia_Resumido
        = MontarCabecalho(rel, u"Clientes - Mais Recorrentes"_s, u"ppLbl_Empresa_Fantasia_Resumido"_s);
    TRptBand &cabecalho = *rel.PageHeader();
    cabecalho.HeightMm = 25;
    Colunas(cabecalho, u"ppLbl_Coluna"_s, 19.5, kColunas);
    Detalhe(*rel.Detail(), Pipeline);
}

void TDMRel_ClienteRecorrente::MontarGrupoEmpresa()
{
    TRptReport &rel = *ppRep_ClienteRecorrenteGrpEmpresa;
    ppLbl_Empresa_Fantasia = MontarCabecalho(
        rel, u"Clientes - Mais Recorrentes por Grupo de Empresa"_s, u"ppLbl_Empresa_Fantasia"_s);
    TRptGroup *grupo = rel.AddGroup(u"ppGroup_Grupo"_s);
    grupo->BreakField = u"ID_GRUPO"_s;
    grupo->KeepTogether = true;

    TRptBand &cabecalho = *grupo->Header();
    cabecalho.HeightMm = 14;
    auto *moldura = cabecalho.Add<TRptShape>(u"ppShape_Grupo"_s, 0, 1, kLargura, 6.5);
    moldura->BrushColor = QColor();
    Texto(cabecalho, Pipeline, u"ID_GRUPO"_s, 1, 2, 18)->Font.Bold = true;
    Texto(cabecalho, Pipeline, u"LKP_GRUPO"_s, 20, 2, 160)->Font.Bold = true;
    cabecalho.Add<TRptLine>(u"ppLine_Grupo"_s, 0, 8, kLargura, 1);
    Colunas(cabecalho, u"ppLbl_Coluna"_s, 9, kColunas);

    Detalhe(*rel.Detail(), Pipeline);

    TRptBand &rodape = *grupo->Footer();
    rodape.HeightMm = 7;
    Rotulo(rodape, u"ppLbl_Total"_s, u"Total"_s, 0, 1, 40);
    auto *contagem = Texto(rodape, Pipeline, u"CONTAGEM_GRUPO"_s, 130, 1, 30);
    contagem->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    contagem->Font.Bold = true;
    auto *minutos = rodape.Add<TRptDBCalc>(u"ppDBCalc_TempoGrupo"_s, 160, 1, 30, 4.5);
    minutos->Pipeline = Pipeline;
    minutos->FieldName = u"TEMPO_TOTAL"_s;
    minutos->Function = TRptCalcFunction::Sum;
    minutos->ResetOn = TRptResetOn::Group;
    minutos->ResetGroup = grupo;
    minutos->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    minutos->Font.Bold = true;
}
