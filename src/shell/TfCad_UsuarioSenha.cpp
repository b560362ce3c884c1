#include "shell/TfCad_UsuarioSenha.h"

#include "access/TCad_Usuario.h"
#include "access/TPN_Mensagem.h"
#include "access/TRegraSenha.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

using namespace Qt::StringLiterals;
using namespace TPNTeclado;
using namespace TPN_Layout;

QPointer<TfCad_UsuarioSenha> fCad_UsuarioSenha;

namespace {

TUsuarioVO &UsuarioLogado()
{
    return TDadosGerais::getInstance().UsuarioAtual();
}

void ComoSenha(TPNEdit &pEdit)
{
    pEdit.setEchoMode(QLineEdit::Password);
    pEdit.OnKeyPress = [](QObject *, QChar &Key) { Key = Key.toUpper(); };
}

void SoLeitura(TPNEdit &pEdit)
{
    pEdit.setReadOnly(true);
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
    Montar(this,
        Coluna {
            Formulario {
                { u"Código "_s, Kit(DBEd_Codigo, u"DBEd_Codigo"_s).Com(SoLeitura) },
                { u"Usuário "_s, Kit(DBEd_Usuario, u"DBEd_Usuario"_s).Com(SoLeitura) },
                { u"Antiga Senha "_s, Kit(Ed_SenhaAntiga, u"Ed_SenhaAntiga"_s).Com(ComoSenha) },
                { u"Nova Senha "_s, Kit(Ed_SenhaNova, u"Ed_SenhaNova"_s).Com(ComoSenha) },
                { u"Confirmação "_s, Kit(Ed_Confirmacao, u"Ed_Confirmacao"_s).Com(ComoSenha) },
            },
            Linha {
                Kit(Btn_Editar, u"Btn_Editar"_s).Texto(u"Editar [F3]"_s),
                Kit(Btn_Gravar, u"Btn_Gravar"_s).Texto(u"Gravar [F10]"_s),
                Kit(Btn_Cancelar, u"Btn_Cancelar"_s).Texto(u"Cancelar [F9]"_s),
            },
        });
    TPN_Botao::LigarClique(Btn_Editar, this, [this] { Btn_EditarClick(); });
    TPN_Botao::LigarClique(Btn_Gravar, this, [this] { Btn_GravarClick(); });
    TPN_Botao::LigarClique(Btn_Cancelar, this, [this] { Btn_CancelarClick(); });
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
    Montar(this,
        Coluna {
            Formulario {
                { u"Senha atual"_s, Kit(Ed_SenhaAtual, u"Ed_SenhaAtual"_s).Com(ComoSenha) },
                { u"Nova senha"_s, Kit(Ed_NovaSenha, u"Ed_NovaSenha"_s).Com(ComoSenha) },
                { u"Confirme a senha"_s, Kit(Ed_ConfirmeSenha, u"Ed_ConfirmeSenha"_s).Com(ComoSenha) },
            },
            Linha {
                Kit(Btn_Confirmar, u"Btn_Confirmar"_s).Texto(u"Confirmar"_s),
                Kit(Btn_Cancelar, u"Btn_Cancelar"_s).Texto(u"Cancelar"_s),
            },
        });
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
