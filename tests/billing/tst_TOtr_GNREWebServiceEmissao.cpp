// A tax guide issued end to end against a loopback HTTPS service with its own authority, which
// asks for the company's certificate: the state's configuration, the guide completed through
// the pick lists and input boxes as a user answers them, the signed batch, the polls and the
// printed guide; the still-processing answers that never end; and the completion rules.

#include "../reports/tst_RelatorioTeste.h"

#include "gnre/GnreDocumentoTeste.h"

#include "billing/TOtr_GNREWebService.h"
#include "billing/gnre/TDMRel_GnreImpressao.h"
#include "billing/gnre/TfOtr_GnreConsultaTipoComum.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/Rtl_Ansi.h"
#include "core/Rtl_DateTime.h"
#include "core/TConstanteInitialization.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Criptografia.h"
#include "core/TPN_Sistema.h"
#include "core/TProxyCfgIni.h"
#include "data/TBaseDadosPadrao.h"
#include "reports/TfRel_Visualizador.h"
#include "support/TCertificadosTeste.h"
#include "support/TRespostasModais.h"
#include "support/TServidorHttpRoteiro.h"
#include "support/TTextoPdf.h"
#include "widgets/TPNControles.h"

#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <xmlsec/crypto.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmltree.h>

#include <libxml/parser.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::TCertificadoTeste;
using TestSupport::TPedidoHttp;
using TestSupport::TServidorHttpRoteiro;

namespace {

const QString kChaveNFe = u"35261212345678000195550010000045211000045217"_s;

// A schema of this test's own for a document of the guide namespace: any content, and, for the
// batch, the signature last.
QByteArray Esquema(const QString &pRaiz, bool pAssinado)
{
    const QString assinatura = pAssinado ? u"<xs:element ref=\"ds:Signature\"/>"_s : QString();
    return uR"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:ds="http://www.w3.org/2000/09/xmldsig#"
    targetNamespace="http://www.gnre.pe.gov.br" elementFormDefault="qualified">
  <xs:import namespace="http://www.w3.org/2000/09/xmldsig#" schemaLocation="assinatura_teste.xsd"/>
  <xs:element name="%1">
    <xs:complexType>
      <xs:sequence>
        <xs:any processContents="skip" namespace="##targetNamespace" minOccurs="0" maxOccurs="unbounded"/>
        %2
      </xs:sequence>
      <xs:anyAttribute processContents="skip"/>
    </xs:complexType>
  </xs:element>
</xs:schema>
)"_s.arg(pRaiz, assinatura)
        .toUtf8();
}

const QByteArray kEsquemaAssinatura = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="http://www.w3.org/2000/09/xmldsig#"
    elementFormDefault="qualified">
  <xs:element name="Signature">
    <xs:complexType>
      <xs:sequence><xs:any processContents="skip" maxOccurs="unbounded" namespace="##any"/></xs:sequence>
      <xs:anyAttribute processContents="skip"/>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

// The state's answers, shaped as the national portal gives them.
QByteArray Soap(const QString &pServico, const QString &pDocumento)
{
    return (u"<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
            "<gnreRespostaMsg xmlns=\"http://www.gnre.pe.gov.br/webservice/"_s
        + pServico + u"\">"_s + pDocumento + u"</gnreRespostaMsg></soap:Body></soap:Envelope>"_s)
        .toUtf8();
}

QString E(const QString &pNome, const QString &pValor = u"S"_s)
{
    return u"<ns1:%1>%2</ns1:%1>"_s.arg(pNome, pValor);
}

QString Lista(const QString &pLista, const QString &pItem, const QList<std::pair<QString, QString>> &pCodigos)
{
    QString itens;
    for (const auto &[codigo, descricao] : pCodigos)
        itens += E(pItem, E(u"codigo"_s, codigo) + E(u"descricao"_s, descricao));
    return E(pLista, itens);
}

QString Receita(const QString &pCodigo, const QString &pDescricao, const QString &pExigencias)
{
    return u"<ns1:receita codigo=\"%1\" descricao=\"%2\" courier=\"N\">%3</ns1:receita>"_s.arg(
        pCodigo, pDescricao, pExigencias);
}

QString CampoAdicional(const QString &pCodigo, const QString &pTipo, const QString &pTitulo)
{
    return E(u"campoAdicional"_s,
        E(u"obrigatorio"_s) + E(u"codigo"_s, pCodigo) + E(u"tipo"_s, pTipo) + E(u"tamanho"_s, u"44"_s)
            + E(u"titulo"_s, pTitulo));
}

QString ConfigUF(const QString &pReceitas, const QString &pCodigo = u"450"_s)
{
    return u"<ns1:TConfigUf xmlns:ns1=\"http://www.gnre.pe.gov.br\">"_s + E(u"ambiente"_s, u"1"_s)
        + E(u"uf"_s, u"SP"_s)
        + E(u"situacaoConsulta"_s, E(u"codigo"_s, pCodigo) + E(u"descricao"_s, u"Consulta da UF realizada"_s))
        + E(u"exigeUfFavorecida"_s) + E(u"exigeReceita"_s) + E(u"receitas"_s, pReceitas)
        + u"</ns1:TConfigUf>"_s;
}

// Substitution on a sale of beer: product, document type and period picked from the lists,
// the issuer's telephone typed, the NF-e key and a date as extra fields.
QString ReceitaST()
{
    return Receita(u"100099"_s, u"ICMS Substituição Tributária por Operação"_s,
        E(u"exigeContribuinteEmitente"_s) + E(u"exigeDetalhamentoReceita"_s, u"N"_s) + E(u"exigeProduto"_s)
            + Lista(u"produtos"_s, u"produto"_s,
                { { u"89"_s, u"Cerveja"_s }, { u"12"_s, u"Vinho"_s }, { u"7"_s, u"Cigarro"_s } })
            + E(u"exigePeriodoReferencia"_s) + E(u"exigePeriodoApuracao"_s)
            + Lista(u"periodosApuracao"_s, u"periodoApuracao"_s,
                { { u"0"_s, u"Mensal"_s }, { u"1"_s, u"Anual"_s } })
            + E(u"exigeParcela"_s, u"N"_s) + E(u"valorExigido"_s, u"P"_s) + E(u"exigeDocumentoOrigem"_s)
            + Lista(u"tiposDocumentosOrigem"_s, u"tipoDocumentoOrigem"_s,
                { { u"10"_s, u"Nota Fiscal"_s }, { u"22"_s, u"Chave da NF-e"_s },
                    { u"23"_s, u"Chave da NFC-e"_s }, { u"24"_s, u"Chave do CT-e"_s } })
            + E(u"exigeContribuinteDestinatario"_s, u"N"_s) + E(u"exigeDataVencimento"_s)
            + E(u"exigeDataPagamento"_s) + E(u"exigeConvenio"_s, u"N"_s) + E(u"exigeCamposAdicionais"_s)
            + E(u"camposAdicionais"_s,
                CampoAdicional(u"17"_s, u"T"_s, u"Chave DANFE"_s)
                    + CampoAdicional(u"88"_s, u"D"_s, u"Data de Saída"_s)));
}

QString ReciboLote(const QString &pCodigo = u"100"_s)
{
    return u"<ns1:TRetLote_GNRE xmlns:ns1=\"http://www.gnre.pe.gov.br\">"_s + E(u"ambiente"_s, u"1"_s)
        + E(u"situacaoRecepcao"_s,
            E(u"codigo"_s, pCodigo) + E(u"descricao"_s, u"Lote recebido com Sucesso"_s))
        + E(u"recibo"_s,
            E(u"numero"_s, u"2612345678"_s) + E(u"dataHoraRecibo"_s, u"2026-12-29 10:00:00"_s)
                + E(u"tempoEstimadoProc"_s, u"2000"_s))
        + u"</ns1:TRetLote_GNRE>"_s;
}

QString ResultadoLote(const QString &pCodigo, const QStringList &pLinhas)
{
    return QString(TestGnre::Documento(pCodigo, pLinhas)).replace(u"TRetLote_GNRE"_s, u"TResultLote_GNRE"_s);
}

QString GuiaAceita()
{
    TestGnre::TLinha guia(u'1');
    guia.Em(2, u"0001"_s).Em(7, u"SP"_s).Em(9, u"100099"_s).Em(15, u"1"_s).Em(16, u"12345678000195"_s);
    guia.Em(32, u"A CASA LTDA"_s).Em(545, u"4521"_s).Em(893, u"30122026"_s).Em(901, u"31122026"_s);
    guia.Em(919, u"000000000015025"_s).Em(979, u"858000000015025012345678901234567890123456789012"_s);
    guia.Em(1027, u"85800000001502501234567890123456789012345678"_s).Em(1088, u"ID00004521"_s);
    return guia.Texto();
}

QString Rejeicao(const QString &pCodigo, const QString &pCampo, const QString &pDescricao)
{
    TestGnre::TLinha linha(u'2', 400);
    linha.Em(2, u"0001"_s).Em(6, pCampo).Em(36, pCodigo).Em(39, pDescricao);
    return linha.Texto();
}

// A batch result as the state serves it, kept in the tests' folder of stored results.
QString Retorno(const QString &pArquivo)
{
    QFile arquivo(QStringLiteral(CALDRIX_GNRE_RETORNOS_DIR "/") + pArquivo);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << pArquivo.toStdString();
    return QString::fromUtf8(arquivo.readAll());
}

// The loopback service: each exchange answered from what the test set, every request kept.
class TServicoEstadual {
public:
    TServicoEstadual(const TCertificadoTeste &pServidor, const QByteArray &pAutoridadePem)
        : FServidor([this](const TPedidoHttp &pPedido, int) { return Responder(pPedido); },
            { pServidor.CertificadoPem(), pServidor.ChavePem(), pAutoridadePem })
    {
    }

    void Definir(QString pConfig, QString pRecibo, QStringList pResultados)
    {
        QMutexLocker trava(&FTrava);
        FConfig = std::move(pConfig);
        FRecibo = std::move(pRecibo);
        FResultados = std::move(pResultados);
        FConsultas = 0;
    }
    QString Url(const char *pCaminho) const { return FServidor.Url(pCaminho); }
    QList<TPedidoHttp> Pedidos(const QByteArray &pCaminho) const
    {
        QList<TPedidoHttp> pedidos;
        for (const TPedidoHttp &pedido : FServidor.Pedidos())
            if (pedido.Caminho == pCaminho)
                pedidos << pedido;
        return pedidos;
    }
    QString UltimoLote() const
    {
        const QList<TPedidoHttp> lotes = Pedidos("/recepcao");
        return lotes.isEmpty() ? QString() : QString::fromUtf8(lotes.last().Corpo);
    }

private:
    QByteArray Responder(const TPedidoHttp &pPedido)
    {
        QMutexLocker trava(&FTrava);
        if (pPedido.Caminho == "/config")
            return TServidorHttpRoteiro::Resposta(
                200, Soap(u"GnreConfigUF"_s, FConfig), "application/soap+xml");
        if (pPedido.Caminho == "/recepcao")
            return TServidorHttpRoteiro::Resposta(
                200, Soap(u"GnreLoteRecepcao"_s, FRecibo), "application/soap+xml");
        // The last answer repeats for every later query.
        const QString resultado
            = FResultados.value(std::min<qsizetype>(FConsultas++, FResultados.size() - 1));
        return TServidorHttpRoteiro::Resposta(
            200, Soap(u"GnreResultadoLote"_s, resultado), "application/soap+xml");
    }

    QMutex FTrava;
    QString FConfig;
    QString FRecibo;
    QStringList FResultados;
    qsizetype FConsultas = 0;
    TServidorHttpRoteiro FServidor;
};

// The user at the keyboard: each dialog the service opens gets the next answer, and what it
// showed is noted (a pick list's title, an input box's caption and prompt).
class TUsuario {
public:
    void Escolher(int pLinha)
    {
        FModais.Adicionar([this, pLinha](QWidget &pJanela) {
            auto *lista = qobject_cast<TfOtr_GnreConsultaTipoComum *>(&pJanela);
            if (!lista) {
                Vistos << u"(not a pick list)"_s;
                pJanela.close();
                return;
            }
            Vistos << lista->lbl_titulo()->text();
            QTableWidget *grade = lista->StrGrid_Principal();
            if (pLinha > 0)
                QTest::mouseClick(grade->viewport(), Qt::LeftButton, Qt::NoModifier,
                    grade->visualItemRect(grade->item(pLinha, 1)).center());
            QTest::keyClick(grade, Qt::Key_Return);
        });
    }
    // A null text confirms what the box offers; an empty one erases it first.
    void Digitar(const QString &pTexto)
    {
        FModais.Adicionar([this, pTexto](QWidget &pJanela) {
            auto *form = qobject_cast<TPNForm *>(&pJanela);
            auto *edit = pJanela.findChild<TPNEdit *>();
            if (!form || !edit) {
                Vistos << u"(not an input box)"_s;
                pJanela.close();
                return;
            }
            QString pergunta;
            for (const QLabel *rotulo : pJanela.findChildren<QLabel *>())
                if (pergunta.isEmpty() && !rotulo->text().isEmpty())
                    pergunta = rotulo->text();
            Vistos << form->Caption() + u'|' + pergunta;
            Oferecidos << edit->text();
            edit->setFocus();
            if (pTexto.isNull()) {
            } else if (pTexto.isEmpty()) {
                QTest::keyClick(edit, Qt::Key_Backspace);
            } else {
                QTest::keyClicks(edit, pTexto);
            }
            QTest::keyClick(edit, Qt::Key_Return);
        });
    }
    bool Esgotado() const { return FModais.Esgotadas() && FModais.Inesperados == 0; }
    void Recomecar()
    {
        FModais.Descartar();
        FModais.Inesperados = 0;
        Vistos.clear();
        Oferecidos.clear();
    }

    QStringList Vistos;
    QStringList Oferecidos;

private:
    TestSupport::TRespostasModais FModais;
};

// The signature of the batch as the state checks it: the batch taken out of its envelope and
// verified against the signer's certificate alone.
bool AssinaturaConfere(const QString &pLote, const QByteArray &pCertificadoPem)
{
    const QByteArray xml = pLote.toUtf8();
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> documento(
        xmlReadMemory(xml.constData(), int(xml.size()), "lote.xml", nullptr, 0), &xmlFreeDoc);
    if (!documento)
        return false;
    xmlNodePtr no = xmlSecFindNode(xmlDocGetRootElement(documento.get()), xmlSecNodeSignature, xmlSecDSigNs);
    std::unique_ptr<xmlSecDSigCtx, decltype(&xmlSecDSigCtxDestroy)> contexto(
        xmlSecDSigCtxCreate(nullptr), &xmlSecDSigCtxDestroy);
    contexto->signKey
        = xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte *>(pCertificadoPem.constData()),
            static_cast<xmlSecSize>(pCertificadoPem.size()), xmlSecKeyDataFormatCertPem, nullptr, nullptr,
            nullptr);
    return no && contexto->signKey && xmlSecDSigCtxVerify(contexto.get(), no) == 0
        && contexto->status == xmlSecDSigStatusSucceeded;
}

class GnreEmissao : public TestSupport::TRelatorioTeste {
protected:
    void SetUp() override
    {
        TRelatorioTeste::SetUp();
        // A pick list closed unexpectedly gives the guide up instead of opening again.
        FDialogos.Botao = u"Btn_Sim"_s;
        TPN_Sistema::SetFormatSettingPtBR();
        qputenv("CALDRIX_ROOT", FRaiz.path().toUtf8());
        TConstanteInitialization::INICIALIZAR();
        // The company's certificate, signed by the authority the service trusts for its clients.
        TBaseDadosPadrao::BD()->ExecuteSQL(nullptr,
            u"insert into CADASTRO_CERT_DIGITAL (ID, FK_EMPRESA, TIPO, CERTIFICADO_BLOB, PASSWORD) values (1, 1, 1, ?, ?)"_s,
            { Variant(FEmpresa.Pfx(u"s3nha"_s)),
                Variant(Rtl::FromAnsi(TPN_Criptografia::Criptografar("s3nha"))) });
        for (const auto &[nome, texto] :
            { std::pair { TOtr_GNREWebService::kEsquemaConfigUF, Esquema(u"TConsultaConfigUf"_s, false) },
                { TOtr_GNREWebService::kEsquemaLote, Esquema(u"TLote_GNRE"_s, true) },
                { TOtr_GNREWebService::kEsquemaConsultaLote, Esquema(u"TConsLote_GNRE"_s, false) },
                { u"assinatura_teste.xsd"_s, kEsquemaAssinatura } })
            Gravar(FEsquemas.filePath(nome), texto);
        Gravar(FRaiz.filePath(u"ac.pem"_s), FAutoridade.CertificadoPem());
        TInstallSettings::Set(u"GNRE_ARQUIVO_CA"_s, FRaiz.filePath(u"ac.pem"_s));
        TInstallSettings::Set(u"GNRE_URL_PRODUCAO_GNRECONFIGUF"_s, FEstado.Url("/config"));
        TInstallSettings::Set(u"GNRE_URL_PRODUCAO_GNRELOTERECEPCAO"_s, FEstado.Url("/recepcao"));
        TInstallSettings::Set(u"GNRE_URL_PRODUCAO_GNRERESULTADOLOTE"_s, FEstado.Url("/resultado"));

        FServico = std::make_unique<TOtr_GNREWebService>(FEsquemas.path());
        FServico->setCertificado(1);
        FServico->Espera = [this](int pMs) { Esperas << pMs; };
        FServico->FOnProgress
            = [this](QObject *, const QString &pMensagem, int pPasso, int, TProgressOperacao) {
                  Progressos << QString::number(pPasso) + u' ' + pMensagem;
              };
    }
    void TearDown() override
    {
        FServico.reset();
        TInstallSettings::Clear();
        TRelatorioTeste::TearDown();
    }

    static void Gravar(const QString &pCaminho, const QByteArray &pTexto)
    {
        QFile arquivo(pCaminho);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(pTexto);
    }

    // The guide as the fiscal screens fill it: the state, the revenue, the issuer without a
    // telephone, the document and value, the reference month.
    static TGNREGuia Guia()
    {
        TGNREGuia g;
        g.c01_ufFavorecida = u"SP"_s;
        g.c02_Receita = u"100099"_s;
        g.c27_tipoIdentificacaoEmitente = 1;
        g.c03_idContribuinteEmitente = u"12345678000195"_s;
        g.c04_docOrigem = u"4521"_s;
        g.c06_valorPrincipal = 150.25;
        g.c14_dataVencimento = Rtl::EncodeDate(2026, 12, 30);
        g.c33_dataPagamento = Rtl::EncodeDate(2026, 12, 30);
        g.c16_razaoSocialEmitente = u"A CASA & FILHOS LTDA"_s;
        g.c18_enderecoEmitente = u"Rua das Flores, 10"_s;
        g.c19_municipioEmitente = u"50308"_s;
        g.c20_ufEnderecoEmitente = u"SP"_s;
        g.c21_cepEmitente = u"01001000"_s;
        g.c05_referencia.Mes = 7;
        g.c05_referencia.Ano = 2026;
        g.c39_camposExtrasNFEChAsc = kChaveNFe;
        g.c42_identificadorGuia = u"4521"_s;
        return g;
    }

    QString Arquivo(const QString &pNome) const { return FRaiz.filePath(u"NORVIA/Gnre/"_s + pNome); }

    QTemporaryDir FRaiz;
    QTemporaryDir FEsquemas; // the schemas shipped with the program
    const TCertificadoTeste FAutoridade = TCertificadoTeste::Autoridade(u"AC Teste GNRE"_s);
    const TCertificadoTeste FEmpresa = TCertificadoTeste::Emitir(FAutoridade, u"A CASA LTDA"_s, 90);
    TServicoEstadual FEstado { TCertificadoTeste::Emitir(FAutoridade, u"127.0.0.1"_s, 30, u"127.0.0.1"_s),
        FAutoridade.CertificadoPem() };
    std::unique_ptr<TOtr_GNREWebService> FServico;
    TUsuario FUsuario;
    QList<int> Esperas;
    QStringList Progressos;
};

TEST_F(GnreEmissao, AGuideIsCompletedSignedSentPolledAndPrinted)
{
    FEstado.Definir(
        ConfigUF(ReceitaST() + Receita(u"100102"_s, u"ICMS DIFAL"_s, E(u"valorExigido"_s, u"T"_s))),
        ReciboLote(), { ResultadoLote(u"400"_s, {}), ResultadoLote(u"402"_s, { GuiaAceita() }) });
    FUsuario.Escolher(2); // Produtos: Cigarro
    FUsuario.Escolher(0); // Tipo Documento Origem: Nota Fiscal
    FUsuario.Digitar(u"1133334444"_s);
    FUsuario.Escolher(0); // Periodo de Referencia: Mensal
    FUsuario.Digitar(QString()); // the NF-e key offered
    FUsuario.Digitar(u"15/12/2026"_s);

    TGNREGuia guia = Guia();
    const std::unique_ptr<TGNREResultado> resultado = FServico->ProcessarGNRE(guia, false);

    EXPECT_TRUE(FUsuario.Esgotado());
    EXPECT_EQ(FUsuario.Vistos,
        (QStringList { u"Produtos"_s, u"Tipo Documento Origem"_s, u"Emitente|Telefone:"_s,
            u"Periodo de Referencia"_s, u"Gnre - Campo Extra|Chave DANFE"_s,
            u"Gnre - Campo Extra|Data de Saída"_s }));
    EXPECT_EQ(FUsuario.Oferecidos, (QStringList { QString(), kChaveNFe, QString() }));

    // The configuration asked for the state and revenue, the result by the receipt.
    ASSERT_EQ(FEstado.Pedidos("/config").size(), 1);
    const TPedidoHttp config = FEstado.Pedidos("/config").first();
    EXPECT_TRUE(config.Corpo.contains("<uf>SP</uf>")) << config.Corpo.toStdString();
    EXPECT_TRUE(config.Corpo.contains("<receita courier=\"N\">100099</receita>"));
    EXPECT_TRUE(config.Cabecalhos.value("content-type").contains("GnreConfigUF/consultar"));

    const QString lote = TOtr_GNRELayout::Documento(FEstado.UltimoLote().toUtf8(), u"TLote_GNRE"_s);
    for (const QString &parte :
        { u"<c01_UfFavorecida>SP</c01_UfFavorecida>"_s, u"<c02_receita>100099</c02_receita>"_s,
            u"<c26_produto>7</c26_produto>"_s, u"<c28_tipoDocOrigem>10</c28_tipoDocOrigem>"_s,
            u"<c04_docOrigem>4521</c04_docOrigem>"_s, u"<c06_valorPrincipal>150.25</c06_valorPrincipal>"_s,
            u"<c14_dataVencimento>2026-12-30</c14_dataVencimento>"_s,
            u"<c16_razaoSocialEmitente>A CASA &amp; FILHOS LTDA</c16_razaoSocialEmitente>"_s,
            u"<c22_telefoneEmitente>1133334444</c22_telefoneEmitente>"_s,
            u"<c05_referencia><periodo>0</periodo><mes>07</mes><ano>2026</ano><parcela>1</parcela></c05_referencia>"_s,
            QString(u"<campoExtra><codigo>17</codigo><tipo>T</tipo><valor>"_s + kChaveNFe
                + u"</valor></campoExtra>"_s),
            u"<campoExtra><codigo>88</codigo><tipo>D</tipo><valor>2026-12-15</valor></campoExtra>"_s })
        EXPECT_TRUE(lote.contains(parte)) << parte.toStdString() << "\n" << lote.toStdString();
    EXPECT_FALSE(lote.contains(u"c10_valorTotal"_s));
    EXPECT_TRUE(AssinaturaConfere(lote, FEmpresa.CertificadoPem()));

    ASSERT_EQ(FEstado.Pedidos("/resultado").size(), 2);
    EXPECT_TRUE(
        FEstado.Pedidos("/resultado").first().Corpo.contains("<numeroRecibo>2612345678</numeroRecibo>"));
    EXPECT_EQ(Esperas, (QList<int> { 2000, 3000 })) << "the estimated time, then one pause after the 400";
    EXPECT_EQ(Progressos,
        (QStringList { u"1 Consultando Configurações do WebService"_s, u"2 Gerando/Enviando a GNRE"_s,
            u"3 Consultando lote da GNRE"_s, u"3 Ainda em Processamento, tentando novamente!"_s,
            u"3 Consultando lote da GNRE"_s }));

    EXPECT_EQ(guia.cControleInterno_PathArquivo, Arquivo(u"GNRE_REF_4521.xml"_s));
    EXPECT_EQ(guia.cControleInterno_PathArquivoRet, Arquivo(u"GNRE_REF_4521_Ret.xml"_s));
    EXPECT_EQ(guia.cControleInterno_PathArquivoLoteRet, Arquivo(u"GNRE_REF_4521_RetLote.xml"_s));
    for (const QString &caminho : { guia.cControleInterno_PathArquivo, guia.cControleInterno_PathArquivoRet,
             guia.cControleInterno_PathArquivoLoteRet }) {
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << caminho.toStdString();
        EXPECT_TRUE(arquivo.readAll().endsWith("\r\n"));
    }

    ASSERT_TRUE(resultado->GNRERetornoGuia);
    EXPECT_EQ(resultado->GNRERetornoGuia->situacaoRecepcao.codigo, 100);
    EXPECT_EQ(resultado->GNRERetornoGuia->recibo.numero, u"2612345678"_s);
    ASSERT_TRUE(resultado->GNREConsultaResult);
    EXPECT_EQ(resultado->GNREConsultaResult->situacaoProcess.codigo, 402);
    ASSERT_EQ(resultado->GNREConsultaResult->resultadoProcessado.size(), 1u);
    EXPECT_EQ(resultado->GNREConsultaResult->resultadoProcessado.front()->ValorPrincipal, 150.25);

    // The guide print opened from the saved batch result: one guide, one page.
    TfRel_Visualizador *janela = Ultima();
    ASSERT_NE(janela, nullptr);
    EXPECT_EQ(janela->Caption(), u"GNRE (ST) nro:4521"_s);
    ASSERT_TRUE(Concluida(janela));
    EXPECT_EQ(janela->ppViewer->PageCount(), 1);
}

TEST_F(GnreEmissao, ABatchStillProcessingIn25AnswersFailsListingItsRejections)
{
    FEstado.Definir(ConfigUF(Receita(u"100102"_s, u"ICMS DIFAL"_s, E(u"valorExigido"_s, u"T"_s))),
        ReciboLote(),
        { ResultadoLote(u"403"_s,
            { Rejeicao(u"703"_s, u"c02_receita"_s, u"Lote em processamento"_s),
                Rejeicao(u"1 2"_s, u"c04_docOrigem"_s, u"Documento repetido"_s) }) });
    TGNREGuia guia = Guia();
    guia.c02_Receita = u"100102"_s;
    try {
        FServico->ProcessarGNRE(guia, false);
        ADD_FAILURE() << "a batch that never finished was taken";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(),
            u"Erro no processamento do lote :\r\n703 - Lote em processamento( c02_receita)\r\n"
            "12 - Documento repetido( c04_docOrigem)"_s);
    }
    EXPECT_EQ(FEstado.Pedidos("/resultado").size(), 25) << "24 answers polled on, the 25th failed";
    EXPECT_EQ(Esperas.size(), 25);
    EXPECT_EQ(guia.cControleInterno_PathArquivoLoteRet, Arquivo(u"GNRE_REF_4521_RetLote.xml"_s));
    EXPECT_TRUE(Janelas().isEmpty());
}

TEST_F(GnreEmissao, AStatusNotHandledAndARefusedConfigurationFailWithTheirDescriptions)
{
    FEstado.Definir(ConfigUF(Receita(u"100102"_s, u"ICMS DIFAL"_s, QString())), ReciboLote(),
        { ResultadoLote(u"999"_s, {}) });
    TGNREGuia guia = Guia();
    guia.c02_Receita = u"100102"_s;
    try {
        FServico->ProcessarGNRE(guia, false);
        ADD_FAILURE() << "an unknown status was taken";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), u"Situação do lote da GNRE não esperada: 999 - Processado"_s);
    }

    FEstado.Definir(ConfigUF(QString(), u"451"_s), QString(), {});
    try {
        FServico->ProcessarGNRE(guia, false);
        ADD_FAILURE() << "a refused consultation was taken";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), u"Erro ao Consultar Configurações :451 - Consulta da UF realizada"_s);
    }
}

TEST_F(GnreEmissao, WithoutTheCompanysCertificateTheServiceIsNotReached)
{
    FEstado.Definir(ConfigUF(ReceitaST()), ReciboLote(), {});
    TBaseDadosPadrao::BD()->ExecuteSQL(nullptr, u"delete from CADASTRO_CERT_DIGITAL"_s, {});
    const TCertificadoTeste estranho
        = TCertificadoTeste::Emitir(TCertificadoTeste::Autoridade(u"Outra AC"_s), u"OUTRA"_s, 90);
    TBaseDadosPadrao::BD()->ExecuteSQL(nullptr,
        u"insert into CADASTRO_CERT_DIGITAL (ID, FK_EMPRESA, TIPO, CERTIFICADO_BLOB, PASSWORD) values (2, 1, 1, ?, ?)"_s,
        { Variant(estranho.Pfx(u"x"_s)), Variant(Rtl::FromAnsi(TPN_Criptografia::Criptografar("x"))) });
    FServico->setCertificado(1);
    TGNREGuia guia = Guia();
    EXPECT_THROW(FServico->ProcessarGNRE(guia, false), TExceptionRecursoNaoDisponivel);
    EXPECT_TRUE(FEstado.Pedidos("/config").isEmpty())
        << "a client the authority did not sign is not answered";
}

TEST_F(GnreEmissao, TheProxyOfTheInstallationCarriesTheExchange)
{
    FEstado.Definir(ConfigUF(ReceitaST()), ReciboLote(), {});
    TServidorHttpRoteiro proxy([](const TPedidoHttp &, int) {
        return TServidorHttpRoteiro::Resposta(502, "sem saida", "text/plain");
    });
    TProxyCfgIni::GravaConfigsProxy(u"127.0.0.1"_s, QUrl(proxy.Url()).port(), u"usuario"_s, u"senha"_s, true);
    TGNREGuia guia = Guia();
    EXPECT_THROW(FServico->ProcessarGNRE(guia, false), TExceptionRecursoNaoDisponivel);
    const QList<TPedidoHttp> pedidos = proxy.Pedidos();
    ASSERT_FALSE(pedidos.isEmpty());
    EXPECT_EQ(pedidos.first().Metodo, "CONNECT");
    EXPECT_EQ(pedidos.first().Caminho, QUrl(FEstado.Url("/config")).authority().toUtf8());
    EXPECT_TRUE(pedidos.first().Cabecalhos.contains("proxy-authorization"));
    EXPECT_TRUE(FEstado.Pedidos("/config").isEmpty());
}

// One completion rule per row: the guide's change, the state's revenue entries, the user's
// answers, then what the batch carries or the refusal.
struct TCasoCompletar {
    const char *Nome;
    std::function<void(TGNREGuia &)> Alterar;
    QString Receitas;
    std::function<void(TUsuario &)> Responder;
    QStringList Presentes;
    QStringList Ausentes;
    QString Erro;
};

QString ReceitaDocumento(const QString &pExtras = QString())
{
    return Receita(u"100102"_s, u"ICMS DIFAL"_s,
        E(u"valorExigido"_s, u"T"_s) + E(u"exigeDocumentoOrigem"_s)
            + Lista(u"tiposDocumentosOrigem"_s, u"tipoDocumentoOrigem"_s,
                { { u"10"_s, u"Nota Fiscal"_s }, { u"22"_s, u"NF-e"_s }, { u"23"_s, u"NFC-e"_s },
                    { u"24"_s, u"CT-e"_s } })
            + E(u"exigePeriodoReferencia"_s) + pExtras);
}

TEST_F(GnreEmissao, CompletionRules)
{
    const auto tipo = [](const char *pTipo) {
        return [pTipo](TGNREGuia &g) {
            g.c02_Receita = u"100102"_s;
            g.c28_tipoDocOrigem = QString::fromLatin1(pTipo);
        };
    };
    const QString chave = u"<c04_docOrigem>"_s + kChaveNFe + u"</c04_docOrigem>"_s;
    const std::vector<TCasoCompletar> casos = {
        { "type 10 sends the number", tipo("10"), ReceitaDocumento(), {},
            { u"<c28_tipoDocOrigem>10</c28_tipoDocOrigem><c04_docOrigem>4521</c04_docOrigem>"_s,
                u"<c10_valorTotal>150.25</c10_valorTotal>"_s },
            { u"c06_valorPrincipal"_s }, {} },
        { "type 22 sends the access key", tipo("22"), ReceitaDocumento(), {}, { chave }, {}, {} },
        { "type 23 sends the access key", tipo("23"), ReceitaDocumento(), {}, { chave }, {}, {} },
        { "type 24 sends the access key", tipo("24"), ReceitaDocumento(), {}, { chave }, {}, {} },
        { "month 7 goes as 07 with instalment 1", tipo("10"), ReceitaDocumento(), {},
            { u"<c05_referencia><mes>07</mes><ano>2026</ano><parcela>1</parcela></c05_referencia>"_s }, {},
            {} },
        { "no instalment for BA",
            [&](TGNREGuia &g) {
                tipo("10")(g);
                g.c01_ufFavorecida = u"BA"_s;
                g.c05_referencia.Mes = 11;
            },
            ReceitaDocumento(), {}, { u"<c05_referencia><mes>11</mes><ano>2026</ano></c05_referencia>"_s },
            { u"<parcela>"_s }, {} },
        { "a date extra field in YYYY-MM-DD, a blank one not sent", tipo("10"),
            ReceitaDocumento(E(u"camposAdicionais"_s,
                CampoAdicional(u"31"_s, u"D"_s, u"Data da Operação"_s)
                    + CampoAdicional(u"32"_s, u"T"_s, u"Observação"_s)
                    + CampoAdicional(u"33"_s, u"T"_s, u"Nota Fiscal Eletronica"_s))),
            [](TUsuario &u) {
                u.Digitar(u"05/07/2026"_s);
                u.Digitar(QString());
                u.Digitar(u""_s);
            },
            { u"<campoExtra><codigo>31</codigo><tipo>D</tipo><valor>2026-07-05</valor></campoExtra>"_s },
            { u"<codigo>32</codigo>"_s, u"<codigo>33</codigo>"_s }, {} },
        { "a number typed when the guide has none",
            [&](TGNREGuia &g) {
                tipo("10")(g);
                g.c04_docOrigem.clear();
            },
            ReceitaDocumento(), [](TUsuario &u) { u.Digitar(u"778"_s); },
            { u"<c04_docOrigem>778</c04_docOrigem>"_s }, {}, {} },
        { "a revenue not among the state's is picked", [](TGNREGuia &g) { g.c02_Receita = u"999999"_s; },
            ReceitaDocumento(),
            [](TUsuario &u) {
                u.Escolher(0);
                u.Escolher(1);
            },
            { u"<c02_receita>100102</c02_receita>"_s, u"<c28_tipoDocOrigem>22</c28_tipoDocOrigem>"_s }, {},
            {} },
        { "a blank revenue asks the state for all of its own and is picked",
            [](TGNREGuia &g) {
                g.c02_Receita.clear();
                g.c28_tipoDocOrigem = u"10"_s;
            },
            ReceitaDocumento(), [](TUsuario &u) { u.Escolher(0); },
            { u"<c02_receita>100102</c02_receita>"_s }, {}, {} },
        { "a state without revenue entries", tipo("10"), QString(), {}, {}, {},
            u"A lista \"Receitas\" não tem nenhuma opção para escolher."_s },
        { "a blank UF", [](TGNREGuia &g) { g.c01_ufFavorecida = u"  "_s; }, ReceitaDocumento(), {}, {}, {},
            u"UF Favorecida não pode estar em branco;"_s },
    };
    for (const TCasoCompletar &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        FEstado.Definir(ConfigUF(caso.Receitas), ReciboLote(), { ResultadoLote(u"402"_s, { GuiaAceita() }) });
        const qsizetype lotesAntes = FEstado.Pedidos("/recepcao").size();
        FUsuario.Recomecar();
        if (caso.Responder)
            caso.Responder(FUsuario);
        TGNREGuia guia = Guia();
        caso.Alterar(guia);
        QString erro;
        try {
            FServico->ProcessarGNRE(guia, false);
        } catch (const Exception &E) {
            erro = E.Message();
        }
        EXPECT_EQ(erro, caso.Erro);
        EXPECT_TRUE(FUsuario.Esgotado()) << FUsuario.Vistos.join(u',').toStdString();
        if (!caso.Erro.isEmpty()) {
            EXPECT_EQ(FEstado.Pedidos("/recepcao").size(), lotesAntes) << "nothing was sent";
            continue;
        }
        const QString lote = FEstado.UltimoLote();
        for (const QString &parte : caso.Presentes)
            EXPECT_TRUE(lote.contains(parte)) << parte.toStdString() << "\n" << lote.toStdString();
        for (const QString &parte : caso.Ausentes)
            EXPECT_FALSE(lote.contains(parte)) << parte.toStdString();
        const QByteArray consulta = FEstado.Pedidos("/config").last().Corpo;
        EXPECT_EQ(consulta.contains("<receita"), !guia.c02_Receita.isEmpty()) << consulta.toStdString();
    }
    // The state without revenue entries left its configuration with every requirement off.
    FEstado.Definir(ConfigUF(QString()), ReciboLote(), {});
    TGNREGuia guia = Guia();
    EXPECT_THROW(FServico->ProcessarGNRE(guia, false), TExceptionValidacao);
    ASSERT_NE(FServico->ConfigUF(), nullptr);
    EXPECT_TRUE(FServico->ConfigUF()->receitas.empty());
    EXPECT_FALSE(FServico->ConfigUF()->exigeContribuinteEmitente || FServico->ConfigUF()->exigeDataVencimento
        || FServico->ConfigUF()->exigeConvenio || FServico->ConfigUF()->exigeDataPagamento);
}

TEST_F(GnreEmissao, AMissingSchemaFileStopsBeforeTheUserIsAsked)
{
    FEstado.Definir(ConfigUF(ReceitaST()), ReciboLote(), {});
    FServico->ExigirEsquema(TOtr_GNREWebService::kEsquemaConfigUF); // the copy has ended
    ASSERT_TRUE(QFile::remove(FServico->PastaXSD() + TOtr_GNREWebService::kEsquemaLote));
    TGNREGuia guia = Guia();
    try {
        FServico->ProcessarGNRE(guia, false);
        ADD_FAILURE() << "the batch went without its schema";
    } catch (const TExceptionRecursoNaoDisponivel &E) {
        EXPECT_EQ(E.Message(),
            u"Arquivo XSD de validação não encontrado! - "_s + FRaiz.path()
                + u"/NORVIA/Schemas/lote_gnre_v1.00.xsd"_s);
    }
    EXPECT_TRUE(FUsuario.Esgotado());
    EXPECT_TRUE(FEstado.Pedidos("/recepcao").isEmpty());
}

// The stored results of both layouts: accepted, rejected with the state's reasons, and still
// processing (reason 703) before it is accepted; the accepted guide read, previewed and printed.
TEST_F(GnreEmissao, StoredResultsOfBothLayoutsAreReadPolledAndPrinted)
{
    struct TCaso {
        const char *Nome;
        QStringList Arquivos;
        int Consultas;
        QString Erro;
    };
    for (const auto &[layout, ordinal, campoDocumento, campoVencimento, razaoSocial] :
        { std::tuple { u"100"_s, 0, u"c04_docOrigem"_s, u"c14_dataVencimento"_s, u"A CASA E FILHOS LTDA"_s },
            std::tuple { u"200"_s, 1, u"documentoOrigem"_s, u"dataVencimento"_s, u"A CASA & FILHOS LTDA"_s } }) {
        SCOPED_TRACE(layout.toStdString());
        // The company's NF-e settings name the layout.
        TBaseDadosPadrao::BD()->ExecuteSQL(
            nullptr, u"update or insert into CADASTRO (ID, CHK_EMPRESA) values (1, 'S') matching (ID)"_s, {});
        TBaseDadosPadrao::BD()->ExecuteSQL(nullptr,
            u"update or insert into CADASTRO_FISCAL (FK_CADASTRO) values (1) matching (FK_CADASTRO)"_s, {});
        TBaseDadosPadrao::BD()->ExecuteSQL(nullptr,
            u"update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, GNRE_LAYOUT) values (1, %1) matching (FK_EMPRESA)"_s
                .arg(ordinal),
            {});
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader().Load(GSysCfg());
        FServico->setCertificado(1);
        const QString lote = u"lote"_s + layout;
        const TCaso casos[] = {
            { "accepted", { lote + u"_aceito.xml"_s }, 1, {} },
            { "rejected with its reasons", { lote + u"_rejeitado.xml"_s }, 1,
                u"Erro no processamento do lote:\r\n197 - Documento de origem já utilizado em outra guia ("_s
                    + campoDocumento + u")\r\n238 - Data de vencimento anterior à data atual ("_s + campoVencimento
                    + u")"_s },
            { "still processing, then accepted", { lote + u"_703.xml"_s, lote + u"_aceito.xml"_s }, 2, {} },
        };
        for (const TCaso &caso : casos) {
            SCOPED_TRACE(caso.Nome);
            FecharJanelas();
            Esperas.clear();
            QStringList respostas;
            for (const QString &arquivo : caso.Arquivos)
                respostas << Retorno(arquivo);
            FEstado.Definir(ConfigUF(Receita(u"100099"_s, u"ICMS ST"_s, E(u"valorExigido"_s, u"P"_s))),
                ReciboLote(), respostas);
            const qsizetype antes = FEstado.Pedidos("/resultado").size();
            TGNREGuia guia = Guia();
            std::unique_ptr<TGNREResultado> resultado;
            QString erro;
            try {
                resultado = FServico->ProcessarGNRE(guia, false);
            } catch (const Exception &E) {
                erro = E.Message();
            }
            EXPECT_EQ(erro, caso.Erro);
            EXPECT_EQ(FEstado.Pedidos("/resultado").size() - antes, caso.Consultas);
            EXPECT_TRUE(FEstado.Pedidos("/resultado").last().Corpo.contains(
                (u"<versaoDados>"_s + layout.left(1) + u".00</versaoDados>"_s).toUtf8()));
            if (!caso.Erro.isEmpty()) {
                EXPECT_TRUE(Janelas().isEmpty()) << "a rejected guide prints nothing";
                continue;
            }
            const QList<int> esperadas = caso.Consultas == 2 ? QList<int> { 2000, 3000 } : QList<int> { 2000 };
            EXPECT_EQ(Esperas, esperadas);

            ASSERT_TRUE(resultado && resultado->GNREConsultaResult);
            const TGNRELista<TGNREResultadoProcessado> &guias = resultado->GNREConsultaResult->resultadoProcessado;
            ASSERT_EQ(guias.size(), 1u);
            EXPECT_TRUE(resultado->GNREConsultaResult->resultadoProcessadoErro.empty());
            const TGNREResultadoProcessado &g = *guias.front();
            EXPECT_EQ(g.UFFavorecida, u"SP"_s);
            EXPECT_EQ(g.CodigoReceita, u"100099"_s);
            EXPECT_EQ(g.EmitenteTipoDoc, 1);
            EXPECT_EQ(g.EmitenteDocumento, u"12345678000195"_s);
            EXPECT_EQ(g.EmitenteRazaoSocial, razaoSocial);
            EXPECT_EQ(g.NumDocOrigem, u"4521"_s);
            EXPECT_EQ(g.Produto, u"7"_s);
            EXPECT_EQ(g.InformacoesCompl, u"Guia de teste do lote 4521"_s);
            EXPECT_EQ(g.DataVencimento, Rtl::EncodeDate(2026, 12, 30));
            EXPECT_EQ(g.DataLimitePagto, Rtl::EncodeDate(2026, 12, 31));
            EXPECT_EQ(g.MesAnoReferencia, u"072026"_s);
            EXPECT_EQ(g.Parcela, 1);
            EXPECT_DOUBLE_EQ(g.ValorPrincipal, 150.25);
            EXPECT_DOUBLE_EQ(g.Juros, 1.5);
            EXPECT_DOUBLE_EQ(g.Multa, 3);
            EXPECT_EQ(g.NroControle, u"2600000000004521"_s);
            EXPECT_EQ(g.IdentGuia, u"4521"_s);

            // The preview opened from the saved result, and the guide as a bank reads it.
            TfRel_Visualizador *janela = Ultima();
            ASSERT_NE(janela, nullptr);
            EXPECT_EQ(janela->Caption(), u"GNRE (ST) nro:4521"_s);
            ASSERT_TRUE(Concluida(janela));
            EXPECT_EQ(janela->ppViewer->PageCount(), 1);
            const QString pdf = (new TDMRel_GnreImpressao)->GerarArquivo(guias, FRaiz.path());
            const QString texto = TestSupport::TextoDoPdf(pdf);
            for (const QString &parte : { u"Guia Nacional de Recolhimento de Tributos Estaduais - GNRE"_s,
                     razaoSocial, u"Total a Recolher"_s, u"154,75"_s, u"150,25"_s,
                     u"Documento Válido para pagamento até 31/12/2026"_s,
                     u"85800000001 5 02501234567 8 90123456789 0 12345678901 2"_s })
                EXPECT_TRUE(texto.contains(parte)) << parte.toStdString() << "\n" << texto.toStdString();
            QFile::remove(pdf);
        }
    }
}

} // namespace
