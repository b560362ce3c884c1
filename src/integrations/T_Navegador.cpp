#include "integrations/T_Navegador.h"

#include "core/TPN_Sistema.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QVBoxLayout>

void T_Navegador::INICIALIZAR() { }

void T_Navegador::SetBrowserForm(const QString &, const QString &pEndereco, const QString &)
{
    TPN_Sistema::LinkTo(pEndereco);
}

void T_Navegador::SetBrowserFormShowModal(
    const QString &pCaption, const QString &pEndereco, const QString &pDestacar)
{
    SetBrowserForm(pCaption, pEndereco, pDestacar);
}

void T_NavSuporteTecnico::SetBrowserMobileShow(const QString &pEndereco)
{
    TPN_Sistema::LinkTo(pEndereco);
}

TFrm_Navegador::TFrm_Navegador(QWidget *AOwner)
    : TPNFrame(AOwner)
{
    setObjectName(QStringLiteral("Frm_Navegador"));
    auto *disposicao = new QVBoxLayout(this);
    disposicao->addStretch();
    Lbl_Titulo = new TPNLabel(this);
    Lbl_Titulo->setObjectName(QStringLiteral("Lbl_Titulo"));
    QFont fonte = Lbl_Titulo->font();
    fonte.setPointSize(14);
    Lbl_Titulo->setFont(fonte);
    Lbl_Endereco = new TPNLabel(this);
    Lbl_Endereco->setObjectName(QStringLiteral("Lbl_Endereco"));
    Lbl_Endereco->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Btn_Abrir = new TPNButton(this);
    Btn_Abrir->setObjectName(QStringLiteral("Btn_Abrir"));
    Btn_Abrir->setText(QStringLiteral("Abrir no navegador"));
    Btn_Abrir->setVisible(false);
    Btn_Abrir->OnClick
        = [this](QObject *pSender) { ExecutarProtegido(pSender, [this] { Abrir(FEndereco); }); };
    for (QWidget *controle : std::initializer_list<QWidget *> { Lbl_Titulo, Lbl_Endereco, Btn_Abrir })
        disposicao->addWidget(controle, 0, Qt::AlignHCenter);
    disposicao->addStretch();
}

void TFrm_Navegador::Mostrar(const QString &pTitulo, const QString &pEndereco)
{
    FEndereco = pEndereco;
    Lbl_Titulo->setText(pTitulo);
    Lbl_Endereco->setText(pEndereco);
    Btn_Abrir->setVisible(!pEndereco.isEmpty());
}

void TFrm_Navegador::Abrir(const QString &pEndereco)
{
    TPN_Sistema::LinkTo(pEndereco);
}

void T_BrowserFactory::Create(const QString &) { }

void T_BrowserFactory::DeleteCache() { }

void T_BrowserFactory::Destroy() { }

T_UnifiedBrowser::T_UnifiedBrowser(QObject *AOwner, QWidget *, bool)
    : QObject(AOwner)
{
}

void T_UnifiedBrowser::InitBrowser() { }

void T_UnifiedBrowser::LoadURL(const QString &) { }
