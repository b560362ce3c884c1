#include "fixedreports/TDMrel_AcompanhamentoVersoes.h"

#include "core/Rtl_Format.h"
#include "data/TAbsCustomQuery.h"
#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "fixedreports/TRelFixo_Layout.h"
#include "reportengine/TRptChart.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"

using namespace Qt::StringLiterals;
using namespace TRelFixo;

namespace {

constexpr double kLargura = 277;
constexpr double kLegendas = 40;
constexpr double kLinha = 5;
constexpr int kColunas = 6;

const QString kJuncaoTarefa = u"FROM TAREFA T\n"
                              "INNER JOIN TAREFA_REQUISICAO TR ON (TR.FK_TAREFA = T.ID)\n"
                              "INNER JOIN REQUISICAO R ON (R.ID = TR.FK_REQUISICAO)"_s;
const QString kJuncaoTeste = u"from REQUISICAO R\n"
                             "inner join REQUISICAO_TESTE  RT ON (R.ID = RT.FK_REQUISICAO)\n"
                             "inner join TAREFA_REQUISICAO TR ON (R.ID = TR.FK_REQUISICAO)\n"
                             "inner join TAREFA            T  ON (T.ID = TR.FK_TAREFA)"_s;
const QString kPontos = u"  Cast(SUM(COALESCE(T.DIFICULDADE_ESTIMADA,0)) as Integer) TOTAL"_s;
const QString kContagemTeste = u"  Count(RT.ID)TOTAL"_s;

// One measure of a version: the query that gives it and the column of FDtSet it fills.
struct TMedida {
    TAbsQuery *TDMrel_AcompanhamentoVersoes::*Query;
    const char16_t *Nome;
    const char16_t *Campo;
    bool Teste;
    QString Condicoes;
    int Tipo = -1;
    int ErroTipo = -1;
};

QString StatusTeste(int pStatus)
{
    return u"  and RT.STATUS = ( %1 )"_s.arg(pStatus);
}

using T = TDMrel_AcompanhamentoVersoes;

// The three of the first step, then the sixteen of the second.
const QList<TMedida> &Medidas()
{
    static const QString anteriores = u"  AND R.fk_versao <= :VersaoID"_s;
    static const QString tipo = anteriores + u"\n  AND (T.tipo = :TIPO)"_s;
    static const QString erro = StatusTeste(2) + u"\n  and RT.ERRO_TIPO = :ErroTipo"_s;
    static const QList<TMedida> medidas {
        { &T::FTotal, u"FTotal", u"TOTAL", false, QString() },
        { &T::FVersaoOld, u"FVersaoOld", u"VERSAO_OLD", false, u"  AND R.fk_versao <> :VersaoID"_s },
        { &T::FVersaoAtu, u"FVersaoAtu", u"VERSAO_ATUAL", false, u"  AND R.fk_versao = :VersaoID"_s },
        { &T::FErros, u"FErros", u"ERRO", false, tipo, 0 },
        { &T::FErrosCrit, u"FErrosCrit", u"ERRO_CRITICO", false, tipo, 3 },
        { &T::FImport, u"FImport", u"IMPORTACAO", false, tipo, 2 },
        { &T::FAnaliseProb, u"FAnaliseProb", u"ANALISEPROB", false, tipo, 5 },
        { &T::FFuncoes, u"FFuncoes", u"FUNCOES", false, tipo, 1 },
        { &T::FConfig, u"FConfig", u"CONFIG", false, tipo, 4 },
        { &T::FTotalTarefas, u"FTotalTarefas", u"TOTAL_TAREFAS", false, anteriores },
        { &T::FErroHumano, u"FErroHumano", u"ERRO_HUMANO", true,
            StatusTeste(2) + u"\n  and RT.ERRO_TIPO <> :ErroTipo"_s, -1, 5 },
        { &T::FErroHumanoDadosErro, u"FErroHumanoDadosErro", u"ERRO_HUMANO_DADO_ERRO", true, erro, -1, 0 },
        { &T::FErroHumanoFuncErro, u"FErroHumanoFuncErro", u"ERRO_HUMANO_FUNC_ERRO", true, erro, -1, 1 },
        { &T::FErroHumanoNovoErro, u"FErroHumanoNovoErro", u"ERRO_HUMANO_NOVO_ERRO", true, erro, -1, 2 },
        { &T::FErroHumanoChecklist, u"FErroHumanoChecklist", u"ERRO_HUMANO_CHECKLIST", true, erro, -1, 3 },
        { &T::FErroHumanoReqInsatis, u"FErroHumanoReqInsatis", u"ERRO_HUMANO_REQINSATIS", true, erro, -1, 4 },
        { &T::FErroConstestado, u"FErroConstestado", u"ERRO_CONTESTADO", true, StatusTeste(3) },
        { &T::FAlteracaoRequisito, u"FAlteracaoRequisito", u"ERRO_HUMANO_ALTREQ", true, erro, -1, 5 },
    };
    return medidas;
}

// The fields of FDtSet, in their order.
const QStringList &Campos()
{
    static const QStringList campos { u"ID"_s, u"DESCRICAO"_s, u"TOTAL"_s, u"VERSAO_OLD"_s, u"VERSAO_ATUAL"_s,
        u"ERRO"_s, u"ERRO_CRITICO"_s, u"IMPORTACAO"_s, u"ANALISEPROB"_s, u"FUNCOES"_s, u"CONFIG"_s,
        u"ERRO_HUMANO"_s, u"TOTAL_TAREFAS"_s, u"ERRO_HUMANO_DADO_ERRO"_s, u"ERRO_HUMANO_FUNC_ERRO"_s,
        u"ERRO_HUMANO_NOVO_ERRO"_s, u"ERRO_HUMANO_CHECKLIST"_s, u"ERRO_HUMANO_REQINSATIS"_s,
        u"ERRO_HUMANO_ALTREQ"_s, u"ERRO_CONTESTADO"_s };
    return campos;
}

// One line of a section: the caption on the left, the value field and the share cell of each
// column (a fixed text, a computed share of pBase, or nothing).
struct TLinhaSecao {
    QString Legenda;
    QString Campo;
    QString Celula;
    QString Base;
    QString Fixo;
};

struct TSerie {
    QString Titulo;
    QString Campo;
};

// The days pInicio to pFim of the timestamp pCampo. Written as a range of the column itself, not
// of its date, so that the column's index finds the rows: the days are the same.
QString JanelaSql(const QString &pCampo, TDate pInicio, TDate pFim)
{
    QString janela;
    TPN_DataBase::FiltraDataHora(janela, pCampo, pInicio, TNumericoFiltro::MaiorOuIgual);
    TPN_DataBase::FiltraDataHora(janela, pCampo, pFim + 1, TNumericoFiltro::Menor);
    return u'(' + janela + u')';
}

} // namespace

TDMrel_AcompanhamentoVersoes::TDMrel_AcompanhamentoVersoes(
    const QString &pLegendaContestados, QObject *AOwner)
    : TDMRel_(AOwner)
    , FLegendaContestados(pLegendaContestados)
{
    FVersoes = NovaQuery(u"FVersoes"_s);
    for (const TMedida &medida : Medidas())
        this->*medida.Query = NovaQuery(QString::fromUtf16(medida.Nome));
    FDtSet = new TAbsMemDataSet(this);
    FDtSet->setObjectName(u"FDtSet"_s);
    for (const QString &campo : Campos())
        FDtSet->FieldDefs().Add(
            campo, campo == u"DESCRICAO"_s ? ftString : ftInteger, campo == u"DESCRICAO"_s ? 80 : 0);
    FDtSet->CreateDataSet();
    FDtSet->IndexAdd(u"IDX_ID"_s, u"ID"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, FDtSet);
    // The table is filled before the hand-over; the preview only reads it.
    Pipeline->OpenDataSource = false;
    Pipeline->CloseDataSource = false;
    ppRep_Acompanhamento = NovoRelatorio(u"ppRep_Acompanhamento"_s, true);
    MontarLayout();
}

TDMrel_AcompanhamentoVersoes::~TDMrel_AcompanhamentoVersoes() = default;

QString TDMrel_AcompanhamentoVersoes::Percentual(double pValor, double pBase)
{
    if (pBase < 1 || pValor < 1)
        return u"0,00%"_s;
    return Rtl::FormatFloat(u",0.00"_s, pValor * 100 / pBase) + u'%';
}

void TDMrel_AcompanhamentoVersoes::Janela(int pVersao, TDate &pInicio, TDate &pFim) const
{
    TAbsDataBase &bd = *TBaseDadosPadrao::BD();
    const Variant inicio = bd.GetLookup(Variant(pVersao), u"FK_VERSAO"_s, u"VERSAO_LOG"_s,
        u"CAST(DATA_HORA AS DATE)"_s, u"STATUS = 0"_s, Trans());
    const Variant fim = bd.GetLookup(Variant(pVersao), u"FK_VERSAO"_s, u"VERSAO_LOG"_s,
        u"COALESCE(CAST(DATA_HORA AS DATE), CURRENT_DATE)"_s, u"STATUS = 1"_s, Trans());
    pInicio = inicio.IsNullOrEmpty() ? Rtl::Date() : Rtl::DateOf(inicio.AsDateTime());
    pFim = Rtl::DateOf((fim.IsNullOrEmpty() ? Rtl::Now() : fim.AsDateTime()) - 1);
}

int TDMrel_AcompanhamentoVersoes::Total(TAbsQuery &pQuery, int pVersao, const QString &pJanela)
{
    pQuery.Close();
    const TMedida *medida = nullptr;
    for (const TMedida &m : Medidas())
        if (this->*m.Query == &pQuery)
            medida = &m;
    QString sql = u"select\n"_s + (medida->Teste ? kContagemTeste : kPontos);
    if (medida->Campo == u"TOTAL_TAREFAS"_s)
        sql = u"select\n  count(T.ID) TOTAL"_s;
    sql += u'\n' + (medida->Teste ? kJuncaoTeste : kJuncaoTarefa) + u"\nWhere "_s + Condicao(pJanela);
    if (!medida->Condicoes.isEmpty())
        sql += u'\n' + medida->Condicoes;
    pQuery.SQL().SetText(sql);
    if (sql.contains(u":VersaoID"_s))
        pQuery.ParamByName(u"VersaoID"_s).SetAsInteger(pVersao);
    if (medida->Tipo >= 0)
        pQuery.ParamByName(u"TIPO"_s).SetAsInteger(medida->Tipo);
    if (medida->ErroTipo >= 0)
        pQuery.ParamByName(u"ErroTipo"_s).SetAsInteger(medida->ErroTipo);
    Parametros(pQuery);
    pQuery.Open();
    const int total = pQuery.FieldByName(u"TOTAL"_s).AsInteger();
    pQuery.Close();
    return total;
}

void TDMrel_AcompanhamentoVersoes::Montar()
{
    IniciarTransacao();
    Preparar();
    FDtSet->EmptyDataSet();
    FVersoes->Close();
    FVersoes->SQL().SetText(
        u"select\n  first 6 ID, DESCRICAO\nfrom versao\nwhere id <= :VersaoID\norder by id desc"_s);
    FVersoes->ParamByName(u"VersaoID"_s).SetAsInteger(FVersao);
    FVersoes->Open();
    struct TVersao {
        int Id;
        QString Descricao;
    };
    QList<TVersao> versoes;
    for (FVersoes->First(); !FVersoes->Eof(); FVersoes->Next())
        versoes.append(
            { FVersoes->FieldByName(u"ID"_s).AsInteger(), FVersoes->FieldByName(u"DESCRICAO"_s).AsString() });
    FVersoes->Close();

    for (const TVersao &versao : versoes) {
        TDate inicio = 0, fim = 0;
        Janela(versao.Id, inicio, fim);
        const QString janelaRequisicao = JanelaSql(u"R.DATA_FIM"_s, inicio, fim);
        const QString janelaTeste = JanelaSql(u"RT.DATA_FIM"_s, inicio, fim);
        FDtSet->Append();
        FDtSet->FieldByName(u"ID"_s).SetAsInteger(versao.Id);
        FDtSet->FieldByName(u"DESCRICAO"_s).SetAsString(versao.Descricao);
        for (const TMedida &medida : Medidas())
            FDtSet->FieldByName(QString::fromUtf16(medida.Campo))
                .SetAsInteger(
                    Total(*(this->*medida.Query), versao.Id, medida.Teste ? janelaTeste : janelaRequisicao));
        FDtSet->Post();
    }
    FDtSet->First();
    PreencherGraficos();
}

void TDMrel_AcompanhamentoVersoes::Gerar()
{
    Montar();
    Entregar(*ppRep_Acompanhamento, Titulo());
}

void TDMrel_AcompanhamentoVersoes::PreencherGraficos()
{
    for (TRptChart *grafico : { ppChart_Pontos, ppChart_TotalPontos, ppChart_Falhas, ppChart_TotalFalhas })
        for (TRptSeries &serie : grafico->Series) {
            serie.Points.clear();
            for (FDtSet->First(); !FDtSet->Eof(); FDtSet->Next())
                serie.Points.emplace_back(FDtSet->FieldByName(u"DESCRICAO"_s).AsString(),
                    FDtSet->FieldByName(serie.ValueField).AsFloat());
        }
    FDtSet->First();
}

// The points section is the report itself; the failures section follows on pages of its own.
void TDMrel_AcompanhamentoVersoes::MontarLayout()
{
    TRptReport &rel = *ppRep_Acompanhamento;
    MontarSecao(rel, true);
    auto *falhas = rel.Summary()->Add<TRptSubReport>(u"ppSubReport_Falhas"_s, 0, 0, kLargura, 1);
    falhas->Kind = TRptSubReportKind::Section;
    falhas->Child().PageSetup = rel.PageSetup;
    falhas->Child().setObjectName(u"ppSecao_Falhas"_s);
    MontarSecao(falhas->Child(), false);
}

void TDMrel_AcompanhamentoVersoes::MontarSecao(TRptReport &pSecao, bool pPontos)
{
    TRptBand &titulo = *pSecao.Title();
    titulo.HeightMm = 22;
    const TCabecalho cabecalho = CabecalhoPadrao(titulo, u"ACOMPANHAMENTO DE VERSÃO"_s, kLargura);
    cabecalho.Empresa->setObjectName(u"Lbl_Empresa"_s);
    // The page count and the print time head the first section only.
    cabecalho.Data->Visible = pPontos;
    cabecalho.Paginas->Visible = pPontos;
    auto *subtitulo = Rotulo(titulo, u"ppLabel1"_s, QString(), 0, 15, kLargura);
    subtitulo->OnGetText = [this](TRptText &, QString &pTexto) { pTexto = Subtitulo(); };

    const QList<TLinhaSecao> linhas = pPontos
        ? QList<TLinhaSecao> {
              { u"Versão"_s, u"DESCRICAO"_s, QString(), QString(), QString() },
              { QString(), QString(), QString(), QString(), QString() },
              { u"Total de Pontos"_s, u"TOTAL"_s, QString(), QString(), u"100%"_s },
              { u"Versões Anteriores"_s, u"VERSAO_OLD"_s, u"Lbl_VersaoOldP"_s, u"TOTAL"_s, QString() },
              { u"Atual"_s, u"VERSAO_ATUAL"_s, u"Lbl_VersaoAtuP"_s, u"TOTAL"_s, QString() },
              { u"Erros"_s, u"ERRO"_s, u"ppLabel16"_s, u"TOTAL"_s, QString() },
              { u"Erros Críticos"_s, u"ERRO_CRITICO"_s, u"ppLabel17"_s, u"TOTAL"_s, QString() },
              { u"Importações"_s, u"IMPORTACAO"_s, u"ppLabel18"_s, u"TOTAL"_s, QString() },
              { u"Novas Funções"_s, u"FUNCOES"_s, u"ppLabel19"_s, u"TOTAL"_s, QString() },
              { u"Configurações"_s, u"CONFIG"_s, u"ppLabel20"_s, u"TOTAL"_s, QString() },
              { u"Análise Problema"_s, u"ANALISEPROB"_s, u"ppLabel31"_s, u"TOTAL"_s, QString() },
          }
        : QList<TLinhaSecao> {
              { u"Versão"_s, u"DESCRICAO"_s, QString(), QString(), QString() },
              { QString(), QString(), QString(), QString(), QString() },
              { u"Total de Tarefas"_s, u"TOTAL_TAREFAS"_s, QString(), QString(), u"100,00%"_s },
              { u"Total de Falhas"_s, u"ERRO_HUMANO"_s, u"pplbl_Percentual"_s, u"TOTAL_TAREFAS"_s, QString() },
              { u"Dados Erros"_s, u"ERRO_HUMANO_DADO_ERRO"_s, u"ppLabel40"_s, u"ERRO_HUMANO"_s, QString() },
              { u"Func. Erros"_s, u"ERRO_HUMANO_FUNC_ERRO"_s, u"ppLabel41"_s, u"ERRO_HUMANO"_s, QString() },
              { u"Novo Erro"_s, u"ERRO_HUMANO_NOVO_ERRO"_s, u"ppLabel42"_s, u"ERRO_HUMANO"_s, QString() },
              { u"Checklist"_s, u"ERRO_HUMANO_CHECKLIST"_s, u"ppLabel43"_s, u"ERRO_HUMANO"_s, QString() },
              { u"Req. Insatisfatório"_s, u"ERRO_HUMANO_REQINSATIS"_s, u"ppLabel44"_s, u"ERRO_HUMANO"_s,
                  QString() },
              // Contested runs and changed requirements are no failures of the programmer: they
              // are shown against the tasks, as the failures are.
              { FLegendaContestados, u"ERRO_CONTESTADO"_s, u"ppLbl_ContestadoP"_s, u"TOTAL_TAREFAS"_s,
                  QString() },
              { u"Alt. nos Requisitos"_s, u"ERRO_HUMANO_ALTREQ"_s, u"ppLbl_AltReqP"_s, u"TOTAL_TAREFAS"_s,
                  QString() },
          };

    // The captions on the left, the versions' columns beside them.
    TRptBand &corpo = *pSecao.Detail();
    corpo.HeightMm = linhas.size() * kLinha + 2;
    for (int i = 0; i < linhas.size(); ++i)
        if (!linhas[i].Legenda.isEmpty())
            Rotulo(corpo, u"ppLbl_Linha"_s + QString::number(i), linhas[i].Legenda, 0, i * kLinha, kLegendas);
    auto *colunas
        = corpo.Add<TRptSubReport>(pPontos ? u"ppSubReport_ColunasPontos"_s : u"ppSubReport_ColunasFalhas"_s,
            kLegendas, 0, kLargura - kLegendas, 1);
    TRptReport &coluna = colunas->Child();
    coluna.SetDataPipeline(Pipeline);
    coluna.PageSetup.Columns = kColunas;
    coluna.PageSetup.ColumnOrder = TRptColumnOrder::Across;
    const double largura = (kLargura - kLegendas) / kColunas;
    // The value cell takes the longer captions ("Quantidade"), the share cell "100,00%".
    const double valor = largura * 0.55;
    TRptBand &detalhe = *coluna.Detail();
    detalhe.HeightMm = linhas.size() * kLinha + 2;
    for (int i = 0; i < linhas.size(); ++i) {
        const TLinhaSecao &linha = linhas[i];
        const double topo = i * kLinha;
        if (i == 0) {
            auto *descricao = Texto(detalhe, Pipeline, linha.Campo, 0, largura - 2, QString(), topo);
            descricao->Font.Bold = true;
            continue;
        }
        if (linha.Campo.isEmpty()) {
            Rotulo(detalhe, u"ppLbl_Cabeca"_s, pPontos ? u"Pontos"_s : u"Quantidade"_s, 0, topo, valor);
            Rotulo(detalhe, u"ppLbl_CabecaP"_s, u"%"_s, valor, topo, largura - valor - 1);
            continue;
        }
        Texto(detalhe, Pipeline, linha.Campo, 0, valor, QString(), topo);
        if (!linha.Fixo.isEmpty()) {
            Rotulo(detalhe, u"ppLbl_Fixo"_s + QString::number(i), linha.Fixo, valor, topo,
                largura - valor - 1, false);
            continue;
        }
        auto *celula = Rotulo(detalhe, linha.Celula, QString(), valor, topo, largura - valor - 1, false);
        celula->OnGetText = [this, campo = linha.Campo, base = linha.Base](TRptText &, QString &pTexto) {
            pTexto = Percentual(FDtSet->FieldByName(campo).AsFloat(), FDtSet->FieldByName(base).AsFloat());
        };
        FPercentuais.append(celula);
    }

    // The totals on the left, the parts on the right.
    TRptBand &graficos = *pSecao.Summary();
    graficos.HeightMm = 90;
    const double meia = kLargura / 2;
    const auto grafico = [&graficos](const QString &pNome, const QString &pTitulo, double pEsquerda,
                             double pLarguraMm, const QList<TSerie> &pSeries) {
        auto *chart = graficos.Add<TRptChart>(pNome, pEsquerda, 2, pLarguraMm, 86);
        chart->Title = pTitulo;
        for (const TSerie &serie : pSeries) {
            TRptSeries linha;
            linha.Title = serie.Titulo;
            linha.Kind = TRptSeriesKind::Line;
            linha.SquarePoints = true;
            linha.ValueField = serie.Campo;
            chart->Series.push_back(linha);
        }
        return chart;
    };
    if (pPontos) {
        ppChart_TotalPontos = grafico(u"ppChart_TotalPontos"_s, u"Total de Pontos x Versao"_s, 0, meia - 2,
            { { u"Total de Pontos"_s, u"TOTAL"_s }, { u"Versões Anteriores"_s, u"VERSAO_OLD"_s },
                { u"Versão Atual"_s, u"VERSAO_ATUAL"_s } });
        ppChart_Pontos = grafico(u"ppChart_Pontos"_s, u"Acompanhamento"_s, meia + 2, meia - 2,
            { { u"Erros"_s, u"ERRO"_s }, { u"Erros Críticos"_s, u"ERRO_CRITICO"_s },
                { u"Importações"_s, u"IMPORTACAO"_s }, { u"Novas Funções"_s, u"FUNCOES"_s },
                { u"Análise Problema"_s, u"ANALISEPROB"_s }, { u"Configurações"_s, u"CONFIG"_s } });
    } else {
        ppChart_TotalFalhas = grafico(u"ppChart_TotalFalhas"_s, u"Total de Falhas x Versao"_s, 0, meia - 2,
            { { u"Total de Falhas"_s, u"ERRO_HUMANO"_s } });
        ppChart_Falhas = grafico(u"ppChart_Falhas"_s, u"Acompanhamento"_s, meia + 2, meia - 2,
            { { u"Dados Erros"_s, u"ERRO_HUMANO_DADO_ERRO"_s },
                { u"Func Erros"_s, u"ERRO_HUMANO_FUNC_ERRO"_s },
                { u"Novo Erro"_s, u"ERRO_HUMANO_NOVO_ERRO"_s },
                { u"Checklist"_s, u"ERRO_HUMANO_CHECKLIST"_s },
                { u"Req. Insatis"_s, u"ERRO_HUMANO_REQINSATIS"_s },
                { u"Erros Contestados"_s, u"ERRO_CONTESTADO"_s },
                { u"Alt. Requisitos"_s, u"ERRO_HUMANO_ALTREQ"_s } });
    }
}
