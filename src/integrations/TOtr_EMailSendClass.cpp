#include "integrations/TOtr_EMailSendClass.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TBaseDadosPadrao.h"
#include "integrations/T_EMail.h"
#include "platform/widgets/TPNToolkitHook.h"

#include <QDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

QStringList Enderecos(const QString &pTexto)
{
    QStringList enderecos;
    for (const QString &parte : pTexto.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts))
        if (!parte.trimmed().isEmpty())
            enderecos << parte.trimmed();
    return enderecos;
}

// Read afresh: an account made a moment ago in the personal settings must be used at once.
TEMailConfig ContaDoUsuario()
{
    const Variant conta = TBaseDadosPadrao::BD()->GetLookup(
        Variant(TDadosGerais::getInstance().UsuarioAtual().ID), QStringLiteral("FK_SYS_USUARIO"),
        QStringLiteral("EMAIL"), QStringLiteral("FIRST 1 ID"), QString(), nullptr, false);
    return conta.IsNullOrEmpty() ? T_EMail::GetConfigPadrao(QStringLiteral("Norvia Sistemas"))
                                 : T_EMail::GetConfig(conta.AsInteger());
}

class TfOtr_EMailSend : public QDialog {
public:
    TfOtr_EMailSend(const QString &pAnexo, const QString &pDestinatario, const QString &pMensagemHtml)
        : FAnexo(pAnexo)
    {
        setWindowTitle(QStringLiteral("Enviar por E-mail"));
        edtPara = Criar<QLineEdit>(QStringLiteral("edtPara"));
        edtPara->setText(pDestinatario);
        edtCc = Criar<QLineEdit>(QStringLiteral("edtCc"));
        edtAssunto = Criar<QLineEdit>(QStringLiteral("edtAssunto"));
        edtAssunto->setText(QFileInfo(pAnexo).completeBaseName());
        memMensagem = Criar<QTextEdit>(QStringLiteral("memMensagem"));
        memMensagem->setHtml(pMensagemHtml);
        lblAnexo = Criar<QLabel>(QStringLiteral("lblAnexo"));
        lblAnexo->setText(QFileInfo(pAnexo).fileName());
        btnEnviar = Criar<QPushButton>(QStringLiteral("btnEnviar"));
        btnEnviar->setText(QStringLiteral("Enviar"));
        btnCancelar = Criar<QPushButton>(QStringLiteral("btnCancelar"));
        btnCancelar->setText(QStringLiteral("Cancelar"));
        Montar();
        connect(btnEnviar, &QPushButton::clicked, this, [this] { EnviarClick(); });
        connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    }

private:
    template <class T> T *Criar(const QString &pNome)
    {
        auto *controle = new T(this);
        controle->setObjectName(pNome);
        return controle;
    }

    void Montar()
    {
        auto *campos = new QFormLayout;
        campos->addRow(QStringLiteral("Para:"), edtPara);
        campos->addRow(QStringLiteral("Cc:"), edtCc);
        campos->addRow(QStringLiteral("Assunto:"), edtAssunto);
        campos->addRow(QStringLiteral("Anexo:"), lblAnexo);
        auto *botoes = new QHBoxLayout;
        botoes->addStretch();
        botoes->addWidget(btnEnviar);
        botoes->addWidget(btnCancelar);
        auto *janela = new QVBoxLayout(this);
        janela->addLayout(campos);
        janela->addWidget(memMensagem, 1);
        janela->addLayout(botoes);
        resize(640, 480);
    }

    void EnviarClick()
    {
        try {
            Enviar();
        } catch (const std::exception &E) {
            btnEnviar->setEnabled(true);
            TPNToolkitHook::ExceptionShow(this, E);
        }
    }

    void Enviar()
    {
        TMensagem mensagem;
        mensagem.Destinatario = Enderecos(edtPara->text());
        if (mensagem.Destinatario.isEmpty())
            throw TExceptionValidacao(QStringLiteral("Informe o destinatário do e-mail."));
        mensagem.ComCopia = Enderecos(edtCc->text());
        mensagem.Assunto = edtAssunto->text();
        mensagem.Mensagem = memMensagem->toHtml();
        mensagem.Anexos = { FAnexo };
        TEMailConfig conta = ContaDoUsuario();
        conta.Formato = EmailFor_HTML;
        btnEnviar->setEnabled(false);
        QPointer<TfOtr_EMailSend> vivo = this;
        TEventosEmailsSegundoPlano eventos;
        eventos.OnFinalizado = [vivo](const QString &) {
            if (vivo)
                vivo->accept();
        };
        eventos.OnErro = [vivo](const QString &pErro) {
            if (!vivo)
                return;
            vivo->btnEnviar->setEnabled(true);
            TPNToolkitHook::ExceptionShow(vivo, TExceptionValidacao(pErro));
        };
        T_EMail::EnviarSegundoPlano(conta, { mensagem }, eventos);
    }

    QString FAnexo;
    QLineEdit *edtPara;
    QLineEdit *edtCc;
    QLineEdit *edtAssunto;
    QTextEdit *memMensagem;
    QLabel *lblAnexo;
    QPushButton *btnEnviar;
    QPushButton *btnCancelar;
};

} // namespace

void TOtr_EMailSendClass::SendEmail(
    const QString &pAnexo, const QString &pDestinatario, const QString &pMensagemHtml)
{
    if (!QFileInfo(pAnexo).isFile())
        throw TExceptionValidacao(QStringLiteral("Anexo Não Existe!"));
    TfOtr_EMailSend dialogo(pAnexo, pDestinatario, pMensagemHtml);
    dialogo.exec();
}
