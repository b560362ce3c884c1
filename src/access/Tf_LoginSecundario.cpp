#include "access/Tf_LoginSecundario.h"

#include "access/TOtr_Consulta.h"
#include "access/TOtr_NorviaRemoteUtils.h"
#include "access/TfLoginBase.h"
#include "core/TColorTypes.h"
#include "core/TDadosGerais.h"
#include "widgets/TPNToolkitHook.h"

#include <QCoreApplication>
#include <QFont>

namespace {

const QString kSuperAdministrador = QStringLiteral("Login: Super Administrador");
const QString kAdministradorConflitos = QStringLiteral("Login: Administrador de Conflitos");

void Rotular(TPNLabel *pLabel, const QString &pTexto, const QRect &pArea)
{
    pLabel->setText(pTexto);
    pLabel->setGeometry(pArea);
}

void Colorir(QWidget *pPainel, const QString &pFundo)
{
    pPainel->setAutoFillBackground(true);
    pPainel->setStyleSheet(pFundo);
}

QString CorTitulo()
{
    return ColorToQColor(static_cast<TColor>(CoresSistema().CorTitulo)).name();
}

QString TextoModoMinusculo(bool pParaCodigo)
{
    return pParaCodigo ? QStringLiteral("Login por código") : QStringLiteral("Login por usuário");
}

// The dashboard and touch windows name whose login they ask for.
QString TextoPermissaoPorCaption(const QString &pCaption)
{
    if (pCaption == kSuperAdministrador)
        return QStringLiteral("Login\nSuper Administrador");
    if (pCaption == kAdministradorConflitos)
        return QStringLiteral("Login\nAdministrador de Conflitos");
    return QStringLiteral("Login\nAdministrador");
}

} // namespace

// ----------------------------------------------------------------------------------------------

Tf_LoginSecundario::Tf_LoginSecundario(QWidget *AOwner)
    : TfLoginSecundarioBase(AOwner)
{
    SetBorderStyle(TFormBorderStyle::bsDialog);
    const bool teclado = TDadosGerais::getInstance().TecladoTouch();
    setFixedSize(415, teclado ? 650 : 382);
    Lbl_Permissao->setGeometry(16, 12, 383, 48);
    Pnl_Usuario->setGeometry(16, 70, 383, 120);
    Rotular(Lbl_Nome, QStringLiteral("Nome do Usuário:"), { 0, 0, 383, 20 });
    Ed_Nome->setGeometry(0, 22, 383, 28);
    Rotular(Lbl_Senha, QStringLiteral("Senha de Acesso:"), { 0, 60, 383, 20 });
    Ed_Senha->setGeometry(0, 82, 383, 28);
    Pnl_Codigo->setGeometry(16, 70, 383, 60);
    Rotular(Lbl_Codigo, QStringLiteral("Código de Acesso:"), { 0, 0, 383, 20 });
    Ed_Codigo->setGeometry(0, 22, 383, 28);
    Btn_Modo->setGeometry(16, 230, 383, 32);
    Btn_Confirmar->setGeometry(16, 290, 185, 40);
    Btn_Cancelar->setGeometry(214, 290, 185, 40);
    for (TPNEdit *edit : { Ed_Nome, Ed_Senha, Ed_Codigo }) {
        QFont fonte = edit->font();
        fonte.setPointSize(8);
        edit->setFont(fonte);
    }
    PressionarAoFocar(Btn_Confirmar);
    PressionarAoFocar(Btn_Cancelar);
    TPNToolkitHook::SetupInterface(this);
}

QString Tf_LoginSecundario::TextoModo(bool pParaCodigo) const
{
    return pParaCodigo ? QStringLiteral("Login por Código") : QStringLiteral("Login por Usuário");
}

// ----------------------------------------------------------------------------------------------

Tf_LoginSecundarioDashboard2::Tf_LoginSecundarioDashboard2(QWidget *AOwner)
    : TfLoginSecundarioBase(AOwner)
{
    SetBorderStyle(TFormBorderStyle::bsNone);
    resize(640, 400);
    Pnl_Lateral = Criar<TPNPanel>(QStringLiteral("Pnl_Lateral"));
    Pnl_Lateral->setGeometry(0, 0, 220, 400);
    Pnl_Lateral->lower();
    Colorir(Pnl_Lateral,
        QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %1cc);")
            .arg(CorTitulo()));
    Lbl_Permissao->setParent(Pnl_Lateral);
    Lbl_Permissao->setGeometry(16, 140, 188, 120);
    Lbl_Permissao->setStyleSheet(QStringLiteral("color: white;"));
    Pnl_Usuario->setGeometry(250, 60, 360, 130);
    Rotular(Lbl_Nome, QStringLiteral("Usuário"), { 0, 0, 360, 20 });
    Ed_Nome->setGeometry(0, 22, 360, 32);
    Rotular(Lbl_Senha, QStringLiteral("Senha"), { 0, 66, 360, 20 });
    Ed_Senha->setGeometry(0, 88, 360, 32);
    Pnl_Codigo->setGeometry(250, 60, 360, 60);
    Rotular(Lbl_Codigo, QStringLiteral("Codigo"), { 0, 0, 360, 20 });
    Ed_Codigo->setGeometry(0, 22, 360, 32);
    Btn_Modo->setGeometry(250, 210, 360, 28);
    Btn_Modo->setFlat(true);
    Btn_Confirmar->setGeometry(250, 300, 360, 44);
    Btn_Cancelar->setText(QStringLiteral("X"));
    Btn_Cancelar->setGeometry(604, 6, 28, 28);
    for (TPNEdit *edit : { Ed_Nome, Ed_Senha, Ed_Codigo }) {
        QFont fonte = edit->font();
        fonte.setPointSize(8);
        edit->setFont(fonte);
    }
    PressionarAoFocar(Btn_Confirmar);
}

QString Tf_LoginSecundarioDashboard2::TextoModo(bool pParaCodigo) const
{
    return TextoModoMinusculo(pParaCodigo);
}

QString Tf_LoginSecundarioDashboard2::TextoPermissaoUsuario() const
{
    return QStringLiteral("Login\nAdministrador");
}

QString Tf_LoginSecundarioDashboard2::TextoPermissaoCredenciais(const QString &pCaption) const
{
    return TextoPermissaoPorCaption(pCaption);
}

void Tf_LoginSecundarioDashboard2::AplicarRequerido(bool pRequerido)
{
    TfLoginSecundarioBase::AplicarRequerido(pRequerido);
    if (pRequerido)
        Pnl_Codigo->hide();
}

void Tf_LoginSecundarioDashboard2::AoExibir()
{
    TfLoginSecundarioBase::AoExibir();
    for (TPNButton *botao : { Btn_Confirmar, Btn_Modo }) {
        QFont fonte = botao->font();
        fonte.setPointSize(14);
        fonte.setFamily(QStringLiteral("Segoe UI"));
        botao->setFont(fonte);
    }
    AplicarModo(ModoCodigo());
    Ed_Nome->clear();
    Ed_Senha->clear();
    Ed_Codigo->clear();
}

// ----------------------------------------------------------------------------------------------

Tf_LoginSecundarioFMX::Tf_LoginSecundarioFMX(QWidget *AOwner)
    : TfLoginSecundarioBase(AOwner)
{
    SetBorderStyle(TFormBorderStyle::bsNone);
    resize(1280, 720);
    Pnl_Cabecalho = Criar<TPNPanel>(QStringLiteral("Pnl_Cabecalho"));
    Colorir(Pnl_Cabecalho,
        QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 %1b3);")
            .arg(CorTitulo()));
    Lbl_Permissao->setParent(Pnl_Cabecalho);
    Lbl_Permissao->setAlignment(Qt::AlignCenter);
    Lbl_Permissao->setStyleSheet(QStringLiteral("color: white; font-size: 18pt;"));
    Pnl_Login = Criar<TPNPanel>(QStringLiteral("Pnl_Login"));
    Pnl_Usuario->setParent(Pnl_Login);
    Pnl_Codigo->setParent(Pnl_Login);
    Btn_Modo->setParent(Pnl_Login);
    Btn_Confirmar->setParent(Pnl_Login);
    Btn_Cancelar->setParent(Pnl_Login);
    Pnl_Usuario->setGeometry(0, 0, 480, 150);
    Rotular(Lbl_Nome, QStringLiteral("Usuário"), { 0, 0, 480, 24 });
    Ed_Nome->setGeometry(0, 26, 480, 44);
    Rotular(Lbl_Senha, QStringLiteral("Senha"), { 0, 80, 480, 24 });
    Ed_Senha->setGeometry(0, 106, 480, 44);
    Pnl_Codigo->setGeometry(0, 0, 480, 70);
    Rotular(Lbl_Codigo, QStringLiteral("Código do usuário"), { 0, 0, 480, 24 });
    Ed_Codigo->setGeometry(0, 26, 480, 44);
    Btn_Modo->setGeometry(0, 170, 480, 36);
    Btn_Confirmar->setGeometry(0, 220, 234, 56);
    Btn_Cancelar->setGeometry(246, 220, 234, 56);
    Pnl_Login->resize(480, 280);
    FBotoesNoToolkit = true;
    CentralizarLogin();
}

QString Tf_LoginSecundarioFMX::TextoModo(bool pParaCodigo) const
{
    return TextoModoMinusculo(pParaCodigo);
}

QString Tf_LoginSecundarioFMX::TextoPermissaoUsuario() const
{
    return QStringLiteral("Login\nAdministrador");
}

QString Tf_LoginSecundarioFMX::TextoPermissaoCredenciais(const QString &pCaption) const
{
    return TextoPermissaoPorCaption(pCaption);
}

bool Tf_LoginSecundarioFMX::ModoInicialCodigo() const
{
    return TOtr_Consulta::GetIniStr(
               QStringLiteral("TIPO_LOGIN"), QStringLiteral("INDEX"), QStringLiteral("0"))
        != QLatin1String("0");
}

void Tf_LoginSecundarioFMX::AoExibir()
{
    setWindowState(Qt::WindowFullScreen);
    TfLoginSecundarioBase::AoExibir();
    CentralizarLogin();
}

void Tf_LoginSecundarioFMX::Cancelar()
{
    if (TOtr_NorviaRemoteUtils::Instancia())
        TOtr_NorviaRemoteUtils::Instancia()->RenameEXE();
    SetModalResult(mrNo);
    QCoreApplication::processEvents();
}

void Tf_LoginSecundarioFMX::resizeEvent(QResizeEvent *pEvento)
{
    TfLoginSecundarioBase::resizeEvent(pEvento);
    CentralizarLogin();
}

// The panel sits half of the free height down, less 50 pixels, whichever mode shows.
void Tf_LoginSecundarioFMX::CentralizarLogin()
{
    const int cabecalho = 160;
    Pnl_Cabecalho->setGeometry(0, 0, width(), cabecalho);
    Lbl_Permissao->setGeometry(0, 0, width(), cabecalho);
    const int livre = height() - cabecalho - Pnl_Login->height();
    Pnl_Login->move((width() - Pnl_Login->width()) / 2, cabecalho + qMax(0, livre / 2 - 50));
}

// Enter in the name moves on to the password; anywhere else it confirms.
void Tf_LoginSecundarioFMX::TeclaEnter(quint16 &Key)
{
    Key = 0;
    if (Ed_Nome->hasFocus())
        Ed_Senha->setFocus();
    else
        Btn_Confirmar->click();
}
