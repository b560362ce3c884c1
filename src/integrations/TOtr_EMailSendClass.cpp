#include "integrations/TOtr_EMailSendClass.h"

#include "access/T_EmailProgress.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TPN_String.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "integrations/T_EMail.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

namespace {

struct TContaEmail {
    Variant ID; // Null: the house's default account
    QString Texto;
};

QList<TContaEmail> Consultar(const QString &pSql, const Variant &pParametro)
{
    TAbsDataBase *base = TBaseDadosPadrao::BD();
    const std::unique_ptr<TAbsSQL> sql(base->Transaction()->GetNewAbsSQL());
    return EmTransacao(*base->Transaction(), [&] {
        QList<TContaEmail> contas;
        sql->SQL().SetText(pSql);
        if (!pParametro.IsNullOrEmpty())
            sql->ParamByName(QStringLiteral("P")).SetValue(pParametro);
        sql->ExecQuery();
        for (; !sql->Eof(); sql->Next()) {
            const QString nome = TPN_String::VariantToStr(sql->Fields(1)->AsVariant(), QString());
            const QString email = TPN_String::VariantToStr(sql->Fields(2)->AsVariant(), QString());
            contas << TContaEmail { sql->Fields(0)->AsVariant(),
                nome.isEmpty() ? email : nome + QStringLiteral(" <") + email + u'>' };
        }
        sql->Close();
        return contas;
    });
}

QList<TContaEmail> ContasDoUsuario()
{
    QList<TContaEmail> contas = Consultar(
        QStringLiteral("SELECT ID, NOME, EMAIL FROM EMAIL WHERE FK_SYS_USUARIO = :P ORDER BY NOME, ID"),
        Variant(TDadosGerais::getInstance().UsuarioAtual().ID));
    if (contas.isEmpty())
        contas
            = Consultar(QStringLiteral("SELECT E.ID, E.NOME, E.EMAIL FROM EMAIL E WHERE E.ID = "
                                       "(SELECT FIRST 1 P.FK_EMAIL_PADRAO FROM PARAMETROS P ORDER BY P.ID)"),
                Variant());
    if (contas.isEmpty())
        contas << TContaEmail { Variant::Null(), QStringLiteral("Conta padrão do sistema") };
    return contas;
}

// The editor's document without its own html and head, so that the account's signature,
// appended by the sender, stays inside the body.
QString CorpoHtml(const QTextEdit &pEditor)
{
    const QString documento = pEditor.toHtml();
    const QRegularExpressionMatch corpo = QRegularExpression(
        QStringLiteral("<body[^>]*>(.*)</body>"), QRegularExpression::DotMatchesEverythingOption)
                                              .match(documento);
    return corpo.hasMatch() ? corpo.captured(1).trimmed() : documento;
}

} // namespace

void TOtr_EMailSendClass::SendEmail(
    const QString &pAnexo, const QString &pDestinatario, const QString &pMensagemHtml)
{
    if (!QFileInfo(pAnexo).isFile())
        throw TExceptionValidacao(QStringLiteral("Anexo Não Existe!"));
    TfOtr_EMailSend dialogo(nullptr, pAnexo);
    dialogo.edtPara->setText(pDestinatario);
    if (!pMensagemHtml.isEmpty())
        dialogo.memMensagem->setHtml(pMensagemHtml);
    dialogo.ShowModal();
}

TfOtr_EMailSend::TfOtr_EMailSend(QWidget *AOwner, const QString &pAnexo)
    : TPNForm(AOwner)
    , FAnexo(pAnexo)
{
    setObjectName(QStringLiteral("fOtr_EMailSend"));
    setWindowFlag(Qt::Window);
    SetCaption(QStringLiteral("Enviar E-mail"));
    resize(620, 460);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(TPosition::poMainFormCenter);

    cmbConta = Criar<TPNComboBox>(QStringLiteral("cmbConta"));
    edtPara = Criar<TPNEdit>(QStringLiteral("edtPara"));
    edtCc = Criar<TPNEdit>(QStringLiteral("edtCc"));
    edtAssunto = Criar<TPNEdit>(QStringLiteral("edtAssunto"));
    memMensagem = new QTextEdit(this);
    memMensagem->setObjectName(QStringLiteral("memMensagem"));
    memMensagem->setAcceptRichText(true);
    lblAnexo = Criar<TPNLabel>(QStringLiteral("lblAnexo"));
    lblAnexo->setText(QFileInfo(pAnexo).fileName());
    lblAnexo->setToolTip(pAnexo);
    btnEnviar = Criar<TPNButton>(QStringLiteral("btnEnviar"));
    btnEnviar->setText(QStringLiteral("Enviar"));
    btnCancelar = Criar<TPNButton>(QStringLiteral("btnCancelar"));
    btnCancelar->setText(QStringLiteral("Cancelar"));

    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Conta"), cmbConta);
    campos->addRow(QStringLiteral("Para"), edtPara);
    campos->addRow(QStringLiteral("Cc"), edtCc);
    campos->addRow(QStringLiteral("Assunto"), edtAssunto);
    campos->addRow(QStringLiteral("Anexo"), lblAnexo);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnEnviar);
    botoes->addWidget(btnCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(memMensagem, 1);
    layout->addLayout(botoes);

    TPN_Interface::SetupInterface(this);
    CarregarContas();
    connect(btnEnviar, &QPushButton::clicked, this, [this] {
        try {
            Enviar();
        } catch (const std::exception &e) {
            TPN_Interface::ExceptionShow(btnEnviar, e);
        }
    });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    OnCloseQuery = [this](QObject *, bool &CanClose) { CanClose = !FEnviando; };
    edtPara->setFocus();
}

TfOtr_EMailSend::~TfOtr_EMailSend()
{
    delete FProgresso;
}

void TfOtr_EMailSend::CarregarContas()
{
    for (const TContaEmail &conta : ContasDoUsuario())
        cmbConta->addItem(
            conta.Texto, conta.ID.IsNullOrEmpty() ? QVariant() : QVariant(conta.ID.AsInteger()));
    cmbConta->setCurrentIndex(0);
}

QStringList TfOtr_EMailSend::Enderecos(const QString &pLista, const QString &pCampo)
{
    QStringList enderecos;
    for (const QString &item : pLista.split(u';')) {
        const QString endereco = item.trimmed();
        if (endereco.isEmpty())
            continue;
        if (!T_EMail::ValidarEmail(endereco))
            throw TExceptionValidacao(
                QStringLiteral("E-mail inválido no campo \"%1\": %2").arg(pCampo, endereco));
        enderecos << endereco;
    }
    return enderecos;
}

void TfOtr_EMailSend::Enviar()
{
    TMensagem mensagem;
    mensagem.Destinatario = Enderecos(edtPara->text(), QStringLiteral("Para"));
    if (mensagem.Destinatario.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Informe o destinatário do e-mail no campo \"Para\"."));
    mensagem.ComCopia = Enderecos(edtCc->text(), QStringLiteral("Cc"));
    if (!QFileInfo(FAnexo).isFile())
        throw TExceptionValidacao(QStringLiteral("Anexo Não Existe!"));
    mensagem.Anexos = QStringList { FAnexo };
    mensagem.Assunto = edtAssunto->text();
    const QVariant id = cmbConta->currentData();
    TEMailConfig conta = id.isValid() ? T_EMail::GetConfig(id.toInt())
                                      : T_EMail::GetConfigPadrao(QStringLiteral("Norvia Sistemas"));
    mensagem.Mensagem
        = conta.Formato == EmailFor_TEXTO ? memMensagem->toPlainText() : CorpoHtml(*memMensagem);

    // The attachment is the caller's file, removed when the dialog returns: the dialog stays
    // until the send has ended.
    btnEnviar->setEnabled(false);
    btnCancelar->setEnabled(false);
    FEnviando = true;
    FProgresso = new T_EmailProgress(this);
    FProgresso->FQuantEmails = 1;
    FProgresso->FEmailAtual = 1;
    const QPointer<TfOtr_EMailSend> dialogo(this);
    TEventosEmailsSegundoPlano eventos;
    eventos.OnProgress = [dialogo](const QString &pTexto, int, int) {
        if (dialogo && dialogo->FProgresso)
            dialogo->FProgresso->ShowMessage(pTexto);
    };
    eventos.OnFinalizado = [dialogo](const QString &) {
        if (dialogo)
            dialogo->AoFinalizar();
    };
    eventos.OnErro = [dialogo](const QString &pErro) {
        if (dialogo)
            dialogo->AoFalhar(pErro);
    };
    T_EMail::EnviarSegundoPlano(conta, { mensagem }, eventos);
}

void TfOtr_EMailSend::AoFinalizar()
{
    delete FProgresso;
    FProgresso = nullptr;
    FEnviando = false;
    SetModalResult(mrOk);
}

void TfOtr_EMailSend::AoFalhar(const QString &pErro)
{
    delete FProgresso;
    FProgresso = nullptr;
    FEnviando = false;
    btnEnviar->setEnabled(true);
    btnCancelar->setEnabled(true);
    TPN_Interface::ExceptionShow(btnEnviar, TExceptionValidacao(pErro));
}
