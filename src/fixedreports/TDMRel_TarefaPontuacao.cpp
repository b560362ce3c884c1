#include "fixedreports/TDMRel_TarefaPontuacao.h"

#include "data/TAbsDataBase.h"
#include "data/TAbsDtSrc.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "reports/TDMRel_ImpressaoTela.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kLargura = 190;
const QString kVersao = u"Versão: "_s;

} // namespace

TDMRel_TarefaPontuacao::TDMRel_TarefaPontuacao(QObject *AOwner)
    : TDMRel_(AOwner)
    , DtSrc(new TAbsDtSrc(this))
{
    setObjectName(u"DMRel_TarefaPontuacao"_s);
    DtSrc->setObjectName(u"DtSrc"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, nullptr);
    ppRep_TarefaPontuacao = NovoRelatorio(u"ppRep_TarefaPontuacao"_s);
    MontarLayout();
}

TDMRel_TarefaPontuacao::~TDMRel_TarefaPontuacao() = default;

void TDMRel_TarefaPontuacao::Copiar(TDataSet &pOrigem)
{
    FCopia = new TAbsMemDataSet(this);
    FCopia->setObjectName(u"CdsPontuacao"_s);
    FCopia->CopyStructure(pOrigem);
    FCopia->CreateDataSet();
    FCopia->EmptyDataSet();
    // Last, then first: every row of the source is fetched before the copy.
    pOrigem.Last();
    pOrigem.First();
    pOrigem.DisableControls();
    try {
        while (!pOrigem.Eof()) {
            FCopia->Append();
            TPN_DataBase::SendDtSetToDtSet(pOrigem, *FCopia);
            FCopia->Post();
            pOrigem.Next();
        }
    } catch (...) {
        pOrigem.EnableControls();
        throw;
    }
    pOrigem.EnableControls();
    FCopia->First();
}

void TDMRel_TarefaPontuacao::Preparar(TAbsDtSrc *pDataSource)
{
    Copiar(*pDataSource->DataSet());
    DtSrc->SetDataSet(FCopia);
    Pipeline->SetDataSet(DtSrc->DataSet());
    const Variant descricao = FVersao == 0 ? Variant()
                                           : TBaseDadosPadrao::BD()->GetLookup(Variant(FVersao), u"ID"_s,
                                               u"VERSAO"_s, u"DESCRICAO"_s, QString(), nullptr, true);
    ppLabel11->Caption = descricao.IsNullOrEmpty() ? kVersao : kVersao + descricao.AsString();
}

void TDMRel_TarefaPontuacao::Gerar(TAbsDtSrc *pDataSource)
{
    Preparar(pDataSource);
    Entregar(*ppRep_TarefaPontuacao, u"Tarefa - Pontuação"_s);
}

void TDMRel_TarefaPontuacao::MontarLayout()
{
    TRptReport &rel = *ppRep_TarefaPontuacao;
    rel.SetDataPipeline(Pipeline);
    TRptBand &titulo = *rel.Title();
    titulo.HeightMm = 20;
    titulo.Add<TRptLine>(u"ppLine1"_s, 0, 0, kLargura, 1);
    auto *nome = titulo.Add<TRptLabel>(u"ppLbl_Titulo"_s, 0, 2, kLargura, 7);
    nome->Caption = u"Relatório de Tarefas - Pontuações"_s;
    nome->Font.Bold = true;
    nome->Font.SizePt = 12;
    nome->Alignment = Qt::AlignCenter;
    auto *site = titulo.Add<TRptLabel>(u"ppLbl_Site"_s, 0, 9, kLargura, 4);
    site->Caption = TDMRel_ImpressaoTela::EnderecoWeb();
    site->Alignment = Qt::AlignCenter;
    ppLabel11 = titulo.Add<TRptLabel>(u"ppLabel11"_s, 0, 14, kLargura, 5);
    ppLabel11->Caption = kVersao;
    ppLabel11->Font.Bold = true;

    TRptGroup *equipe = rel.AddGroup(u"ppGroup_Equipe"_s);
    equipe->BreakField = u"LKP_EQUIPE_ID"_s;
    equipe->KeepTogether = true;
    TRptBand &cabecalho = *equipe->Header();
    cabecalho.HeightMm = 12;
    auto *rotulo = cabecalho.Add<TRptLabel>(u"ppLbl_Equipe"_s, 0, 1, 20, 5);
    rotulo->Caption = u"Equipe:"_s;
    rotulo->Font.Bold = true;
    auto *nomeEquipe = cabecalho.Add<TRptDBText>(u"ppDBText_Equipe"_s, 20, 1, 120, 5);
    nomeEquipe->Pipeline = Pipeline;
    nomeEquipe->FieldName = u"LKP_EQUIPE"_s;
    nomeEquipe->Font.Bold = true;

    const QList<std::pair<QString, QString>> colunas { { u"TIPO"_s, u"Tipo"_s },
        { u"ECOMMERCE"_s, u"E-Commerce"_s }, { u"DESKTOP"_s, u"Desktop"_s }, { u"TOTAL"_s, u"Total"_s } };
    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 5;
    double esquerda = 0;
    for (const auto &[campo, titulo] : colunas) {
        const double largura = campo == u"TIPO"_s ? 100 : 30;
        const Qt::Alignment alinhamento
            = campo == u"TIPO"_s ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter;
        auto *legenda = cabecalho.Add<TRptLabel>(u"ppLbl_"_s + campo, esquerda, 7, largura, 5);
        legenda->Caption = titulo;
        legenda->Font.Bold = true;
        legenda->Alignment = alinhamento;
        auto *texto = detalhe.Add<TRptDBText>(u"ppDBText_"_s + campo, esquerda, 0.5, largura, 4);
        texto->Pipeline = Pipeline;
        texto->FieldName = campo;
        texto->Alignment = alinhamento;
        esquerda += largura;
    }
}
