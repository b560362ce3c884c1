#include "access/Tf_LoginDashboard2.h"

#include "widgets/TPNToolkitHook.h"

#include <QEvent>

namespace {

void LinkLabel(TPNLabel *pLabel)
{
    pLabel->setCursor(Qt::PointingHandCursor);
    QFont fonte = pLabel->font();
    fonte.setUnderline(true);
    pLabel->setFont(fonte);
}

} // namespace

Tf_LoginDashboard2::Tf_LoginDashboard2(QWidget *AOwner, TLoginTipo pLoginTipo, bool pCarregaCores)
    : TfLoginBase(AOwner, pLoginTipo, pCarregaCores)
{
    Lbl_BemVindo = CriarLabel(
        QStringLiteral("Lbl_BemVindo"), QStringLiteral("Bem-vindo"), Pnl_Lateral, { 24, 180, 280, 48 });
    Lbl_Sistema = CriarLabel(
        QStringLiteral("Lbl_Sistema"), QStringLiteral("Caldrix"), Pnl_Lateral, { 24, 232, 280, 40 });
    QFont grande = Lbl_BemVindo->font();
    grande.setPointSize(26);
    Lbl_BemVindo->setFont(grande);
    Lbl_BaseDados = CriarLabel(QStringLiteral("Lbl_BaseDados"), QString(), TbSht_Login, { 40, 200, 380, 24 });
    Lbl_LoginChange
        = CriarLabel(QStringLiteral("Lbl_LoginChange"), QString(), TbSht_Login, { 40, 400, 200, 24 });
    Lbl_LoginChange->OnClick = [this](QObject *) { AlternarModo(); };
    LinkLabel(Lbl_LoginChange);
    Pnl_Lateral->setGeometry(0, 0, 332, 524);
    PgCtrl_Login->setGeometry(332, 0, 460, 524);
    Btn_Fechar->setGeometry(420, 8, 28, 28);
    Pnl_Usuario->setGeometry(40, 80, 380, 100);
    Pnl_Codigo->setGeometry(40, 80, 380, 50);
    CmbBox_BaseDados->setGeometry(40, 196, 380, 28);
    CmbBox_BaseDados->hide();
    CmbBox_BaseDados->installEventFilter(this);
    Lbl_LembrarSenha->setGeometry(80, 288, 200, 24);
    Btn_Confirmar->setGeometry(40, 340, 380, 44);
    Btn_EsqueciSenha->setGeometry(260, 400, 160, 24);
    // Sized before it is first shown: a size set while being shown does not reach every
    // window system (under X without a window manager it kept 640 x 480 and cut the form).
    resize(792, 524);
    PosicionarRecuperacao(460);
    FReenviaCodigo = true;
    ColorirLateral();
    PgCtrl_Login->SetActivePageIndex(0);
    AtualizarLabelBaseDados();
    MostrarModo();
}

void Tf_LoginDashboard2::AoExibir()
{
    TPNToolkitHook::SetupInterface(this);
    for (QObject *componente : Components()) {
        if (auto *botao = qobject_cast<TPNButton *>(componente)) {
            QFont fonte = botao->font();
            fonte.setPointSize(14);
            fonte.setFamily(QStringLiteral("Segoe UI"));
            botao->setFont(fonte);
        }
    }
    AjustarEsqueciSenha();
    TfLoginBase::AoExibir();
}

// The larger button font no longer fits the link's design box: it grows to its caption,
// keeping its right edge in line with the fields and its middle on the same row.
void Tf_LoginDashboard2::AjustarEsqueciSenha()
{
    const QRect desenho(260, 400, 160, 24);
    const QSize dica = Btn_EsqueciSenha->sizeHint();
    const int largura = qMax(desenho.width(), dica.width());
    const int altura = qMax(desenho.height(), dica.height());
    Btn_EsqueciSenha->setGeometry(
        desenho.right() + 1 - largura, desenho.center().y() - altura / 2, largura, altura);
}

void Tf_LoginDashboard2::MostrarModo()
{
    Lbl_LoginChange->setText(
        ModoCodigo() ? QStringLiteral("Login por usuário") : QStringLiteral("Login por código"));
    Ed_Senha->clear();
    Ed_Codigo->clear();
    const int topo = ModoCodigo() ? 235 : 288;
    Chk_LembrarSenha->setGeometry(40, topo, 36, 24);
    Lbl_LembrarSenha->move(80, topo);
}

void Tf_LoginDashboard2::HabilitarBaseDados()
{
    CmbBox_BaseDados->show();
    TfLoginBase::HabilitarBaseDados();
}

bool Tf_LoginDashboard2::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == CmbBox_BaseDados && pEvento->type() == QEvent::FocusOut
        && !CmbBox_BaseDados->view()->isVisible()) {
        CmbBox_BaseDados->hide();
        AtualizarLabelBaseDados();
    }
    return TfLoginBase::eventFilter(pObjeto, pEvento);
}

void Tf_LoginDashboard2::AtualizarLabelBaseDados()
{
    Lbl_BaseDados->setText(QStringLiteral("Alias: ") + CmbBox_BaseDados->currentText());
}
