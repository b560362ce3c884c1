#include "access/Tf_Login.h"

#include "widgets/TPNToolkitHook.h"

namespace {

constexpr int kTagIconeDecorativo = -666;

void FonteSegoe(TPNForm &pForm)
{
    for (QObject *componente : pForm.Components()) {
        auto *label = qobject_cast<TPNLabel *>(componente);
        if (qobject_cast<TPNButton *>(componente) || (label && label->Tag() != kTagIconeDecorativo)) {
            auto *widget = static_cast<QWidget *>(componente);
            QFont fonte = widget->font();
            fonte.setFamily(QStringLiteral("Segoe UI"));
            widget->setFont(fonte);
        }
    }
}

} // namespace

Tf_Login::Tf_Login(QWidget *AOwner, TLoginTipo pLoginTipo, bool pCarregaCores)
    : TfLoginBase(AOwner, pLoginTipo, pCarregaCores)
{
    Btn_LoginChange = Criar<TPNButton>(QStringLiteral("Btn_LoginChange"), TbSht_Login);
    Btn_LoginChange->OnClick = [this](QObject *) { AlternarModo(); };
    // The pages are placed for this size: a window of the default size would cut the close
    // button, and the window is centred by the size it has before it shows.
    setFixedSize(660, 468);
    Pnl_Lateral->setGeometry(0, 0, 260, 468);
    PgCtrl_Login->setGeometry(260, 0, 400, 468);
    Btn_Fechar->setGeometry(360, 8, 28, 28);
    Pnl_Usuario->setGeometry(40, 60, 310, 100);
    Pnl_Codigo->setGeometry(40, 60, 310, 50);
    CmbBox_BaseDados->setGeometry(40, 170, 310, 28);
    Lbl_LembrarSenha->setGeometry(80, 129 + 80, 200, 24);
    Btn_Confirmar->setGeometry(40, 260, 310, 40);
    Btn_LoginChange->setGeometry(40, 310, 310, 32);
    Btn_EsqueciSenha->setGeometry(40, 350, 310, 32);
    PosicionarRecuperacao(400);
    TPNToolkitHook::SetupInterface(this);
    ColorirLateral();
    QFont fonte = Btn_Confirmar->font();
    fonte.setPointSize(14);
    Btn_Confirmar->setFont(fonte);
    FonteSegoe(*this);
    PgCtrl_Login->SetActivePageIndex(0);
    MostrarModo();
}

void Tf_Login::AoExibir()
{
    setFixedSize(660, 468);
    TfLoginBase::AoExibir();
}

void Tf_Login::MostrarModo()
{
    Btn_LoginChange->setText(
        ModoCodigo() ? QStringLiteral("Login por Usuário") : QStringLiteral("Login por Código"));
    const int topo = ModoCodigo() ? 100 : 129;
    Chk_LembrarSenha->setGeometry(40, topo + 80, 36, 24);
    Lbl_LembrarSenha->move(80, topo + 80);
}
