#include "billing/TOtr_GNREXml.h"

#include "billing/TOtr_GNRECertificado.h"
#include "core/TExceptions.h"

#include <QFile>
#include <QStringList>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>
#include <xmlsec/crypto.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <memory>
#include <mutex>

namespace {

using TDocumento = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// The libraries are set up once for the process and stay up until it ends.
void IniciarXmlSec()
{
    static std::once_flag iniciado;
    std::call_once(iniciado, [] {
        xmlInitParser();
        if (xmlSecInit() < 0 || xmlSecCheckVersion() != 1 || xmlSecCryptoAppInit(nullptr) < 0
            || xmlSecCryptoInit() < 0)
            throw EExceptionInternalError(QStringLiteral("Não foi possível iniciar a assinatura de XML"));
    });
}

TDocumento Ler(const QByteArray &pXml)
{
    TDocumento documento(
        xmlReadMemory(pXml.constData(), int(pXml.size()), "guia.xml", nullptr, XML_PARSE_NONET), &xmlFreeDoc);
    if (!documento || !xmlDocGetRootElement(documento.get()))
        throw TExceptionValidacao(QStringLiteral("O documento da GNRE não é um XML válido."));
    return documento;
}

QByteArray Gravar(xmlDoc *pDocumento)
{
    xmlChar *texto = nullptr;
    int tamanho = 0;
    xmlDocDumpMemoryEnc(pDocumento, &texto, &tamanho, "UTF-8");
    QByteArray bytes(reinterpret_cast<const char *>(texto), tamanho);
    xmlFree(texto);
    return bytes;
}

void Falha(const char *pEtapa)
{
    throw EExceptionInternalError(QStringLiteral("Falha ao assinar o XML da GNRE: %1").arg(QLatin1String(pEtapa)));
}

// Collects the schema's complaints instead of printing them.
void GuardarErro(void *pErros, xmlErrorPtr pErro)
{
    static_cast<QStringList *>(pErros)->append(
        QStringLiteral("linha %1: %2").arg(pErro->line).arg(QString::fromUtf8(pErro->message).trimmed()));
}

} // namespace

QByteArray TOtr_GNREXml::Assinar(const QByteArray &pXml, const TGnreCertificado &pCertificado)
{
    IniciarXmlSec();
    TDocumento documento = Ler(pXml);
    xmlNodePtr assinatura = xmlSecTmplSignatureCreate(
        documento.get(), xmlSecTransformInclC14NId, xmlSecTransformRsaSha1Id, nullptr);
    if (!assinatura)
        Falha("modelo da assinatura");
    xmlAddChild(xmlDocGetRootElement(documento.get()), assinatura);
    xmlNodePtr referencia = xmlSecTmplSignatureAddReference(
        assinatura, xmlSecTransformSha1Id, nullptr, reinterpret_cast<const xmlChar *>(""), nullptr);
    if (!referencia || !xmlSecTmplReferenceAddTransform(referencia, xmlSecTransformEnvelopedId)
        || !xmlSecTmplReferenceAddTransform(referencia, xmlSecTransformInclC14NId))
        Falha("referência");
    xmlNodePtr dadosChave = xmlSecTmplSignatureEnsureKeyInfo(assinatura, nullptr);
    if (!dadosChave || !xmlSecTmplKeyInfoAddX509Data(dadosChave))
        Falha("dados do certificado");

    std::unique_ptr<xmlSecDSigCtx, decltype(&xmlSecDSigCtxDestroy)> contexto(
        xmlSecDSigCtxCreate(nullptr), &xmlSecDSigCtxDestroy);
    const QByteArray senha = pCertificado.Senha.toUtf8();
    contexto->signKey = xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte *>(pCertificado.Pfx.constData()),
        static_cast<xmlSecSize>(pCertificado.Pfx.size()), xmlSecKeyDataFormatPkcs12, senha.constData(), nullptr, nullptr);
    if (!contexto->signKey)
        Falha("leitura do certificado");
    if (xmlSecDSigCtxSign(contexto.get(), assinatura) < 0)
        Falha("cálculo da assinatura");
    return Gravar(documento.get());
}

void TOtr_GNREXml::Validar(const QByteArray &pXml, const QString &pArquivoXsd)
{
    QFile arquivo(pArquivoXsd);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("Arquivo XSD de validação não encontrado! - ") + pArquivoXsd);
    xmlInitParser();
    // Read by path, so schemas the file includes are found beside it.
    const QByteArray caminho = QFile::encodeName(pArquivoXsd);
    std::unique_ptr<xmlSchemaParserCtxt, decltype(&xmlSchemaFreeParserCtxt)> leitor(
        xmlSchemaNewParserCtxt(caminho.constData()), &xmlSchemaFreeParserCtxt);
    QStringList erros;
    xmlSchemaSetParserStructuredErrors(leitor.get(), &GuardarErro, &erros);
    std::unique_ptr<xmlSchema, decltype(&xmlSchemaFree)> esquema(xmlSchemaParse(leitor.get()), &xmlSchemaFree);
    if (!esquema)
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("Arquivo XSD de validação inválido! - %1\r\n%2").arg(pArquivoXsd, erros.join(QStringLiteral("\r\n"))));
    TDocumento documento = Ler(pXml);
    std::unique_ptr<xmlSchemaValidCtxt, decltype(&xmlSchemaFreeValidCtxt)> validador(
        xmlSchemaNewValidCtxt(esquema.get()), &xmlSchemaFreeValidCtxt);
    xmlSchemaSetValidStructuredErrors(validador.get(), &GuardarErro, &erros);
    if (xmlSchemaValidateDoc(validador.get(), documento.get()) != 0)
        throw TExceptionValidacao(
            QStringLiteral("O XML da GNRE não segue o esquema %1:\r\n%2").arg(pArquivoXsd, erros.join(QStringLiteral("\r\n"))));
}
