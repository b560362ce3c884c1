#include "integrations/TOtr_WhatsAppSendClass.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"
#include "core/TPN_String.h"
#include "integrations/TTrabalhoSegundoPlano.h"
#include "integrations/T_WhatsAppCloudApi.h"
#include "reportengine/TRptViewer.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/links/T_LinkPhoneLabel.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr qsizetype kNacionalFixo = 10;
constexpr qsizetype kNacionalCelular = 11;
const QString kPais = QStringLiteral("55");

} // namespace

void TOtr_WhatsAppSendClass::SendWhatsappArquivos(
    const QString &pMensagem, const QStringList &pAnexos, const QString &pNumeroWhats)
{
    TfOtr_WhatsAppSend dialogo(nullptr, pAnexos);
    dialogo.memMensagem->setPlainText(NormalizarMensagem(pMensagem));
    dialogo.edtNumero->setText(pNumeroWhats);
    if (!pNumeroWhats.trimmed().isEmpty())
        dialogo.ValidarNumero();
    dialogo.ShowModal();
}

void TOtr_WhatsAppSendClass::SendWhatsapp(TRptViewer &pViewer, const QString &pNome, const QString &pTexto)
{
    const QString arquivo = TPN_Sistema::GetTempDir() + TPN_String::SemCaracteresEspeciais(pNome)
        + QStringLiteral(" (") + QDateTime::currentDateTime().toString(QStringLiteral("dd_MM_yyyy_hh_mm_ss"))
        + QStringLiteral(").pdf");
    {
        TRptPdfDevice pdf(arquivo);
        if (!pViewer.Print(pdf))
            throw TExceptionValidacao(QStringLiteral("Aguarde o relatório terminar de ser gerado."));
    }
    if (!QFileInfo::exists(arquivo))
        throw TExceptionErroInterno(QStringLiteral("O relatório não gerou o arquivo PDF para envio."));
    QString mensagem = QStringLiteral("Visualize o relatório: ") + pNome;
    if (!pTexto.trimmed().isEmpty())
        mensagem += u'\r' + pTexto;
    const auto remover = qScopeGuard([&arquivo] { QFile::remove(arquivo); });
    SendWhatsappArquivos(mensagem, { arquivo });
}

QString TOtr_WhatsAppSendClass::NormalizarMensagem(const QString &pMensagem)
{
    QString texto = pMensagem;
    texto.replace(QRegularExpression(QStringLiteral(" {2,}")), QStringLiteral(" "));
    texto.remove(u'\n');
    texto.replace(u'\r', u'\n');
    return texto;
}

QString TOtr_WhatsAppSendClass::NormalizarNumero(const QString &pNumero)
{
    QString digitos = TPN_String::GetNumber(pNumero);
    if (digitos.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Informe o número do WhatsApp."));
    if (digitos.startsWith(kPais) && digitos.size() > kNacionalCelular)
        digitos = digitos.mid(kPais.size());
    else
        digitos = T_LinkPhoneLabel::ComDDD(digitos);
    if (digitos.size() != kNacionalFixo && digitos.size() != kNacionalCelular)
        throw TExceptionValidacao(QStringLiteral("Número de WhatsApp inválido: ") + pNumero.trimmed());
    return kPais + digitos;
}

QString TOtr_WhatsAppSendClass::EnderecoClickToChat(const QString &pNumero, const QString &pMensagem)
{
    QString endereco = QStringLiteral("https://wa.me/") + TPN_String::GetNumber(pNumero);
    if (!pMensagem.isEmpty())
        endereco += QStringLiteral("?text=") + QString::fromLatin1(QUrl::toPercentEncoding(pMensagem));
    return endereco;
}

QString TOtr_WhatsAppSendClass::PastaEntrega()
{
    return TPN_Sistema::GetTempDir() + QStringLiteral("Caldrix WhatsApp/");
}

TfOtr_WhatsAppSend::TfOtr_WhatsAppSend(QWidget *AOwner, const QStringList &pAnexos)
    : TPNForm(AOwner)
    , FAnexos(pAnexos)
{
    setObjectName(QStringLiteral("fOtr_WhatsAppSend"));
    setWindowFlag(Qt::Window);
    SetCaption(QStringLiteral("Enviar por WhatsApp"));
    resize(480, 360);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(TPosition::poMainFormCenter);

    edtNumero = Criar<TPNEdit>(QStringLiteral("edtNumero"));
    memMensagem = Criar<TPNMemo>(QStringLiteral("memMensagem"));
    lblAnexos = Criar<TPNLabel>(QStringLiteral("lblAnexos"));
    QStringList nomes;
    for (const QString &anexo : pAnexos)
        nomes << QFileInfo(anexo).fileName();
    lblAnexos->setText(nomes.join(QStringLiteral("\n")));
    btnEnviar = Criar<TPNButton>(QStringLiteral("btnEnviar"));
    btnEnviar->setText(QStringLiteral("Enviar"));
    btnCancelar = Criar<TPNButton>(QStringLiteral("btnCancelar"));
    btnCancelar->setText(QStringLiteral("Cancelar"));

    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Número"), edtNumero);
    campos->addRow(QStringLiteral("Anexos"), lblAnexos);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnEnviar);
    botoes->addWidget(btnCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(memMensagem, 1);
    layout->addLayout(botoes);

    TPN_Interface::SetupInterface(this);
    connect(edtNumero, &QLineEdit::editingFinished, this, [this] {
        if (!edtNumero->text().trimmed().isEmpty())
            ValidarNumero();
    });
    connect(btnEnviar, &QPushButton::clicked, this, [this] {
        try {
            Enviar();
        } catch (const std::exception &e) {
            Liberar(true);
            TPN_Interface::ExceptionShow(btnEnviar, e);
        }
    });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    OnCloseQuery = [this](QObject *, bool &CanClose) { CanClose = !FEnviando; };
}

void TfOtr_WhatsAppSend::ValidarNumero()
{
    try {
        TOtr_WhatsAppSendClass::NormalizarNumero(edtNumero->text());
    } catch (const std::exception &e) {
        TPN_Interface::ExceptionShow(edtNumero, e);
    }
}

void TfOtr_WhatsAppSend::Liberar(bool pLivre)
{
    FEnviando = !pLivre;
    btnEnviar->setEnabled(pLivre);
    btnCancelar->setEnabled(pLivre);
}

void TfOtr_WhatsAppSend::Enviar()
{
    const QString numero = TOtr_WhatsAppSendClass::NormalizarNumero(edtNumero->text());
    // The memo holds the normalised message with what the user typed since: sent as it is.
    const QString mensagem = memMensagem->toPlainText();
    for (const QString &anexo : FAnexos)
        if (!QFileInfo(anexo).isFile())
            throw TExceptionValidacao(QStringLiteral("Anexo Não Existe!"));
    const TWhatsAppConfig config = T_WhatsAppCloudApi::ConfigDaEmpresa();
    if (!config.Configurado()) {
        EntregarAoUsuario(numero, mensagem);
        return;
    }
    // The files are the caller's, removed when the dialog returns: it stays until the end.
    Liberar(false);
    const QStringList anexos = FAnexos;
    TTrabalhoSegundoPlano::Executar(
        this,
        [config, numero, mensagem, anexos] { T_WhatsAppCloudApi(config).Enviar(numero, mensagem, anexos); },
        [this] {
            Liberar(true);
            SetModalResult(mrOk);
        },
        [this](const QString &pErro) {
            Liberar(true);
            TPN_Interface::ExceptionShow(btnEnviar, TExceptionValidacao(pErro));
        });
}

void TfOtr_WhatsAppSend::EntregarAoUsuario(const QString &pNumero, const QString &pMensagem)
{
    const QString pasta = TOtr_WhatsAppSendClass::PastaEntrega();
    if (!FAnexos.isEmpty()) {
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        for (const QString &anexo : FAnexos)
            if (!QFile::copy(anexo, pasta + QFileInfo(anexo).fileName()))
                throw TExceptionValidacao(QStringLiteral("Não foi possível copiar o anexo ") + anexo);
    }
    TPN_Sistema::LinkTo(TOtr_WhatsAppSendClass::EnderecoClickToChat(pNumero, pMensagem));
    if (!FAnexos.isEmpty())
        TPN_Sistema::LinkTo(pasta);
    SetModalResult(mrOk);
}
