#include "fixedreports/TDMRel_SuporteGraficosGeral.h"

#include "core/Rtl_DateTime.h"
#include "core/TExceptions.h"
#include "data/TAbsLoader.h"
#include "data/TAbsQuery.h"
#include "data/dataset/TField.h"
#include "reportengine/TRptChart.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "fixedreports/TRelFixo_Layout.h"

using namespace Qt::StringLiterals;
using namespace TRelFixo;

namespace {

constexpr double kLargura = 190;

struct TTipoRelatorio {
    QString Caption;
    QString Cabeca; // the select head of the tag kinds
    QString Titulo;
};

const QList<TTipoRelatorio> &Tipos()
{
    // The tags are numbered from the most used down; equal counts in the order of their names.
    static const QList<TTipoRelatorio> tipos {
        { u"Índice de Tag - Gráfico"_s,
            u"select first 20 Row_Number() over(order by a.CONTAGEM desc, a.TAG) VALOR, a.*"_s,
            u"Índice de TAG - Top 20"_s },
        { u"Índice de Tag - Sintético"_s,
            u"select Row_Number() over(order by a.CONTAGEM desc, a.TAG) VALOR, a.*"_s,
            u"Índice de TAG - Sintético"_s },
        { u"Demanda por Tipo de Contato - Gráfico"_s, QString(), u"Demanda por Tipo de Contato"_s },
        { u"Demanda por Tempo x Atendimento - Gráfico"_s, QString(),
            u"Comparativo de Tempo x Atendimento"_s },
    };
    return tipos;
}

// Each ticket's own TAG split into its ids, so that "1|2" and "|12|" never run together.
QString SqlIndiceTag(const QString &pCabeca, const QString &pDepartamento)
{
    return pCabeca
        + u"\nfrom (select tag.DESCRICAO TAG, count(sptag.RESULT) CONTAGEM\n"
          "  from (select Cj.RESULT from NEW_SUPORTE s\n"
          "        left join SP_GET_CONJUNTO_INTEIRO(replace(s.TAG, '|', ',')) Cj on 1 = 1\n"
          "        where (cast(s.DATA_INICIAL as date) between :DATA_INICIAL and :DATA_FINAL)"_s
        + pDepartamento
        + u") sptag\n"
          "  right join SUPORTE_TAG tag on (tag.ID = sptag.RESULT)\n"
          "  where tag.STATUS = 0\n"
          "  group by 1) a\n"
          "order by 1"_s;
}

QString SqlContato(const QString &pDepartamento)
{
    return u"select Row_Number() over(order by c.CONTATO) VALOR, c.CONTATO, count(*) CONTAGEM\n"
           "from (select cast(case CONTATADO_POR when 0 then 'Telefone' when 1 then 'WhatsApp'\n"
           "        when 2 then 'Skype' when 3 then 'Email' when 4 then 'Interno' else 'Outro' end\n"
           "        as varchar(10)) CONTATO\n"
           "      from NEW_SUPORTE\n"
           "      where cast(DATA_INICIAL as date) BETWEEN :DATA_INICIAL AND :DATA_FINAL"_s
        + pDepartamento + u") c\nGROUP BY 2\norder by 1"_s;
}

// Every hour from 7 to 19 stays, with 0 where no attendance began in it.
QString SqlTempoAtendimento(const QString &pDepartamento)
{
    return u"with recursive Periodo (tempo) as (\n"
           "  select 7 from RDB$DATABASE\n"
           "  union all\n"
           "  select p.tempo + 1 from Periodo p where p.tempo between 7 and 18)\n"
           "select Row_Number() over(order by per.tempo) VALOR, per.tempo PERIODO, count(ate.ID) CONTAGEM\n"
           "from Periodo per\n"
           "left join NEW_SUPORTE_ATENDIMENTO ate on (extract(hour from ate.DATA_INICIAL) = per.tempo\n"
           "  and cast(ate.DATA_INICIAL as date) BETWEEN :DATA_INICIAL AND :DATA_FINAL"_s
        + pDepartamento + u")\nGROUP BY 2\norder by 2"_s;
}

TRptSeries Serie(TRptSeriesKind pTipo, QRgb pCor)
{
    TRptSeries serie;
    serie.Kind = pTipo;
    serie.Color = QColor(pCor);
    return serie;
}

} // namespace

QStringList TDMRel_SuporteGraficosGeral::TiposRelatorio()
{
    QStringList captions;
    for (const TTipoRelatorio &tipo : Tipos())
        captions << tipo.Caption;
    return captions;
}

TDMRel_SuporteGraficosGeral::TDMRel_SuporteGraficosGeral(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMRel_SuporteGraficosGeral"_s);
    FQuery_Tag = NovaQuery(u"FQuery_Tag"_s);
    FQuery_Contato = NovaQuery(u"FQuery_Contato"_s);
    FQuery_TempoAtendimento = NovaQuery(u"FQuery_TempoAtendimento"_s);
    Pipeline_Suporte = NovoPipeline(u"Pipeline_Suporte"_s, FQuery_Tag);
    Pipeline_Contato = NovoPipeline(u"Pipeline_Contato"_s, FQuery_Contato);
    Pipeline_TempoAtendimento = NovoPipeline(u"Pipeline_TempoAtendimento"_s, FQuery_TempoAtendimento);
    ppRep_SuporteTag = NovoRelatorio(u"ppRep_SuporteTag"_s);
    ppRep_SuporteTagSintetico = NovoRelatorio(u"ppRep_SuporteTagSintetico"_s);
    ppRep_Contato = NovoRelatorio(u"ppRep_Contato"_s);
    ppRep_TempoAtendimento = NovoRelatorio(u"ppRep_TempoAtendimento"_s);
    MontarIndiceTag();
    MontarIndiceTagSintetico();
    MontarContato();
    MontarTempoAtendimento();
}

TDMRel_SuporteGraficosGeral::~TDMRel_SuporteGraficosGeral() = default;

QString TDMRel_SuporteGraficosGeral::CondicaoDepartamento(const QString &pCampo) const
{
    if (FDepartamentoID == 0)
        return QString();
    return u" and ("_s + pCampo + u" = "_s + QString::number(FDepartamentoID) + u')';
}

void TDMRel_SuporteGraficosGeral::Abrir(TAbsQuery &pQuery, const QString &pSql, TRptChart &pGrafico)
{
    FGraficoPreenchido = false;
    IniciarTransacao();
    pQuery.Close();
    pQuery.SQL().SetText(pSql);
    ParametroDefinirData(pQuery.ParamByName(u"DATA_INICIAL"_s), FDataIni);
    ParametroDefinirData(pQuery.ParamByName(u"DATA_FINAL"_s), FDataFim);
    pQuery.Open();
    pGrafico.Series[0].Points.clear();
}

TRptReport &TDMRel_SuporteGraficosGeral::PrepararIndiceTag(TEnumRelatorioTipo pTipo)
{
    if (pTipo != em_IndexTagGrafico && pTipo != em_IndexTagSintetico)
        throw TExceptionErroInterno(u"Chamada não esperada!"_s);
    const TTipoRelatorio &tipo = Tipos()[pTipo];
    Abrir(*FQuery_Tag, SqlIndiceTag(tipo.Cabeca, CondicaoDepartamento(u"s.FK_CADASTRO_DEPARTAMENTO"_s)),
        *ppTChart_IndiceTag);
    ppLbl_Titulo->Caption = tipo.Titulo.toUpper();
    ppLbl_filtro->Caption = u"Período: "_s + Rtl::FormatDateTime(u"dd/mm/yyyy"_s, FDataIni) + u" á "_s
        + Rtl::FormatDateTime(u"dd/mm/yyyy"_s, FDataFim);
    return pTipo == em_IndexTagGrafico ? *ppRep_SuporteTag : *ppRep_SuporteTagSintetico;
}

TRptReport &TDMRel_SuporteGraficosGeral::PrepararContato()
{
    Abrir(
        *FQuery_Contato, SqlContato(CondicaoDepartamento(u"FK_CADASTRO_DEPARTAMENTO"_s)), *ppTChart_Contato);
    return *ppRep_Contato;
}

TRptReport &TDMRel_SuporteGraficosGeral::PrepararTempoAtendimento()
{
    Abrir(*FQuery_TempoAtendimento,
        SqlTempoAtendimento(CondicaoDepartamento(u"ate.FK_CADASTRO_DEPARTAMENTO"_s)),
        *ppTChart_TempoAtendimento);
    return *ppRep_TempoAtendimento;
}

void TDMRel_SuporteGraficosGeral::GerarIndiceTag(TEnumRelatorioTipo pTipo)
{
    TRptReport &relatorio = PrepararIndiceTag(pTipo);
    Entregar(relatorio, Tipos()[pTipo].Titulo);
}

void TDMRel_SuporteGraficosGeral::GerarContato()
{
    Entregar(PrepararContato(), Tipos()[em_TipoContatoGrafico].Titulo);
}

void TDMRel_SuporteGraficosGeral::GerarTempoAtendimento()
{
    Entregar(PrepararTempoAtendimento(), Tipos()[em_TempoAtendimentoGrafico].Titulo);
}

TDMRel_SuporteGraficosGeral::TGrafico TDMRel_SuporteGraficosGeral::MontarGrafico(TRptReport &pRelatorio,
    TRptPipeline *pPipeline, const QString &pTitulo, const QString &pGrafico, const QString &pRotulo)
{
    pRelatorio.SetDataPipeline(pPipeline);
    TRptBand &titulo = *pRelatorio.Title();
    titulo.HeightMm = 16;
    const TCabecalho padrao = CabecalhoPadrao(titulo, pTitulo, kLargura, false);
    EmpresaDaCasa(*padrao.Empresa);
    TRptBand &cabecalho = *pRelatorio.PageHeader();
    cabecalho.HeightMm = 122;
    TRptChart *grafico = Grafico(cabecalho, pGrafico, QString(), 1, kLargura, 120);
    grafico->ShowLegend = false;
    PreencherAntes(cabecalho, FGraficoPreenchido, [grafico, pPipeline, pRotulo] {
        PreencherSerie(*grafico, *pPipeline->DataSet(), RotuloCampo(pRotulo), u"CONTAGEM"_s);
    });
    pRelatorio.Detail()->HeightMm = 0;
    return { grafico, padrao.Titulo };
}

void TDMRel_SuporteGraficosGeral::MontarIndiceTag()
{
    const TGrafico grafico = MontarGrafico(
        *ppRep_SuporteTag, Pipeline_Suporte, u"ÍNDICE DE TAGS"_s, u"ppTChart_IndiceTag"_s, u"TAG"_s);
    ppTChart_IndiceTag = grafico.Grafico;
    ppLbl_Titulo = grafico.Titulo;
    ppTChart_IndiceTag->AxisXTitle = u"Tags"_s;
    ppTChart_IndiceTag->AxisYTitle = u"Índice"_s;
    ppTChart_IndiceTag->AxisXLabelsAngle = -90;
    ppTChart_IndiceTag->Series.push_back(Serie(TRptSeriesKind::Bar, 0x04AA6C));
}

void TDMRel_SuporteGraficosGeral::MontarIndiceTagSintetico()
{
    TRptReport &rel = *ppRep_SuporteTagSintetico;
    TRptPipeline *p = Pipeline_Suporte;
    rel.SetDataPipeline(p);
    // The title heads every page above the column captions (a title band would print below them).
    TRptBand &titulo = *rel.PageHeader();
    titulo.HeightMm = 27;
    EmpresaDaCasa(*CabecalhoPadrao(titulo, u"ÍNDICE DE TAGS - SINTÉTICO"_s, kLargura, false).Empresa);
    ppLbl_filtro = Rotulo(titulo, u"ppLbl_filtro"_s, QString(), 0, 15, 120, false);
    Colunas(titulo, 21.5, { { u"Tag"_s, 150 }, { u"Qtd. Atendida"_s, 40 } });

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 5;
    ZebraPorFlag(rel, detalhe, kLargura);
    Texto(detalhe, p, u"TAG"_s, 0, 150);
    Texto(detalhe, p, u"CONTAGEM"_s, 150, 40)->Alignment = Qt::AlignRight | Qt::AlignVCenter;

    TRptBand &resumo = *rel.Summary();
    resumo.HeightMm = 7;
    Rotulo(resumo, u"ppLbl_Total"_s, u"Total:"_s, 120, 1, 30);
    Calculo(resumo, u"ppDBCalc_Total"_s, p, u"CONTAGEM"_s, TRptCalcFunction::Sum, nullptr, 160, 1, QString());
}

void TDMRel_SuporteGraficosGeral::MontarContato()
{
    ppTChart_Contato = MontarGrafico(*ppRep_Contato, Pipeline_Contato, u"DEMANDA POR TIPO DE CONTATO"_s,
        u"ppTChart_Contato"_s, u"CONTATO"_s)
                           .Grafico;
    ppTChart_Contato->AxisXTitle = u"Tipo"_s;
    ppTChart_Contato->AxisYTitle = u"Demanda"_s;
    ppTChart_Contato->Series.push_back(Serie(TRptSeriesKind::Bar, 0x0489D0));
}

void TDMRel_SuporteGraficosGeral::MontarTempoAtendimento()
{
    ppTChart_TempoAtendimento = MontarGrafico(*ppRep_TempoAtendimento, Pipeline_TempoAtendimento,
        u"COMPARATIVO DE TEMPO X ATENDIMENTO"_s, u"ppTChart_TempoAtendimento"_s, u"PERIODO"_s)
                                    .Grafico;
    ppTChart_TempoAtendimento->AxisXTitle = u"Horas"_s;
    ppTChart_TempoAtendimento->AxisYTitle = u"Atendimentos"_s;
    TRptSeries linha = Serie(TRptSeriesKind::Line, 0xFF8040);
    linha.LineWidth = 2;
    linha.SquarePoints = true;
    ppTChart_TempoAtendimento->Series.push_back(linha);
}
