#include "integrations/TfOtr_GoogleDriveSendClass.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"
#include "integrations/TOtr_GoogleAPI.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

TfOtr_GoogleDriveSendClass::TfOtr_GoogleDriveSendClass(QWidget *AOwner, const QString &pArquivo)
    : TPNForm(AOwner)
    , FArquivo(pArquivo)
{
    setObjectName(QStringLiteral("fOtr_GoogleDriveSendClass"));
    setWindowFlag(Qt::Window);
    SetCaption(QStringLiteral("Google Drive"));
    resize(520, 240);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(TPosition::poMainFormCenter);

    Lbl_Arquivo = Criar<TPNLabel>(QStringLiteral("Lbl_Arquivo"));
    Lbl_Arquivo->setText(QStringLiteral("Arquivo: ") + QFileInfo(pArquivo).fileName());
    Lbl_Arquivo->setWordWrap(true);
    Btn_Enviar = Criar<TPNButton>(QStringLiteral("Btn_Enviar"));
    Btn_Enviar->setText(QStringLiteral("Enviar"));
    Btn_Fechar = Criar<TPNButton>(QStringLiteral("Btn_Fechar"));
    Btn_Fechar->setText(QStringLiteral("Fechar"));
    CriarLink();

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(Btn_Enviar);
    botoes->addWidget(Btn_Fechar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Lbl_Arquivo);
    layout->addWidget(Pnl_Link, 1);
    layout->addLayout(botoes);

    TPN_Interface::SetupInterface(this);
    Btn_Enviar->OnClick = [this](QObject *pSender) { ExecutarProtegido(pSender, [this] { Enviar(); }); };
    Btn_Fechar->OnClick = [this](QObject *) { SetModalResult(mrCancel); };
    Btn_Copiar->OnClick = [this](QObject *) { QGuiApplication::clipboard()->setText(Ed_Link->text()); };
    Btn_Abrir->OnClick = [this](QObject *) { TPN_Sistema::LinkTo(Ed_Link->text()); };
}

void TfOtr_GoogleDriveSendClass::CriarLink()
{
    Pnl_Link = Criar<TPNPanel>(QStringLiteral("Pnl_Link"));
    Lbl_Publico = Criar<TPNLabel>(QStringLiteral("Lbl_Publico"), Pnl_Link);
    Lbl_Publico->setText(
        QStringLiteral("Atenção: o link é público. Qualquer pessoa que o receber poderá ver o arquivo."));
    Lbl_Publico->setWordWrap(true);
    Ed_Link = Criar<TPNEdit>(QStringLiteral("Ed_Link"), Pnl_Link);
    Ed_Link->setReadOnly(true);
    Btn_Copiar = Criar<TPNButton>(QStringLiteral("Btn_Copiar"), Pnl_Link);
    Btn_Copiar->setText(QStringLiteral("Copiar"));
    Btn_Abrir = Criar<TPNButton>(QStringLiteral("Btn_Abrir"), Pnl_Link);
    Btn_Abrir->setText(QStringLiteral("Abrir"));
    auto *linha = new QHBoxLayout;
    linha->addWidget(Ed_Link, 1);
    linha->addWidget(Btn_Copiar);
    linha->addWidget(Btn_Abrir);
    auto *layout = new QVBoxLayout(Pnl_Link);
    layout->addWidget(Lbl_Publico);
    layout->addLayout(linha);
    layout->addStretch(1);
    Pnl_Link->hide();
}

void TfOtr_GoogleDriveSendClass::SendArquivo(const QString &pArquivo)
{
    if (!QFileInfo(pArquivo).isFile())
        throw TExceptionValidacao(QStringLiteral("Arquivo não encontrado!"));
    TfOtr_GoogleDriveSendClass dialogo(nullptr, pArquivo);
    dialogo.ShowModal();
}

void TfOtr_GoogleDriveSendClass::Enviar()
{
    TOtr_GoogleAPI &google = TOtr_GoogleAPI::getInstance();
    google.ExibirProgress = true;
    // A sign-in the user cancelled ends here without a message.
    if (!google.Autenticar(TDadosGerais::getInstance().UsuarioAtual().ID)) {
        if (!google.Erro().isEmpty())
            throw TExceptionValidacao(google.Erro());
        return;
    }
    Ed_Link->setText(google.EnviarArquivoDrive(FArquivo));
    Pnl_Link->show();
    Btn_Enviar->setEnabled(false);
}
