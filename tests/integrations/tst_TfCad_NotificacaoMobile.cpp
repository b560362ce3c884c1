// The mobile notifications screen as an administrator uses it: a notification typed and saved
// with a topic of the installation's list, a draft opened from the search and sent to FCM
// servers on 127.0.0.1 with its outcome written to the row, and a send without settings that
// says so and sends nothing.

#include "access/TPermissaoPadrao.h"
#include "access/T_ModulosSistema.h"
#include "config/TSysCfgLoader.h"
#include "core/TInstallSettings.h"
#include "integrations/T_FirebaseMensagem.h"
#include "integrations/TfCad_NotificacaoMobile.h"
#include "widgets/TPNControles.h"
#include "support/TServidorHttpRoteiro.h"
#include "tst_IntegracoesTeste.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextCursor>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

using namespace Qt::StringLiterals;

namespace {

using TestSupport::TPedidoHttp;
using TestSupport::TServidorHttpRoteiro;

QString ChavePem()
{
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> chave(EVP_RSA_gen(2048), &EVP_PKEY_free);
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_PrivateKey(bio.get(), chave.get(), nullptr, nullptr, 0, nullptr, nullptr);
    char *dados = nullptr;
    const long tamanho = BIO_get_mem_data(bio.get(), &dados);
    return QString::fromLatin1(dados, tamanho);
}

class TelaNotificacoes : public TIntegracoesTeste {
protected:
    void SetUp() override
    {
        TIntegracoesTeste::SetUp();
        Executar(u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (3, 'ADMIN', 1, 0)"_s);
        Executar(u"insert into MOBILE_NOTIFICACAO (ID, TITULO, TEXTO, TOPICO) values "
                 "(5, 'Manutenção', 'Sábado das 8h às 12h', 'clientes')"_s);
        Executar(u"set generator GEN_MOBILE_NOTIFICACAO to 10"_s);
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.Nome = u"ADMIN"_s;
        logado.Tipo = TUsuarioTipo::UsTp_Administrador;
        TInstallSettings::Set(u"FCM_TOPICOS"_s, u"clientes;equipe"_s);
    }
    void TearDown() override
    {
        FTela.reset();
        TInstallSettings::Clear();
        TIntegracoesTeste::TearDown();
    }
    void Configurar(const TServidorHttpRoteiro &pServidor)
    {
        TInstallSettings::Set(u"FCM_PROJETO"_s, u"proj-x"_s);
        TInstallSettings::Set(u"FCM_CONTA_SERVICO"_s, u"envio@proj-x"_s);
        TInstallSettings::Set(u"FCM_CHAVE_PRIVADA"_s, TFcmConfig::CifrarChave(ChavePem()));
        TInstallSettings::Set(u"FCM_TOKEN_URL"_s, pServidor.Url("/token"));
        TInstallSettings::Set(u"FCM_API_URL"_s, pServidor.Url());
    }
    void AbrirTela()
    {
        FTela = std::make_unique<TfCad_NotificacaoMobile>();
        FTela->show();
    }
    template <class T> T *Controle(const char *pNome) const
    {
        return qobject_cast<T *>(FTela->FindComponent(QString::fromLatin1(pNome)));
    }
    void Clicar(const char *pBotao)
    {
        auto *botao = Controle<QAbstractButton>(pBotao);
        ASSERT_TRUE(botao && botao->isEnabled()) << pBotao;
        QTest::mouseClick(botao, Qt::LeftButton);
    }
    // The drafts' search, then a double click on the only row.
    void AbrirRascunho()
    {
        Clicar("BtBtn_Pesquisar");
        auto *grade = Controle<TPNGrid>("Grd_Grade");
        ASSERT_TRUE(QTest::qWaitFor([grade] { return grade->model() && grade->model()->rowCount() == 1; }));
        const QPoint celula = grade->visualRect(grade->model()->index(0, 1)).center();
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula);
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, celula);
        ASSERT_TRUE(QTest::qWaitFor([this] { return FTela->DBEd_Titulo->text() == u"Manutenção"_s; }));
    }
    QString Texto(const QString &pSql) { return FObservador->Valor(pSql).AsString(); }

    std::unique_ptr<TfCad_NotificacaoMobile> FTela;
};

TEST_F(TelaNotificacoes, ANotificationIsWrittenWithATopicOfTheList)
{
    AbrirTela();
    EXPECT_EQ(FTela->DBCmbBox_Topico->count(), 2);
    Clicar("Btn_Novo");
    QTest::keyClicks(FTela->DBEd_Titulo, u"Nova versao"_s);
    QTest::keyClicks(FTela->DBMemo_Texto, u"Atualize o aplicativo"_s);
    Clicar("Btn_Gravar");
    ASSERT_EQ(FDialogos.Dialogos.size(), 1);
    EXPECT_TRUE(FDialogos.Dialogos.first().contains(u"Informe o tópico da notificação."_s));
    EXPECT_TRUE(FTela->EmEdicao());
    FTela->DBCmbBox_Topico->setFocus();
    QTest::keyClick(FTela->DBCmbBox_Topico, Qt::Key_Down);
    QTest::keyClick(FTela->DBCmbBox_Topico, Qt::Key_Down);
    Clicar("Btn_Gravar");
    EXPECT_FALSE(FTela->EmEdicao()) << FDialogos.Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Texto(u"select TOPICO from MOBILE_NOTIFICACAO where TITULO = 'Nova versao'"_s), u"equipe"_s);
    EXPECT_TRUE(
        FObservador->Valor(u"select DATA_HORA_ENVIO from MOBILE_NOTIFICACAO where TITULO = 'Nova versao'"_s)
            .IsNullOrEmpty());
}

// The text's column holds 1,000 characters: what is typed past them adds nothing, a paste keeps
// what fits, and the notification is saved with its 1,000 characters, no engine error shown.
TEST_F(TelaNotificacoes, TheTextStopsAtItsColumnsLengthWhenTypedOrPasted)
{
    AbrirTela();
    Clicar("Btn_Novo");
    QTest::keyClicks(FTela->DBEd_Titulo, u"Longa"_s);
    TPNMemo *memo = FTela->DBMemo_Texto;
    memo->setFocus();
    QApplication::clipboard()->setText(QString(995, u'a'));
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(memo, u"bcdefghij"_s);
    const QString cheio = QString(995, u'a') + u"bcdef"_s;
    EXPECT_EQ(memo->toPlainText(), cheio);
    memo->moveCursor(QTextCursor::Start);
    QApplication::clipboard()->setText(u"XYZ"_s);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(memo, u"Q"_s);
    EXPECT_EQ(memo->toPlainText(), cheio) << "nothing is added at the limit";
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    const QString texto = u"XY"_s + QString(993, u'a') + u"bcdef"_s;
    EXPECT_EQ(memo->toPlainText(), texto) << "the paste keeps what fits";
    FTela->DBCmbBox_Topico->setFocus();
    QTest::keyClick(FTela->DBCmbBox_Topico, Qt::Key_Down);
    Clicar("Btn_Gravar");
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(Texto(u"select TEXTO from MOBILE_NOTIFICACAO where TITULO = 'Longa'"_s), texto);
}

TEST_F(TelaNotificacoes, SendingADraftWritesTheServicesMessageNameToTheRow)
{
    TServidorHttpRoteiro servidor([](const TPedidoHttp &pPedido, int) {
        if (pPedido.Caminho == "/token")
            return TServidorHttpRoteiro::Resposta(200, R"({"access_token":"tok"})");
        return TServidorHttpRoteiro::Resposta(200, R"({"name":"projects/proj-x/messages/42"})");
    });
    Configurar(servidor);
    AbrirTela();
    AbrirRascunho();

    Clicar("Btn_Enviar");

    ASSERT_TRUE(QTest::qWaitFor([this] { return !FTela->Enviando(); }, 20000));
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(
        Texto(u"select RESULTADO from MOBILE_NOTIFICACAO where ID = 5"_s), u"projects/proj-x/messages/42"_s);
    EXPECT_EQ(FObservador->Valor(u"select FK_SYS_USUARIO from MOBILE_NOTIFICACAO where ID = 5"_s).AsInteger(),
        kUsuario);
    EXPECT_FALSE(
        FObservador->Valor(u"select DATA_HORA_ENVIO from MOBILE_NOTIFICACAO where ID = 5"_s).IsNullOrEmpty());
    EXPECT_TRUE(QTest::qWaitFor([this] {
        return FTela->DBLbl_Resultado->text() == u"projects/proj-x/messages/42"_s;
    })) << FTela->DBLbl_Resultado->text().toStdString();
    EXPECT_EQ(FTela->DBLbl_Usuario->text(), u"ADMIN"_s);
    EXPECT_EQ(servidor.Pedidos().size(), 2);
}

TEST_F(TelaNotificacoes, ARefusedSendKeepsTheDraftWithTheReason)
{
    TServidorHttpRoteiro servidor([](const TPedidoHttp &pPedido, int) {
        if (pPedido.Caminho == "/token")
            return TServidorHttpRoteiro::Resposta(200, R"({"access_token":"tok"})");
        return TServidorHttpRoteiro::Resposta(403, R"({"error":{"code":403,"message":"SenderId mismatch"}})");
    });
    Configurar(servidor);
    AbrirTela();
    AbrirRascunho();

    Clicar("Btn_Enviar");

    ASSERT_TRUE(QTest::qWaitFor([this] { return !FTela->Enviando(); }, 20000));
    ASSERT_EQ(FDialogos.Dialogos.size(), 1);
    EXPECT_TRUE(FDialogos.Dialogos.first().contains(
        u"Falha no envio da notificação (HTTP 403): SenderId mismatch"_s));
    EXPECT_EQ(Texto(u"select RESULTADO from MOBILE_NOTIFICACAO where ID = 5"_s),
        u"Falha no envio da notificação (HTTP 403): SenderId mismatch"_s);
    EXPECT_TRUE(
        FObservador->Valor(u"select DATA_HORA_ENVIO from MOBILE_NOTIFICACAO where ID = 5"_s).IsNullOrEmpty());
    EXPECT_TRUE(Controle<QAbstractButton>("Btn_Enviar")->isEnabled());
}

TEST_F(TelaNotificacoes, WithoutSettingsTheSendSaysSoAndNothingIsSent)
{
    AbrirTela();
    AbrirRascunho();

    Clicar("Btn_Enviar");

    ASSERT_EQ(FDialogos.Dialogos.size(), 1);
    EXPECT_TRUE(FDialogos.Dialogos.first().contains(u"Envio de notificações não configurado."_s));
    EXPECT_FALSE(FTela->Enviando());
    EXPECT_TRUE(
        FObservador->Valor(u"select DATA_HORA_ENVIO from MOBILE_NOTIFICACAO where ID = 5"_s).IsNullOrEmpty());
    EXPECT_TRUE(
        FObservador->Valor(u"select RESULTADO from MOBILE_NOTIFICACAO where ID = 5"_s).IsNullOrEmpty());
}

// A user who may open the screen but not write notifications is refused New, whether
// clicked or pressed as its key, and nothing is written.
TEST_F(TelaNotificacoes, AUserWithoutTheRightToCreateIsRefused)
{
    Executar(u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (4, 'ANA', 0, 0)"_s);
    Executar(u"insert into SYS_MODULO (ID, MODULO) values (50, 'TfCad_NotificacaoMobile')"_s);
    Executar(u"insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, "
             "PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) values (1, 4, 50, 0, 1, 1, 1)"_s);
    TSysCfgGlobals::INICIALIZAR();
    GSysCfgLoader().Load(GSysCfg());
    TPermissaoPadrao::CopiarModulos(&T_ModulosSistema::Modulos(), &T_ModulosSistema::ModulosExcecoes());
    TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
    logado.ID = logado.OldID = 4;
    logado.Nome = u"ANA"_s;
    logado.Tipo = TUsuarioTipo::UsTp_Usuario;
    AbrirTela();

    QTest::mouseClick(Controle<QAbstractButton>("Btn_Novo"), Qt::LeftButton);
    QTest::keyClick(FTela->Ed_Titulo, Qt::Key_F2);

    EXPECT_EQ(FDialogos.Dialogos.filter(u"ACESSO RESTRITO!"_s).size(), 2)
        << FDialogos.Dialogos.join(u'\n').toStdString();
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(FObservador->Valor(u"select count(*) from MOBILE_NOTIFICACAO"_s).AsInteger(), 1);
    TPermissaoPadrao::INICIALIZAR();
}

} // namespace
