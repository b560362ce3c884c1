#include "ui_fmx/touch/TNorviaTouchComboBox.h"

#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "ui_fmx/toolkit/TPN_InterfaceFMX.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

constexpr quint16 VK_UP = 38;
constexpr quint16 VK_DOWN = 40;
constexpr int kLarguraCard = 680;
constexpr int kAlturaCardDesenhada = 570;
const QString kTituloPadrao = QStringLiteral("Selecione uma opção");
const QString kTituloSemDialogo = QStringLiteral("Selecione um Item");

void MostrarEscolha(const QString &pTitulo, const QStringList &pItens, TOnConfirmar pConfirmar,
    TOnCancelar pCancelar)
{
    auto formulario = std::make_unique<TfOtr_NorviaTouchComboDialogFMX>();
    formulario->Execute(pTitulo, pItens, std::move(pConfirmar), std::move(pCancelar));
}

} // namespace

TNorviaTouchComboBase::TNorviaTouchComboBase(QWidget *pOwner)
    : TView(pOwner)
    , FButtonView(new TButtonView(this))
    , FTextView(new TTextView(this))
{
    setFocusPolicy(Qt::StrongFocus);
    auto *leiaute = new QHBoxLayout(this);
    leiaute->setContentsMargins(0, 0, 0, 0);
    leiaute->setSpacing(0);
    FTextView->setObjectName(QStringLiteral("TextView"));
    FTextView->SetGravity(Qt::AlignLeft | Qt::AlignVCenter);
    FTextView->setAttribute(Qt::WA_TransparentForMouseEvents);
    FButtonView->setObjectName(QStringLiteral("ButtonView"));
    FButtonView->setText(QStringLiteral("▼"));
    FButtonView->setFixedWidth(20);
    FButtonView->setFlat(true);
    FButtonView->setFocusPolicy(Qt::NoFocus);
    FButtonView->SetBackgroundKind(TBrushKind::None);
    FButtonView->setAttribute(Qt::WA_TransparentForMouseEvents); // taps reach the combo box
    leiaute->addWidget(FTextView, 1);
    leiaute->addWidget(FButtonView);
}

TNorviaTouchComboBase::~TNorviaTouchComboBase() = default;

void TNorviaTouchComboBase::SetDialog(std::unique_ptr<T_DialogBaseClass> pDialog)
{
    FDialog = std::move(pDialog);
}

void TNorviaTouchComboBase::MostrarTexto(const QString &pTexto, bool pAvisar)
{
    FTextView->setText(pTexto);
    if (pAvisar && OnTextChanged)
        OnTextChanged(this);
}

void TNorviaTouchComboBase::Confirmado(int pPosicao)
{
    if (pPosicao < 0 || pPosicao >= Textos().size())
        return;
    Escolher(pPosicao);
    setFocus();
    if (OnAfterSelect)
        OnAfterSelect(this);
}

void TNorviaTouchComboBase::Click()
{
    QPointer<TNorviaTouchComboBase> eu(this);
    TOnConfirmar confirmar = [eu](int Index) {
        if (eu)
            eu->Confirmado(Index);
    };
    TOnCancelar cancelar = [eu] {
        if (eu)
            eu->setFocus();
    };
    if (FDialog) {
        FDialog->ShowDialog(Textos(), confirmar, cancelar);
        return;
    }
    try {
        MostrarEscolha(kTituloSemDialogo, Textos(), confirmar, cancelar);
    } catch (const Exception &) {
        // A tap never lets an ordinary failure of the fallback list escape.
    }
}

void TNorviaTouchComboBase::KeyDown(quint16 &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift)
{
    const bool semShift = (Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (Key == 0 && KeyChar == QLatin1Char('+') && semShift) {
        Click();
        Key = 0;
        KeyChar = QChar();
    } else if (Key == VK_UP) {
        Passo(-1);
    } else if (Key == VK_DOWN) {
        Passo(1);
    }
    if (OnKeyDown)
        OnKeyDown(this, Key, KeyChar, Shift);
}

void TNorviaTouchComboBase::mouseReleaseEvent(QMouseEvent *pEvento)
{
    TView::mouseReleaseEvent(pEvento);
    if (pEvento->button() == Qt::LeftButton && rect().contains(pEvento->position().toPoint()))
        Click();
}

void TNorviaTouchComboBase::keyPressEvent(QKeyEvent *pEvento)
{
    // A typed character comes with key 0, as the touch family's key events give it.
    quint16 tecla = TPNTeclado::VirtualKey(pEvento->key());
    QChar caractere = pEvento->text().isEmpty() ? QChar() : pEvento->text().at(0);
    if (!caractere.isNull() && caractere.isPrint())
        tecla = 0;
    KeyDown(tecla, caractere, pEvento->modifiers());
    pEvento->accept();
}

TNorviaTouchComboBox::TNorviaTouchComboBox(QWidget *pOwner)
    : TNorviaTouchComboItens<TRecItems>(pOwner)
{
}

TNorviaTouchComboBoxText::TNorviaTouchComboBoxText(QWidget *pOwner)
    : TNorviaTouchComboItens<TRecItemsText>(pOwner)
{
}

TPN_NorviaTouchComboDialog::TPN_NorviaTouchComboDialog(QString ATitle)
    : FTitle(std::move(ATitle))
{
}

void TPN_NorviaTouchComboDialog::ShowDialog(
    const QStringList &pItens, TOnConfirmar pOnConfirmar, TOnCancelar pOnCancelar)
{
    MostrarEscolha(FTitle, pItens, std::move(pOnConfirmar), std::move(pOnCancelar));
}

TNorviaTouchComboAdapter::TNorviaTouchComboAdapter(QStringList *pItems, QObject *pParent)
    : TListAdapterBase(pParent)
    , FItems(pItems)
{
}

QWidget *TNorviaTouchComboAdapter::GetView(int AIndex, QWidget *AConvertView, QWidget *AParent)
{
    auto *linha = qobject_cast<TViewGroup *>(AConvertView);
    TButtonView *botao = linha ? linha->findChild<TButtonView *>() : nullptr;
    if (!botao) {
        linha = new TViewGroup(AParent);
        linha->setFixedHeight(60);
        auto *leiaute = new QVBoxLayout(linha);
        leiaute->setContentsMargins(8, 0, 8, 8);
        botao = new TButtonView(linha);
        botao->SetStyleName(QStringLiteral("CorBotaoInvertido"));
        botao->SetBackgroundColor(0xFFFFFFFF);
        botao->SetBorderColor(TPN_InterfaceFMX::GetCor(QStringLiteral("CorFundo")));
        botao->setFocusPolicy(Qt::NoFocus);
        botao->setCursor(Qt::PointingHandCursor);
        botao->setFixedHeight(52);
        botao->setAttribute(Qt::WA_TransparentForMouseEvents); // the list handles the tap
        QFont fonte = botao->font();
        fonte.setPointSize(18);
        botao->setFont(fonte);
        botao->SetTextAlign(Qt::AlignLeft);
        leiaute->addWidget(botao);
    }
    botao->setText(FItems->value(AIndex));
    botao->SetTextColor(TPN_InterfaceFMX::GetCor(QStringLiteral("CorFonte")));
    return linha;
}

TfOtr_NorviaTouchComboDialogFMX::TfOtr_NorviaTouchComboDialogFMX(QWidget *AOwner)
    : TDialogoFMX(QStringLiteral("Vw_Dialog"), kLarguraCard, kLarguraCard, 16777215, AOwner)
    , FAdapter(new TNorviaTouchComboAdapter(&FStringItems, this))
{
    setObjectName(QStringLiteral("fOtr_NorviaTouchComboDialogFMX"));
    SetCaption(kTituloPadrao);
    UsarFechamentoAnimado(mrCancel);
    auto *cabecalho = new TViewGroup;
    cabecalho->setObjectName(QStringLiteral("Vw_Header"));
    cabecalho->SetStyleName(QStringLiteral("CorTitulo"));
    cabecalho->setFixedHeight(kAlturaCabecalho);
    auto *linhaCabecalho = new QHBoxLayout(cabecalho);
    linhaCabecalho->setContentsMargins(16, 5, 16, 5);
    FTxtVw_Titulo = Criar<TTextView>(QStringLiteral("TxtVw_Titulo"), cabecalho);
    FTxtVw_Titulo->SetStyleName(QStringLiteral("CorFonteTitulo"));
    FTxtVw_Titulo->setText(kTituloPadrao);
    FTxtVw_Titulo->SetGravity(Qt::AlignLeft | Qt::AlignVCenter);
    FBtn_Cancelar = Criar<TButtonView>(QStringLiteral("Btn_Cancelar"), cabecalho);
    FBtn_Cancelar->setText(QStringLiteral("Cancelar"));
    FBtn_Cancelar->setFixedSize(125, 58);
    FBtn_Cancelar->SetStyleName(QStringLiteral("CorBotaoPrincipal"));
    FBtn_Cancelar->setCursor(Qt::PointingHandCursor);
    linhaCabecalho->addWidget(FTxtVw_Titulo, 1);
    linhaCabecalho->addWidget(FBtn_Cancelar);
    FVw_Itens = Criar<TNorviaFMXListView>(QStringLiteral("Vw_Itens"));
    FVw_Itens->setFocusPolicy(Qt::NoFocus);
    FVw_Itens->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FVw_Itens->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FVw_Itens->SetDragScroll(true);
    FVw_Itens->SetMouseDragThreshold(8);
    FVw_Itens->SetAllowItemClickEx(false);
    FVw_Itens->SetAdapter(FAdapter);
    FVw_Itens->OnItemClick = [this](QObject *, int AIndex, QWidget *) { Vw_ItensItemClick(AIndex); };
    FVw_Itens->OnItemClickEx = FVw_Itens->OnItemClick;
    auto *rodape = new TViewGroup;
    rodape->setObjectName(QStringLiteral("Vw_Footer"));
    rodape->SetStyleName(QStringLiteral("CorFrente"));
    rodape->setFixedHeight(kAlturaRodape);
    Conteudo()->setContentsMargins(0, 0, 0, 0);
    Conteudo()->addWidget(cabecalho);
    auto *margens = new QVBoxLayout;
    margens->setContentsMargins(16, 12, 16, 12);
    margens->addWidget(FVw_Itens);
    Conteudo()->addLayout(margens, 1);
    Conteudo()->addWidget(rodape);
    connect(FBtn_Cancelar, &QPushButton::clicked, this, [this] { Btn_CancelarClick(); });
    OnKeyDown = [this](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (Key == TPNTeclado::VK_ESCAPE) {
            Key = 0;
            FecharCom(mrCancel);
        }
    };
    TPN_InterfaceFMX::SetupInterfacePDV(this);
}

TfOtr_NorviaTouchComboDialogFMX::~TfOtr_NorviaTouchComboDialogFMX()
{
    FVw_Itens->SetAdapter(nullptr);
}

int TfOtr_NorviaTouchComboDialogFMX::AlturaCard(int pQuantidade, int pAlturaCliente)
{
    const double desejada = kAlturaCabecalho + kAlturaRodape + kAlturaLinha * pQuantidade + 8;
    const double limite = 0.8 * pAlturaCliente;
    return int(std::min(desejada, limite));
}

void TfOtr_NorviaTouchComboDialogFMX::Execute(
    const QString &ATitle, const QStringList &AItems, TOnConfirmar AOnConfirmar, TOnCancelar AOnCancelar)
{
    FItems = AItems;
    FSelectedIndex = -1;
    if (!ATitle.isEmpty())
        FTxtVw_Titulo->setText(ATitle);
    const TModalResult resultado = ShowModal();
    if (resultado == mrOk && FSelectedIndex >= 0) {
        if (AOnConfirmar)
            AOnConfirmar(FSelectedIndex);
    } else if (AOnCancelar) {
        AOnCancelar();
    }
}

void TfOtr_NorviaTouchComboDialogFMX::showEvent(QShowEvent *pEvento)
{
    PrepararEntrada(TelaInteira(), mrCancel);
    Preencher();
    TDialogoFMX::showEvent(pEvento);
    IniciarEntrada();
}

void TfOtr_NorviaTouchComboDialogFMX::Preencher()
{
    FStringItems = FItems;
    FAdapter->NotifyDataChanged();
    int cliente = height();
    if (cliente <= 0)
        cliente = TelaInteira().height();
    Card()->setFixedHeight(AlturaCard(int(FItems.size()), cliente) + 24); // the card's own frame
}

void TfOtr_NorviaTouchComboDialogFMX::Vw_ItensItemClick(int AIndex)
{
    if (Fechando())
        return;
    FSelectedIndex = AIndex;
    FecharCom(mrOk);
}
