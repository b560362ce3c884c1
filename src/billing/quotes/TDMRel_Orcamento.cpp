#include "billing/quotes/TDMRel_Orcamento.h"

#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "data/TAbsDtSrc.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "reportengine/TRptComponents.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kMargem = 6.35;
constexpr double kLargura = 210 - 2 * kMargem;
const QString kFonte = u"Source Sans Pro"_s;
const QString kTitulo = u"Impressão - Orçamento de Solicitação"_s;
// The picture file (PNG, JPEG) printed at the right of the quote's heading: the house's own,
// built into the program, unless an installation names another; none when set empty.
const QString kImagem = u"ORCAMENTO_IMAGEM"_s;
const QString kImagemPadrao = u":/orcamento/orcamento_marca.png"_s;

} // namespace

TDMRel_Orcamento::TDMRel_Orcamento(QObject *AOwner)
    : TDMRel_(AOwner)
    , Query(NovaQuery(u"Query"_s))
    , DtSrc(new TAbsDtSrc(this))
    , ppRep_Orcamento(NovoRelatorio(u"ppRep_Orcamento"_s))
{
    setObjectName(u"DMRel_Orcamento"_s);
    DtSrc->setObjectName(u"DtSrc"_s);
    DtSrc->SetDataSet(Query);
    Pipe = NovoPipeline(u"Pipe"_s, Query);
    MontarLayout();
}

QString TDMRel_Orcamento::RetornaFiltro() const
{
    QString filtro;
    if (FOrcamento != 0)
        TPN_DataBase::FiltraNro(filtro, u"ORC.ID"_s, FOrcamento, TNumericoFiltro::Igual, true);
    return filtro;
}

// Every quote of the table in one customer's print is no print anyone asked for.
void TDMRel_Orcamento::MontaSQL()
{
    const QString filtro = RetornaFiltro();
    if (filtro.trimmed().isEmpty())
        throw TExceptionValidacao(u"Selecione um orçamento para impressão!"_s);
    IniciarTransacao();
    QString sql = u"select ORC.ID, ORC.DATA_VALIDADE, ORC.REQUISITO, ORC.VALOR, ORC.PRAZO, ORC.CONTATO,\n"
                  "  ORC.OBSERVACAO, ORC.CONDICAO_PGTO, ORC.DATA_EMISSAO, CLI.ID LKP_CLIENTE_ID,\n"
                  "  CLI.RAZAO_SOCIAL LKP_CLIENTE, CLI.TIPO_SISTEMA LKP_TIPO_SISTEMA, USU.NOME LKP_USUARIO,\n"
                  "  SIS.DESCRICAO LKP_SISTEMA\n"
                  "from ORCAMENTO ORC\n"
                  "left join CADASTRO CLI on CLI.ID = ORC.FK_CLIENTE\n"
                  "left join SYS_USUARIO USU on USU.ID = ORC.FK_USUARIO\n"
                  "left join SISTEMA SIS on SIS.ID = ORC.FK_SISTEMA\n"
                  "left join CONTA CON on CON.ID = ORC.FK_CONTA"_s;
    sql += u" where \n"_s + filtro;
    Query->SQL().SetText(sql);
}

void TDMRel_Orcamento::Gerar()
{
    MontaSQL();
    Entregar(*ppRep_Orcamento, kTitulo);
}

QString TDMRel_Orcamento::GerarArquivo(const QString &pPasta, TExportarRel pFormato)
{
    MontaSQL();
    return EntregarArquivo(*ppRep_Orcamento, kTitulo, pPasta, pFormato);
}

void TDMRel_Orcamento::TipoSistemaGetText(QString &pText)
{
    if (pText == u"0"_s)
        pText = u"Genérico"_s;
    else if (pText == u"1"_s)
        pText = u"Específico"_s;
}

void TDMRel_Orcamento::MontarLayout()
{
    TRptReport &rel = *ppRep_Orcamento;
    rel.SetDataPipeline(Pipe);
    rel.PageSetup.PaperMm = { 210, 297 };
    rel.PageSetup.MarginsMm = { kMargem, kMargem, kMargem, kMargem };
    const auto fonte = [](TRptText &pTexto, double pTamanho, bool pNegrito = false) {
        pTexto.Font.Family = kFonte;
        pTexto.Font.SizePt = pTamanho;
        pTexto.Font.Bold = pNegrito;
    };
    const auto rotulo = [&](TRptBand &pBanda, const QString &pNome, const QString &pTexto, double pEsquerda,
                            double pTopo, double pLargura, double pTamanho = 11, bool pNegrito = true) {
        auto *texto = pBanda.Add<TRptLabel>(pNome, pEsquerda, pTopo, pLargura, pTamanho * 0.5);
        texto->Caption = pTexto;
        fonte(*texto, pTamanho, pNegrito);
        return texto;
    };
    const auto campo
        = [&](TRptBand &pBanda, const QString &pCampo, double pEsquerda, double pTopo, double pLargura) {
              auto *texto = pBanda.Add<TRptDBText>(u"ppDBText_"_s + pCampo, pEsquerda, pTopo, pLargura, 5.5);
              texto->Pipeline = Pipe;
              texto->FieldName = pCampo;
              fonte(*texto, 11);
              return texto;
          };

    // Behind every page, a frame round its printable area, half a margin out so that no text
    // touches it.
    TRptBand &camada = *rel.PageLayer();
    camada.HeightMm = 297 - 2 * kMargem;
    auto *moldura = camada.Add<TRptShape>(
        u"ppShape_Pagina"_s, -kMargem / 2, -kMargem / 2, kLargura + kMargem, camada.HeightMm + kMargem);
    moldura->Kind = TRptShapeKind::RoundRect;
    moldura->BrushColor = QColor();

    TRptBand &titulo = *rel.Title();
    titulo.HeightMm = 92;
    rotulo(titulo, u"ppLbl_OrcamentoDe"_s, u"Orçamento de "_s, 0, 2, 120, 24, false);
    rotulo(titulo, u"ppLbl_Customizacao"_s, u"CUSTOMIZAÇÃO"_s, 0, 14, 140, 40, true);
    auto *imagem = titulo.Add<TRptImage>(u"ppImage_Orcamento"_s, kLargura - 50, 2, 48, 34);
    imagem->FileName = TInstallSettings::Get(kImagem, kImagemPadrao).trimmed();
    imagem->Visible = !imagem->FileName.isEmpty();
    auto *quadro = titulo.Add<TRptShape>(u"ppShape_Cliente"_s, 0, 38, kLargura, 40);
    quadro->Kind = TRptShapeKind::RoundRect;
    quadro->BrushColor = QColor();
    const double rotuloLarg = 40;
    const double metade = kLargura / 2;
    rotulo(titulo, u"ppLbl_Cliente"_s, u"Cliente:"_s, 3, 41, rotuloLarg);
    auto *cliente = campo(titulo, u"LKP_CLIENTE"_s, 3 + rotuloLarg, 41, kLargura - rotuloLarg - 6);
    cliente->OnGetText = [this](TRptText &, QString &pTexto) {
        pTexto = Pipe->FieldByName(u"LKP_CLIENTE_ID"_s).AsString() + u" - "_s + pTexto;
    };
    rotulo(titulo, u"ppLbl_Data"_s, u"Data:"_s, 3, 48, rotuloLarg);
    campo(titulo, u"DATA_EMISSAO"_s, 3 + rotuloLarg, 48, metade - rotuloLarg - 3)->DisplayFormat
        = u"dd/mm/yyyy"_s;
    rotulo(titulo, u"ppLbl_Validade"_s, u"Validade:"_s, metade, 48, rotuloLarg);
    campo(titulo, u"DATA_VALIDADE"_s, metade + rotuloLarg, 48, metade - rotuloLarg - 3)->DisplayFormat
        = u"dd/mm/yyyy"_s;
    rotulo(titulo, u"ppLbl_Contato"_s, u"Contato:"_s, 3, 55, rotuloLarg);
    campo(titulo, u"CONTATO"_s, 3 + rotuloLarg, 55, metade - rotuloLarg - 3);
    rotulo(titulo, u"ppLbl_Sistema"_s, u"Sistema:"_s, metade, 55, rotuloLarg);
    campo(titulo, u"LKP_SISTEMA"_s, metade + rotuloLarg, 55, metade - rotuloLarg - 3);
    rotulo(titulo, u"ppLbl_Nro"_s, u"Nro. Orçamento:"_s, 3, 62, rotuloLarg);
    campo(titulo, u"ID"_s, 3 + rotuloLarg, 62, metade - rotuloLarg - 3);
    rotulo(titulo, u"ppLbl_TipoSistema"_s, u"Tipo de Sistema:"_s, metade, 62, rotuloLarg);
    campo(titulo, u"LKP_TIPO_SISTEMA"_s, metade + rotuloLarg, 62, metade - rotuloLarg - 3)->OnGetText
        = [](TRptText &, QString &pTexto) { TipoSistemaGetText(pTexto); };
    rotulo(titulo, u"ppLbl_Requisicao"_s, u"REQUISIÇÃO"_s, 0, 83, kLargura, 14, true);

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 10;
    auto *requisito = detalhe.Add<TRptMemo>(u"ppDBMemo_Requisito"_s, 0, 0, kLargura, 10);
    requisito->Pipeline = Pipe;
    requisito->FieldName = u"REQUISITO"_s;
    requisito->WordWrap = true;
    requisito->Stretch = true;
    requisito->Alignment = Qt::AlignJustify | Qt::AlignTop;
    fonte(*requisito, 12);

    TRptBand &resumo = *rel.Summary();
    resumo.HeightMm = 62;
    resumo.AlignToBottom = true;
    resumo.Add<TRptLine>(u"ppLine_Resumo"_s, 0, 2, kLargura, 1);
    const struct {
        const char *Nome, *Caption, *Campo;
        double Topo;
    } linhas[] = {
        { "Pagamento", "Pagamento:", "CONDICAO_PGTO", 6 },
        { "Custo", "Custo:", "VALOR", 24 },
        { "Observacao", "Observação:", "OBSERVACAO", 32 },
        { "Prazo", "Prazo:", "PRAZO", 50 },
    };
    for (const auto &linha : linhas) {
        rotulo(resumo, u"ppLbl_"_s + QString::fromLatin1(linha.Nome), QString::fromUtf8(linha.Caption), 0,
            linha.Topo, rotuloLarg);
        const QString nomeCampo = QString::fromLatin1(linha.Campo);
        if (nomeCampo == u"CONDICAO_PGTO"_s || nomeCampo == u"OBSERVACAO"_s) {
            auto *memo = resumo.Add<TRptMemo>(
                u"ppDBMemo_"_s + nomeCampo, rotuloLarg, linha.Topo, kLargura - rotuloLarg, 16);
            memo->Pipeline = Pipe;
            memo->FieldName = nomeCampo;
            memo->WordWrap = true;
            fonte(*memo, 11);
            continue;
        }
        auto *texto = campo(resumo, nomeCampo, rotuloLarg, linha.Topo, kLargura - rotuloLarg);
        if (nomeCampo == u"VALOR"_s) {
            texto->DisplayFormat = u",0.00"_s;
            texto->OnGetText = [](TRptText &, QString &pTexto) { pTexto = u"R$"_s + pTexto; };
        } else {
            texto->OnGetText = [](TRptText &, QString &pTexto) { pTexto += u" Dias."_s; };
        }
    }
}
