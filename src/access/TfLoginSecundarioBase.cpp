#include "access/TfLoginSecundarioBase.h"

#include "access/TOtr_Usuario.h"
#include "access/TPN_Mensagem.h"
#include "access/TRegraSenha.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TDadosGerais.h"
#include "core/TPN_CRC32.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "widgets/TPNTeclado.h"
#include "widgets/TPNToolkitHook.h"

#include <QEvent>

#include <memory>

namespace {

const QString kRecusa = QStringLiteral("Usuário e senha inválido, ou usuário inativo !");

bool EmBranco(const QString &pTexto)
{
    return pTexto.trimmed().isEmpty();
}

void FocarSePuder(QWidget *pControle)
{
    if (pControle->isVisibleTo(pControle->window()) && pControle->isEnabled())
        pControle->setFocus();
}

// Read afresh from the database on every attempt, so that a password change or a
// deactivation counts at once.
Variant Ler(const QString &pSQL, const QList<std::pair<QString, QString>> &pParametros)
{
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
    return EmTransacao(*transacao, [&] {
        consulta->SQL().SetText(pSQL);
        for (const auto &[nome, valor] : pParametros)
            consulta->ParamByName(nome).SetAsString(valor);
        consulta->Open();
        const Variant valor = consulta->IsEmpty()
            ? Variant::Null()
            : consulta->FieldByName(QStringLiteral("VALOR")).AsVariant();
        consulta->Close();
        return valor;
    });
}

int Inteiro(const Variant &pValor)
{
    return pValor.IsNullOrEmpty() ? 0 : pValor.AsInteger();
}

} // namespace

TfLoginSecundarioBase::TfLoginSecundarioBase(QWidget *AOwner)
    : TPNForm(AOwner)
{
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    Pnl_Usuario = Criar<TPNPanel>(QStringLiteral("Pnl_Usuario"));
    Lbl_Nome = Criar<TPNLabel>(QStringLiteral("Lbl_Nome"), Pnl_Usuario);
    Ed_Nome = CriarEdit(QStringLiteral("Ed_Nome"), Pnl_Usuario, false);
    Lbl_Senha = Criar<TPNLabel>(QStringLiteral("Lbl_Senha"), Pnl_Usuario);
    Ed_Senha = CriarEdit(QStringLiteral("Ed_Senha"), Pnl_Usuario, true);
    Pnl_Codigo = Criar<TPNPanel>(QStringLiteral("Pnl_Codigo"));
    Lbl_Codigo = Criar<TPNLabel>(QStringLiteral("Lbl_Codigo"), Pnl_Codigo);
    Ed_Codigo = CriarEdit(QStringLiteral("Ed_Codigo"), Pnl_Codigo, true);
    Pnl_Codigo->hide();
    Lbl_Permissao = Criar<TPNLabel>(QStringLiteral("Lbl_Permissao"));
    Lbl_Permissao->setWordWrap(true);
    Lbl_Permissao->hide();
    Btn_Confirmar = Criar<TPNButton>(QStringLiteral("Btn_Confirmar"));
    Btn_Confirmar->setText(QStringLiteral("Confirmar"));
    Btn_Confirmar->OnClick = [this](QObject *) { Confirmar(); };
    Btn_Cancelar = Criar<TPNButton>(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->setText(QStringLiteral("Cancelar"));
    Btn_Cancelar->OnClick = [this](QObject *) { Cancelar(); };
    Btn_Modo = Criar<TPNButton>(QStringLiteral("Btn_Modo"));
    Btn_Modo->OnClick = [this](QObject *) { AlternarModo(); };
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        TeclaPressionada(Sender, Key, Shift);
    };
}

TPNEdit *TfLoginSecundarioBase::CriarEdit(const QString &pNome, QWidget *pParent, bool pSenha)
{
    auto *edit = Criar<TPNEdit>(pNome, pParent);
    if (pSenha)
        edit->setEchoMode(QLineEdit::Password);
    // Names, passwords and codes are kept in upper case, as the main login keeps them.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &pTexto) {
        const int cursor = edit->cursorPosition();
        edit->setText(pTexto.toUpper());
        edit->setCursorPosition(cursor);
    });
    return edit;
}

QString TfLoginSecundarioBase::TextoModulo(const TSysModulo &pModulo)
{
    return QStringLiteral("Permissão: ") + pModulo.DESCRICAO.ToString() + QStringLiteral(" - ")
        + GetCodigoTela(pModulo.MODULO.ToString());
}

void TfLoginSecundarioBase::PrepararLoginUsuario(const QString &pCaption, const QString &pUsuario)
{
    SetCaption(pCaption);
    FLoginBaseDados = true;
    FRequerido = false;
    AplicarRequerido(false);
    AplicarModo(ModoInicialCodigo());
    Ed_Nome->setText(pUsuario.toUpper());
    const QString permissao = TextoPermissaoUsuario();
    Lbl_Permissao->setText(permissao);
    Lbl_Permissao->setVisible(!permissao.isEmpty());
}

void TfLoginSecundarioBase::PrepararCredenciais(
    const QString &pCaption, const QString &pUsuarioRequerido, TVerificaCredencial pVerifica)
{
    SetCaption(pCaption);
    FLoginBaseDados = false;
    FVerifica = std::move(pVerifica);
    FRequerido = !EmBranco(pUsuarioRequerido);
    AplicarRequerido(FRequerido);
    AplicarModo(ModoInicialCodigo());
    const QString permissao = TextoPermissaoCredenciais(pCaption);
    Lbl_Permissao->setText(permissao);
    Lbl_Permissao->setVisible(!permissao.isEmpty());
}

void TfLoginSecundarioBase::MostrarModulo(const TSysModulo &pModulo)
{
    Lbl_Permissao->setText(TextoModulo(pModulo));
    Lbl_Permissao->show();
}

bool TfLoginSecundarioBase::ModoInicialCodigo() const
{
    return !FRequerido && GSysCfg().Geral.LoginTipoPadrao == TControleUsuario::TCtrlUsu_Codigo;
}

void TfLoginSecundarioBase::AplicarRequerido(bool pRequerido)
{
    Btn_Modo->setVisible(!pRequerido);
}

void TfLoginSecundarioBase::AplicarModo(bool pModoCodigo)
{
    FModoCodigo = pModoCodigo;
    Pnl_Usuario->setVisible(!FModoCodigo);
    Pnl_Codigo->setVisible(FModoCodigo);
    Btn_Modo->setText(TextoModo(!FModoCodigo));
}

void TfLoginSecundarioBase::AlternarModo()
{
    AplicarModo(!FModoCodigo);
    Ed_Nome->clear();
    if (FModoCodigo || LimparTudoAoAlternar())
        Ed_Senha->clear();
    if (LimparTudoAoAlternar())
        Ed_Codigo->clear();
    FocarSePuder(FModoCodigo ? Ed_Codigo : Ed_Nome);
}

int TfLoginSecundarioBase::ValidarNaBase(
    const QString &pNome, const QString &pSenha, const QString &pCodigo, bool pModoCodigo)
{
    const Variant salt = pModoCodigo || EmBranco(pNome)
        ? Variant::Null()
        : Ler(QStringLiteral("select first 1 NEW_SALT as VALOR from SYS_USUARIO where NOME = :NOME"),
            { { "NOME", pNome } });
    if (!salt.IsNullOrEmpty()) {
        if (!TRegraSenha::CaracteresAceitos(pSenha))
            return 0;
        const QString hash
            = Rtl::FromAnsi(TOtr_Usuario::HashSenha(Rtl::ToAnsi(pSenha), Rtl::ToAnsi(salt.AsString())));
        return Inteiro(
            Ler(QStringLiteral("select first 1 ID as VALOR from SYS_USUARIO where NOME = :NOME and "
                               "NEW_SENHA = :NEW_SENHA and STATUS = 0"),
                { { "NOME", pNome }, { "NEW_SENHA", hash } }));
    }
    if (EmBranco(pCodigo) || !TRegraSenha::CaracteresAceitos(pCodigo))
        return 0;
    const QString hash = Rtl::FromAnsi(TOtr_Usuario::HashCodigo(Rtl::ToAnsi(pCodigo)));
    return Inteiro(
        Ler(QStringLiteral("select first 1 ID as VALOR from SYS_USUARIO where NEW_CODIGO_VALIDACAO = "
                           ":NEW_CODIGO_VALIDACAO and STATUS = 0"),
            { { "NEW_CODIGO_VALIDACAO", hash } }));
}

void TfLoginSecundarioBase::Confirmar()
{
    bool aceito = false;
    if (FLoginBaseDados) {
        FIDUsuario = ValidarNaBase(Ed_Nome->text(), Ed_Senha->text(), Ed_Codigo->text(), FModoCodigo);
        aceito = FIDUsuario != 0;
    } else {
        aceito = FVerifica && FVerifica(Ed_Nome->text(), Ed_Senha->text(), Ed_Codigo->text(), FModoCodigo);
    }
    if (aceito)
        SetModalResult(mrOk);
    else
        Recusar();
}

void TfLoginSecundarioBase::Recusar()
{
    Ed_Nome->clear();
    Ed_Senha->clear();
    TPN_Mensagem::Aviso(kRecusa);
    FocarSePuder(FModoCodigo ? Ed_Codigo : Ed_Nome);
}

void TfLoginSecundarioBase::Cancelar()
{
    SetModalResult(mrCancel);
}

void TfLoginSecundarioBase::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    if (FExibido)
        return;
    FExibido = true;
    AoExibir();
}

void TfLoginSecundarioBase::AoExibir()
{
    TPNToolkitHook::SetupInterface(this);
    FocarCampoInicial();
}

void TfLoginSecundarioBase::FocarCampoInicial()
{
    if (FModoCodigo)
        FocarSePuder(Ed_Codigo);
    else
        FocarSePuder(EmBranco(Ed_Nome->text()) ? Ed_Nome : Ed_Senha);
}

void TfLoginSecundarioBase::PressionarAoFocar(TPNButton *pBotao)
{
    FPressionarAoFocar.append(pBotao);
    pBotao->installEventFilter(this);
}

bool TfLoginSecundarioBase::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::FocusIn && TDadosGerais::getInstance().TecladoTouch())
        if (auto *botao = qobject_cast<TPNButton *>(pObjeto); botao && FPressionarAoFocar.contains(botao))
            QMetaObject::invokeMethod(botao, &QAbstractButton::click, Qt::QueuedConnection);
    return TPNForm::eventFilter(pObjeto, pEvento);
}

void TfLoginSecundarioBase::TeclaEnter(quint16 &Key)
{
    TPNEdit *campo = FModoCodigo ? Ed_Codigo : Ed_Senha;
    if (campo->hasFocus() && !EmBranco(campo->text())) {
        Key = 0;
        Btn_Confirmar->click();
    }
}

void TfLoginSecundarioBase::TeclaPressionada(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == TPNTeclado::VK_RETURN)
        TeclaEnter(Key);
    if (Key == TPNTeclado::VK_ESCAPE) {
        Key = 0;
        Cancelar();
    }
    if (Key == 0)
        return;
    TPNToolkitHook::KeyDown(Sender, Key, Shift, nullptr, nullptr, nullptr,
        FBotoesNoToolkit ? Btn_Confirmar : nullptr, FBotoesNoToolkit ? Btn_Cancelar : nullptr);
}
