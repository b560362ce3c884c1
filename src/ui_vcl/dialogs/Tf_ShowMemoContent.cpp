#include "ui_vcl/dialogs/Tf_ShowMemoContent.h"

#include "core/TTipoComum.h"
#include "data/TMemoLookup.h"
#include "widgets/TPNMainForm.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

Tf_ShowMemoContent::Tf_ShowMemoContent(QWidget *pOwner)
    : TModalEscurecer(pOwner)
{
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetPosition(TPosition::poMainFormCenter);
    SetKeyPreview(true);
    resize(800, 500);
    pnl_main = Criar<TPNPanel>(QStringLiteral("pnl_main"));
    lbl_dica = Criar<TPNLabel>(QStringLiteral("lbl_dica"), pnl_main);
    lbl_dica->setText(QStringLiteral("Pressione [ESC] para fechar"));
    lbl_exit = Criar<TPNLabel>(QStringLiteral("lbl_exit"), pnl_main);
    lbl_exit->setText(QStringLiteral("X"));
    lbl_exit->setCursor(Qt::PointingHandCursor);
    memo_main = Criar<TPNMemo>(QStringLiteral("memo_main"), pnl_main);
    pnl_main->setToolTip(lbl_dica->text());

    auto *cabecalho = new QHBoxLayout;
    cabecalho->addWidget(lbl_dica, 1);
    cabecalho->addWidget(lbl_exit);
    auto *conteudo = new QVBoxLayout(pnl_main);
    conteudo->addLayout(cabecalho);
    conteudo->addWidget(memo_main, 1);
    auto *tela = new QVBoxLayout(this);
    tela->setContentsMargins(0, 0, 0, 0);
    tela->addWidget(pnl_main);

    lbl_exit->OnClick = [this](QObject *) { Close(); };
    pnl_main->OnClick = [this](QObject *) { Close(); };
    OnKeyDown = [this](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (Key == TPNTeclado::VK_ESCAPE) {
            Key = 0;
            Close();
        }
    };
    OnShow = [this](QObject *) { AoExibir(); };
}

void Tf_ShowMemoContent::AoExibir()
{
    // A second showing keeps the kind given the first time instead of failing on its name.
    if (FTipoObs != TObservacaoTipo::ObsTp_Geral && !TMemoLookup::De(memo_main))
        new TMemoLookup(memo_main, FTipoObs);
    if (CoresSistema().Tipo == TSysTheme::TSysTheme_Dashboard2)
        TPN_Interface::SetupInterface(this);
    QFont fonte = memo_main->font();
    fonte.setPointSize(10);
    memo_main->setFont(fonte);
    CentralizarNaPrincipal();
}

void Tf_ShowMemoContent::CentralizarNaPrincipal()
{
    if (const TPNMainForm *principal = TPNMainForm::MainForm())
        move(principal->frameGeometry().center() - QPoint(width() / 2, height() / 2));
}
