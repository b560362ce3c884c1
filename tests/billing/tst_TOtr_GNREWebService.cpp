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
