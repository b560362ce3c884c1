// The random avatar against an avatar server on 127.0.0.1: a PNG becomes the shared picture
// and its file; an error or a body that is no PNG leaves no picture and says nothing; the
// caller never waits for the server.

#include "core/TAvatarUsuario.h"
#include "core/TInstallSettings.h"
#include "integrations/TOtr_DiceBearAPI.h"
#include "support/TServidorHttpRoteiro.h"
#include "ui_vcl/AmbienteToolkit.h"

#include <QBuffer>
#include <QFile>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>

namespace {

using TestSupport::TPedidoHttp;
using TestSupport::TServidorHttpRoteiro;

QByteArray Png()
{
    QImage imagem(16, 16, QImage::Format_ARGB32);
    imagem.fill(Qt::red);
    QByteArray dados;
    QBuffer buffer(&dados);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return dados;
}

class TAvatarTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }
    void SetUp() override
    {
        TAvatarUsuario::Definir(QImage());
        QFile::remove(TOtr_DiceBearAPI::ArquivoAvatar());
        TOtr_DiceBearAPI::INICIALIZAR();
    }
    void TearDown() override
    {
        TAvatarUsuario::InstalarCarregador({});
        TAvatarUsuario::Definir(QImage());
        TInstallSettings::Clear();
    }
    static void Endereco(const TServidorHttpRoteiro &pServidor)
    {
        TInstallSettings::Set(QStringLiteral("DICEBEAR_URL"), pServidor.Url("/png?seed=%1"));
    }
};

TEST_F(TAvatarTest, APngBecomesTheSharedPictureWhileTheCallerGoesOn)
{
    std::atomic<bool> liberar = false;
    TServidorHttpRoteiro servidor([&](const TPedidoHttp &, int) {
        // Held until the test has seen that the caller went on without it.
        while (!liberar)
            std::this_thread::yield();
        return TServidorHttpRoteiro::Resposta(200, Png(), "image/png");
    });
    Endereco(servidor);
    QObject tela;
    QImage recebida;

    EXPECT_TRUE(TAvatarUsuario::Carregar(&tela, [&](const QImage &pImagem) { recebida = pImagem; }));

    ASSERT_TRUE(QTest::qWaitFor([&] { return servidor.Pedidos().size() == 1; }, 10000));
    EXPECT_TRUE(recebida.isNull());
    liberar = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recebida.isNull(); }, 10000));
    EXPECT_EQ(recebida.size(), QSize(16, 16));
    EXPECT_EQ(TAvatarUsuario::Imagem().size(), QSize(16, 16));
    EXPECT_TRUE(servidor.Pedidos().first().Caminho.startsWith("/png?seed="));
    QFile arquivo(TOtr_DiceBearAPI::ArquivoAvatar());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), Png());

    // Once here, the picture is answered without asking the server again.
    QImage segunda;
    TAvatarUsuario::Carregar(&tela, [&](const QImage &pImagem) { segunda = pImagem; });
    EXPECT_FALSE(segunda.isNull());
    EXPECT_EQ(servidor.Pedidos().size(), 1);
}

TEST_F(TAvatarTest, AnErrorOrABodyThatIsNoPngLeavesNoPictureSilently)
{
    const QByteArray respostas[] = {
        TServidorHttpRoteiro::Resposta(500, "falhou", "text/plain"),
        TServidorHttpRoteiro::Resposta(200, "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "image/svg+xml"),
        TServidorHttpRoteiro::Resposta(200, Png().left(20), "image/png"),
    };
    for (const QByteArray &resposta : respostas) {
        TServidorHttpRoteiro servidor([&](const TPedidoHttp &, int) { return resposta; });
        Endereco(servidor);
        TestToolkit::TDialogosGravados dialogos;
        bool chamado = false;
        QObject tela;
        TAvatarUsuario::Carregar(&tela, [&](const QImage &) { chamado = true; });
        // The fetch ends on its pool thread; its outcome then waits in the main thread's queue.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        EXPECT_EQ(servidor.Pedidos().size(), 1);
        EXPECT_FALSE(chamado);
        EXPECT_TRUE(TAvatarUsuario::Imagem().isNull());
        EXPECT_TRUE(dialogos.Dialogos.isEmpty());
        EXPECT_FALSE(QFile::exists(TOtr_DiceBearAPI::ArquivoAvatar()));
    }
}

} // namespace
