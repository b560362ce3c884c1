#include "shell/TfCfg_ConexaoLayoutDinamico.h"

#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QFormLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace TPNTeclado;

const QString TfCfg_ConexaoLayoutDinamico::kChaveSenha = u"SENHA_BANCO_LAYOUT_DINAMICO"_s;

TfCfg_ConexaoLayoutDinamico::TfCfg_ConexaoLayoutDinamico(QWidget *AOwner)
    : TPNForm(AOwner)
{
    setObjectName(u"fCfg_ConexaoLayoutDinamico"_s);
    SetCaption(u"Conexão do Layout Dinâmico [ESC - Para Sair]"_s);
    SetPosition(TPosition::poScreenCenter);
    SetBorderIcons(0);
    SetKeyPreview(true);
    setFixedSize(356, 153);
    auto *layout = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    Ed_Ip = Criar<TPNEdit>(u"Ed_Ip"_s);
    Ed_Alias = Criar<TPNEdit>(u"Ed_Alias"_s);
    Ed_Usuario = Criar<TPNEdit>(u"Ed_Usuario"_s);
    Ed_Senha = Criar<TPNEdit>(u"Ed_Senha"_s);
    Ed_Senha->setEchoMode(QLineEdit::Password);
    Btn_Continuar = Criar<TPNButton>(u"Btn_Continuar"_s);
    Btn_Continuar->setText(u"Continuar"_s);
    campos->addRow(u"IP:"_s, Ed_Ip);
    campos->addRow(u"Alias:"_s, Ed_Alias);
    campos->addRow(u"Usuário:"_s, Ed_Usuario);
    campos->addRow(u"Senha:"_s, Ed_Senha);
    campos->addRow(QString(), Btn_Continuar);
    layout->addLayout(campos);
    for (QWidget *controle : { static_cast<QWidget *>(Ed_Ip), static_cast<QWidget *>(Ed_Alias),
             static_cast<QWidget *>(Ed_Usuario), static_cast<QWidget *>(Ed_Senha) })
        controle->setMinimumWidth(253);
    QWidget::setTabOrder(Ed_Ip, Ed_Alias);
    QWidget::setTabOrder(Ed_Alias, Ed_Usuario);
    QWidget::setTabOrder(Ed_Usuario, Ed_Senha);
    QWidget::setTabOrder(Ed_Senha, Btn_Continuar);
    TPN_Botao::LigarClique(Btn_Continuar, this, [this] { Btn_ContinuarClick(); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    TPN_Interface::SetupInterface(this);
}

void TfCfg_ConexaoLayoutDinamico::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    FormShow();
}

// No password is offered where the installation configured none.
void TfCfg_ConexaoLayoutDinamico::FormShow()
{
    Ed_Ip->setText(u"localhost"_s);
    Ed_Usuario->setText(u"sysdba"_s);
    Ed_Senha->setText(TInstallSettings::Get(kChaveSenha, QString()));
}

void TfCfg_ConexaoLayoutDinamico::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK_ESCAPE) {
        Key = 0;
        Close();
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}

void TfCfg_ConexaoLayoutDinamico::Btn_ContinuarClick()
{
    const struct {
        TPNEdit *Edit;
        QString Mensagem;
    } obrigatorios[] = {
        { Ed_Ip, u"O IP deve ser preenchido!"_s },
        { Ed_Alias, u"O Alias deve ser preenchido!"_s },
        { Ed_Usuario, u"O Usuário deve ser preenchido!"_s },
        { Ed_Senha, u"A Senha deve ser preenchido!"_s },
    };
    for (const auto &obrigatorio : obrigatorios)
        if (obrigatorio.Edit->text().trimmed().isEmpty())
            throw TExceptionValidacao(obrigatorio.Mensagem);
    FConexaoIP = Ed_Ip->text();
    FConexaoAlias = Ed_Alias->text();
    FConexaoUser = Ed_Usuario->text();
    FConexaoSenha = Ed_Senha->text();
    SetModalResult(mrOk);
}
