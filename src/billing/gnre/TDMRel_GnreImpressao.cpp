#include "billing/gnre/TDMRel_GnreImpressao.h"

#include "core/Rtl_Variant.h"
#include "data/TDtSetTemp.h"
#include "reportengine/TRptBuilder.h"
#include "reportengine/TRptCodes.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kMargem = 5;
constexpr double kLargura = 200; // A4 less the margins
constexpr double kAlturaVia = 287.0 / 3;
constexpr double kColunaDireita = 136; // where the value boxes start
constexpr double kAlturaCaixa = 6.6;
const QString kMoeda = u",0.00"_s;
const QString kData = u"dd/mm/yyyy"_s;

struct TCampo {
    QString Nome;
    TFieldType Tipo;
    int Tamanho;
};

const TCampo kCampos[] = { { u"SequenciaGuia"_s, ftString, 20 }, { u"UFFavorecida"_s, ftString, 2 },
    { u"CodigoReceita"_s, ftString, 20 }, { u"EmitenteTipoDoc"_s, ftString, 30 },
    { u"EmitenteDocumento"_s, ftString, 30 }, { u"EmitenteRazaoSocial"_s, ftString, 100 },
    { u"EmitenteEndereco"_s, ftString, 100 }, { u"EmitenteMunicipio"_s, ftString, 100 },
    { u"EmitenteUF"_s, ftString, 2 }, { u"EmitenteCEP"_s, ftString, 9 }, { u"EmitenteTelefone"_s, ftString, 11 },
    { u"DestinatarioTipoDoc"_s, ftString, 1 }, { u"DestinatarioDocumento"_s, ftString, 30 },
    { u"DestinatarioMunicipio"_s, ftString, 100 }, { u"Produto"_s, ftString, 100 },
    { u"NumDocOrigem"_s, ftString, 20 }, { u"Convenio"_s, ftString, 100 }, { u"InformacoesCompl"_s, ftMemo, 0 },
    { u"DataVencimento"_s, ftDate, 0 }, { u"DataLimitePagto"_s, ftDate, 0 },
    { u"PeriodoReferencia"_s, ftString, 1 }, { u"MesAnoReferencia"_s, ftString, 6 },
    { u"Parcela"_s, ftInteger, 0 }, { u"ValorPrincipal"_s, ftFloat, 0 }, { u"AtualizacaoMonetaria"_s, ftFloat, 0 },
    { u"Juros"_s, ftFloat, 0 }, { u"Multa"_s, ftFloat, 0 }, { u"Total"_s, ftFloat, 0 },
    { u"RepresentacaoNumerica"_s, ftString, 48 }, { u"CodigoBarras"_s, ftString, 44 },
    { u"QtdVias"_s, ftInteger, 0 }, { u"NroControle"_s, ftString, 16 } };

const QString kVias[] = { u"1ª via - Banco"_s, u"2ª via - Contribuinte"_s, u"3ª via - Contribuinte/Fisco"_s };

} // namespace

TDMRel_GnreImpressao::TDMRel_GnreImpressao(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMRel_GnreImpressao"_s);
    FDataSet = new TDtSetTemp(this);
    FDataSet->setObjectName(u"FDataSet"_s);
    for (const TCampo &campo : kCampos)
        FDataSet->FieldDefs().Add(campo.Nome, campo.Tipo, campo.Tamanho);
    FDataSet->CreateDataSet();
    DBPipe = NovoPipeline(u"DBPipe"_s, FDataSet);
    ppRep_GNRE = NovoRelatorio(u"ppRep_GNRE"_s);
    MontarLayout();
}

TDMRel_GnreImpressao::~TDMRel_GnreImpressao() = default;

QString TDMRel_GnreImpressao::TextoDataLimite(TDate pData)
{
    return pData == 0 ? QString() : Rtl::FormatDateTime(kData, pData);
}

QString TDMRel_GnreImpressao::TextoRepresentacaoNumerica(const QString &pDigitos)
{
    // Four blocks of eleven digits, each followed by its check digit.
    QString texto;
    for (int bloco = 0; bloco < 4; ++bloco) {
        if (bloco > 0)
            texto += u"  "_s;
        texto += pDigitos.mid(bloco * 12, 11) + u' ' + pDigitos.mid(bloco * 12 + 11, 1);
    }
    return texto.trimmed();
}

QString TDMRel_GnreImpressao::Preencher(const TGNRELista<TGNREResultadoProcessado> &pListResultado)
{
    const auto texto = [this](const QString &pCampo, const QString &pValor) {
        FDataSet->FieldByName(pCampo).SetAsString(pValor);
    };
    const auto data = [this](const QString &pCampo, TDate pValor) {
        if (pValor != 0)
            FDataSet->FieldByName(pCampo).SetAsDateTime(pValor);
    };
    for (const auto &guia : pListResultado) {
        const TGNREResultadoProcessado &g = *guia;
        FDataSet->Append();
        texto(u"SequenciaGuia"_s, g.SequenciaGuia);
        texto(u"UFFavorecida"_s, g.UFFavorecida);
        texto(u"CodigoReceita"_s, g.CodigoReceita);
        texto(u"EmitenteTipoDoc"_s, QString::number(g.EmitenteTipoDoc));
        texto(u"EmitenteDocumento"_s, g.EmitenteDocumento);
        texto(u"EmitenteRazaoSocial"_s, g.EmitenteRazaoSocial);
        texto(u"EmitenteEndereco"_s, g.EmitenteEndereco);
        texto(u"EmitenteMunicipio"_s, g.EmitenteMunicipio);
        texto(u"EmitenteUF"_s, g.EmitenteUF);
        texto(u"EmitenteCEP"_s, g.EmitenteCEP);
        texto(u"EmitenteTelefone"_s, g.EmitenteTelefone);
        texto(u"DestinatarioTipoDoc"_s, QString::number(g.DestinatarioTipoDoc));
        texto(u"DestinatarioDocumento"_s, g.DestinatarioDocumento);
        texto(u"DestinatarioMunicipio"_s, g.DestinatarioMunicipio);
        texto(u"Produto"_s, g.Produto);
        texto(u"NumDocOrigem"_s, g.NumDocOrigem);
        texto(u"Convenio"_s, g.Convenio);
        texto(u"InformacoesCompl"_s, g.InformacoesCompl);
        data(u"DataVencimento"_s, g.DataVencimento);
        data(u"DataLimitePagto"_s, g.DataLimitePagto);
        texto(u"PeriodoReferencia"_s, g.PeriodoReferencia);
        texto(u"MesAnoReferencia"_s, g.MesAnoReferencia);
        FDataSet->FieldByName(u"Parcela"_s).SetAsInteger(g.Parcela);
        FDataSet->FieldByName(u"ValorPrincipal"_s).SetAsFloat(g.ValorPrincipal);
        FDataSet->FieldByName(u"AtualizacaoMonetaria"_s).SetAsFloat(g.AtualizacaoMonetaria);
        FDataSet->FieldByName(u"Juros"_s).SetAsFloat(g.Juros);
        FDataSet->FieldByName(u"Multa"_s).SetAsFloat(g.Multa);
        FDataSet->FieldByName(u"Total"_s).SetAsFloat(g.ValorPrincipal + g.Multa + g.Juros + g.AtualizacaoMonetaria);
        texto(u"RepresentacaoNumerica"_s, g.RepresentacaoNumerica);
        texto(u"CodigoBarras"_s, g.CodigoBarras);
        FDataSet->FieldByName(u"QtdVias"_s).SetAsInteger(g.QtdVias);
        texto(u"NroControle"_s, g.NroControle);
        FDataSet->Post();
    }
    const QString ultimo = pListResultado.empty() ? QString() : pListResultado.back()->NumDocOrigem;
    return u"GNRE REf:"_s + ultimo;
}

void TDMRel_GnreImpressao::Gerar(const TGNRELista<TGNREResultadoProcessado> &pListResultado, const QString &pTitulo,
    const TRelPrepararJanela &pPreparar)
{
    const QString titulo = Preencher(pListResultado);
    Entregar(*ppRep_GNRE, pTitulo.isEmpty() ? titulo : pTitulo, pPreparar);
}

QString TDMRel_GnreImpressao::GerarArquivo(
    const TGNRELista<TGNREResultadoProcessado> &pListResultado, const QString &pPasta, TExportarRel pFormato)
{
    return EntregarArquivo(*ppRep_GNRE, Preencher(pListResultado), pPasta, pFormato);
}

void TDMRel_GnreImpressao::MontarLayout()
{
    TRptReport &rel = *ppRep_GNRE;
    rel.PageSetup.PaperMm = { 210, 297 };
    rel.PageSetup.Orientation = QPageLayout::Portrait;
    rel.PageSetup.MarginsMm = { kMargem, kMargem, kMargem, kMargem };
    rel.SetDataPipeline(DBPipe);
    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 287;
    detalhe.Stretch = false;
    for (int via = 0; via < 3; ++via)
        MontarVia(via * kAlturaVia, kVias[via]);
}

void TDMRel_GnreImpressao::MontarVia(double pTopo, const QString &pVia)
{
    TRptBand &banda = *ppRep_GNRE->Detail();
    TRptBuilder montar(*ppRep_GNRE);
    const QString sufixo = QString::number(qRound(pTopo));
    const auto nome = [&](const QString &pBase) -> QString { return pBase + u'_' + sufixo; };
    const auto rotulo = [&](const QString &pTexto, double pX, double pY, double pL, double pTamanho, bool pNegrito) {
        TRptLabel *r = montar.Label(&banda, nome(u"ppLbl"_s + QString::number(banda.Components().size())), pTexto,
            QRectF(pX, pTopo + pY, pL, pTamanho * 0.5));
        r->Font.SizePt = pTamanho;
        r->Font.Bold = pNegrito;
        return r;
    };
    const auto valor = [&](const QString &pCampo, double pX, double pY, double pL, const QString &pFormato = {}) {
        TRptDBText *t = montar.DBText(&banda, nome(u"ppDBText_"_s + pCampo), DBPipe, pCampo,
            QRectF(pX, pTopo + pY, pL, 4), pFormato);
        t->Font.SizePt = 8;
        return t;
    };
    const auto caixa = [&](double pX, double pY, double pL, double pA) {
        auto *c = banda.Add<TRptShape>(nome(u"ppShape"_s + QString::number(banda.Components().size())), pX,
            pTopo + pY, pL, pA);
        c->BrushColor = QColor();
    };
    // A box of the right column: its caption over its value.
    const auto campo = [&](const QString &pTitulo, const QString &pCampo, double pX, double pY, double pL,
                           const QString &pFormato = {}) {
        caixa(pX, pY, pL, kAlturaCaixa);
        rotulo(pTitulo, pX + 0.8, pY + 0.3, pL - 1.6, 7, true);
        TRptDBText *t = valor(pCampo, pX + 0.8, pY + 2.6, pL - 1.6, pFormato);
        if (!pFormato.isEmpty() && pFormato != kData)
            t->Alignment = Qt::AlignRight | Qt::AlignVCenter;
        return t;
    };

    rotulo(u"Guia Nacional de Recolhimento de Tributos Estaduais - GNRE"_s, 0, 0, kColunaDireita - 2, 10, true);

    const double d = kColunaDireita;
    const double l = kLargura - d;
    double y = 6;
    campo(u"UF Favorecida"_s, u"UFFavorecida"_s, d, y, l / 2);
    campo(u"Código da Receita"_s, u"CodigoReceita"_s, d + l / 2, y, l / 2);
    campo(u"Nº de Controle"_s, u"NroControle"_s, d, y += kAlturaCaixa, l);
    campo(u"Data de Vencimento"_s, u"DataVencimento"_s, d, y += kAlturaCaixa, l, kData);
    campo(u"Nº Documento de Origem"_s, u"NumDocOrigem"_s, d, y += kAlturaCaixa, l);
    campo(u"Período de Referência"_s, u"PeriodoReferencia"_s, d, y += kAlturaCaixa, l / 2);
    campo(u"Parcela"_s, u"Parcela"_s, d + l / 2, y, l / 2);
    for (const auto &[titulo, nomeCampo] : { std::pair { u"Valor Principal"_s, u"ValorPrincipal"_s },
             { u"Atualização Monetária"_s, u"AtualizacaoMonetaria"_s }, { u"Juros"_s, u"Juros"_s },
             { u"Multa"_s, u"Multa"_s }, { u"Total a Recolher"_s, u"Total"_s } })
        campo(titulo, nomeCampo, d, y += kAlturaCaixa, l, kMoeda);

    // The left column: issuer, recipient, the tax office's block and the complementary text.
    const double e = kColunaDireita - 2;
    const auto linha = [&](const QString &pTitulo, const QString &pCampo, double pY, double pX = 1, double pL = 0) {
        rotulo(pTitulo, pX, pY, 30, 7, true);
        valor(pCampo, pX + 30, pY - 0.3, pL > 0 ? pL : e - pX - 31);
    };
    caixa(0, 6, e, 30);
    rotulo(u"Dados do Contribuinte Emitente"_s, 1, 6.5, e - 2, 7, true);
    linha(u"Razão Social:"_s, u"EmitenteRazaoSocial"_s, 11);
    linha(u"CNPJ/CPF/Insc. Est.:"_s, u"EmitenteDocumento"_s, 15.5);
    linha(u"Endereço:"_s, u"EmitenteEndereco"_s, 20);
    linha(u"Município:"_s, u"EmitenteMunicipio"_s, 24.5, 1, 45);
    linha(u"UF:"_s, u"EmitenteUF"_s, 24.5, 77, 10);
    linha(u"CEP:"_s, u"EmitenteCEP"_s, 29, 1, 25);
    linha(u"Telefone:"_s, u"EmitenteTelefone"_s, 29, 60, 30);
    caixa(0, 37, e, 13);
    rotulo(u"Dados do Destinatário"_s, 1, 37.5, e - 2, 7, true);
    linha(u"CNPJ/CPF/Insc. Est.:"_s, u"DestinatarioDocumento"_s, 42);
    linha(u"Município:"_s, u"DestinatarioMunicipio"_s, 46.5);
    caixa(0, 51, e, 13);
    rotulo(u"Reservado à Fiscalização"_s, 1, 51.5, e - 2, 7, true);
    linha(u"Convênio/Protocolo:"_s, u"Convenio"_s, 56);
    linha(u"Produto:"_s, u"Produto"_s, 60.5);
    caixa(0, 65, e, 12);
    rotulo(u"Informações Complementares:"_s, 1, 65.5, e - 2, 7, true);
    auto *info = banda.Add<TRptMemo>(nome(u"ppDBMemo_InformacoesCompl"_s), 1, pTopo + 69, e - 2, 7.5);
    info->Pipeline = DBPipe;
    info->FieldName = u"InformacoesCompl"_s;
    info->WordWrap = true;
    info->Font.SizePt = 8;

    // The foot: the payment limit, the typed line and the bar code.
    rotulo(u"Documento Válido para pagamento até"_s, 0, 79, 64, 8, true);
    TRptDBText *limite = valor(u"DataLimitePagto"_s, 64, 78.7, 20);
    limite->OnGetText = [this](TRptText &, QString &pSaida) {
        const Variant data = DBPipe->Value(u"DataLimitePagto"_s);
        pSaida = data.IsNullOrEmpty() ? QString() : TextoDataLimite(data.AsDateTime());
    };
    TRptDBText *linhaDigitavel = valor(u"RepresentacaoNumerica"_s, 86, 78.7, kLargura - 86);
    linhaDigitavel->Font.Bold = true;
    linhaDigitavel->OnGetText = [](TRptText &, QString &pSaida) { pSaida = TextoRepresentacaoNumerica(pSaida); };
    auto *barras = banda.Add<TRptBarcode>(nome(u"ppBarCode"_s), 0, pTopo + 83, 103, 10);
    barras->Type = TRptBarcodeType::Interleaved2of5;
    barras->Pipeline = DBPipe;
    barras->FieldName = u"CodigoBarras"_s;
    // A guide without a bar code prints the rest of its copy.
    barras->OnPrint = [this](TRptComponent &pBarras) {
        pBarras.Visible = !DBPipe->Value(u"CodigoBarras"_s).AsString().trimmed().isEmpty();
    };
    rotulo(pVia, kColunaDireita, 88, l, 7, false)->Alignment = Qt::AlignRight | Qt::AlignVCenter;
}
