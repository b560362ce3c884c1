// The mobile prerequisites of a customer on an embedded database, with its mobile server and
// the house's file server started by the test on 127.0.0.1: the five checks on rows, the
// Basic credential of the first active tablet user, no request without one, the fast-
// integration file and yesterday's log address, and transport failures that fail a check and
// are shown, never passed. The dialog's marks start as not checked.

#include "TokenMobileTeste.h"

#include "customers/tokens/TFOtr_VerificacaoTokenMobile.h"
#include "customers/tokens/TOtr_VerificacaoTokenMobile.h"
#include "support/TServidorHttpRoteiro.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QUrl>

using namespace Qt::StringLiterals;
using TestSupport::TPedidoHttp;
using TestSupport::TServidorHttpRoteiro;

namespace {

class VerificacaoTokenMobile : public TestCadastro::TBaseTokenMobile {
protected:
    // The mobile server and the file server answer pStatus to everything.
    void Servidores(int pStatus)
    {
        FServidor = std::make_unique<TServidorHttpRoteiro>(
            [pStatus](const TPedidoHttp &, int) { return TServidorHttpRoteiro::Resposta(pStatus, "{}"); });
        TInstallSettings::Set(u"MOBILE_SERVIDOR_ARQUIVOS"_s, FServidor->Url());
        TInstallSettings::Set(u"REPLICACAO_SERVIDOR_LOG"_s, u"http://logs.local"_s);
    }
    quint16 Porta() const { return quint16(QUrl(FServidor->Url()).port()); }

    std::unique_ptr<TServidorHttpRoteiro> FServidor;
};

TEST_F(VerificacaoTokenMobile, TheRowChecksFollowTheCustomersRows)
{
    TOtr_VerificacaoTokenMobile verificacao;
    EXPECT_TRUE(verificacao.ClienteAtivo(50));
    EXPECT_FALSE(verificacao.ClienteNegativado(50)) << "no negativation rows";
    EXPECT_TRUE(verificacao.ClienteComReplicacao(50));
    EXPECT_TRUE(verificacao.ClientePossuiServicoMobile(50));
    EXPECT_TRUE(verificacao.ClientePossuiUsuarioServicoAtivo(50));

    EXPECT_TRUE(verificacao.ClienteNegativado(51)) << "the newest row negativates";
    EXPECT_FALSE(verificacao.ClienteComReplicacao(51));
    EXPECT_FALSE(verificacao.ClientePossuiServicoMobile(51));
    EXPECT_FALSE(verificacao.ClientePossuiUsuarioServicoAtivo(51));
    Executar({ "insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) values "
               "(3, 51, 1, '2024-03-01 10:00')",
        "update CADASTRO set STATUS_SISTEMAS = 2 where ID = 51",
        "update CADASTRO_SISTEMA set FK_SISTEMA = 3201 where ID = 3" });
    EXPECT_FALSE(verificacao.ClienteNegativado(51)) << "a newer reactivation, whatever older rows hold";
    EXPECT_FALSE(verificacao.ClienteAtivo(51));
    EXPECT_TRUE(verificacao.ClientePossuiServicoMobile(51));
    EXPECT_FALSE(verificacao.ClienteAtivo(999)) << "no customer";
    EXPECT_FALSE(verificacao.ClientePossuiServicoMobile(999));
}

TEST_F(VerificacaoTokenMobile, TheServerCheckSendsTheFirstActiveTabletUsersCredential)
{
    for (const int status : { 200, 401 }) {
        SCOPED_TRACE(status);
        Servidores(status);
        TOtr_VerificacaoTokenMobile verificacao;
        EXPECT_EQ(verificacao.ServidorFuncionandoCorretamente(50, u"127.0.0.1"_s, Porta()), status == 200);
        EXPECT_EQ(verificacao.ResponseCode(), status);
        EXPECT_TRUE(verificacao.Erro().isEmpty());
        const QList<TPedidoHttp> pedidos = FServidor->Pedidos();
        ASSERT_EQ(pedidos.size(), 1);
        EXPECT_EQ(pedidos[0].Metodo + ' ' + pedidos[0].Caminho,
            "GET /datasnap/rest/TfOtr_ServerMethodsUnit/GetRegistros");
        // "A.TABLET" comes first in login order; its password goes in the 8-bit code page.
        EXPECT_EQ(pedidos[0].Cabecalhos.value("authorization"),
            "Basic " + QByteArray("1@A.TABLET:50@s\xe9nha1").toBase64());
    }
    Servidores(200);
    TOtr_VerificacaoTokenMobile verificacao;
    EXPECT_FALSE(verificacao.ServidorFuncionandoCorretamente(51, u"127.0.0.1"_s, Porta()));
    EXPECT_TRUE(FServidor->Pedidos().isEmpty()) << "no tablet user, no request";
}

TEST_F(VerificacaoTokenMobile, TransportFailuresFailTheChecksWithTheirReason)
{
    TestSupport::TServidorMudo mudo;
    TOtr_VerificacaoTokenMobile verificacao;
    verificacao.TimeoutMs = 300;
    EXPECT_FALSE(verificacao.ServidorFuncionandoCorretamente(50, u"127.0.0.1"_s, mudo.Porta()));
    EXPECT_EQ(verificacao.ResponseCode(), 0);
    EXPECT_FALSE(verificacao.Erro().isEmpty()) << "time-out";
    EXPECT_FALSE(
        verificacao.ServidorFuncionandoCorretamente(50, u"127.0.0.1"_s, TestSupport::PortaRecusada()));
    EXPECT_FALSE(verificacao.Erro().isEmpty()) << "refused";

    TInstallSettings::Set(
        u"MOBILE_SERVIDOR_ARQUIVOS"_s, u"http://127.0.0.1:%1"_s.arg(TestSupport::PortaRecusada()));
    EXPECT_FALSE(verificacao.ExisteArquivoIntegracaoRapida(50));
    EXPECT_FALSE(verificacao.Erro().isEmpty());
    EXPECT_TRUE(verificacao.VerificarLog()) << "an unreachable file is not found";
}

TEST_F(VerificacaoTokenMobile, TheFastIntegrationFileOfTheCentralReplicator)
{
    Servidores(200);
    TOtr_VerificacaoTokenMobile encontrado;
    EXPECT_TRUE(encontrado.ExisteArquivoIntegracaoRapida(50));
    EXPECT_FALSE(encontrado.VerificarLog());
    ASSERT_EQ(FServidor->Pedidos().size(), 1);
    EXPECT_EQ(FServidor->Pedidos()[0].Metodo + ' ' + FServidor->Pedidos()[0].Caminho,
        "HEAD /basesmobile/5/dados.zip");

    Servidores(404);
    TOtr_VerificacaoTokenMobile faltando;
    EXPECT_FALSE(faltando.ExisteArquivoIntegracaoRapida(50));
    EXPECT_TRUE(faltando.VerificarLog());
    EXPECT_FALSE(faltando.ExisteArquivoIntegracaoRapida(999)) << "no satellite";
    EXPECT_TRUE(faltando.VerificarLog()) << "unchanged without a central replicator";
    EXPECT_EQ(FServidor->Pedidos().size(), 1);

    EXPECT_EQ(TOtr_VerificacaoTokenMobile::EnderecoLog(QDate(2024, 3, 9)),
        u"http://logs.local/logbases/2024.03.09.txt"_s);
}

TEST_F(VerificacaoTokenMobile, TheDialogMarksEveryCheckAndOffersYesterdaysLog)
{
    Servidores(404);
    TFOtr_VerificacaoTokenMobile dialogo;
    for (int i = 1; i <= TFOtr_VerificacaoTokenMobile::kVerificacoes; ++i)
        EXPECT_EQ(dialogo.Marca(i), TFOtr_VerificacaoTokenMobile::MarcaNaoVerificada) << i;
    dialogo.CadastroID = 50;
    dialogo.ServidorIP = u"127.0.0.1"_s;
    dialogo.ServidorPorta = Porta();
    dialogo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    EXPECT_EQ(dialogo.windowTitle(), u"Verificação do Token Mobile - [ESC] Para Sair"_s);
    const TFOtr_VerificacaoTokenMobile::TMarca esperadas[] = { TFOtr_VerificacaoTokenMobile::MarcaPassou,
        TFOtr_VerificacaoTokenMobile::MarcaPassou, TFOtr_VerificacaoTokenMobile::MarcaPassou,
        TFOtr_VerificacaoTokenMobile::MarcaPassou, TFOtr_VerificacaoTokenMobile::MarcaPassou,
        TFOtr_VerificacaoTokenMobile::MarcaFalhou, TFOtr_VerificacaoTokenMobile::MarcaFalhou };
    for (int i = 1; i <= TFOtr_VerificacaoTokenMobile::kVerificacoes; ++i)
        EXPECT_EQ(dialogo.Marca(i), esperadas[i - 1]) << i;
    EXPECT_TRUE(dialogo.Lbl_EnderecoLog->isVisible());
    EXPECT_TRUE(dialogo.Lbl_ArquivoNaoLocalizado->isVisible());
    const QString ontem = QDateTime::currentDateTime().addDays(-1).date().toString(u"yyyy.MM.dd"_s);
    EXPECT_EQ(dialogo.Lbl_EnderecoLog->text(), u"http://logs.local/logbases/"_s + ontem + u".txt"_s);
    EXPECT_FALSE(dialogo.Lbl_Erro->isVisible());
    QTest::mouseClick(dialogo.Img_Copiar, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), dialogo.Lbl_EnderecoLog->text());
    QTest::keyClick(&dialogo, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogo.isVisible(); }));
}

TEST_F(VerificacaoTokenMobile, AnUnreachableServerIsAFailedMarkWithItsReasonShown)
{
    TInstallSettings::Set(
        u"MOBILE_SERVIDOR_ARQUIVOS"_s, u"http://127.0.0.1:%1"_s.arg(TestSupport::PortaRecusada()));
    TFOtr_VerificacaoTokenMobile dialogo;
    dialogo.CadastroID = 50;
    dialogo.ServidorIP = u"127.0.0.1"_s;
    dialogo.ServidorPorta = TestSupport::PortaRecusada();
    dialogo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    EXPECT_EQ(dialogo.Marca(6), TFOtr_VerificacaoTokenMobile::MarcaFalhou);
    EXPECT_EQ(dialogo.Marca(7), TFOtr_VerificacaoTokenMobile::MarcaFalhou);
    EXPECT_TRUE(dialogo.Lbl_Erro->isVisible());
    EXPECT_TRUE(dialogo.Lbl_Erro->text().startsWith(u"Servidor em execução: "_s))
        << dialogo.Lbl_Erro->text().toStdString();
    EXPECT_TRUE(dialogo.Lbl_Erro->text().contains(u"Existe Arquivo de Integração Rápida: "_s));
}

} // namespace
