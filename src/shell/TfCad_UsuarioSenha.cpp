#include "shell/TfCad_UsuarioSenha.h"

#include "access/TCad_Usuario.h"
#include "access/TPN_Mensagem.h"
#include "access/TRegraSenha.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"
#include "platform/widgets/TPNControles.h"
#include "platform/widgets/TPNTeclado.h"
#include "ui/vcl/toolkit/TPN_Botao.h"
#include "ui/vcl/toolkit/TPN_Interface.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace TPNTeclado;

QPointer<TfCad_UsuarioSenha> fCad_UsuarioSenha;

namespace {

TUsuarioVO &UsuarioLogado()
{
    return TDadosGerais::getInstance().UsuarioAtual();
}

void ComoSenha(TPNEdit *pEdit)
{
    pEdit->setEchoMode(QLineEdit::Password);
    pEdit->OnKeyPress = [](QObject *, QChar &Key) { Key = Key.toUpper(); };
}

// The rules of every change, with the focus on the edit that broke one.
void ValidarTroca(TPNEdit *pAntiga, TPNEdit *pNova, TPNEdit *pConfirmacao)
{
    if (pAntiga->text() != UsuarioLogado().Senha) {
        TPN_Interface::SetFocus(pAntiga);
        throw TExceptionValidacao(u"Senha Antiga não corresponde com a cadastrada !"_s);
    }
    TRegraSenha::Validar(
        pNova->text(), pConfirmacao->text(), TTextosSenha::Alteracao, [&](TFalhaSenha pFalha) {
            TPN_Interface::SetFocus(pFalha == TFalhaSenha::Confirmacao ? pConfirmacao : pNova);
        });
}

} // namespace

// ---- classic dialog ---------------------------------------------------------------------------

TfCad_UsuarioSenha::TfCad_UsuarioSenha(QWidget *pOwner)
    : TModalEscurecer(pOwner)
{
    setObjectName(u"fCad_UsuarioSenha"_s);
    SetCaption(u"Alteração de Senha -  [ESC] para Sair"_s);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    FCad_Usuario = TBaseSistema::Create<TCad_Usuario>(this);
    auto *layout = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    DBEd_Codigo = Criar<TPNEdit>(u"DBEd_Codigo"_s);
    DBEd_Usuario = Criar<TPNEdit>(u"DBEd_Usuario"_s);
    Ed_SenhaAntiga = Criar<TPNEdit>(u"Ed_SenhaAntiga"_s);
    Ed_SenhaNova = Criar<TPNEdit>(u"Ed_SenhaNova"_s);
    Ed_Confirmacao = Criar<TPNEdit>(u"Ed_Confirmacao"_s);
    campos->addRow(u"Código "_s, DBEd_Codigo);
    campos->addRow(u"Usuário "_s, DBEd_Usuario);
    campos->addRow(u"Antiga Senha "_s, Ed_SenhaAntiga);
    campos->addRow(u"Nova Senha "_s, Ed_SenhaNova);
    campos->addRow(u"Confirmação "_s, Ed_Confirmacao);
    layout->addLayout(campos);
    for (TPNEdit *edit : { DBEd_Codigo, DBEd_Usuario })
        edit->setReadOnly(true);
    for (TPNEdit *edit : { Ed_SenhaAntiga, Ed_SenhaNova, Ed_Confirmacao })
        ComoSenha(edit);
    auto *botoes = new QHBoxLayout;
    const std::tuple<TPNButton **, const char *, const char *, void (TfCad_UsuarioSenha::*)()> definicoes[]
        = {
              { &Btn_Editar, "Btn_Editar", "Editar [F3]", &TfCad_UsuarioSenha::Btn_EditarClick },
              { &Btn_Gravar, "Btn_Gravar", "Gravar [F10]", &TfCad_UsuarioSenha::Btn_GravarClick },
              { &Btn_Cancelar, "Btn_Cancelar", "Cancelar [F9]", &TfCad_UsuarioSenha::Btn_CancelarClick },
          };
    for (const auto &[botao, nome, texto, acao] : definicoes) {
        *botao = Criar<TPNButton>(QString::fromLatin1(nome));
        (*botao)->setText(QString::fromUtf8(texto));
        botoes->addWidget(*botao);
        TPN_Botao::LigarClique(*botao, this, [this, acao] { (this->*acao)(); });
    }
    layout->addLayout(botoes);
    TPN_Interface::SetField(FCad_Usuario->DataSource(), { u"ID"_s }, DBEd_Codigo);
    TPN_Interface::SetField(FCad_Usuario->DataSource(), { u"NOME"_s }, DBEd_Usuario);
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    OnCloseQuery = [this](QObject *Sender, bool &CanClose) { FormCloseQuery(Sender, CanClose); };
    HabilitaForm(false);
    CarregarUsuario();
    TPN_Interface::SetupInterface(this);
    fCad_UsuarioSenha = this;
}

TfCad_UsuarioSenha::~TfCad_UsuarioSenha() = default;

bool TfCad_UsuarioSenha::EmEdicao() const
{
    const TDataSetState estado = FCad_Usuario->DtSet()->State();
    return estado == dsEdit || estado == dsInsert;
}

void TfCad_UsuarioSenha::CarregarUsuario()
{
    FCad_Usuario->LoadFromDB({ Variant(UsuarioLogado().OldID) });
}

void TfCad_UsuarioSenha::HabilitaForm(bool pEditando)
{
    Btn_Editar->setEnabled(!pEditando);
    Btn_Gravar->setEnabled(pEditando);
    Btn_Cancelar->setEnabled(pEditando);
    DBEd_Usuario->setEnabled(false);
    for (TPNEdit *edit : { Ed_SenhaAntiga, Ed_SenhaNova, Ed_Confirmacao }) {
        edit->setEnabled(pEditando);
        edit->clear();
    }
}

void TfCad_UsuarioSenha::Btn_EditarClick()
{
    if (FCad_Usuario->DtSet()->IsEmpty())
        return;
    HabilitaForm(true);
    FCad_Usuario->Editar();
    TPN_Interface::SetFocus(Ed_SenhaAntiga);
}

void TfCad_UsuarioSenha::Btn_GravarClick()
{
    ValidarTroca(Ed_SenhaAntiga, Ed_SenhaNova, Ed_Confirmacao);
    const QString nova = Ed_SenhaNova->text();
    if (!EmEdicao())
        FCad_Usuario->Editar();
    FCad_Usuario->Campo(u"NEW_SENHA"_s)->SetText(nova);
    FCad_Usuario->Gravar();
    FCad_Usuario->SendToDB();
    UsuarioLogado().Senha = nova;
    CarregarUsuario();
    HabilitaForm(false);
    TPN_Mensagem::Aviso(u"Senha alterada com sucesso!"_s, this);
}

void TfCad_UsuarioSenha::Btn_CancelarClick()
{
    FCad_Usuario->Cancelar();
    CarregarUsuario();
    HabilitaForm(false);
}

void TfCad_UsuarioSenha::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK_ESCAPE) {
        Key = 0;
        Close();
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, nullptr, Btn_Editar, nullptr, Btn_Gravar, Btn_Cancelar);
}

void TfCad_UsuarioSenha::FormCloseQuery(QObject *, bool &CanClose)
{
    CanClose = !EmEdicao();
}

// ---- dashboard dialog -------------------------------------------------------------------------

TfCad_UsuarioSenhaDashboard2::TfCad_UsuarioSenhaDashboard2(QWidget *AOwner, TCad_Usuario *pUsuario)
    : TModalEscurecer(AOwner)
    , FUsuario(pUsuario)
{
    setObjectName(u"fCad_UsuarioSenhaDashboard2"_s);
    SetCaption(u"Configurações"_s);
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetPosition(TPosition::poDesktopCenter);
    auto *layout = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    Ed_SenhaAtual = Criar<TPNEdit>(u"Ed_SenhaAtual"_s);
    Ed_NovaSenha = Criar<TPNEdit>(u"Ed_NovaSenha"_s);
    Ed_ConfirmeSenha = Criar<TPNEdit>(u"Ed_ConfirmeSenha"_s);
    campos->addRow(u"Senha atual"_s, Ed_SenhaAtual);
    campos->addRow(u"Nova senha"_s, Ed_NovaSenha);
    campos->addRow(u"Confirme a senha"_s, Ed_ConfirmeSenha);
    layout->addLayout(campos);
    for (TPNEdit *edit : { Ed_SenhaAtual, Ed_NovaSenha, Ed_ConfirmeSenha })
        ComoSenha(edit);
    auto *botoes = new QHBoxLayout;
    Btn_Confirmar = Criar<TPNButton>(u"Btn_Confirmar"_s);
    Btn_Confirmar->setText(u"Confirmar"_s);
    Btn_Cancelar = Criar<TPNButton>(u"Btn_Cancelar"_s);
    Btn_Cancelar->setText(u"Cancelar"_s);
    botoes->addWidget(Btn_Confirmar);
    botoes->addWidget(Btn_Cancelar);
    layout->addLayout(botoes);
    TPN_Botao::LigarClique(Btn_Confirmar, this, [this] { Btn_ConfirmarClick(); });
    TPN_Botao::LigarClique(Btn_Cancelar, this, [this] { Btn_CancelarClick(); });
    OnShow = [this](QObject *) { TPN_Interface::SetFocus(Ed_SenhaAtual); };
    TPN_Interface::SetupInterface(this);
}

void TfCad_UsuarioSenhaDashboard2::Btn_ConfirmarClick()
{
    ValidarTroca(Ed_SenhaAtual, Ed_NovaSenha, Ed_ConfirmeSenha);
    FUsuario->Campo(u"NEW_SENHA"_s)->SetText(Ed_NovaSenha->text());
    SetModalResult(mrOk);
}

void TfCad_UsuarioSenhaDashboard2::Btn_CancelarClick()
{
    SetModalResult(mrCancel);
}
