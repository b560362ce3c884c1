#include "fixedreports/TDMrel_AcompanhamentoDesenvolvedorTarefas.h"

#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "fixedreports/TRelFixo_Layout.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"

#include <QDate>

using namespace Qt::StringLiterals;
using namespace TRelFixo;

namespace {

constexpr double kLargura = 190;
constexpr double kLegendas = 45;
constexpr double kLinha = 5;

const QString kJuncoes = u"from TAREFA T\n"
                         "INNER JOIN TAREFA_REQUISICAO TR ON (TR.FK_TAREFA = T.ID)\n"
                         "INNER JOIN REQUISICAO R ON (R.ID = TR.FK_REQUISICAO)\n"
                         "INNER JOIN SYS_USUARIO S ON (S.ID = R.FK_PROGRAMADOR)"_s;
const QString kJuncoesEquipe = u"\nINNER JOIN PROG_EQUIPE_USUARIO PEU ON (PEU.FK_USUARIO = S.ID)\n"
                               "INNER JOIN PROG_EQUIPE PE ON (PE.ID = PEU.fk_equipe)"_s;
const QString kJuncaoErros
    = u"\nINNER JOIN REQUISICAO_TESTE RTA ON RTA.FK_REQUISICAO = R.ID AND RTA.STATUS = 2"_s;
const QString kErros = u"Sum( coalesce(   (select count(rta.id) from  REQUISICAO_TESTE rta where "
                       "(rta.FK_REQUISICAO = r.id and rta.STATUS = 2)) , 0))"_s;

QString MesAno()
{
    static const QStringList meses { u"Janeiro"_s, u"Fevereiro"_s, u"Março"_s, u"Abril"_s, u"Maio"_s,
        u"Junho"_s, u"Julho"_s, u"Agosto"_s, u"Setembro"_s, u"Outubro"_s, u"Novembro"_s, u"Dezembro"_s };
    QString caso = u"(case extract(month from r.DATA_FIM)"_s;
    for (int i = 0; i < meses.size(); ++i)
        caso += u" when %1 then '%2'"_s.arg(i + 1).arg(meses[i]);
    return caso + u" end) || '/' || extract(year from r.DATA_FIM)"_s;
}

TDate DiaDe(const QDate &pData)
{
    return Rtl::EncodeDate(pData.year(), pData.month(), pData.day());
}

} // namespace

TDMrel_AcompanhamentoDesenvolvedorTarefas::TDMrel_AcompanhamentoDesenvolvedorTarefas(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMrel_AcompanhamentoDesenvolvedorTarefas"_s);
    FDesenvolvedores = NovaQuery(u"FDesenvolvedores"_s);
    FTarefas = NovaQuery(u"FTarefas"_s);
    FTarefasDemoradas = NovaQuery(u"FTarefasDemoradas"_s);
    FTarefasErros = NovaQuery(u"FTarefasErros"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, FDesenvolvedores);
    PipelineTarefas = NovoPipeline(u"PipelineTarefas"_s, FTarefas);
    PipelineDemoradas = NovoPipeline(u"PipelineDemoradas"_s, FTarefasDemoradas);
    PipelineErros = NovoPipeline(u"PipelineErros"_s, FTarefasErros);
    for (TRptPipeline *detalhe : { PipelineTarefas, PipelineDemoradas, PipelineErros })
        detalhe->SetMaster(Pipeline, u"NOME"_s, u"NOME"_s);
    ppRep_Acompanhamento = NovoRelatorio(u"ppRep_Acompanhamento"_s);
    MontarLayout();
}

TDMrel_AcompanhamentoDesenvolvedorTarefas::~TDMrel_AcompanhamentoDesenvolvedorTarefas() = default;

TDate TDMrel_AcompanhamentoDesenvolvedorTarefas::InicioTrimestre() const
{
    return DiaDe(QDate(FAnoReferencia, FMesReferencia, 1).addMonths(-2));
}

TDate TDMrel_AcompanhamentoDesenvolvedorTarefas::InicioMes() const
{
    return DiaDe(QDate(FAnoReferencia, FMesReferencia, 1));
}

TDate TDMrel_AcompanhamentoDesenvolvedorTarefas::FimMes() const
{
    return DiaDe(QDate(FAnoReferencia, FMesReferencia, 1).addMonths(1).addDays(-1));
}

void TDMrel_AcompanhamentoDesenvolvedorTarefas::Montar(bool pEquipe)
{
    IniciarTransacao();
    // The developer and team conditions; the windows follow them.
    QString pessoas;
    if (pEquipe) {
        TPN_DataBase::FiltraNro(pessoas, u"pe.id"_s, FEquipe, TNumericoFiltro::Igual, true);
    } else {
        if (FDesenvolvedor != 0)
            TPN_DataBase::FiltraNro(pessoas, u"s.id"_s, FDesenvolvedor, TNumericoFiltro::Igual, true);
        if (FEquipe != 0)
            TPN_DataBase::Filtro(pessoas,
                u"Exists(select PEU.ID from PROG_EQUIPE_USUARIO PEU where PEU.FK_EQUIPE = %1 and "
                "PEU.FK_USUARIO = s.id)"_s.arg(FEquipe),
                true);
    }
    QString trimestre = pessoas;
    TPN_DataBase::FiltraData(trimestre, u"cast(r.DATA_FIM as date)"_s, InicioTrimestre(), FimMes());
    QString mes = pessoas;
    TPN_DataBase::FiltraData(mes, u"cast(r.DATA_FIM as date)"_s, InicioMes(), FimMes());

    const QString juncoes = pEquipe ? kJuncoes + kJuncoesEquipe : kJuncoes;
    const QString nome = pEquipe ? u"PE.DESCRICAO"_s : u"S.NOME"_s;

    FDesenvolvedores->Close();
    FDesenvolvedores->SQL().SetText(
        (pEquipe ? u"select  distinct PE.DESCRICAO NOME, ('Equipe: '||PE.DESCRICAO )SUBTITULO\n"_s
                 : u"select  distinct S.NOME, ('Desenvolvedor: '||S.NOME)SUBTITULO\n"_s)
        + juncoes + u"\nwhere "_s + trimestre);

    FTarefas->Close();
    FTarefas->SQL().SetText(u"select %1 NOME,\n"_s.arg(nome) + MesAno()
        + u" MES_ANO,\n"
          "extract(month from r.DATA_FIM) MES,\n"
          "extract(year from r.DATA_FIM) ANO,\n"
          "COUNT(distinct(T.ID))TAREFAS,\n"
          "SUM(COALESCE(T.DIFICULDADE_ESTIMADA, 1))PONTOS,\n"
          "SUM(COALESCE(T.DIFICULDADE_ESTIMADA, 0)) / COUNT(T.ID) MEDIA,\n"
          "(COUNT(distinct(T.ID)) / 4)MEDIA_SEMANAL,\n"_s
        + kErros + u"ERROS,\n(cast("_s + kErros
        + u" as Numeric(18,2)) / COUNT(distinct(T.ID))) * 100 Taxa\n"_s + juncoes + u"\nwhere "_s + trimestre
        + u"\nGROUP BY 1, 2 , 3, 4\norder by 1 Asc, 4 desc, 3 desc"_s);

    const auto topo = [&](const QString &pMedida, const QString &pJuncaoExtra, const QString &pOrdemEquipe,
                          const QString &pAgrupamentoEquipe) -> QString {
        const QString colunas
            = u"%1 NOME, T.ID, T.ASSUNTO, R.DATA_INICIO, R.DATA_FIM, %2\n"_s.arg(nome, pMedida);
        const QString corpo = juncoes + pJuncaoExtra + u"\nwhere "_s + mes;
        if (pEquipe)
            return u"SELECT first 5 "_s + colunas + corpo + u'\n' + pAgrupamentoEquipe + u'\n' + pOrdemEquipe;
        const QString medida = pMedida.section(u" AS "_s, 0, 0);
        const QString coluna = pMedida.section(u" AS "_s, 1, 1);
        return u"SELECT X.* FROM (SELECT "_s + colunas.trimmed()
            + u",\nROW_NUMBER() OVER (PARTITION BY S.NOME ORDER BY %1 DESC) RN\n"_s.arg(medida) + corpo
            + u"\nGROUP BY S.NOME, T.ID, T.ASSUNTO, R.DATA_INICIO, R.DATA_FIM) X\nWHERE X.RN <= 5\n"
              "ORDER BY X.NOME ASC, X.%1 DESC"_s.arg(coluna);
    };
    FTarefasDemoradas->Close();
    FTarefasDemoradas->SQL().SetText(topo(u"(R.DATA_FIM - R.DATA_INICIO) AS DIAS"_s, QString(),
        u"order by dias desc"_s, u"GROUP BY PE.DESCRICAO, T.ID, T.ASSUNTO, R.DATA_INICIO, R.DATA_FIM"_s));
    FTarefasErros->Close();
    FTarefasErros->SQL().SetText(
        topo(u"COUNT(rta.id) AS ERROS"_s, kJuncaoErros, u"ORDER BY 6 DESC"_s, u"GROUP BY 1,2,3,4,5"_s));
}

void TDMrel_AcompanhamentoDesenvolvedorTarefas::MontarDesenvolvedor()
{
    Montar(false);
}

void TDMrel_AcompanhamentoDesenvolvedorTarefas::MontarEquipe()
{
    Montar(true);
}

void TDMrel_AcompanhamentoDesenvolvedorTarefas::Gerar()
{
    MontarDesenvolvedor();
    Entregar(*ppRep_Acompanhamento, u"Relatório de Acompanhamento de Tarefas por Desenvolvedor"_s);
}

void TDMrel_AcompanhamentoDesenvolvedorTarefas::GerarEquipe()
{
    MontarEquipe();
    Entregar(*ppRep_Acompanhamento, u"Relatório de Acompanhamento de Tarefas por Equipe"_s);
}

void TDMrel_AcompanhamentoDesenvolvedorTarefas::MontarLayout()
{
    TRptReport &rel = *ppRep_Acompanhamento;
    rel.SetDataPipeline(Pipeline);
    TRptGroup *grupo = rel.AddGroup(u"ppGroup_Nome"_s);
    grupo->BreakField = u"NOME"_s;
    grupo->NewPage = true;

    // The sheet's head and the monthly figures, a column per month beside their captions.
    TRptBand &cabecalho = *grupo->Header();
    cabecalho.HeightMm = 64;
    CabecalhoPadrao(cabecalho, u"ACOMPANHAMENTO DE TAREFAS POR DESENVOLVEDOR"_s, kLargura);
    Texto(cabecalho, Pipeline, u"SUBTITULO"_s, 0, kLargura, QString(), 15)->Font.Bold = true;
    const QStringList legendas { QString(), u"Total de Pontos"_s, u"Tarefas"_s, u"Média Pontos/Tarefas"_s,
        u"Média Semanal"_s, u"Qtde Erros"_s, u"Taxa Média"_s };
    const QStringList campos { u"MES_ANO"_s, u"PONTOS"_s, u"TAREFAS"_s, u"MEDIA"_s, u"MEDIA_SEMANAL"_s,
        u"ERROS"_s, u"TAXA"_s };
    const QStringList formatos { QString(), u"0.##"_s, QString(), u"0.00"_s, QString(), QString(),
        u"0.00"_s };
    constexpr double kTopoMeses = 22;
    for (int i = 1; i < legendas.size(); ++i)
        Rotulo(cabecalho, u"ppLbl_Mes"_s + QString::number(i), legendas[i], 0, kTopoMeses + i * kLinha,
            kLegendas);
    auto *meses = cabecalho.Add<TRptSubReport>(
        u"ppSubReport_Meses"_s, kLegendas, kTopoMeses, kLargura - kLegendas, 1);
    TRptReport &mes = meses->Child();
    mes.SetDataPipeline(PipelineTarefas);
    mes.PageSetup.Columns = 4;
    mes.PageSetup.ColumnOrder = TRptColumnOrder::Across;
    const double coluna = (kLargura - kLegendas) / 4;
    TRptBand &linhaMes = *mes.Detail();
    linhaMes.HeightMm = campos.size() * kLinha;
    for (int i = 0; i < campos.size(); ++i) {
        auto *campo = Texto(linhaMes, PipelineTarefas, campos[i], 0, coluna - 2, formatos[i], i * kLinha);
        campo->Font.Bold = i == 0;
    }

    // The five longest requests of the reference month, then the five with most failed runs.
    const auto lista = [&](TRptBand &pBanda, const QString &pNome, const QString &pTitulo,
                           TRptPipeline *pDados, const QList<std::pair<QString, double>> &pColunas,
                           const QStringList &pCampos, const QStringList &pFormatos) {
        pBanda.HeightMm = 2;
        auto *sub = pBanda.Add<TRptSubReport>(pNome, 0, 0, kLargura, 1);
        TRptReport &filho = sub->Child();
        filho.SetDataPipeline(pDados);
        TRptBand &titulo = *filho.Title();
        titulo.HeightMm = 12;
        Rotulo(titulo, pNome + u"_Titulo"_s, pTitulo, 0, 1, kLargura);
        Colunas(titulo, 7, pColunas);
        TRptBand &detalhe = *filho.Detail();
        detalhe.HeightMm = kLinha;
        double esquerda = 0;
        for (int i = 0; i < pCampos.size(); ++i) {
            Texto(detalhe, pDados, pCampos[i], esquerda, pColunas[i].second - 1, pFormatos[i]);
            esquerda += pColunas[i].second;
        }
    };
    lista(*rel.Detail(), u"ppSubReport_Demoradas"_s, u"TAREFAS QUE MAIS DEMORARAM"_s, PipelineDemoradas,
        { { u"CÓDIGO"_s, 20 }, { u"ASSUNTO"_s, 110 }, { u"Data Início"_s, 30 }, { u"Data Fim"_s, 30 } },
        { u"ID"_s, u"ASSUNTO"_s, u"DATA_INICIO"_s, u"DATA_FIM"_s },
        { QString(), QString(), u"dd/mm/yyyy"_s, u"dd/mm/yyyy"_s });
    lista(*grupo->Footer(), u"ppSubReport_Erros"_s, u"TAREFAS QUE MAIS TIVERAM ERROS"_s, PipelineErros,
        { { u"CÓDIGO"_s, 20 }, { u"ASSUNTO"_s, 140 }, { u"Erros"_s, 30 } },
        { u"ID"_s, u"ASSUNTO"_s, u"ERROS"_s }, { QString(), QString(), QString() });
}
