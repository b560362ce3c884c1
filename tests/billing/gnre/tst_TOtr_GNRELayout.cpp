// The XML of the tax-guide exchanges: the batch in both layouts, the envelope, the reading of
// the state's configuration and of its refusals, and the service addresses an installation sets.

#include "billing/TOtr_GNREWebService.h"
#include "billing/gnre/TOtr_GNRELayout.h"
#include "core/Rtl_DateTime.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TGnreGuiaLote Guia()
{
    TGnreGuiaLote g;
    g.UFFavorecida = u"RJ"_s;
    g.Receita = 100102;
    g.TipoIdentificacaoEmitente = 2;
    g.IdContribuinteEmitente = u"12345678909"_s;
    g.TipoDocOrigem = 10;
    g.DocOrigem = u"88"_s;
    g.ValorTotal = 99.5;
    g.ValorFECP = 2;
    g.DataVencimento = Rtl::EncodeDate(2026, 1, 5);
    g.RazaoSocialEmitente = u"JOÃO &amp; CIA"_s;
    g.Referencia = TGnreGuiaLote::TReferencia { 0, u"01"_s, 2026, std::nullopt };
    g.CamposExtras = { { 17, u'T', u"a<b"_s } };
    return g;
}

TEST(GnreLayout, Layout100WritesTheElementsOfEachFieldSentAndLeavesTheRestOut)
{
    const QString lote = QString::fromUtf8(TOtr_GNRELayout::Lote(Guia(), TGnreLayout::GnreLayout_100));
    for (const QString &parte : { u"<TLote_GNRE xmlns=\"http://www.gnre.pe.gov.br\"><guias><TDadosGNRE>"_s,
             u"<c03_idContribuinteEmitente><CPF>12345678909</CPF></c03_idContribuinteEmitente>"_s,
             u"<c10_valorTotal>99.50</c10_valorTotal>"_s,
             u"<c14_dataVencimento>2026-01-05</c14_dataVencimento>"_s,
             u"<c16_razaoSocialEmitente>JOÃO &amp; CIA</c16_razaoSocialEmitente>"_s,
             u"<c05_referencia><periodo>0</periodo><mes>01</mes><ano>2026</ano></c05_referencia>"_s,
             u"<valor>a&lt;b</valor>"_s })
        EXPECT_TRUE(lote.contains(parte)) << parte.toStdString() << "\n" << lote.toStdString();
    for (const QString &ausente :
        { u"c06_valorPrincipal"_s, u"c25_detalhamentoReceita"_s, u"c26_produto"_s, u"c33_dataPagamento"_s,
            u"c34_tipoIdentificacaoDestinatario"_s, u"c15_convenio"_s, u"&amp;amp;"_s })
        EXPECT_FALSE(lote.contains(ausente)) << ausente.toStdString();
}

TEST(GnreLayout, Layout200GroupsTheGuideByIssuerAndItem)
{
    TGnreGuiaLote g = Guia();
    g.ComDestinatario = true;
    g.TipoIdentificacaoDestinatario = 1;
    g.IdContribuinteDestinatario = u"11222333000181"_s;
    const QString lote = QString::fromUtf8(TOtr_GNRELayout::Lote(g, TGnreLayout::GnreLayout_200));
    for (const QString &parte :
        { u"<TLote_GNRE xmlns=\"http://www.gnre.pe.gov.br\" versao=\"2.00\">"_s,
            u"<TDadosGNRE versao=\"2.00\"><ufFavorecida>RJ</ufFavorecida><tipoGnre>0</tipoGnre>"_s,
            u"<contribuinteEmitente><identificacao><CPF>12345678909</CPF></identificacao>"_s,
            u"<item><receita>100102</receita><documentoOrigem tipo=\"10\">88</documentoOrigem>"_s,
            u"<dataVencimento>2026-01-05</dataVencimento><valor tipo=\"21\">99.50</valor><valor tipo=\"22\">2.00</valor>"_s,
            u"<contribuinteDestinatario><identificacao><CNPJ>11222333000181</CNPJ></identificacao>"_s,
            u"<camposExtras><campoExtra><codigo>17</codigo><valor>a&lt;b</valor></campoExtra></camposExtras>"_s,
            u"<valorGNRE>101.50</valorGNRE>"_s })
        EXPECT_TRUE(lote.contains(parte)) << parte.toStdString() << "\n" << lote.toStdString();
}

TEST(GnreLayout, TheEnvelopeCarriesTheDocumentWithTheServiceAndVersion)
{
    const QByteArray consulta = TOtr_GNRELayout::ConsultaLote(2, u"123"_s, TGnreLayout::GnreLayout_100);
    const QString envelope = QString::fromUtf8(
        TOtr_GNRELayout::Envelope(TGnreServico::ResultadoLote, TGnreLayout::GnreLayout_100, consulta));
    EXPECT_TRUE(
        envelope.contains(u"<soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"_s))
        << envelope.toStdString();
    EXPECT_TRUE(envelope.contains(
        u"<gnreCabecMsg xmlns=\"http://www.gnre.pe.gov.br/webservice/GnreResultadoLote\"><versaoDados>1.00</versaoDados>"_s));
    EXPECT_TRUE(
        envelope.contains(u"<TConsLote_GNRE xmlns=\"http://www.gnre.pe.gov.br\"><ambiente>2</ambiente>"
                          "<numeroRecibo>123</numeroRecibo></TConsLote_GNRE>"_s));
    EXPECT_TRUE(TOtr_GNRELayout::ConsultaConfigUF(1, u"SP"_s, 100099, true)
                    .contains("<uf>SP</uf><receita courier=\"S\">100099</receita>"));
    EXPECT_FALSE(TOtr_GNRELayout::ConsultaConfigUF(1, u"SP"_s, std::nullopt, false).contains("receita"));
    EXPECT_EQ(TOtr_GNRELayout::Acao(TGnreServico::LoteRecepcao),
        u"http://www.gnre.pe.gov.br/webservice/GnreLoteRecepcao/processar"_s);
}

const QByteArray kConfig = R"(<env:Envelope xmlns:env="http://www.w3.org/2003/05/soap-envelope"><env:Body>
<r xmlns="http://www.gnre.pe.gov.br/webservice/GnreConfigUF"><a:TConfigUf xmlns:a="http://www.gnre.pe.gov.br">
  <a:uf>MG</a:uf><a:situacaoConsulta><a:codigo>450</a:codigo><a:descricao>ok</a:descricao></a:situacaoConsulta>
  <a:exigeUfFavorecida>S</a:exigeUfFavorecida><a:exigeReceita>N</a:exigeReceita>
  <a:receitas>
    <a:receita codigo="100099" descricao="ST" courier="S">
      <a:exigeContribuinteEmitente>S</a:exigeContribuinteEmitente><a:exigeDataVencimento>N</a:exigeDataVencimento>
      <a:exigeConvenio>S</a:exigeConvenio><a:exigeDataPagamento>S</a:exigeDataPagamento>
      <a:exigeProduto>S</a:exigeProduto>
      <a:produtos><a:produto><a:codigo>089</a:codigo><a:descricao>Cerveja</a:descricao></a:produto></a:produtos>
      <a:valorExigido>PT</a:valorExigido>
      <a:camposAdicionais><a:campoAdicional><a:obrigatorio>S</a:obrigatorio><a:codigo>5</a:codigo><a:tipo>D</a:tipo>
        <a:tamanho>10</a:tamanho><a:casasDecimais>0</a:casasDecimais><a:titulo>Data</a:titulo></a:campoAdicional></a:camposAdicionais>
    </a:receita>
    <a:receita codigo="100102" descricao="DIFAL" courier="N"><a:exigeConvenio>N</a:exigeConvenio></a:receita>
  </a:receitas>
</a:TConfigUf></r></env:Body></env:Envelope>)";

TEST(GnreLayout, TheConfigurationIsReadWhateverThePrefixesAndEachRevenueKeepsItsOwnLists)
{
    const auto config = TOtr_GNRELayout::LerConfigUF(TOtr_GNRELayout::Documento(kConfig, u"TConfigUf"_s));
    EXPECT_EQ(config->uf, u"MG"_s);
    EXPECT_EQ(config->situacaoConsulta.codigo, 450);
    EXPECT_TRUE(config->exigeUFFavorecida);
    EXPECT_FALSE(config->exigeReceita);
    // The company-level requirements come from the first revenue entry.
    EXPECT_TRUE(config->exigeContribuinteEmitente);
    EXPECT_FALSE(config->exigeDataVencimento);
    EXPECT_TRUE(config->exigeConvenio);
    EXPECT_TRUE(config->exigeDataPagamento);
    ASSERT_EQ(config->receitas.size(), 2u);
    const TGNREReceitas &st = *config->receitas[0];
    EXPECT_EQ(st.codigo, u"100099"_s);
    EXPECT_TRUE(st.courier);
    EXPECT_EQ(st.exigeValor, u'P');
    ASSERT_EQ(st.produtos.size(), 1u);
    EXPECT_EQ(st.produtos[0]->codigo, u"89"_s) << "codes are read as whole numbers";
    ASSERT_EQ(st.camposAdicionais.size(), 1u);
    EXPECT_EQ(st.camposAdicionais[0]->tipo, u'D');
    EXPECT_TRUE(st.camposAdicionais[0]->obrigatorio);
    EXPECT_EQ(st.camposAdicionais[0]->tamanho, 10);
    EXPECT_TRUE(config->receitas[1]->produtos.empty());
    EXPECT_TRUE(config->receitas[1]->exigeValor.isNull());
}

TEST(GnreLayout, RefusalsAndBrokenAnswersAreNamed)
{
    QByteArray receitaTexto = kConfig;
    receitaTexto.replace("codigo=\"100102\"", "codigo=\"10A\"");
    EXPECT_THROW(TOtr_GNRELayout::LerConfigUF(TOtr_GNRELayout::Documento(receitaTexto, u"TConfigUf"_s)),
        EConvertError);

    const QByteArray falha
        = "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body><s:Fault>"
          "<s:Reason><s:Text>Certificado nao autorizado</s:Text></s:Reason></s:Fault></s:Body></s:Envelope>";
    try {
        TOtr_GNRELayout::Documento(falha, u"TRetLote_GNRE"_s);
        ADD_FAILURE() << "a fault was read as an answer";
    } catch (const TExceptionRecursoNaoDisponivel &E) {
        EXPECT_EQ(E.Message(), u"O WebService da GNRE recusou o pedido: Certificado nao autorizado"_s);
    }
    EXPECT_THROW(
        TOtr_GNRELayout::Documento("<html>erro", u"TRetLote_GNRE"_s), TExceptionRecursoNaoDisponivel);
    EXPECT_THROW(TOtr_GNRELayout::Documento("<a/>", u"TRetLote_GNRE"_s), TExceptionRecursoNaoDisponivel);
}

TEST(GnreLayout, TheReceptionAnswerGivesTheReceiptAndItsWait)
{
    const auto retorno = TOtr_GNRELayout::LerRetornoLote(
        u"<TRetLote_GNRE><ambiente>2</ambiente><situacaoRecepcao><codigo>100</codigo><descricao>Recebido</"
        u"descricao>"
        "</situacaoRecepcao><recibo><numero>77</numero><dataHoraRecibo>2026-12-29 10:11:12</dataHoraRecibo>"
        "<tempoEstimadoProc>1500</tempoEstimadoProc></recibo></TRetLote_GNRE>"_s);
    EXPECT_EQ(retorno->ambiente, TGNREAmbiente::Homologacao);
    EXPECT_EQ(retorno->situacaoRecepcao.codigo, 100);
    EXPECT_EQ(retorno->recibo.numero, u"77"_s);
    EXPECT_EQ(retorno->recibo.tempoEstimadoProc, 1500);
    EXPECT_EQ(
        Rtl::ToQDateTime(retorno->recibo.dataHoraRecibo), QDateTime(QDate(2026, 12, 29), QTime(10, 11, 12)));
}

TEST(GnreLayout, ServiceAddressesComeFromTheInstallationWithAStateOverride)
{
    TInstallSettings::Clear();
    EXPECT_EQ(TOtr_GNREWebService::UrlServico(TGnreServico::LoteRecepcao, u"SP"_s, TGNREAmbiente::Producao),
        u"https://www.gnre.pe.gov.br/gnreWS/services/GnreLoteRecepcao"_s);
    EXPECT_EQ(TOtr_GNREWebService::UrlServico(TGnreServico::ConfigUF, u"SP"_s, TGNREAmbiente::Homologacao),
        u"https://www.testegnre.pe.gov.br/gnreWS/services/GnreConfigUF"_s);
    TInstallSettings::Set(u"GNRE_URL_HOMOLOGACAO_GNRERESULTADOLOTE"_s, u"https://todos/"_s);
    TInstallSettings::Set(u"GNRE_URL_BA_HOMOLOGACAO_GNRERESULTADOLOTE"_s, u"https://bahia/"_s);
    EXPECT_EQ(
        TOtr_GNREWebService::UrlServico(TGnreServico::ResultadoLote, u"ba"_s, TGNREAmbiente::Homologacao),
        u"https://bahia/"_s);
    EXPECT_EQ(
        TOtr_GNREWebService::UrlServico(TGnreServico::ResultadoLote, u"PE"_s, TGNREAmbiente::Homologacao),
        u"https://todos/"_s);
    TInstallSettings::Clear();
}

} // namespace
