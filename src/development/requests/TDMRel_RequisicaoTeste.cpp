#include "development/requests/TDMRel_RequisicaoTeste.h"

#include "core/TExceptions.h"
#include "data/TAbsDtSrc.h"
#include "data/TAbsQuery.h"
#include "reportengine/TRptComponents.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kLargura = 190;

// The line break of the memo's text: a carriage return alone.
const QString kQuebra = u"ascii_char(13)"_s;

} // namespace

TDMRel_RequisicaoTesteBase::TDMRel_RequisicaoTesteBase(QObject *AOwner)
    : TDMRel_(AOwner)
    , Query(NovaQuery(u"Query"_s))
    , DtSrc(new TAbsDtSrc(this))
{
    DtSrc->setObjectName(u"DtSrc"_s);
    DtSrc->SetDataSet(Query);
    Pipeline = NovoPipeline(u"Pipeline"_s, Query);
}

void TDMRel_RequisicaoTesteBase::PreparaConsulta()
{
    IniciarTransacao();
    Query->SQL().SetText(SQL());
    ppLbl_Empresa->Caption = EmpresaConfigurada();
}

QString TDMRel_RequisicaoTesteBase::GerarArquivo(const QString &pPasta, TExportarRel pFormato)
{
    PreparaConsulta();
    return EntregarArquivo(Relatorio(), Titulo(), pPasta, pFormato);
}

void TDMRel_RequisicaoTesteBase::Cabecalho(TRptBand &pBanda, const QString &pTitulo)
{
    const TCabecalho cabecalho = CabecalhoPadrao(pBanda, pTitulo, kLargura, false);
    ppLbl_Empresa = cabecalho.Empresa;
}

void TDMRel_RequisicaoTesteBase::Campo(TRptBand &pBanda, const QString &pCaption, const QString &pCampo,
    double pEsquerda, double pTopo, double pLarguraRotulo, double pLarguraCampo)
{
    auto *rotulo = pBanda.Add<TRptLabel>(u"ppLbl_"_s + pCampo, pEsquerda, pTopo, pLarguraRotulo, 5);
    rotulo->Caption = pCaption;
    rotulo->Font.Bold = true;
    auto *texto = pBanda.Add<TRptDBText>(
        u"ppDBText_"_s + pCampo, pEsquerda + pLarguraRotulo, pTopo, pLarguraCampo, 5);
    texto->Pipeline = Pipeline;
    texto->FieldName = pCampo;
}

void TDMRel_RequisicaoTesteBase::Quadro(TRptBand &pBanda, const QString &pNome, const QString &pCaption,
    const QString &pCampo, double pTopo, double pAltura)
{
    auto *moldura = pBanda.Add<TRptShape>(u"ppShape_"_s + pNome, 0, pTopo, kLargura, pAltura);
    moldura->BrushColor = QColor();
    auto *rotulo = pBanda.Add<TRptLabel>(u"ppLbl_"_s + pNome, 2, pTopo + 1, kLargura - 4, 5);
    rotulo->Caption = pCaption;
    rotulo->Font.Bold = true;
    auto *memo = pBanda.Add<TRptMemo>(u"ppDBMemo_"_s + pCampo, 2, pTopo + 7, kLargura - 4, pAltura - 8);
    memo->Pipeline = Pipeline;
    memo->FieldName = pCampo;
    memo->WordWrap = true;
    memo->Stretch = true;
}

// ---------------------------------------------------------------------------------------------
// "Teste - Requisição"

TDMRel_RequisicaoTeste::TDMRel_RequisicaoTeste(QObject *AOwner)
    : TDMRel_RequisicaoTesteBase(AOwner)
    , ppRep_Teste(NovoRelatorio(u"ppRep_Teste"_s))
{
    setObjectName(u"DMRel_RequisicaoTeste"_s);
    MontarLayout();
}

QString TDMRel_RequisicaoTeste::Titulo() const
{
    return u"Teste - Requisição"_s;
}

void TDMRel_RequisicaoTeste::TipoGetText(QString &pText)
{
    if (pText == u"0"_s)
        pText = u"Generico"_s;
    else if (pText == u"1"_s)
        pText = u"Especifico"_s;
}

void TDMRel_RequisicaoTeste::GerarTesteReq()
{
    PreparaConsulta();
    Entregar(*ppRep_Teste, Titulo());
}

void TDMRel_RequisicaoTeste::Imprimir(int pRequisicao)
{
    if (pRequisicao == 0)
        throw TExceptionValidacao(u"Selecione uma requisição para impressão!"_s);
    auto *modulo = new TDMRel_RequisicaoTeste;
    modulo->FReqTesteID = pRequisicao;
    modulo->GerarTesteReq();
}

QString TDMRel_RequisicaoTeste::SQL() const
{
    // The memos are read per row outside the distinct, which cannot sort blobs.
    return u"select L.*,\n"
           "  (select R.PROBLEMA from REQUISICAO R where R.ID = L.REQUISICAO_ID) PROBLEMA,\n"
           "  (select first 1 'Solicitação: ' || "_s
        + kQuebra + u" || coalesce(TI.DESCRICAO_SOLICITACAO, '') || "_s + kQuebra + u" || "_s + kQuebra
        + u" ||\n"
          "     'Análise: ' || "_s
        + kQuebra
        + u" || coalesce(TI.DESCRICAO_ANALISE, '')\n"
          "   from TAREFA_ITEM TI where TI.FK_TAREFA = L.TAREFA_ID order by TI.DATA_SOLICITACAO desc)\n"
          "   SOLICITACAO_ANALISE\n"
          "from (select distinct TRF.ID TAREFA_ID, REQ.ID REQUISICAO_ID, SU.NOME LKP_PROGRAMADOR,\n"
          "  PE.DESCRICAO LKP_DESCRICAO_EQUIPE, (CAD.ID || ' - ' || CAD.RAZAO_SOCIAL) LKP_CLIENTE, "
          "REQ.TIPO,\n"
          "  P.DESCRICAO LKP_DESCRICAO_PROJETO, ST.DESCRICAO LKP_DESCRICAO_SISTEMA,\n"
          "  SV.DESCRICAO LKP_DESCRICAO_VERSAO, TRF.DATA_ENTREGA\n"
          "from REQUISICAO REQ\n"
          "inner join TAREFA_REQUISICAO TR on (TR.FK_REQUISICAO = REQ.ID)\n"
          "inner join SYS_USUARIO SU on (SU.ID = REQ.FK_PROGRAMADOR)\n"
          "inner join SISTEMA ST on (ST.ID = REQ.FK_SISTEMA)\n"
          "inner join VERSAO SV on (SV.ID = REQ.FK_VERSAO)\n"
          "inner join TAREFA TRF on (TRF.ID = TR.FK_TAREFA)\n"
          "inner join CADASTRO CAD on (CAD.ID = REQ.FK_CADASTRO)\n"
          "left join PROJETO P on (P.ID = TRF.FK_PROJETO)\n"
          "left join PROG_EQUIPE PE on (PE.ID = TRF.FK_EQUIPE)\n"
          "WHERE REQ.ID = "_s
        + QString::number(FReqTesteID) + u") L\norder by L.TAREFA_ID"_s;
}

void TDMRel_RequisicaoTeste::MontarLayout()
{
    TRptReport &rel = *ppRep_Teste;
    rel.SetDataPipeline(Pipeline);
    TRptBand &titulo = *rel.Title();
    titulo.HeightMm = 250;
    Cabecalho(titulo, u"Requisição"_s);
    constexpr double kRotulo = 32;
    constexpr double kCampo = 63;
    constexpr double kDireita = kLargura / 2;
    Campo(titulo, u"Tarefa ID:"_s, u"TAREFA_ID"_s, 0, 17, kRotulo, kCampo);
    Campo(titulo, u"Requisição ID:"_s, u"REQUISICAO_ID"_s, kDireita, 17, kRotulo, kCampo);
    Campo(titulo, u"Programador:"_s, u"LKP_PROGRAMADOR"_s, 0, 23, kRotulo, kCampo);
    Campo(titulo, u"Empresa:"_s, u"LKP_CLIENTE"_s, kDireita, 23, kRotulo, kCampo);
    Campo(titulo, u"Sistema:"_s, u"LKP_DESCRICAO_SISTEMA"_s, 0, 29, kRotulo, kCampo);
    Campo(titulo, u"Versão:"_s, u"LKP_DESCRICAO_VERSAO"_s, kDireita, 29, kRotulo, kCampo);
    Campo(titulo, u"Tipo:"_s, u"TIPO"_s, 0, 35, kRotulo, kCampo);
    Campo(titulo, u"Projeto:"_s, u"LKP_DESCRICAO_PROJETO"_s, kDireita, 35, kRotulo, kCampo);
    Campo(titulo, u"Equipe:"_s, u"LKP_DESCRICAO_EQUIPE"_s, 0, 41, kRotulo, kCampo);
    Campo(titulo, u"Data Entrega:"_s, u"DATA_ENTREGA"_s, kDireita, 41, kRotulo, kCampo);
    if (auto *tipo = titulo.findChild<TRptDBText *>(u"ppDBText_TIPO"_s))
        tipo->OnGetText = [](TRptText &, QString &pTexto) { TipoGetText(pTexto); };
    Quadro(titulo, u"Tarefa"_s, u"Tarefa:"_s, u"SOLICITACAO_ANALISE"_s, 49, 95);
    Quadro(titulo, u"Solucao"_s, u"Solução Programador:"_s, u"PROBLEMA"_s, 147, 95);
}

// ---------------------------------------------------------------------------------------------
// "Teste - Importação"

TDMRel_RequisicaoTesteImportacao::TDMRel_RequisicaoTesteImportacao(QObject *AOwner)
    : TDMRel_RequisicaoTesteBase(AOwner)
    , ppRep_TesteImportacao(NovoRelatorio(u"ppRep_TesteImportacao"_s))
{
    setObjectName(u"DMRel_RequisicaoTesteImportacao"_s);
    MontarLayout();
}

QString TDMRel_RequisicaoTesteImportacao::Titulo() const
{
    return u"Teste - Importação"_s;
}

void TDMRel_RequisicaoTesteImportacao::GerarTesteImportacao()
{
    PreparaConsulta();
    Entregar(*ppRep_TesteImportacao, Titulo());
}

QString TDMRel_RequisicaoTesteImportacao::SQL() const
{
    return u"select first 1 CAD.RAZAO_SOCIAL LKP_CLIENTE, CAD.CNPJ_CPF,\n"
           "  (coalesce(CED.FONE, '') || ' / ' || coalesce(CED.CONTATO, '')) FONE_CONTATO,\n"
           "  TRF.DATA_SOLICITACAO, VEN.FANTASIA LKP_VENDEDOR, REQ.PROBLEMA, TST.OBSERVACAO, TST.DATA_FIM\n"
           "from REQUISICAO REQ\n"
           "left join REQUISICAO_TESTE TST on (TST.FK_REQUISICAO = REQ.ID)\n"
           "inner join TAREFA_REQUISICAO TR on (TR.FK_REQUISICAO = REQ.ID)\n"
           "inner join TAREFA TRF on (TRF.ID = TR.FK_TAREFA)\n"
           "inner join CADASTRO CAD on (CAD.ID = REQ.FK_CADASTRO)\n"
           "inner join CADASTRO_ENDERECO CED on (CED.FK_CADASTRO = CAD.ID AND CED.TIPO_ENDERECO = 0)\n"
           "left join CADASTRO VEN on (VEN.ID = CAD.FK_VENDEDOR)\n"
           " WHERE REQ.ID = "_s
        + QString::number(FReqTesteID) + u" ORDER BY TST.DATA_FIM DESC, TST.DATA_INICIO DESC"_s;
}

void TDMRel_RequisicaoTesteImportacao::MontarLayout()
{
    TRptReport &rel = *ppRep_TesteImportacao;
    rel.SetDataPipeline(Pipeline);
    TRptBand &titulo = *rel.Title();
    titulo.HeightMm = 44;
    Cabecalho(titulo, u"Solicitação de Importação de Dados "_s);
    constexpr double kRotulo = 32;
    Campo(titulo, u"Empresa: "_s, u"LKP_CLIENTE"_s, 0, 17, kRotulo, 100);
    Campo(titulo, u"CNPJ: "_s, u"CNPJ_CPF"_s, 0, 23, kRotulo, 60);
    Campo(titulo, u"Data: "_s, u"DATA_SOLICITACAO"_s, 110, 23, 20, 60);
    Campo(titulo, u"Tel. / Contato: "_s, u"FONE_CONTATO"_s, 0, 29, kRotulo, 100);
    Campo(titulo, u"Vendedor: "_s, u"LKP_VENDEDOR"_s, 0, 35, kRotulo, 100);

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 200;
    Quadro(detalhe, u"Servicos"_s, u"Serviços a serem realizados:  "_s, u"PROBLEMA"_s, 0, 110);
    Quadro(detalhe, u"Observacoes"_s, u"Observações:"_s, u"OBSERVACAO"_s, 112, 85);
}
