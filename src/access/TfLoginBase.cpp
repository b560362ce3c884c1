#include "access/TfLoginBase.h"

#include "access/TLoginCredencialAutomatica.h"
#include "access/TOtr_Consulta.h"
#include "access/TOtr_NorviaRemoteUtils.h"
#include "access/TPN_Mensagem.h"
#include "access/T_Login.h"
#include "core/TColorTypes.h"
#include "core/TDadosGerais.h"
#include "core/TTipoComum.h"
#include "core/T_ConfiguracaoIni.h"
#include "widgets/TPNTeclado.h"
#include "widgets/TPNToolkitHook.h"

#include <QCoreApplication>

namespace {

constexpr quint16 kVK_F12 = 123;
const QString kSecaoTipoLogin = QStringLiteral("TIPO_LOGIN");
const QString kDica = QStringLiteral("Digite sua Senha de Acesso e Clique em OK");

bool EmBranco(const TPNEdit *pEdit)
{
    return pEdit->text().trimmed().isEmpty();
}

void FocarSePuder(QWidget *pControle)
{
    if (pControle->isVisibleTo(pControle->window()) && pControle->isEnabled())
        pControle->setFocus();
}

} // namespace

TfLoginBase::TfLoginBase(QWidget *AOwner, TLoginTipo pLoginTipo, bool pCarregaCores)
    : TPNForm(AOwner)
    , FLoginTipo(pLoginTipo)
    , FCarregaCores(pCarregaCores)
    , FArgumentos(QCoreApplication::arguments().mid(1))
{
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    Pnl_Lateral = Criar<TPNPanel>(QStringLiteral("Pnl_Lateral"));
    PgCtrl_Login = Criar<TPNPageControl>(QStringLiteral("PgCtrl_Login"));
    PgCtrl_Login->tabBar()->hide();
    TbSht_Login = Criar<TPNTabSheet>(QStringLiteral("TbSht_Login"), PgCtrl_Login);
    PgCtrl_Login->AddPage(TbSht_Login, QString());
    Lbl_Titulo
        = CriarLabel(QStringLiteral("Lbl_Titulo"), QStringLiteral("Login"), TbSht_Login, { 24, 16, 200, 32 });
    Btn_Fechar = Criar<TPNButton>(QStringLiteral("Btn_Fechar"), TbSht_Login);
    Btn_Fechar->setText(QStringLiteral("X"));
    Btn_Fechar->OnClick = [this](QObject *) { Fechar(); };
    Pnl_Usuario = Criar<TPNPanel>(QStringLiteral("Pnl_Usuario"), TbSht_Login);
    CriarLabel(QStringLiteral("Lbl_Nome"), QStringLiteral("Usuário"), Pnl_Usuario, { 0, 0, 300, 20 });
    Ed_Nome = CriarEdit(QStringLiteral("Ed_Nome"), Pnl_Usuario, { 0, 20, 300, 28 }, false);
    CriarLabel(QStringLiteral("Lbl_Senha"), QStringLiteral("Senha"), Pnl_Usuario, { 0, 52, 300, 20 });
    Ed_Senha = CriarEdit(QStringLiteral("Ed_Senha"), Pnl_Usuario, { 0, 72, 300, 28 }, true);
    Pnl_Codigo = Criar<TPNPanel>(QStringLiteral("Pnl_Codigo"), TbSht_Login);
    CriarLabel(
        QStringLiteral("Lbl_Codigo"), QStringLiteral("Código de Acesso"), Pnl_Codigo, { 0, 0, 300, 20 });
    Ed_Codigo = CriarEdit(QStringLiteral("Ed_Codigo"), Pnl_Codigo, { 0, 20, 300, 28 }, true);
    Pnl_Codigo->hide();
    CmbBox_BaseDados = Criar<TPNComboBox>(QStringLiteral("CmbBox_BaseDados"), TbSht_Login);
    CmbBox_BaseDados->setEnabled(false);
    Lbl_LembrarSenha
        = CriarLabel(QStringLiteral("Lbl_LembrarSenha"), QStringLiteral("Lembrar Senha"), TbSht_Login, {});
    Chk_LembrarSenha = CriarLabel(QStringLiteral("Chk_LembrarSenha"), QString(), TbSht_Login, {});
    Chk_LembrarSenha->SetTag(-666);
    Chk_LembrarSenha->setFont(QFont(QStringLiteral("FontAwesome"), 16));
    Chk_LembrarSenha->OnClick = [this](QObject *) { AlternarLembrarSenha(); };
    Chk_LembrarSenha->setToolTip(QStringLiteral("0"));
    Chk_LembrarSenha->setText(QString(QChar(0xF204)));
    Btn_Confirmar = Criar<TPNButton>(QStringLiteral("Btn_Confirmar"), TbSht_Login);
    Btn_Confirmar->setText(QStringLiteral("Confirmar"));
    Btn_Confirmar->OnClick = [this](QObject *) { Confirmar(); };
    Btn_EsqueciSenha = Criar<TPNButton>(QStringLiteral("Btn_EsqueciSenha"), TbSht_Login);
    Btn_EsqueciSenha->setText(QStringLiteral("Esqueci minha senha"));
    Btn_EsqueciSenha->OnClick = [this](QObject *) { EsqueciSenha(); };
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        TeclaPressionada(Sender, Key, Shift);
    };
    OnCloseQuery = [this](QObject *, bool &CanClose) {
        if (ModalResult() == mrOk && CmbBox_BaseDados->currentIndex() >= 0)
            TOtr_Consulta::SetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"),
                QString::number(CmbBox_BaseDados->currentIndex()));
        CanClose = true;
    };
    PreencherBasesDados();
    CriarPaginasRecuperacao();
}

TPNLabel *TfLoginBase::CriarLabel(
    const QString &pNome, const QString &pCaption, QWidget *pParent, const QRect &pArea)
{
    auto *label = Criar<TPNLabel>(pNome, pParent);
    label->setText(pCaption);
    if (!pArea.isNull())
        label->setGeometry(pArea);
    return label;
}

TPNEdit *TfLoginBase::CriarEdit(const QString &pNome, QWidget *pParent, const QRect &pArea, bool pSenha)
{
    auto *edit = Criar<TPNEdit>(pNome, pParent);
    edit->setGeometry(pArea);
    edit->setToolTip(kDica);
    if (pSenha)
        edit->setEchoMode(QLineEdit::Password);
    // Names, passwords and codes are kept in upper case.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &pTexto) {
        const int cursor = edit->cursorPosition();
        edit->setText(pTexto.toUpper());
        edit->setCursorPosition(cursor);
    });
    return edit;
}

void TfLoginBase::PreencherBasesDados()
{
    for (const TCfcDatabase &base : ConfiguracoesBase)
        CmbBox_BaseDados->addItem(base.Alias);
    T_Login::GetBaseDadosDefault(CmbBox_BaseDados);
    CmbBox_BaseDados->setEnabled(false);
}

void TfLoginBase::ColorirLateral()
{
    const QColor cor = ColorToQColor(static_cast<TColor>(CoresSistema().CorTitulo));
    Pnl_Lateral->setAutoFillBackground(true);
    QPalette paleta = Pnl_Lateral->palette();
    paleta.setColor(QPalette::Window, cor);
    Pnl_Lateral->setPalette(paleta);
}

void TfLoginBase::AlternarLembrarSenha()
{
    const bool ligado = Chk_LembrarSenha->toolTip() != QLatin1String("1");
    Chk_LembrarSenha->setToolTip(ligado ? QStringLiteral("1") : QStringLiteral("0"));
    Chk_LembrarSenha->setText(QString(QChar(ligado ? 0xF205 : 0xF204)));
}

void TfLoginBase::IniciarModo(TLoginTipoPass pTipoPass)
{
    FModoCodigo = pTipoPass == TLoginTipoPass::TpPassCodigo;
    Pnl_Usuario->setVisible(!FModoCodigo);
    Pnl_Codigo->setVisible(FModoCodigo);
    Ed_Nome->clear();
    if (FModoCodigo)
        Ed_Senha->clear();
    MostrarModo();
}

void TfLoginBase::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    if (Exibido)
        return;
    Exibido = true;
    AoExibir();
}

void TfLoginBase::AoExibir()
{
    FocarCampoInicial();
    QCoreApplication::processEvents();
    // The command line's name and password follow the rule of the edits they fill.
    if (FArgumentos.size() >= 2) {
        Ed_Nome->setText(FArgumentos[0].toUpper());
        Ed_Senha->setText(FArgumentos[1].toUpper());
        Btn_Confirmar->click();
    }
    if (TOtr_Consulta::GetIniStr(kSecaoTipoLogin, QStringLiteral("INDEX"), QStringLiteral("0"))
            != QLatin1String("0")
        && !FModoCodigo)
        AlternarModo();
    if (TLoginCredencialAutomatica::CredencialExiste())
        QMetaObject::invokeMethod(
            this, [this] { LoginAutomatico(); }, Qt::QueuedConnection);
}

void TfLoginBase::FocarCampoInicial()
{
    if (Ed_Nome->isVisibleTo(this) && Ed_Nome->isEnabled())
        Ed_Nome->setFocus();
    else
        FocarSePuder(Ed_Codigo);
}

void TfLoginBase::LoginAutomatico()
{
    hide();
    if (TLoginCredencialAutomatica::LoginAuto(
            CmbBox_BaseDados->currentText(), CmbBox_BaseDados->currentIndex()))
        SetModalResult(mrOk);
    else
        show();
}

void TfLoginBase::Confirmar()
{
    if (!FModoCodigo && (EmBranco(Ed_Nome) || Ed_Senha->text().isEmpty())) {
        FocarSePuder(EmBranco(Ed_Nome) ? Ed_Nome : Ed_Senha);
        return;
    }
    if (FModoCodigo && EmBranco(Ed_Codigo)) {
        FocarSePuder(Ed_Codigo);
        return;
    }
    TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    usuario.ID = 0;
    usuario.Nome = Ed_Nome->text();
    usuario.Senha = Ed_Senha->text();
    usuario.Codigo = Ed_Codigo->text();
    const int indice = CmbBox_BaseDados->currentIndex();
    const TLoginTipoPass modo = FModoCodigo ? TLoginTipoPass::TpPassCodigo : TLoginTipoPass::TpPass_User;
    if (T_Login::Login(modo, FLoginTipo, Ed_Nome->text(), Ed_Senha->text(), indice)) {
        TDadosGerais::getInstance().SetIndexBase(indice);
        if (TOtr_NorviaRemoteUtils::Instancia())
            TOtr_NorviaRemoteUtils::Instancia()->Execute();
        LembrarCredencial();
        SetModalResult(mrOk);
    } else {
        AplicarFalha();
    }
    TOtr_Consulta::SetIniStr(
        kSecaoTipoLogin, QStringLiteral("INDEX"), FModoCodigo ? QStringLiteral("1") : QStringLiteral("0"));
}

void TfLoginBase::LembrarCredencial()
{
    if (Chk_LembrarSenha->toolTip() != QLatin1String("1"))
        return;
    const QString alias = ConfiguracoesBase.value(CmbBox_BaseDados->currentIndex()).Alias;
    if (FModoCodigo)
        TLoginCredencialAutomatica::Salvar(
            alias, Ed_Codigo->text(), Ed_Codigo->text(), TLoginTipoPass::TpPassCodigo);
    else
        TLoginCredencialAutomatica::Salvar(
            alias, Ed_Nome->text(), Ed_Senha->text(), TLoginTipoPass::TpPass_User);
}

void TfLoginBase::AplicarFalha()
{
    Ed_Nome->clear();
    Ed_Senha->clear();
    Ed_Codigo->clear();
    FocarSePuder(FModoCodigo ? Ed_Codigo : Ed_Nome);
    TPN_Mensagem::Aviso(FModoCodigo ? QStringLiteral("Código inválido, ou usuário inativo !")
                                    : QStringLiteral("Usuário e senha inválido, ou usuário inativo !"));
}

void TfLoginBase::AlternarModo()
{
    FModoCodigo = !FModoCodigo;
    Pnl_Usuario->setVisible(!FModoCodigo);
    Pnl_Codigo->setVisible(FModoCodigo);
    Ed_Nome->clear();
    if (FModoCodigo)
        Ed_Senha->clear();
    MostrarModo();
    FocarSePuder(FModoCodigo ? Ed_Codigo : Ed_Nome);
}

void TfLoginBase::Fechar()
{
    if (TOtr_NorviaRemoteUtils::Instancia())
        TOtr_NorviaRemoteUtils::Instancia()->RenameEXE();
    SetModalResult(mrNo);
    QCoreApplication::processEvents();
}

void TfLoginBase::HabilitarBaseDados()
{
    CmbBox_BaseDados->setEnabled(true);
    CmbBox_BaseDados->setFocus();
}

void TfLoginBase::TeclaPressionada(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    const bool ctrlAlt = Shift.testFlag(Qt::ControlModifier) && Shift.testFlag(Qt::AltModifier);
    if (Key == kVK_F12 || (ctrlAlt && Key == 'F')) {
        HabilitarBaseDados();
        Key = 0;
        return;
    }
    if (Key == TPNTeclado::VK_RETURN) {
        TPNEdit *campo = FModoCodigo ? Ed_Codigo : Ed_Senha;
        if (campo->hasFocus() && !EmBranco(campo)) {
            Key = 0;
            Btn_Confirmar->click();
            return;
        }
    }
    TPNToolkitHook::KeyDown(Sender, Key, Shift, nullptr, nullptr, nullptr, nullptr, nullptr);
}
