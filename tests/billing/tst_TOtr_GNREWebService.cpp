#include "../customers/CadastroTeste.h"
#include "billing/TOtr_GNRECertificado.h"
#include "billing/TOtr_GNREWebService.h"
#include "billing/TOtr_GNREXml.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/Rtl_Ansi.h"
#include "core/Rtl_DateTime.h"
#include "core/TConstanteInitialization.h"
#include "core/TExceptions.h"
#include "core/TPN_Criptografia.h"
#include "data/TBaseDadosPadrao.h"
#include "support/TCertificadosTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <xmlsec/crypto.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmltree.h>

#include <libxml/parser.h>

using TestSupport::TCertificadoTeste;

namespace {

const QString kSemCertificado = QStringLiteral(
    "Nenhum certificado digital foi localizado!\rVerifique as configurações dos certificados digitais cadastrados!");

class GnreWebService : public TestCadastro::TBaseCadastro {
protected:
    void SetUp() override
    {
        qputenv("CALDRIX_ROOT", FRaiz.path().toUtf8());
        TConstanteInitialization::INICIALIZAR();
        TBaseCadastro::SetUp();
        // Layout 2.00 in the company's settings.
        Executar({ "insert into CADASTRO_FISCAL (FK_CADASTRO) values (1)",
            "insert into PARAMETROS_IMPRESSO (FK_EMPRESA, GNRE_LAYOUT) values (1, 1)" });
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader().Load(GSysCfg());
    }
    void TearDown() override
    {
        TOtr_GNREWebService::INICIALIZAR();
        TBaseCadastro::TearDown();
    }

    // A row of CADASTRO_CERT_DIGITAL, its password scrambled as every client stores it.
    void Certificado(int pID, int pEmpresa, int pTipo, const QString &pCaminho, const QByteArray &pBlob,
        const QString &pSenha, const Variant &pVencimento = Variant::Null())
    {
        TBaseDadosPadrao::BD()->ExecuteSQL(nullptr,
            QStringLiteral("insert into CADASTRO_CERT_DIGITAL (ID, FK_EMPRESA, TIPO, NFE_CERTIFICADO_NRO_SERIE, "
                           "PATH, CERTIFICADO_BLOB, PASSWORD, DATA_VENCIMENTO) values (?, ?, ?, ?, ?, ?, ?, ?)"),
            { Variant(pID), Variant(pEmpresa), Variant(pTipo), Variant(QStringLiteral("5A3F")), Variant(pCaminho),
                pBlob.isNull() ? Variant::Null() : Variant(pBlob),
                Variant(Rtl::FromAnsi(TPN_Criptografia::Criptografar(Rtl::ToAnsi(pSenha)))), pVencimento });
    }
    QString GravarArquivo(const QString &pNome, const QByteArray &pBytes)
    {
        const QString caminho = FRaiz.filePath(pNome);
        QFile arquivo(caminho);
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(pBytes);
        return caminho;
    }
    QByteArray Blob(int pID)
    {
        const Variant valor
            = Valor(QStringLiteral("select CERTIFICADO_BLOB from CADASTRO_CERT_DIGITAL where ID = %1").arg(pID));
        return valor.IsNull() ? QByteArray() : valor.ToQVariant().toByteArray();
    }
    QDate Vencimento(int pID)
    {
        const Variant valor
            = Valor(QStringLiteral("select DATA_VENCIMENTO from CADASTRO_CERT_DIGITAL where ID = %1").arg(pID));
        return valor.IsNull() ? QDate() : Rtl::ToQDate(valor.AsDateTime());
    }

    QTemporaryDir FRaiz;
    const TCertificadoTeste FAutoridade = TCertificadoTeste::Autoridade(QStringLiteral("AC Teste"));
};

TEST_F(GnreWebService, TheFirstCertificateThatOpensIsLoadedAndItsExpiryWrittenBack)
{
    const TCertificadoTeste certificado = TCertificadoTeste::Emitir(FAutoridade, QStringLiteral("A CASA LTDA"), 200);
    const QByteArray pfx = certificado.Pfx(QStringLiteral("s3nha"));
    const QString arquivo = GravarArquivo(QStringLiteral("empresa.pfx"), pfx);
    Certificado(1, 1, 0, {}, {}, {});                                      // Windows store
    Certificado(2, 1, 1, arquivo, {}, QStringLiteral("errada"));           // does not open
    Certificado(3, 2, 1, {}, pfx, QStringLiteral("s3nha"));                // another company
    Certificado(4, 1, 1, FRaiz.filePath("sumiu.pfx"), pfx, QStringLiteral("s3nha")); // from its blob
    Certificado(5, 1, 1, arquivo, {}, QStringLiteral("s3nha"));

    TOtr_GNREWebService &servico = TOtr_GNREWebService::getInstance();
    servico.setCertificado(1);
    EXPECT_EQ(servico.Certificado().ID, 4);
    EXPECT_EQ(servico.Layout(), TGnreLayout::GnreLayout_200);
    EXPECT_EQ(servico.Certificado().Certificado.Titular(), QStringLiteral("A CASA LTDA"));
    EXPECT_EQ(servico.Certificado().Pfx, pfx);
    EXPECT_EQ(Vencimento(4), QDate::currentDate().addDays(200));
    // The file of the row that did not open was still kept; later rows were never reached.
    EXPECT_EQ(Blob(2), pfx);
    EXPECT_TRUE(Vencimento(2).isNull());
    EXPECT_TRUE(Blob(5).isNull());
    EXPECT_EQ(Valor(QStringLiteral("select PASSWORD from CADASTRO_CERT_DIGITAL where ID = 4")).AsString(),
        Rtl::FromAnsi(TPN_Criptografia::Criptografar("s3nha")))
        << "the stored password keeps its scrambled form";
}

TEST_F(GnreWebService, AFileCertificateFillsItsBlobAndAKnownExpiryIsKept)
{
    const QByteArray pfx = TCertificadoTeste::Emitir(FAutoridade, QStringLiteral("A CASA LTDA"), 90).Pfx("x");
    Certificado(7, 1, 1, GravarArquivo(QStringLiteral("a.pfx"), pfx), {}, QStringLiteral("x"),
        Variant::DateTime(Rtl::FromQDate(QDate::currentDate().addDays(30))));

    TOtr_GNREWebService::getInstance().setCertificado(1);
    EXPECT_EQ(TOtr_GNREWebService::getInstance().Certificado().ID, 7);
    EXPECT_EQ(Blob(7), pfx);
    EXPECT_EQ(Vencimento(7), QDate::currentDate().addDays(30));
}

TEST_F(GnreWebService, WithoutAUsableCertificateTheUserIsToldToCheckThem)
{
    const QByteArray pfx = TCertificadoTeste::Emitir(FAutoridade, QStringLiteral("A CASA LTDA"), 90).Pfx("x");
    Certificado(1, 1, 0, {}, {}, {});
    Certificado(2, 1, 1, {}, pfx, QStringLiteral("x"), Variant::DateTime(Rtl::FromQDate(QDate::currentDate().addDays(-1))));
    Certificado(3, 1, 1, FRaiz.filePath("nenhum.pfx"), {}, QStringLiteral("x"));
    Certificado(4, 1, 2, {}, pfx, QStringLiteral("x"));
    Certificado(5, 1, 1, {}, "nao e um pfx", QStringLiteral("x"));
    try {
        TOtr_GNREWebService::getInstance().setCertificado(1);
        ADD_FAILURE() << "a certificate was loaded";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), kSemCertificado);
    }
    EXPECT_EQ(TOtr_GNREWebService::getInstance().Certificado().ID, 0) << "no certificate stays from before";
}

} // namespace

namespace {

// A small schema of this test's own, shaped like the batch the authority receives.
const QByteArray kEsquemaLote = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema"
    xmlns:ds="http://www.w3.org/2000/09/xmldsig#" elementFormDefault="qualified">
  <xs:import namespace="http://www.w3.org/2000/09/xmldsig#" schemaLocation="assinatura_teste.xsd"/>
  <xs:element name="TLote_GNRE">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="guia" maxOccurs="50">
          <xs:complexType>
            <xs:sequence>
              <xs:element name="ufFavorecida" type="xs:string"/>
              <xs:element name="valor" type="xs:decimal"/>
            </xs:sequence>
          </xs:complexType>
        </xs:element>
        <xs:element ref="ds:Signature"/>
      </xs:sequence>
      <xs:attribute name="versao" type="xs:string" use="required"/>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";
// Only the signature's outer element is checked; its content is xmlsec's.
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
const QByteArray kLote = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<TLote_GNRE versao=\"2.00\"><guia><ufFavorecida>SP</ufFavorecida>"
                         "<valor>150.25</valor></guia></TLote_GNRE>\n";

// The signature checked by xmlsec against the signer's certificate alone.
bool AssinaturaConfere(const QByteArray &pXml, const QByteArray &pCertificadoPem)
{
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> documento(
        xmlReadMemory(pXml.constData(), int(pXml.size()), "lote.xml", nullptr, 0), &xmlFreeDoc);
    if (!documento)
        return false;
    xmlNodePtr no = xmlSecFindNode(xmlDocGetRootElement(documento.get()), xmlSecNodeSignature, xmlSecDSigNs);
    std::unique_ptr<xmlSecDSigCtx, decltype(&xmlSecDSigCtxDestroy)> contexto(
        xmlSecDSigCtxCreate(nullptr), &xmlSecDSigCtxDestroy);
    contexto->signKey = xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte *>(pCertificadoPem.constData()),
        static_cast<xmlSecSize>(pCertificadoPem.size()), xmlSecKeyDataFormatCertPem, nullptr, nullptr, nullptr);
    return no && contexto->signKey && xmlSecDSigCtxVerify(contexto.get(), no) == 0
        && contexto->status == xmlSecDSigStatusSucceeded;
}

class GnreWebServiceXml : public GnreWebService {
protected:
    void SetUp() override
    {
        GnreWebService::SetUp();
        Certificado(1, 1, 1, {}, FAssinante.Pfx(QStringLiteral("s3nha")), QStringLiteral("s3nha"));
        FServico = std::make_unique<TOtr_GNREWebService>(FEsquemas.path());
        FServico->setCertificado(1);
    }
    void EscreverEsquema(const QString &pNome, const QByteArray &pTexto)
    {
        QFile arquivo(FEsquemas.filePath(pNome));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(pTexto);
    }

    const TCertificadoTeste FAssinante = TCertificadoTeste::Emitir(FAutoridade, QStringLiteral("A CASA LTDA"), 90);
    QTemporaryDir FEsquemas; // the schemas shipped with the program
    std::unique_ptr<TOtr_GNREWebService> FServico;
};

} // namespace

TEST_F(GnreWebServiceXml, ASignedBatchVerifiesAndOneChangedByteBreaksIt)
{
    const QByteArray assinado = TOtr_GNREXml::Assinar(kLote, FServico->Certificado());
    EXPECT_TRUE(assinado.contains("<X509Certificate>"));
    EXPECT_TRUE(AssinaturaConfere(assinado, FAssinante.CertificadoPem()));

    QByteArray alterado = assinado;
    alterado.replace("150.25", "150.26");
    EXPECT_FALSE(AssinaturaConfere(alterado, FAssinante.CertificadoPem()));
    const TCertificadoTeste outro = TCertificadoTeste::Emitir(FAutoridade, QStringLiteral("OUTRA"), 90);
    EXPECT_FALSE(AssinaturaConfere(assinado, outro.CertificadoPem()));
}

TEST_F(GnreWebServiceXml, TheShippedSchemasAreCopiedAndCheckTheSignedBatch)
{
    EscreverEsquema(TOtr_GNREWebService::kEsquemaLote, kEsquemaLote);
    EscreverEsquema(QStringLiteral("assinatura_teste.xsd"), kEsquemaAssinatura);
    FServico = std::make_unique<TOtr_GNREWebService>(FEsquemas.path());
    FServico->setCertificado(1);
    EXPECT_EQ(FServico->PastaXSD(), FRaiz.path() + QStringLiteral("/NORVIA/Schemas/"));

    const QByteArray assinado = FServico->AssinarEValidar(kLote, TOtr_GNREWebService::kEsquemaLote);
    EXPECT_TRUE(AssinaturaConfere(assinado, FAssinante.CertificadoPem()));
    EXPECT_TRUE(QFile::exists(FServico->PastaXSD() + QStringLiteral("assinatura_teste.xsd")));

    QByteArray semUf = kLote;
    semUf.replace("<ufFavorecida>SP</ufFavorecida>", "");
    try {
        FServico->AssinarEValidar(semUf, TOtr_GNREWebService::kEsquemaLote);
        ADD_FAILURE() << "a batch without its state passed the schema";
    } catch (const TExceptionValidacao &E) {
        EXPECT_TRUE(E.Message().contains(QStringLiteral("ufFavorecida"))) << qPrintable(E.Message());
    }
}

TEST_F(GnreWebServiceXml, AMissingSchemaIsRefusedNamingItsPath)
{
    try {
        FServico->AssinarEValidar(kLote, TOtr_GNREWebService::kEsquemaConsultaLote);
        ADD_FAILURE() << "the batch was checked without its schema";
    } catch (const TExceptionRecursoNaoDisponivel &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Arquivo XSD de validação não encontrado! - ") + FRaiz.path()
                + QStringLiteral("/NORVIA/Schemas/lote_gnre_consulta_v1.00.xsd"));
    }
}

TEST_F(GnreWebServiceXml, DocumentsAreWrittenInTheAnsiCodePageWithCrLf)
{
    const QString caminho
        = FServico->SalvarArquivo(QStringLiteral("GNRE_REF_123_Ret.xml"), QStringLiteral("<a>\nRazão\r\n</a>\n"));
    EXPECT_EQ(caminho, FRaiz.path() + QStringLiteral("/NORVIA/Gnre/GNRE_REF_123_Ret.xml"));
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), QByteArray("<a>\r\nRaz\xE3o\r\n</a>\r\n"));
}
