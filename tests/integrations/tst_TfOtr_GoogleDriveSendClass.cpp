// The Google Drive sending dialog against the loopback Google: the resumable upload, then the
// reading permission, then the link, shown with "Copiar" and "Abrir"; Google's message of a
// refused step; and a session address on another server, which never gets the token.

#include "tst_TOtr_GoogleAPI.h"

#include "integrations/TfOtr_GoogleDriveSendClass.h"
#include "widgets/TPNControles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace TestGoogle;
using namespace Qt::StringLiterals;

namespace {

const QByteArray kConteudo = "%PDF-1.4 relatório de teste";
const QString kLink = u"https://drive.google.com/file/d/arquivo-1/view"_s;

class TDriveTeste : public TGoogleTeste {
protected:
    void SetUp() override
    {
        TGoogleTeste::SetUp();
        ASSERT_TRUE(Vincular());
        // The link opens in no real browser.
        NavegadorSegue = false;
        Consentimentos.clear();
        FArquivo = FPasta.filePath(u"Relatorio de Vendas.pdf"_s);
        QFile arquivo(FArquivo);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(kConteudo);
    }

    // Sends the file as a person does; pNaJanela looks at the dialog before it is closed.
    void Enviar(const std::function<void(TfOtr_GoogleDriveSendClass &)> &pNaJanela)
    {
        FModais.Adicionar([&pNaJanela](QWidget &pJanela) {
            auto &dialogo = static_cast<TfOtr_GoogleDriveSendClass &>(pJanela);
            QTest::mouseClick(dialogo.Btn_Enviar, Qt::LeftButton);
            pNaJanela(dialogo);
            QTest::mouseClick(dialogo.Btn_Fechar, Qt::LeftButton);
        });
        TfOtr_GoogleDriveSendClass::SendArquivo(FArquivo);
        EXPECT_TRUE(FModais.Esgotadas());
        EXPECT_EQ(FModais.Inesperados, 0);
    }

    QList<TestSupport::TPedidoHttp> PedidosDrive() const
    {
        QList<TestSupport::TPedidoHttp> pedidos;
        for (const auto &pedido : FGoogle.Servidor.Pedidos())
            if (pedido.Caminho.startsWith("/upload") || pedido.Caminho.startsWith("/drive"))
                pedidos << pedido;
        return pedidos;
    }

    QTemporaryDir FPasta;
    QString FArquivo;
};

TEST_F(TDriveTeste, UploadsThenSharesThenShowsTheLinkWithCopyAndOpen)
{
    Enviar([](TfOtr_GoogleDriveSendClass &pDialogo) {
        EXPECT_TRUE(pDialogo.Pnl_Link->isVisible());
        EXPECT_EQ(pDialogo.Ed_Link->text(), kLink);
        EXPECT_TRUE(pDialogo.Lbl_Publico->text().contains(u"o link é público"_s));
        QTest::mouseClick(pDialogo.Btn_Copiar, Qt::LeftButton);
        QTest::mouseClick(pDialogo.Btn_Abrir, Qt::LeftButton);
    });
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kLink);
    EXPECT_EQ(Consentimentos, QList<QUrl> { QUrl(kLink) });

    const QList<TestSupport::TPedidoHttp> pedidos = PedidosDrive();
    QStringList ordem;
    for (const auto &pedido : pedidos)
        ordem << QString::fromLatin1(pedido.Metodo + ' ' + pedido.Caminho);
    EXPECT_EQ(ordem,
        (QStringList { u"POST /upload/drive/v3/files?uploadType=resumable&fields=id"_s,
            u"PUT /upload/sessao-1"_s, u"POST /drive/v3/files/arquivo-1/permissions"_s,
            u"GET /drive/v3/files/arquivo-1?fields=webViewLink"_s }));
    ASSERT_EQ(pedidos.size(), 4);
    EXPECT_TRUE(pedidos[0].Corpo.contains("\"name\":\"Relatorio de Vendas.pdf\""))
        << pedidos[0].Corpo.toStdString();
    EXPECT_EQ(pedidos[0].Cabecalhos.value("x-upload-content-length"), QByteArray::number(kConteudo.size()));
    EXPECT_EQ(pedidos[1].Corpo, kConteudo);
    EXPECT_EQ(pedidos[2].Corpo, R"({"role":"reader","type":"anyone"})");
    for (const auto &pedido : pedidos)
        EXPECT_EQ(pedido.Cabecalhos.value("authorization"), "Bearer acesso-1")
            << pedido.Caminho.toStdString();
}

TEST_F(TDriveTeste, ARefusedStepShowsGooglesMessageAndNoLink)
{
    // A 403 is asked once more with a renewed token, which Google refuses the same way.
    FGoogle.Alterar([](auto &pRoteiro) {
        pRoteiro.StatusPermissao = 403;
        pRoteiro.AceitaRenovado = true;
    });
    Enviar([](TfOtr_GoogleDriveSendClass &pDialogo) { EXPECT_FALSE(pDialogo.Pnl_Link->isVisible()); });
    ASSERT_EQ(FDialogos.Dialogos.size(), 1);
    EXPECT_TRUE(
        FDialogos.Dialogos[0].contains(u"The user has not granted the app write access to the file."_s))
        << FDialogos.Dialogos[0].toStdString();
    EXPECT_EQ(PedidosDrive().size(), 4) << "the permission twice; the link is not asked for";
    EXPECT_EQ(FGoogle.Concessoes("refresh_token"), 1);
}

TEST_F(TDriveTeste, AnUploadSessionOnAnotherServerNeverGetsTheToken)
{
    FGoogle.Alterar([](auto &pRoteiro) { pRoteiro.SessaoUpload = u"http://127.0.0.1:1/upload/sessao-1"_s; });
    Enviar([](TfOtr_GoogleDriveSendClass &pDialogo) { EXPECT_FALSE(pDialogo.Pnl_Link->isVisible()); });
    ASSERT_EQ(FDialogos.Dialogos.size(), 1);
    EXPECT_TRUE(FDialogos.Dialogos[0].contains(u"O Google não abriu o envio do arquivo."_s));
    EXPECT_EQ(PedidosDrive().size(), 1);
}

TEST_F(TDriveTeste, AMissingFileIsRefusedBeforeTheDialog)
{
    EXPECT_THROW(
        TfOtr_GoogleDriveSendClass::SendArquivo(FPasta.filePath(u"nenhum.pdf"_s)), TExceptionValidacao);
    EXPECT_TRUE(PedidosDrive().isEmpty());
}

} // namespace
