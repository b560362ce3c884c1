#include "services/TfOtr_AlertCentral.h"

#include "core/TColorTypes.h"
#include "core/TTipoComum.h"
#include "widgets/TPNControles.h"
#include "services/TAlertEntrada.h"
#include "services/TOtr_GlobalAlert.h"
#include "services/TfOtr_AlertConfig.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

TfOtr_AlertCentral::TfOtr_AlertCentral(QWidget *pOwner)
    : TAlertCommon(pOwner, true)
{
    setObjectName(u"fOtr_AlertCentral"_s);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    Lbl_Titulo = new TPNLabel(this);
    Lbl_Titulo->setObjectName(u"Lbl_Titulo"_s);
    Lbl_Titulo->setText(u"CENTRAL DE NOTIFICAÇÕES"_s);
    Lbl_Titulo->setFixedHeight(40);
    Lbl_Titulo->setAlignment(Qt::AlignCenter);
    ScrollBox = new TPNScrollBox(this);
    ScrollBox->setObjectName(u"ScrollBox"_s);
    ScrollBox->setWidgetResizable(true);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ScrollBox, &QWidget::customContextMenuRequested, this, &TfOtr_AlertCentral::AbrirMenu);
    auto *lista = new QWidget(ScrollBox);
    FLista = new QVBoxLayout(lista);
    FLista->setContentsMargins(10, 5, 10, 5);
    FLista->setSpacing(10);
    Lbl_SemNotificacao = new TPNLabel(lista);
    Lbl_SemNotificacao->setObjectName(u"Lbl_SemNotificacao"_s);
    Lbl_SemNotificacao->setText(u"Não há novas notificações"_s);
    Lbl_SemNotificacao->setAlignment(Qt::AlignCenter);
    FLista->addWidget(Lbl_SemNotificacao);
    FLista->addStretch(1);
    ScrollBox->setWidget(lista);
    Pnl_Aux = new TPNPanel(this);
    Pnl_Aux->setObjectName(u"Pnl_Aux"_s);
    Pnl_Aux->setFixedHeight(88);
    auto *links = new QVBoxLayout(Pnl_Aux);
    links->setContentsMargins(10, 2, 10, 2);
    links->setSpacing(0);
    Lbl_EnviarNotCliente = Link(u"Lbl_EnviarNotCliente"_s, u"Enviar Notificação para Clientes"_s);
    Lbl_EnviarNotificacao = Link(u"Lbl_EnviarNotificacao"_s, u"Enviar Notificação"_s);
    Lbl_Historico = Link(u"Lbl_Historico"_s, u"Histórico de Notificações"_s);
    Lbl_Gerenciar = Link(u"Lbl_Gerenciar"_s, u"Gerenciar Notificações"_s);
    Lbl_Limpar = Link(u"Lbl_Limpar"_s, u"Limpar Notificações"_s);
    for (TPNLabel *link :
        { Lbl_EnviarNotCliente, Lbl_EnviarNotificacao, Lbl_Historico, Lbl_Gerenciar, Lbl_Limpar })
        links->addWidget(link);
    coluna->addWidget(Lbl_Titulo);
    coluna->addWidget(ScrollBox, 1);
    coluna->addWidget(Pnl_Aux);
    Lbl_Limpar->OnClick = [](QObject *) { TOtr_GlobalAlert::getInstance().ClearAll(); };
    Lbl_Gerenciar->OnClick = [this](QObject *) { AbrirConfiguracoes(); };
    Lbl_EnviarNotificacao->OnClick = [this](QObject *) {
        if (AbrirPainelCentral)
            AbrirPainelCentral(nullptr);
    };
    Lbl_EnviarNotCliente->OnClick = [this](QObject *) {
        if (AbrirNotificacaoCliente)
            AbrirNotificacaoCliente(nullptr);
    };
    Lbl_Historico->OnClick = [this](QObject *) {
        if (AbrirHistorico)
            AbrirHistorico(nullptr);
    };
}

TPNLabel *TfOtr_AlertCentral::Link(const QString &pNome, const QString &pTexto)
{
    auto *link = new TPNLabel(Pnl_Aux);
    link->setObjectName(pNome);
    link->setText(pTexto);
    link->setCursor(Qt::PointingHandCursor);
    link->setFixedHeight(16);
    return link;
}

void TfOtr_AlertCentral::CheckAlerts()
{
    const int exibidos = TOtr_GlobalAlert::getInstance().AlertCount();
    Lbl_SemNotificacao->setVisible(exibidos < 1);
    Lbl_Limpar->setVisible(exibidos > 0);
}

void TfOtr_AlertCentral::AdicionarEntrada(TAlertEntrada *pEntrada)
{
    // The newest first, under the ones built before it in the same pass.
    pEntrada->setParent(FLista->parentWidget());
    FLista->insertWidget(0, pEntrada);
    pEntrada->show();
}

void TfOtr_AlertCentral::Posicionar()
{
    QScreen *tela = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return;
    const QRect area = tela->availableGeometry();
    setFixedSize(kLargura, area.height());
    move(area.left() + area.width() - kLargura, area.top());
}

void TfOtr_AlertCentral::showEvent(QShowEvent *pEvento)
{
    TOtr_GlobalAlert::getInstance().LoadCentral();
    Posicionar();
    const QColor cor = ColorToQColor(CoresSistema().CorNotificacao);
    setStyleSheet(
        u"TfOtr_AlertCentral, QScrollArea, QScrollArea > QWidget > QWidget, #Pnl_Aux { background: %1; }"
        "QLabel { color: white; }"_s.arg(cor.name()));
    Lbl_EnviarNotificacao->setVisible(bool(AbrirPainelCentral));
    Lbl_EnviarNotCliente->setVisible(bool(AbrirNotificacaoCliente));
    Lbl_Historico->setVisible(bool(AbrirHistorico));
    TAlertCommon::showEvent(pEvento);
}

void TfOtr_AlertCentral::wheelEvent(QWheelEvent *pEvento)
{
    QScrollBar *barra = ScrollBox->verticalScrollBar();
    const int passo = barra->singleStep();
    if (pEvento->angleDelta().y() < 0)
        barra->setValue(std::min(barra->value() + passo, barra->maximum() - passo));
    else
        barra->setValue(std::max(barra->value() - passo, 0));
    pEvento->accept();
}

void TfOtr_AlertCentral::AbrirConfiguracoes()
{
    FConfigAberta = true;
    try {
        TfOtr_AlertConfig configuracao(this);
        configuracao.ShowModal();
    } catch (...) {
        FConfigAberta = false;
        throw;
    }
    FConfigAberta = false;
}

void TfOtr_AlertCentral::Deactivate()
{
    if (!FConfigAberta)
        TAlertCommon::Deactivate();
}

void TfOtr_AlertCentral::AbrirMenu(const QPoint &pPonto)
{
    QMenu menu(this);
    QAction *configuracoes = menu.addAction(u"Configurações"_s);
    configuracoes->setObjectName(u"Configuraes1"_s);
    connect(configuracoes, &QAction::triggered, this, &TfOtr_AlertCentral::AbrirConfiguracoes);
    menu.exec(ScrollBox->mapToGlobal(pPonto));
}
