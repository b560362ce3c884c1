// The e-mail sending dialog as a user meets it: "Compartilhar por E-mail" from a screen's
// options opens it with the screen's picture attached, it sends from the user's account to an
// SMTP server on 127.0.0.1, refuses malformed addresses naming the field, and keeps what was
// typed when the server refuses the message.

#include "core/IMainForm.h"
#include "core/TExceptions.h"
#include "integrations/TOtr_EMailSendClass.h"
#include "widgets/TPNMainForm.h"
#include "support/TestSmtpServer.h"
#include "support/TestSupport.h"
#include "tst_IntegracoesTeste.h"
#include "ui_vcl/layout/T_ControlOptionsFormLink.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

class TfMainEnvio : public TPNMainForm, public IMainForm {
    Q_OBJECT
public:
    void ShowModuloChines(QObject *) override { }
    void ShowForm(const QString &) override { }
    void AddFormLista(TPNForm *) override { }
    void SetActiveClose(TPNForm *) override { }
    void FecharTelaAtiva() override { }
    void MostrarTelaPorTitulo(const QString &) override { }
    void MenuDinamico() override { }
};

namespace {

using TestSupport::TestSmtpServer;

class TEmailEnvioTest : public TIntegracoesTeste {
protected:
    void SetUp() override
    {
        TIntegracoesTeste::SetUp();
        FServicosAntes = ServicosOpcoesForm();
        ServicosOpcoesForm().EnviarEmail
            = [](const QString &pAnexo) { TOtr_EMailSendClass::SendEmail(pAnexo); };
        FMain = std::make_unique<TfMainEnvio>();
        FMain->resize(900, 600);
        FMain->show();
    }
    void TearDown() override
    {
        delete FTela;
        FMain.reset();
        ServicosOpcoesForm() = FServicosAntes;
        TIntegracoesTeste::TearDown();
    }

    void ContaDoUsuario(
        quint16 pPorta, const QString &pUsuario = QString(), const QString &pSenha = QString())
    {
        Executar(
            QStringLiteral("insert into EMAIL (ID, FK_SYS_USUARIO, NOME, EMAIL, PROVEDOR, PORTA, USUARIO, "
                           "SENHA, TIPO_AUTENTICACAO, COM_AUTENTICACAO, FORMATO, ASSINATURA) values (7, %1, "
                           "'Suporte', 'suporte@casa.com', '127.0.0.1', %2, '%3', '%4', %5, '%6', 1, "
                           "'<p>Equipe Caldrix Suporte</p>')")
                .arg(kUsuario)
                .arg(pPorta)
                .arg(pUsuario, T_EMail::CifrarSenha(pSenha))
                .arg(pUsuario.isEmpty() ? 0 : 1)
                .arg(pUsuario.isEmpty() ? QStringLiteral("N") : QStringLiteral("S")));
    }

    // The options of an open screen, as its top-right link shows them.
    TOptionsFormLink &Opcoes()
    {
        FTela = new TPNForm;
        FTela->SetFormStyle(TFormStyle::fsMDIChild);
        FTela->SetCaption(QStringLiteral("Consulta de Clientes"));
        FTela->resize(400, 240);
        FTela->MdiSubWindow()->resize(420, 280);
        FTela->MdiSubWindow()->show();
        FTela->show();
        FOpcoes = new TOptionsFormLink(FTela, false);
        return *FOpcoes;
    }

    // Another window is a failure, closed so that the test goes on.
    static TfOtr_EMailSend *Dialogo(QWidget &pJanela)
    {
        auto *dialogo = qobject_cast<TfOtr_EMailSend *>(&pJanela);
        if (!dialogo) {
            ADD_FAILURE() << "unexpected window " << pJanela.metaObject()->className();
            pJanela.close();
        }
        return dialogo;
    }

    static void Digitar(QWidget *pCampo, const QString &pTexto)
    {
        if (auto *linha = qobject_cast<QLineEdit *>(pCampo))
            linha->selectAll();
        QTest::keyClick(pCampo, Qt::Key_Delete);
        QTest::keyClicks(pCampo, pTexto);
    }

    std::unique_ptr<TfMainEnvio> FMain;
    QPointer<TPNForm> FTela;
    TOptionsFormLink *FOpcoes = nullptr;
    TServicosOpcoesForm FServicosAntes;
};

TEST_F(TEmailEnvioTest, SharingAScreenByEmailSendsItsPictureWithTheAccountsSignature)
{
    TestSmtpServer servidor;
    ContaDoUsuario(servidor.Porta());
    QString anexo;
    FModais.Adicionar([&](QWidget &pJanela) {
        TfOtr_EMailSend *d = Dialogo(pJanela);
        if (!d)
            return;
        TfOtr_EMailSend &dialogo = *d;
        anexo = dialogo.lblAnexo->text();
        Digitar(dialogo.edtPara, QStringLiteral("ana@cliente.com.br; bia@cliente.com.br"));
        Digitar(dialogo.edtCc, QStringLiteral("gerente@casa.com"));
        Digitar(dialogo.edtAssunto, QStringLiteral("Tela de clientes"));
        Digitar(dialogo.memMensagem, QStringLiteral("Segue a tela pedida."));
        QTest::mouseClick(dialogo.btnEnviar, Qt::LeftButton);
    });

    Opcoes().FMnItCompartilharEmail->trigger();

    EXPECT_TRUE(FModais.Esgotadas());
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(
        anexo.startsWith(QStringLiteral("Consulta de Clientes_")) && anexo.endsWith(QStringLiteral(".jpg")))
        << anexo.toStdString();
    ASSERT_EQ(servidor.Mensagens().size(), 1);
    const TestSupport::TestSmtpMessage mensagem = servidor.Mensagens().first();
    EXPECT_EQ(mensagem.From, QStringLiteral("suporte@casa.com"));
    EXPECT_EQ(mensagem.To,
        QStringList({ QStringLiteral("ana@cliente.com.br"), QStringLiteral("bia@cliente.com.br"),
            QStringLiteral("gerente@casa.com") }));
    EXPECT_TRUE(mensagem.Data.contains(QByteArray("filename=\"" + anexo.toUtf8() + '"')))
        << mensagem.Data.left(2000).data();
    const QString texto = mensagem.Texto();
    EXPECT_TRUE(texto.contains(QStringLiteral("Segue a tela pedida.")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Equipe Caldrix Suporte")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Tela de clientes")));
}

TEST_F(TEmailEnvioTest, MalformedAddressesAreRefusedNamingTheFieldAndNothingIsSent)
{
    TestSmtpServer servidor;
    ContaDoUsuario(servidor.Porta());
    QTemporaryDir pasta;
    const QString anexo = pasta.filePath(QStringLiteral("relatorio.pdf"));
    TestSupport::WriteFile(anexo, "%PDF-1.4");
    const struct {
        const char *Campo;
        QString Para;
        QString Cc;
        QString Esperado;
    } casos[] = {
        { "edtPara", QStringLiteral("a@.b"), {}, QStringLiteral("E-mail inválido no campo \"Para\": a@.b") },
        { "edtPara", QStringLiteral("@a.com"), {},
            QStringLiteral("E-mail inválido no campo \"Para\": @a.com") },
        { "edtPara", QStringLiteral("ok@a.com;a,b@c.com"), {},
            QStringLiteral("E-mail inválido no campo \"Para\": a,b@c.com") },
        { "edtCc", QStringLiteral("ok@a.com"), QStringLiteral("a,b@c.com"),
            QStringLiteral("E-mail inválido no campo \"Cc\": a,b@c.com") },
        { "edtPara", QStringLiteral(" ; "), {},
            QStringLiteral("Informe o destinatário do e-mail no campo \"Para\".") },
    };
    FModais.Adicionar([&](QWidget &pJanela) {
        TfOtr_EMailSend *d = Dialogo(pJanela);
        if (!d)
            return;
        TfOtr_EMailSend &dialogo = *d;
        for (const auto &caso : casos) {
            FDialogos.Dialogos.clear();
            Digitar(dialogo.edtPara, caso.Para);
            Digitar(dialogo.edtCc, caso.Cc);
            QTest::mouseClick(dialogo.btnEnviar, Qt::LeftButton);
            EXPECT_EQ(FDialogos.Dialogos.size(), 1) << caso.Campo;
            EXPECT_TRUE(FDialogos.Dialogos.value(0).contains(caso.Esperado))
                << FDialogos.Dialogos.value(0).toStdString();
            EXPECT_TRUE(dialogo.isVisible());
        }
        QTest::mouseClick(dialogo.btnCancelar, Qt::LeftButton);
    });

    TOtr_EMailSendClass::SendEmail(anexo);

    EXPECT_TRUE(FModais.Esgotadas());
    EXPECT_TRUE(servidor.Mensagens().isEmpty());
    try {
        TOtr_EMailSendClass::SendEmail(pasta.filePath(QStringLiteral("sumiu.pdf")));
        ADD_FAILURE() << "a missing attachment opened the dialog";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Anexo Não Existe!"));
    }
}

TEST_F(TEmailEnvioTest, AMessageTheServerRefusesKeepsTheDialogWithItsText)
{
    TestSmtpServer servidor(QStringLiteral("suporte"), QStringLiteral("s3nh4"));
    ContaDoUsuario(servidor.Porta(), QStringLiteral("suporte"), QStringLiteral("errada"));
    QTemporaryDir pasta;
    const QString anexo = pasta.filePath(QStringLiteral("relatorio.pdf"));
    TestSupport::WriteFile(anexo, "%PDF-1.4");
    FModais.Adicionar([&](QWidget &pJanela) {
        TfOtr_EMailSend *d = Dialogo(pJanela);
        if (!d)
            return;
        TfOtr_EMailSend &dialogo = *d;
        EXPECT_EQ(dialogo.edtPara->text(), QStringLiteral("ana@cliente.com.br"));
        Digitar(dialogo.edtAssunto, QStringLiteral("Relatorio de marco"));
        QTest::mouseClick(dialogo.btnEnviar, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !FDialogos.Dialogos.isEmpty(); }, 15000));
        EXPECT_TRUE(FDialogos.Dialogos.value(0).contains(QStringLiteral("Login ou Senha Invalido!")))
            << FDialogos.Dialogos.value(0).toStdString();
        EXPECT_TRUE(dialogo.isVisible());
        EXPECT_TRUE(dialogo.btnEnviar->isEnabled());
        EXPECT_EQ(dialogo.edtPara->text(), QStringLiteral("ana@cliente.com.br"));
        EXPECT_EQ(dialogo.edtAssunto->text(), QStringLiteral("Relatorio de marco"));
        EXPECT_EQ(dialogo.memMensagem->toPlainText(), QStringLiteral("Valores em anexo."));
        QTest::mouseClick(dialogo.btnCancelar, Qt::LeftButton);
        if (dialogo.isVisible())
            dialogo.Close();
    });

    TOtr_EMailSendClass::SendEmail(
        anexo, QStringLiteral("ana@cliente.com.br"), QStringLiteral("<p>Valores em <b>anexo</b>.</p>"));

    EXPECT_TRUE(FModais.Esgotadas());
    EXPECT_TRUE(servidor.Mensagens().isEmpty());
}

// The user's own accounts come first; without them the system's default account, and without
// that the house's.
TEST_F(TEmailEnvioTest, TheDialogOffersTheUsersAccountsElseTheDefaultOne)
{
    QTemporaryDir pasta;
    const QString anexo = pasta.filePath(QStringLiteral("a.pdf"));
    TestSupport::WriteFile(anexo, "%PDF");
    const auto contas = [&] {
        TfOtr_EMailSend dialogo(nullptr, anexo);
        QStringList textos;
        for (int i = 0; i < dialogo.cmbConta->count(); ++i)
            textos << dialogo.cmbConta->itemText(i) + u'=' + dialogo.cmbConta->itemData(i).toString();
        return textos;
    };
    EXPECT_EQ(contas(), QStringList { QStringLiteral("Conta padrão do sistema=") });
    Executar(QStringLiteral("insert into EMAIL (ID, NOME, EMAIL) values (4, 'Geral', 'geral@casa.com')"));
    Executar(QStringLiteral("insert into PARAMETROS (ID, FK_EMAIL_PADRAO) values (1, 4)"));
    EXPECT_EQ(contas(), QStringList { QStringLiteral("Geral <geral@casa.com>=4") });
    Executar(QStringLiteral("insert into EMAIL (ID, FK_SYS_USUARIO, NOME, EMAIL) values (9, %1, 'Ana', "
                            "'ana@casa.com')")
                 .arg(kUsuario));
    Executar(QStringLiteral("insert into EMAIL (ID, FK_SYS_USUARIO, NOME, EMAIL) values (10, 99, 'Outro', "
                            "'outro@casa.com')"));
    EXPECT_EQ(contas(), QStringList { QStringLiteral("Ana <ana@casa.com>=9") });
}

} // namespace

#include "tst_TOtr_EMailSendClass.moc"
