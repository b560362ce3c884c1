#include "data/TPN_Imagem.h"

#include "core/TPN_Sistema.h"
#include "data/TBaseDadosPadrao.h"
#include "tst_TAbsHelpers.h"

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage Imagem(QColor pCor, QSize pTamanho = { 8, 4 })
{
    QImage imagem(pTamanho, QImage::Format_RGB32);
    imagem.fill(pCor);
    return imagem;
}

QString Gravar(const QTemporaryDir &pDir, const QString &pNome, const QImage &pImagem)
{
    const QString caminho = pDir.filePath(pNome);
    QImageWriter escritor(caminho);
    escritor.setQuality(95);
    escritor.write(pImagem);
    return caminho;
}

bool Perto(QColor pCor, QColor pEsperada)
{
    return std::abs(pCor.red() - pEsperada.red()) < 60 && std::abs(pCor.green() - pEsperada.green()) < 60
        && std::abs(pCor.blue() - pEsperada.blue()) < 60;
}

// Companies 1 and 2 on a fresh database, the default connection attached to it, and install
// and temporary folders of the test's own.
class TPN_ImagemLogosTest : public TestSupport::TConexaoTeste {
protected:
    void SetUp() override
    {
        TConexaoTeste::SetUp();
        qputenv("CALDRIX_ROOT", FRaiz.path().toUtf8());
        qputenv("TMPDIR", FTemp.path().toUtf8());
        FObservador->Executar(QStringLiteral("insert into CADASTRO (ID) values (1)"));
        FObservador->Executar(QStringLiteral("insert into CADASTRO (ID) values (2)"));
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FPath));
    }

    void TearDown() override
    {
        TBaseDadosPadrao::BD()->Desconectar(true);
        qunsetenv("TMPDIR");
        qunsetenv("CALDRIX_ROOT");
    }

    // The logo goes in through the image parameter, the fiscal logo through the JPEG one.
    void GravarLogos(int pEmpresa, const QString &pLogo, const QString &pFiscal)
    {
        std::unique_ptr<TAbsSQL> comando(FTransacao->GetNewAbsSQL());
        EmTransacao(*FTransacao, [&] {
            comando->SQL().SetText(
                QStringLiteral("update or insert into PARAMETROS_IMPRESSO "
                               "(FK_EMPRESA, LOGO, NFE_LOGO_EMPRESA) values (:ID, :LOGO, :FISCAL)"));
            comando->ParamByName(QStringLiteral("ID")).SetAsInteger(pEmpresa);
            TPN_Imagem::ImageSaveToDBParamByName(pLogo, comando->ParamByName(QStringLiteral("LOGO")));
            TPN_Imagem::JPEGSaveToDB(pFiscal, comando->ParamByName(QStringLiteral("FISCAL")));
            comando->ExecSQL();
        });
    }

    void GravarLogoBruto(int pEmpresa, const QByteArray &pConteudo)
    {
        std::unique_ptr<TAbsSQL> comando(FTransacao->GetNewAbsSQL());
        EmTransacao(*FTransacao, [&] {
            comando->SQL().SetText(QStringLiteral(
                "update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, LOGO) values (:ID, :LOGO)"));
            comando->ParamByName(QStringLiteral("ID")).SetAsInteger(pEmpresa);
            comando->ParamByName(QStringLiteral("LOGO")).SetValue(Variant(pConteudo));
            comando->ExecSQL();
        });
    }

    QString ArquivoDoDia(int pEmpresa) const
    {
        // The cache lives in the user's private folder under the temporary one.
        return QDir(TPN_Sistema::GetTempDir())
            .filePath(QStringLiteral("LogoEmpresaComCacheDiario/Logo_%1_%2.jpg")
                          .arg(pEmpresa)
                          .arg(QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd"))));
    }

    QTemporaryDir FRaiz;
    QTemporaryDir FTemp;
    QTemporaryDir FDir;
};

TEST_F(TPN_ImagemLogosTest, TheLogosAreReadFromThePrintParameters)
{
    const QString logo = Gravar(FDir, "logo.png", Imagem(Qt::red));
    const QString fiscal = Gravar(FDir, "fiscal.jpg", Imagem(Qt::blue, { 6, 6 }));
    GravarLogos(1, logo, fiscal);
    QFile arquivo(logo);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(FObservador->Valor(QStringLiteral("select LOGO from PARAMETROS_IMPRESSO where FK_EMPRESA = 1"))
                  .Value()
                  .toByteArray(),
        arquivo.readAll());

    QImage imagem;
    TPN_Imagem::GetLogoEmpresa(1, imagem, FTransacao.get());
    EXPECT_EQ(imagem.size(), QSize(8, 4));
    EXPECT_TRUE(Perto(imagem.pixelColor(0, 0), Qt::red));
    EXPECT_FALSE(FTransacao->InTransaction());

    TPN_Imagem::GetLogoFiscalEmpresa(1, imagem);
    EXPECT_EQ(imagem.size(), QSize(6, 6));
    EXPECT_TRUE(Perto(imagem.pixelColor(0, 0), Qt::blue));

    // A company without print parameters has no logo.
    TPN_Imagem::GetLogoEmpresa(2, imagem);
    EXPECT_TRUE(imagem.isNull());
}

TEST_F(TPN_ImagemLogosTest, AnErrorIsSwallowedAndLeavesThePictureAsItWas)
{
    GravarLogoBruto(1, QByteArray(200, 'x'));
    const QImage anterior = Imagem(Qt::green);
    QImage imagem = anterior;
    TPN_Imagem::GetLogoEmpresa(1, imagem, FTransacao.get());
    EXPECT_EQ(imagem, anterior);
    TPN_Imagem::GetLogoEmpresaComCacheDiario(1, imagem);
    EXPECT_EQ(imagem, anterior);
    EXPECT_FALSE(QFileInfo::exists(ArquivoDoDia(1)));

    TAbsTransaction semConexao;
    TPN_Imagem::GetLogoFiscalEmpresa(1, imagem, &semConexao);
    EXPECT_EQ(imagem, anterior);
}

TEST_F(TPN_ImagemLogosTest, TheDailyCacheAnswersTheDaysFileAndDropsOldOnes)
{
    const QString pasta
        = QDir(TPN_Sistema::GetTempDir()).filePath(QStringLiteral("LogoEmpresaComCacheDiario"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    auto antigo = [&pasta](const QString &pNome, int pDias) {
        const QString caminho = QDir(pasta).filePath(pNome);
        QFile arquivo(caminho);
        arquivo.open(QIODevice::WriteOnly);
        arquivo.setFileTime(QDateTime::currentDateTime().addDays(-pDias), QFileDevice::FileModificationTime);
        return caminho;
    };
    const QString oitoDias = antigo(QStringLiteral("Logo_1_velho.jpg"), 8);
    const QString seisDias = antigo(QStringLiteral("Logo_2_recente.jpg"), 6);
    const QString naoJpg = antigo(QStringLiteral("notas.txt"), 30);

    GravarLogos(1, Gravar(FDir, "logo.png", Imagem(Qt::red)), Gravar(FDir, "fiscal.jpg", Imagem(Qt::blue)));
    QImage imagem;
    TPN_Imagem::GetLogoEmpresaComCacheDiario(1, imagem, FTransacao.get());
    EXPECT_TRUE(Perto(imagem.pixelColor(0, 0), Qt::red));
    EXPECT_TRUE(QFileInfo::exists(ArquivoDoDia(1)));
    EXPECT_FALSE(QFileInfo::exists(oitoDias));
    EXPECT_TRUE(QFileInfo::exists(seisDias));
    EXPECT_TRUE(QFileInfo::exists(naoJpg));

    // The day's file answers, not the database.
    GravarLogos(1, Gravar(FDir, "novo.png", Imagem(Qt::blue)), Gravar(FDir, "fiscal.jpg", Imagem(Qt::blue)));
    imagem = QImage();
    TPN_Imagem::GetLogoEmpresaComCacheDiario(1, imagem);
    EXPECT_EQ(imagem.size(), QSize(8, 4));
    EXPECT_TRUE(Perto(imagem.pixelColor(0, 0), Qt::red));

    // Without a logo nothing is cached.
    TPN_Imagem::GetLogoEmpresaComCacheDiario(2, imagem);
    EXPECT_TRUE(imagem.isNull());
    EXPECT_FALSE(QFileInfo::exists(ArquivoDoDia(2)));
}

} // namespace
