#include "ui_vcl/layout/TfOtr_ManipulaLayoutBotoes.h"

#include "core/Rtl_Format.h"
#include "widgets/TPNIcones.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

constexpr int kLarguraCampo = 179;
constexpr int kLarguraFundo = 193;

const char *const kTextosAjuda[]
    = { "Valor Inicial", "Funcionalidades:", "[DATA] - Retorna a data atual. Ex: [DATA] - 30",
          "[EMPRESA] - Retorna a empresa padrão", "[USUARIO] - Retorna o usuário logado",
          "[VENDEDOR] - Retorna o vendedor logado", "[CLIENTE] - Retorna o cliente consumidor" };

const char kTextoClasses[] = "MultiSelect - Valores separados por vírgula.\n"
                             "Combobox - Índice do registro (Inicia com 0).\n"
                             "CheckBox - 0 ou 1 (inativo / ativo).\n"
                             "RadioButton - 0 ou 1 (inativo / ativo).\n"
                             "CheckGroup - Valores dos índices ativos\n"
                             "separados por vírgula.\n"
                             "RadioGroup - Valor do índice ativo!";

TPNLabel *CriarIcone(TPNForm &pForm, const QString &pNome, QWidget *pPai, TPNIcone pIcone)
{
    auto *icone = pForm.Criar<TPNLabel>(pNome, pPai);
    const TPNGlifo glifo = TPNIcones::Glifo(pIcone);
    QFont fonte(glifo.Familia);
    fonte.setPixelSize(15);
    icone->setFont(fonte);
    icone->setText(QString(glifo.Codigo));
    icone->setCursor(Qt::PointingHandCursor);
    icone->SetTag(-703);
    return icone;
}

} // namespace

TfOtr_ManipulaLayoutBotoes::TfOtr_ManipulaLayoutBotoes(QWidget *AOwner, bool pShowValorInicial)
    : TPNForm(AOwner)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBorderIcons(0);
    SetPosition(TPosition::poMainFormCenter);
    SetCaption(QStringLiteral("Edição"));
    SetKeyPreview(true);
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    auto *linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);
    Pnl_Fundo = Criar<TPNPanel>(QStringLiteral("Pnl_Fundo"));
    Pnl_Fundo->setFrameStyle(QFrame::Box | QFrame::Plain);
    Pnl_Fundo->setLineWidth(2);
    Pnl_Fundo->setFixedWidth(kLarguraFundo);
    Pnl_Fundo->installEventFilter(this);
    linha->addWidget(Pnl_Fundo);
    auto *coluna = new QVBoxLayout(Pnl_Fundo);
    coluna->setContentsMargins(6, 4, 6, 4);
    CriarOrdem(Pnl_Fundo);
    CriarValorPadrao(Pnl_Fundo);
    CriarBotoes(Pnl_Fundo);
    coluna->addWidget(Pnl_Ordem);
    coluna->addWidget(Pnl_ValorPadrao);
    coluna->addWidget(Pnl_Geral, 1);
    CriarAjuda();
    linha->addWidget(Pnl_ValorInicial, 1);

    OnKeyDown = [this](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (Key == TPNTeclado::VK_ESCAPE) {
            Key = 0;
            Btn_Cancelar->click();
        }
    };
    Pnl_ValorPadrao->setVisible(pShowValorInicial);
    setFixedHeight(pShowValorInicial ? 286 : 222);
    MostrarAjuda(false);
}

void TfOtr_ManipulaLayoutBotoes::CriarOrdem(QWidget *pPai)
{
    Pnl_Ordem = Criar<TPNPanel>(QStringLiteral("Pnl_Ordem"), pPai);
    Pnl_Ordem->setFixedHeight(41);
    auto *coluna = new QVBoxLayout(Pnl_Ordem);
    coluna->setContentsMargins(0, 0, 0, 0);
    RzLabel1 = Criar<TPNLabel>(QStringLiteral("RzLabel1"), Pnl_Ordem);
    RzLabel1->setText(QStringLiteral("Ordem"));
    Ed_TabOrder = Criar<TPNEdit>(QStringLiteral("Ed_TabOrder"), Pnl_Ordem);
    Ed_TabOrder->setFixedWidth(kLarguraCampo);
    Ed_TabOrder->OnKeyPress = &TPN_Interface::KeyPressNumeric;
    Ed_TabOrder->OnExit = [this](QObject *) { Disparar(onExitTabOrder, Ed_TabOrder); };
    coluna->addWidget(RzLabel1);
    coluna->addWidget(Ed_TabOrder);
}

void TfOtr_ManipulaLayoutBotoes::CriarValorPadrao(QWidget *pPai)
{
    Pnl_ValorPadrao = Criar<TPNPanel>(QStringLiteral("Pnl_ValorPadrao"), pPai);
    Pnl_ValorPadrao->setFixedHeight(66);
    auto *coluna = new QVBoxLayout(Pnl_ValorPadrao);
    coluna->setContentsMargins(0, 0, 0, 0);
    RzLabel2 = Criar<TPNLabel>(QStringLiteral("RzLabel2"), Pnl_ValorPadrao);
    RzLabel2->setText(QStringLiteral("Valor Inicial"));
    auto *campo = new QHBoxLayout;
    Ed_ValorInicial = Criar<TPNEdit>(QStringLiteral("Ed_ValorInicial"), Pnl_ValorPadrao);
    Ed_ValorInicial->setFixedWidth(kLarguraCampo - 20);
    Ed_ValorInicial->OnExit = [this](QObject *) { Disparar(onExitValorInicial, Ed_ValorInicial); };
    cxLabel1 = CriarIcone(*this, QStringLiteral("cxLabel1"), Pnl_ValorPadrao, TPNIcone::Informacao);
    cxLabel1->OnClick = [this](QObject *) { MostrarAjuda(true); };
    campo->addWidget(Ed_ValorInicial);
    campo->addWidget(cxLabel1);
    Chk_Enabled = Criar<TPNCheckBox>(QStringLiteral("Chk_Enabled"), Pnl_ValorPadrao);
    Chk_Enabled->setText(QStringLiteral("Habilitado"));
    connect(Chk_Enabled, &QCheckBox::toggled, this, [this] { Disparar(onEnabled, Chk_Enabled); });
    coluna->addWidget(RzLabel2);
    coluna->addLayout(campo);
    coluna->addWidget(Chk_Enabled);
}

TPNButton *TfOtr_ManipulaLayoutBotoes::CriarBotao(
    const QString &pNome, const QString &pCaption, QWidget *pPai, TNotifyEvent *pEvento)
{
    auto *botao = Criar<TPNButton>(pNome, pPai);
    botao->setText(pCaption);
    botao->setFixedWidth(180);
    botao->OnClick = [this, pEvento](QObject *Sender) { Disparar(*pEvento, Sender); };
    pPai->layout()->addWidget(botao);
    return botao;
}

void TfOtr_ManipulaLayoutBotoes::CriarBotoes(QWidget *pPai)
{
    Pnl_Geral = Criar<TPNPanel>(QStringLiteral("Pnl_Geral"), pPai);
    auto *coluna = new QVBoxLayout(Pnl_Geral);
    coluna->setContentsMargins(0, 4, 0, 0);
    RzButton5 = CriarBotao(
        QStringLiteral("RzButton5"), QStringLiteral("Lista de Removidos"), Pnl_Geral, &onListaRemove);
    RzButton4
        = CriarBotao(QStringLiteral("RzButton4"), QStringLiteral("Restaurar Padrão"), Pnl_Geral, &onRestaura);
    RzButton1 = CriarBotao(QStringLiteral("RzButton1"), QStringLiteral("Remover"), Pnl_Geral, &onRemover);
    RzButton3 = CriarBotao(QStringLiteral("RzButton3"), QStringLiteral("Gravar"), Pnl_Geral, &onGravar);
    Btn_Cancelar
        = CriarBotao(QStringLiteral("Btn_Cancelar"), QStringLiteral("Cancelar"), Pnl_Geral, &onCancelar);
    coluna->addStretch(1);
}

void TfOtr_ManipulaLayoutBotoes::CriarAjuda()
{
    Pnl_ValorInicial = Criar<TPNPanel>(QStringLiteral("Pnl_ValorInicial"));
    auto *coluna = new QVBoxLayout(Pnl_ValorInicial);
    int i = 0;
    for (const char *texto : kTextosAjuda) {
        auto *rotulo = Criar<TPNLabel>(QStringLiteral("Lbl_Ajuda%1").arg(++i), Pnl_ValorInicial);
        rotulo->setText(QString::fromUtf8(texto));
        coluna->addWidget(rotulo);
    }
    auto *classes = Criar<TPNLabel>(QStringLiteral("Lbl_AjudaClasses"), Pnl_ValorInicial);
    classes->setText(QString::fromUtf8(kTextoClasses));
    coluna->addWidget(classes);
    coluna->addStretch(1);
    cxLabel2 = CriarIcone(*this, QStringLiteral("cxLabel2"), Pnl_ValorInicial, TPNIcone::Fechar);
    cxLabel2->OnClick = [this](QObject *) { MostrarAjuda(false); };
    coluna->addWidget(cxLabel2, 0, Qt::AlignRight | Qt::AlignBottom);
}

void TfOtr_ManipulaLayoutBotoes::MostrarAjuda(bool pVisivel)
{
    // The help panel is cut off by the window's width rather than hidden, as designed.
    setFixedWidth(pVisivel ? kLarguraComAjuda : kLarguraSemAjuda);
}

void TfOtr_ManipulaLayoutBotoes::Disparar(const TNotifyEvent &pEvento, QObject *pSender) const
{
    if (pEvento)
        pEvento(pSender);
}

void TfOtr_ManipulaLayoutBotoes::SetComponentName(const QString &pName)
{
    SetCaption(pName.isEmpty() ? QStringLiteral("Edição") : QStringLiteral("Edição - ") + pName);
}

void TfOtr_ManipulaLayoutBotoes::setChecked(bool pValue)
{
    Chk_Enabled->setChecked(pValue);
}

void TfOtr_ManipulaLayoutBotoes::setTabOrder(int pOrd)
{
    Ed_TabOrder->setText(QString::number(pOrd));
}

int TfOtr_ManipulaLayoutBotoes::getTabOrder() const
{
    return Rtl::StrToInt(Ed_TabOrder->text());
}

void TfOtr_ManipulaLayoutBotoes::setValorInicial(const QString &pValue)
{
    Ed_ValorInicial->setText(pValue);
}

QString TfOtr_ManipulaLayoutBotoes::getValorInicial() const
{
    return Ed_ValorInicial->text();
}

// The panel on the left drags the window, as its caption would.
bool TfOtr_ManipulaLayoutBotoes::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == Pnl_Fundo && pEvento->type() == QEvent::MouseButtonPress)
        TPN_Interface::MovimentarFormMouseDown(
            Pnl_Fundo, static_cast<QMouseEvent *>(pEvento)->button(), Qt::NoModifier);
    return TPNForm::eventFilter(pObjeto, pEvento);
}

void TfOtr_ManipulaLayoutBotoes::changeEvent(QEvent *pEvento)
{
    TPNForm::changeEvent(pEvento);
    // Values typed into the fields count even when the user clicks away without leaving them.
    if (pEvento->type() == QEvent::ActivationChange && !isActiveWindow()) {
        Disparar(onExitTabOrder, Ed_TabOrder);
        Disparar(onExitValorInicial, Ed_ValorInicial);
    }
}

void TfOtr_ManipulaLayoutBotoes::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    TPN_Interface::SetupInterface(this);
}
