#include "fixedreports/TmDMRel_SuporteTempo.h"

#include "core/Rtl_Format.h"
#include "core/TExceptions.h"
#include "core/TPN_Date.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "fixedreports/TRelFixo_Layout.h"
#include "reportengine/TRptBuilder.h"
#include "reportengine/TRptChart.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"

#include <QDate>

using namespace Qt::StringLiterals;
using namespace TRelFixo;

namespace {

constexpr double kLarguraRetrato = 190;
constexpr double kLarguraPaisagem = 277;
const QString kMinutos = TDMRel_::MinutosAtendimento(u"SupAt"_s);
const QString kPeriodoInvalido = u"Período selecionado invalido !"_s;

const QString kDeAtendimentos = u"from new_suporte_atendimento SupAt\n"
                                "inner join new_suporte sup on sup.id = SupAt.fk_new_suporte\n"_s;

// Minutes and counts print with " Min" or alone, averages with two decimals.
QString Min(const QString &pTexto)
{
    return pTexto + u" Min"_s;
}
QString Media(double pMinutos, double pQuantidade)
{
    return Rtl::FormatFloat(u",0.00"_s, pQuantidade == 0 ? 0 : pMinutos / pQuantidade);
}

TRptLabel *Valor(TRptBand &pBanda, const QString &pNome, double pEsquerda, double pLargura,
    std::function<QString()> pTexto)
{
    auto *rotulo = Rotulo(pBanda, pNome, QString(), pEsquerda, 0.5, pLargura, false);
    rotulo->OnGetText = [pTexto = std::move(pTexto)](TRptText &, QString &pSaida) { pSaida = pTexto(); };
    return rotulo;
}

// One group around every row, so that its header prints the column captions once.
TRptGroup *GrupoUnico(TRptReport &pRelatorio, const QString &pNome)
{
    TRptGroup *grupo = pRelatorio.AddGroup(pNome);
    grupo->BreakFunction = [] { return Variant(0); };
    grupo->ReprintHeader = true;
    return grupo;
}

// A department label: "Departamento: " and the description when one is chosen.
QString TextoDepartamento(int pDepartamento)
{
    const QString descricao = DescricaoDepartamento(pDepartamento);
    return descricao.isEmpty() ? QString() : u"Departamento: "_s + descricao;
}

struct TTituloGrafico {
    TRptLabel *Filtro1;
    TRptLabel *Filtro2;
    TRptChart *Grafico;
};
// Under the common header of the month and weekday layouts: two filter labels, the caption over
// the chart and the chart of the minutes.
TTituloGrafico TituloGrafico(TRptBand &pTitulo, const QString &pFiltro1, double pLargura1,
    const QString &pFiltro2, const QString &pLegenda, const QString &pGrafico)
{
    TTituloGrafico titulo {};
    titulo.Filtro1 = Rotulo(pTitulo, pFiltro1, QString(), 0, 15, pLargura1, false);
    titulo.Filtro2 = Rotulo(pTitulo, pFiltro2, QString(), pLargura1 + 5, 15, 100, false);
    Rotulo(pTitulo, u"ppLbl_Legenda"_s, pLegenda, 0, 21, 40);
    titulo.Grafico
        = GraficoBarras(pTitulo, pGrafico, QString(), 26, kLarguraRetrato, 72, pLegenda, u"Minutos"_s);
    return titulo;
}

TDate Data(int pAno, int pMes, int pDia)
{
    return Rtl::FromQDate(QDate(pAno, pMes, pDia));
}

} // namespace

namespace TSuporteTempo {

bool PeriodoAplicado(const TFiltro &pFiltro)
{
    return pFiltro.DataIni != 0 && pFiltro.DataFim != 0 && pFiltro.DataIni <= pFiltro.DataFim;
}

QString Condicao(const TFiltro &pFiltro)
{
    QString filtro;
    TPN_DataBase::FiltraNros(filtro, u"Sup.Status"_s, TArrayOfInteger { 3, 4 }, true);
    const auto departamento = [&] {
        if (pFiltro.Departamento == 0)
            return;
        const QString campo
            = pFiltro.Tipo == Tp_Critico ? u"sup.fk_cadastro_departamento"_s : u"CadFun.fk_departamento"_s;
        TPN_DataBase::FiltraNro(filtro, campo, pFiltro.Departamento, TNumericoFiltro::Igual, true);
    };
    switch (pFiltro.Tipo) {
    case Tp_Tempo:
        if (pFiltro.Cliente != 0)
            TPN_DataBase::FiltraNro(
                filtro, u"sup.fk_empresa"_s, pFiltro.Cliente, TNumericoFiltro::Igual, true);
        departamento();
        if (PeriodoAplicado(pFiltro))
            TPN_DataBase::FiltraData(
                filtro, u"Cast(SupAt.DATA_FINAL as Date)"_s, TDate(pFiltro.DataIni), TDate(pFiltro.DataFim));
        break;
    case Tp_Mes:
        if (pFiltro.Ano == 0)
            throw TExceptionValidacao(kPeriodoInvalido);
        TPN_DataBase::FiltraData(
            filtro, u"Cast( SupAt.data_final as Date)"_s, Data(pFiltro.Ano, 1, 1), Data(pFiltro.Ano, 12, 31));
        departamento();
        break;
    case Tp_Dia:
    case Tp_Critico:
        if (!PeriodoAplicado(pFiltro))
            throw TExceptionValidacao(kPeriodoInvalido);
        TPN_DataBase::FiltraData(
            filtro, u"Cast(supAt.DATA_FINAL as Date)"_s, TDate(pFiltro.DataIni), TDate(pFiltro.DataFim));
        departamento();
        break;
    }
    return filtro;
}

} // namespace TSuporteTempo

using namespace TSuporteTempo;

// ---- Tempo de Suporte ----

TmDMRel_SuporteTempo::TmDMRel_SuporteTempo(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"mDMRel_SuporteTempo"_s);
    Query = NovaQuery(u"Query"_s);
    Query_Suporte = NovaQuery(u"Query_Suporte"_s);
    Pipeline_cliente = NovoPipeline(u"Pipeline_cliente"_s, Query);
    Pipeline_Suporte = NovoPipeline(u"Pipeline_Suporte"_s, Query_Suporte);
    ppRep_SuporteTempo = NovoRelatorio(u"ppRep_SuporteTempo"_s);
    MontarLayout();
}

TmDMRel_SuporteTempo::~TmDMRel_SuporteTempo() = default;

void TmDMRel_SuporteTempo::Montar()
{
    IniciarTransacao();
    const TFiltro filtro { Tp_Tempo, FCliente, FDepartamento, FDataIni, FDataFim, 0 };
    const QString condicao = u"\nwhere "_s + Condicao(filtro);
    const QString having = u"\nhaving sum"_s + kMinutos + u" > 0\norder by 3 desc"_s;
    ppLbl_Periodo->Caption = PeriodoAplicado(filtro) ? TextoPeriodo(FDataIni, FDataFim) : QString();
    Query->Close();
    Query->SQL().SetText(u"select (sup.fk_empresa)ID_EMPRESA, (cad.razao_social)RAZAO_SOCIAL,\n"
                         "  sum"_s
        + kMinutos + u" Minutos, count(cad.razao_social)TotalSuporte\n"_s + kDeAtendimentos
        + u"inner join cadastro cad on cad.id = Sup.fk_empresa\n"
          "left join cadastro CadTec on CadTec.ID = SupAt.FK_TECNICO\n"
          "left join sys_usuario Su on CadTec.id = Su.FK_FUNCIONARIO\n"
          "left join CADASTRO_FUNCIONARIO CadFun on CadTec.id = CadFun.FK_CADASTRO"_s
        + condicao + u"\ngroup by 1,2"_s + having);
    Query_Suporte->Close();
    Query_Suporte->SQL().SetText(
        u"select (Su.fk_funcionario)ID_FUNCIONARIO, (Su.NOME)LKP_TECNICO, (depto.descricao) "
        u"LKP_DEPARTAMENTO,\n"
        "  count(iif(SupAt.GRAU = 1, SupAt.ID, null)) totalgrau1, count(iif(SupAt.GRAU = 2, SupAt.ID, null)) "
        "totalgrau2,\n"
        "  count(iif(SupAt.GRAU = 3, SupAt.ID, null)) totalgrau3, sum"_s
        + kMinutos + u" Minutos, count(Su.nome)TotalAtendimento\n"_s + kDeAtendimentos
        + u"inner join cadastro CadTec on CadTec.ID = SupAt.FK_TECNICO\n"
          "inner join sys_usuario Su on CadTec.id = Su.FK_FUNCIONARIO\n"
          "left join CADASTRO_FUNCIONARIO CadFun on CadTec.id = CadFun.FK_CADASTRO\n"
          "left join cadastro_departamento depto on depto.id = sup.fk_cadastro_departamento"_s
        + condicao + u"\ngroup by 1,2,3"_s + having);
    // The technicians' chart and list come from this one; the runner opens the other.
    Query_Suporte->Open();
    FGraficoPreenchido = false;
}

void TmDMRel_SuporteTempo::Gerar()
{
    Montar();
    Entregar(*ppRep_SuporteTempo, u"Tempo de Suporte"_s);
}

void TmDMRel_SuporteTempo::MontarLayout()
{
    TRptReport &rel = *ppRep_SuporteTempo;
    TRptPipeline *p = Pipeline_cliente;
    rel.SetDataPipeline(p);
    TRptBand &titulo = *rel.Title();
    titulo.HeightMm = 100;
    EmpresaDaCasa(
        *CabecalhoPadrao(titulo, u"RELATORIO DE TEMPO DE SUPORTES ATENDIDOS"_s, kLarguraRetrato, false)
             .Empresa);
    ppLbl_Periodo = Rotulo(titulo, u"ppLbl_Periodo"_s, QString(), 0, 15, 120, false);
    ppTChart_MinutosFuncionario = GraficoBarras(titulo, u"ppTChart_MinutosFuncionario"_s, QString(), 21,
        kLarguraRetrato, 70, u"Funcionário"_s, u"Minutos"_s);
    PreencherAntes(titulo, FGraficoPreenchido, [this] {
        ppTChart_MinutosFuncionario->Series[0].Points.clear();
        PreencherSerie(
            *ppTChart_MinutosFuncionario, *Query_Suporte, RotuloCampo(u"LKP_TECNICO"_s), u"MINUTOS"_s);
    });

    // The technicians, under the chart.
    auto *tecnicos = titulo.Add<TRptSubReport>(u"ppSubReport_Suporte"_s, 0, 93, kLarguraRetrato, 5);
    TRptReport &sub = tecnicos->Child();
    TRptPipeline *s = Pipeline_Suporte;
    sub.SetDataPipeline(s);
    sub.Title()->HeightMm = 6;
    Colunas(*sub.Title(), 0.5,
        { { u"ID"_s, 12 }, { u"Atendente"_s, 40 }, { u"Tempo de sup. atendidos"_s, 28 },
            { u"Quantidade"_s, 18 }, { u"Media"_s, 20 }, { u"Qtd Grau1"_s, 15 }, { u"Qtd Grau2"_s, 15 },
            { u"Qtd Grau3"_s, 15 }, { u"Departamento"_s, 27 } });
    TRptBand &linhaTec = *sub.Detail();
    linhaTec.HeightMm = 5;
    ZebraPorCor(linhaTec, kLarguraRetrato);
    Texto(linhaTec, s, u"ID_FUNCIONARIO"_s, 0, 12);
    Texto(linhaTec, s, u"LKP_TECNICO"_s, 12, 40);
    Texto(linhaTec, s, u"MINUTOS"_s, 52, 28)->OnGetText
        = [](TRptText &, QString &pTexto) { pTexto = Min(pTexto); };
    Texto(linhaTec, s, u"TOTALATENDIMENTO"_s, 80, 18);
    Valor(linhaTec, u"ppLbl_MediaSup"_s, 98, 20, [s] {
        return Min(
            Media(s->FieldByName(u"MINUTOS"_s).AsFloat(), s->FieldByName(u"TOTALATENDIMENTO"_s).AsFloat()));
    });
    Texto(linhaTec, s, u"TOTALGRAU1"_s, 118, 15);
    Texto(linhaTec, s, u"TOTALGRAU2"_s, 133, 15);
    Texto(linhaTec, s, u"TOTALGRAU3"_s, 148, 15);
    TRptBuilder::Wrap(*Texto(linhaTec, s, u"LKP_DEPARTAMENTO"_s, 163, 27));

    // The customers.
    TRptGroup *clientes = GrupoUnico(rel, u"ppGroup_Clientes"_s);
    clientes->Header()->HeightMm = 7;
    Colunas(*clientes->Header(), 1.5,
        { { u" ID"_s, 15 }, { u"Empresa"_s, 85 }, { u"Tempo de Suporte"_s, 35 }, { u"Quantidade"_s, 25 },
            { u"Média"_s, 30 } });
    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 5;
    ZebraPorCor(detalhe, kLarguraRetrato);
    Texto(detalhe, p, u"ID_EMPRESA"_s, 0, 15);
    Texto(detalhe, p, u"RAZAO_SOCIAL"_s, 15, 85);
    Texto(detalhe, p, u"MINUTOS"_s, 100, 35)->OnGetText
        = [](TRptText &, QString &pTexto) { pTexto = Min(pTexto); };
    Texto(detalhe, p, u"TOTALSUPORTE"_s, 135, 25);
    Valor(detalhe, u"ppLbl_Media"_s, 160, 30, [p] {
        return Min(
            Media(p->FieldByName(u"MINUTOS"_s).AsFloat(), p->FieldByName(u"TOTALSUPORTE"_s).AsFloat()));
    });

    TRptBand &resumo = *rel.Summary();
    resumo.HeightMm = 16;
    Rotulo(resumo, u"ppLbl_TotalMinutos"_s, u"Total de Minutos:"_s, 60, 1, 60);
    auto *minutos = Calculo(
        resumo, u"ppDBCalc_Minutos"_s, p, u"MINUTOS"_s, TRptCalcFunction::Sum, nullptr, 120, 1, u"0"_s);
    Rotulo(resumo, u"ppLbl_Minutos"_s, u"Minutos"_s, 152, 1, 30, false);
    Rotulo(resumo, u"ppLbl_TotalSuportes"_s, u"Total de Suportes Atendidos:"_s, 60, 6, 60);
    auto *suportes = Calculo(
        resumo, u"ppDBCalc_Suportes"_s, p, u"TOTALSUPORTE"_s, TRptCalcFunction::Sum, nullptr, 120, 6, u"0"_s);
    Rotulo(resumo, u"ppLbl_Suportes"_s, u"Suportes"_s, 152, 6, 30, false);
    Rotulo(resumo, u"ppLbl_TempoMedio"_s, u"Tempo Médio:"_s, 60, 11, 60);
    auto *media = Rotulo(resumo, u"ppLbl_MediaTotal"_s, QString(), 120, 11, 30, false);
    media->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    media->OnGetText = [minutos, suportes](TRptText &, QString &pTexto) {
        pTexto = Media(minutos->Value().AsFloat(), suportes->Value().AsFloat());
    };
    Rotulo(resumo, u"ppLbl_MinutosMedio"_s, u"Minutos"_s, 152, 11, 30, false);
}

// ---- Suporte por Mês ----

TDMRel_SuportePorMes::TDMRel_SuportePorMes(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMRel_SuportePorMes"_s);
    Query_Suporte = NovaQuery(u"Query_Suporte"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, Query_Suporte);
    ppRep_SuporteTempo = NovoRelatorio(u"ppRep_SuporteTempo"_s);
    MontarLayout();
}

TDMRel_SuportePorMes::~TDMRel_SuportePorMes() = default;

void TDMRel_SuportePorMes::Montar()
{
    IniciarTransacao();
    const QString condicao = Condicao({ Tp_Mes, 0, FDepartamento, 0, 0, FAno });
    Query_Suporte->Close();
    Query_Suporte->SQL().SetText(
        u"select (extract(Month from SupAt.data_final))LKP_MES, (Su.fk_funcionario)ID_FUNCIONARIO,\n"
        "  (Su.nome)NOME_FUNCIONARIO_DIG, (cadTec.Fantasia)LKP_TECNICO, sum"_s
        + kMinutos + u" Minutos,\n  count(Su.nome)TotalAtendimento,\n  cast(sum"_s + kMinutos
        + u" as double precision) / cast(count(Su.nome) as double precision) Media\n"_s + kDeAtendimentos
        + u"inner join sys_usuario Su on Su.id = Sup.fk_usuario_digitacao\n"
          "inner join cadastro CadTec on CadTec.ID = SupAt.FK_TECNICO\n"
          "left join CADASTRO_FUNCIONARIO CadFun on CadTec.id = CadFun.FK_CADASTRO\nwhere "_s
        + condicao + u"\ngroup by 1,2,3,4"_s);
    ppLbl_Ano->Caption = FAno == 0 ? QString() : u"Ano: "_s + QString::number(FAno);
    ppLbl_Departamento->Caption = TextoDepartamento(FDepartamento);
    Query_Suporte->Open();
    FGraficoPreenchido = false;
}

void TDMRel_SuportePorMes::Gerar()
{
    Montar();
    Entregar(*ppRep_SuporteTempo, u"Tempo de Suporte por Mês"_s);
}

void TDMRel_SuportePorMes::MontarLayout()
{
    TRptReport &rel = *ppRep_SuporteTempo;
    TRptPipeline *p = Pipeline;
    rel.SetDataPipeline(p);
    TRptBand &titulo = *rel.Title();
    titulo.HeightMm = 100;
    EmpresaDaCasa(*CabecalhoPadrao(
        titulo, u"RELATORIO DE TEMPO DE SUPORTES ATENDIDOS POR MÊS"_s, kLarguraRetrato, false)
                       .Empresa);
    const TTituloGrafico cabecalhoMes = TituloGrafico(
        titulo, u"ppLbl_Ano"_s, 40, u"ppLbl_Departamento"_s, u"Mês"_s, u"ppTChart_MinutosMes"_s);
    ppLbl_Ano = cabecalhoMes.Filtro1;
    ppLbl_Departamento = cabecalhoMes.Filtro2;
    ppTChart_MinutosMes = cabecalhoMes.Grafico;
    // One bar per month with the month's minutes, in the order the months come.
    PreencherAntes(titulo, FGraficoPreenchido, [this] {
        auto &pontos = ppTChart_MinutosMes->Series[0].Points;
        pontos.clear();
        TAbsQuery &q = *Query_Suporte;
        const int atual = q.RecNo();
        for (q.First(); !q.Eof(); q.Next()) {
            const QString mes = NomeMes(q.FieldByName(u"LKP_MES"_s).AsInteger());
            if (pontos.empty() || pontos.back().first != mes)
                pontos.emplace_back(mes, 0);
            pontos.back().second += q.FieldByName(u"MINUTOS"_s).AsFloat();
        }
        if (atual > 0)
            q.SetRecNo(atual);
    });

    TRptGroup *mes = rel.AddGroup(u"ppGroup_Mes"_s);
    mes->BreakField = u"LKP_MES"_s;
    TRptBand &cabecalho = *mes->Header();
    cabecalho.HeightMm = 12;
    Texto(cabecalho, p, u"LKP_MES"_s, 0, 60)->OnGetText
        = [](TRptText &, QString &pTexto) { pTexto = NomeMes(pTexto.toInt()); };
    const QList<std::pair<QString, double>> colunas { { u"ID"_s, 12 }, { u"Nome do Usuário Digitação"_s, 50 },
        { u"Nome do Tec. Responsavel"_s, 45 }, { u"Tempo de suporte atendidos"_s, 35 },
        { u"Quantidade"_s, 20 }, { u"Media"_s, 28 } };
    Colunas(cabecalho, 6, colunas);
    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 5;
    ZebraPorCor(detalhe, kLarguraRetrato);
    Texto(detalhe, p, u"ID_FUNCIONARIO"_s, 0, 12);
    Texto(detalhe, p, u"NOME_FUNCIONARIO_DIG"_s, 12, 50);
    Texto(detalhe, p, u"LKP_TECNICO"_s, 62, 45);
    Texto(detalhe, p, u"MINUTOS"_s, 107, 35)->OnGetText
        = [](TRptText &, QString &pTexto) { pTexto = Min(pTexto); };
    Texto(detalhe, p, u"TOTALATENDIMENTO"_s, 142, 20);
    Texto(detalhe, p, u"MEDIA"_s, 162, 28, u",0.00"_s)->OnGetText
        = [](TRptText &, QString &pTexto) { pTexto = Min(pTexto); };

    TRptBand &rodape = *mes->Footer();
    rodape.HeightMm = 15;
    Rotulo(rodape, u"ppLbl_TotalTempo"_s, u"Total tempo de suporte atendidos:"_s, 55, 0.5, 65);
    Calculo(rodape, u"ppDBCalc1"_s, p, u"MINUTOS"_s, TRptCalcFunction::Sum, mes, 120, 0.5, u"0"_s)->OnGetText
        = [](TRptText &, QString &pTexto) { pTexto = Min(pTexto); };
    Rotulo(rodape, u"ppLbl_TotalQuantidade"_s, u"Total quantidade:"_s, 60, 5, 60);
    Calculo(rodape, u"ppDBCalc2"_s, p, u"TOTALATENDIMENTO"_s, TRptCalcFunction::Sum, mes, 120, 5, u"0"_s);
    Rotulo(rodape, u"ppLbl_TotalMedia"_s, u"Total Média:"_s, 60, 9.5, 60);
    Calculo(rodape, u"ppDBCalc3"_s, p, u"MEDIA"_s, TRptCalcFunction::Sum, mes, 120, 9.5, u",0.00"_s)
        ->OnGetText
        = [](TRptText &, QString &pTexto) { pTexto = Min(pTexto); };
}

// ---- Suporte por Dia da Semana e Momentos Críticos ----

TDMRel_SuportePorDia::TDMRel_SuportePorDia(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMRel_SuportePorDia"_s);
    Query_Suporte = NovaQuery(u"Query_Suporte"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, Query_Suporte);
    ppRep_SuporteTempo = NovoRelatorio(u"ppRep_SuporteTempo"_s);
    ppRep_SuporteHorarioCritico = NovoRelatorio(u"ppRep_SuporteHorarioCritico"_s, true);
    MontarLayoutDia();
    MontarLayoutCritico();
}

TDMRel_SuportePorDia::~TDMRel_SuportePorDia() = default;

TFiltro TDMRel_SuportePorDia::Filtro(TTipo pTipo) const
{
    return { pTipo, 0, FDepartamento, FDataIni, FDataFim, 0 };
}

void TDMRel_SuportePorDia::MontarDia()
{
    IniciarTransacao();
    const QString condicao = Condicao(Filtro(Tp_Dia));
    Query_Suporte->Close();
    Query_Suporte->SQL().SetText(u"select (extract(Weekday from SupAt.data_final))LKP_DIA, sum"_s + kMinutos
        + u" Minutos,\n  count(Su.nome)TotalAtendimento\n"_s + kDeAtendimentos
        + u"inner join sys_usuario Su on Su.id = SupAt.fk_usuario_digitacao\n"
          "left join cadastro CadTec on CadTec.ID = SupAt.FK_TECNICO\n"
          "left join CADASTRO_FUNCIONARIO CadFun on CadTec.id = CadFun.FK_CADASTRO\nwhere "_s
        + condicao + u"\ngroup by 1"_s);
    Query_Suporte->Open();
    ppLbl_PeriodoDiaSemana->Caption = TextoPeriodo(FDataIni, FDataFim);
    ppLbl_Departamento->Caption = TextoDepartamento(FDepartamento);
    FGraficoPreenchido = false;
}

void TDMRel_SuportePorDia::Gerar()
{
    MontarDia();
    Entregar(*ppRep_SuporteTempo, u"Tempo de Suporte por Dia"_s);
}

void TDMRel_SuportePorDia::MontarHorarioCritico()
{
    IniciarTransacao();
    if (!Query_DiaCritico) {
        Query_DiaCritico = NovaQuery(u"Query_DiaCritico"_s);
        Query_SemanaCritico = NovaQuery(u"Query_SemanaCritico"_s);
    }
    const QString condicao = Condicao(Filtro(Tp_Critico));
    ppLbl_Periodo->Caption = TextoPeriodo(FDataIni, FDataFim, u"De "_s);
    ppLbl_LkpDepto->Caption = TextoDepartamento(FDepartamento);
    const auto definir = [&condicao](TAbsQuery &pQuery, const QString &pColunas) {
        pQuery.Close();
        pQuery.SQL().SetText(u"select "_s + pColunas + u'\n' + kDeAtendimentos
            + u"inner join sys_usuario Su on Su.id = SupAt.fk_usuario_digitacao\nwhere "_s + condicao
            + u"\nGROUP BY 1 \nORDER BY 1"_s);
        pQuery.Open();
    };
    definir(
        *Query_Suporte, u"EXTRACT (HOUR FROM SupAt.DATA_INICIAL)HORARIO, count(Su.nome)TotalAtendimento"_s);
    definir(
        *Query_DiaCritico, u"EXTRACT (DAY FROM SupAt.DATA_INICIAL)DIA, count(Su.nome)TotalAtendimentos"_s);
    definir(*Query_SemanaCritico,
        u"EXTRACT (WEEKDAY FROM SupAt.DATA_INICIAL)DIASEMANA, count(Su.nome)TotalAtendimento"_s);
    for (TRptChart *grafico : { ppTChart_HorarioCritico, ppTChart_DiasCriticos, ppTChart_SemanaCritico })
        grafico->Series[0].Points.clear();
    PreencherSerie(
        *ppTChart_HorarioCritico, *Query_Suporte, RotuloCampo(u"HORARIO"_s), u"TOTALATENDIMENTO"_s);
    PreencherSerie(*ppTChart_DiasCriticos, *Query_DiaCritico, RotuloCampo(u"DIA"_s), u"TOTALATENDIMENTOS"_s);
    PreencherSerie(
        *ppTChart_SemanaCritico, *Query_SemanaCritico,
        [](TDataSet &pDados) { return NomeDiaSemana(pDados.FieldByName(u"DIASEMANA"_s).AsInteger()); },
        u"TOTALATENDIMENTO"_s);
}

void TDMRel_SuportePorDia::gerarHorarioCritico()
{
    MontarHorarioCritico();
    Entregar(*ppRep_SuporteHorarioCritico, u"Suporte em Momento Crítico"_s);
}

void TDMRel_SuportePorDia::MontarLayoutDia()
{
    TRptReport &rel = *ppRep_SuporteTempo;
    TRptPipeline *p = Pipeline;
    rel.SetDataPipeline(p);
    TRptBand &titulo = *rel.Title();
    titulo.HeightMm = 100;
    EmpresaDaCasa(*CabecalhoPadrao(
        titulo, u"RELATORIO DE TEMPO DE SUPORTES ATENDIDOS POR DIA"_s, kLarguraRetrato, false)
                       .Empresa);
    const TTituloGrafico dia = TituloGrafico(titulo, u"ppLbl_PeriodoDiaSemana"_s, 80, u"ppLbl_Departamento"_s,
        u"Dia da Semana"_s, u"ppTChart_MinutosporDia"_s);
    ppLbl_PeriodoDiaSemana = dia.Filtro1;
    ppLbl_Departamento = dia.Filtro2;
    ppTChart_MinutosporDia = dia.Grafico;
    PreencherAntes(titulo, FGraficoPreenchido, [this] {
        ppTChart_MinutosporDia->Series[0].Points.clear();
        PreencherSerie(
            *ppTChart_MinutosporDia, *Query_Suporte,
            [](TDataSet &pDados) { return NomeDiaSemana(pDados.FieldByName(u"LKP_DIA"_s).AsInteger()); },
            u"MINUTOS"_s);
    });

    TRptGroup *semana = rel.AddGroup(u"ppGroup_Dia"_s);
    semana->BreakField = u"LKP_DIA"_s;
    TRptBand &cabecalho = *semana->Header();
    cabecalho.HeightMm = 11;
    Texto(cabecalho, p, u"LKP_DIA"_s, 0, 60)->OnGetText
        = [](TRptText &, QString &pTexto) { pTexto = NomeDiaSemana(pTexto.toInt()); };
    Colunas(cabecalho, 5.5,
        { { u"Tempo de suporte atendidos"_s, 60 }, { u"Quantidade"_s, 40 }, { u"Media"_s, 40 } });
    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 5;
    Texto(detalhe, p, u"MINUTOS"_s, 0, 60)->OnGetText
        = [](TRptText &, QString &pTexto) { pTexto = Min(pTexto); };
    Texto(detalhe, p, u"TOTALATENDIMENTO"_s, 60, 40);
    Valor(detalhe, u"ppLbl_MediaSup"_s, 100, 40, [p] {
        return Min(
            Media(p->FieldByName(u"MINUTOS"_s).AsFloat(), p->FieldByName(u"TOTALATENDIMENTO"_s).AsFloat()));
    });
}

void TDMRel_SuportePorDia::MontarLayoutCritico()
{
    TRptReport &rel = *ppRep_SuporteHorarioCritico;
    rel.SetDataPipeline(Pipeline);
    TRptBand &cabecalho = *rel.PageHeader();
    cabecalho.HeightMm = 22;
    EmpresaDaCasa(
        *CabecalhoPadrao(cabecalho, u"RELATORIO DE SUPORTES EM MOMENTOS CRÍTICOS"_s, kLarguraPaisagem, false)
             .Empresa);
    ppLbl_Periodo = Rotulo(cabecalho, u"ppLbl_Periodo"_s, QString(), 0, 15, 100, false);
    ppLbl_LkpDepto = Rotulo(cabecalho, u"ppLbl_LkpDepto"_s, QString(), 105, 15, 120, false);
    rel.Detail()->HeightMm = 0;
    TRptBand &resumo = *rel.Summary();
    resumo.HeightMm = 170;
    ppTChart_HorarioCritico = GraficoBarras(resumo, u"ppTChart_HorarioCritico"_s, u"Horários Críticos"_s, 0,
        kLarguraPaisagem, 55, u"Horas"_s, u"Atendimentos"_s);
    ppTChart_DiasCriticos = GraficoBarras(resumo, u"ppTChart_DiasCriticos"_s, u"Dias Críticos"_s, 57,
        kLarguraPaisagem, 55, u"Dias"_s, u"Atendimentos"_s);
    ppTChart_SemanaCritico = GraficoBarras(resumo, u"ppTChart_SemanaCritico"_s, u"Dias da Semana Críticos"_s,
        114, kLarguraPaisagem, 55, u"Dias da Semana"_s, u"Atendimentos"_s);
}
