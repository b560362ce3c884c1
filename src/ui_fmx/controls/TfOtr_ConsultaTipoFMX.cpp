#include "ui_fmx/controls/TfOtr_ConsultaTipoFMX.h"

#include "access/TModoInterface.h"
#include "core/TPN_Geral.h"
#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"
#include "ui_fmx/toolkit/TFmxControles.h"
#include "ui_fmx/toolkit/TPN_InterfaceFMX.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int kAlturaListaExtra = 180;
constexpr int kMargemAreaTrabalho = 40;
constexpr int kSemLimite = 16777215;

TAlphaColor Cor(const char *pNome)
{
    return TPN_InterfaceFMX::GetCor(QString::fromLatin1(pNome));
}

TAlphaColor CorDestaque()
{
    const TAlphaColor titulo = Cor("CorTitulo");
    return titulo != 0 ? titulo : Cor("CorFonteDestaque");
}

TTextView *NovoTexto(QWidget *pLinha, const QString &pNome)
{
    auto *texto = new TTextView(pLinha);
    texto->setObjectName(pNome);
    texto->setAttribute(Qt::WA_TransparentForMouseEvents);
    return texto;
}

// A new row: the badge, the label and the arrow on a rounded card. The label takes the room
// between the badge and the arrow, so the row follows the list's width.
TViewGroup *NovaLinha(QWidget *pParent)
{
    auto *linha = new TViewGroup(pParent);
    linha->setFocusPolicy(Qt::NoFocus);
    auto *leiaute = new QHBoxLayout(linha);
    leiaute->setContentsMargins(16, 0, 0, 0);
    leiaute->setSpacing(16);
    auto *numero = NovoTexto(linha, QStringLiteral("TxtVw_Numero"));
    numero->setFixedSize(36, 36);
    numero->setFont(FonteFmx(QStringLiteral("Segoe UI Semibold"), 16));
    numero->SetGravity(Qt::AlignCenter);
    numero->SetBackgroundKind(TBrushKind::Solid);
    auto *texto = NovoTexto(linha, QStringLiteral("TxtVw_Texto"));
    texto->setFont(FonteFmx(QStringLiteral("Segoe UI Semibold"), 16));
    texto->SetGravity(Qt::AlignLeft | Qt::AlignVCenter);
    texto->setWordWrap(false);
    texto->setMinimumWidth(0);
    texto->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *seta = NovoTexto(linha, QStringLiteral("TxtVw_Seta"));
    seta->setText(QStringLiteral(">"));
    seta->setFont(FonteFmx(QStringLiteral("Segoe UI"), 18));
    seta->SetGravity(Qt::AlignCenter);
    seta->setFixedWidth(32);
    leiaute->addWidget(numero, 0, Qt::AlignVCenter);
    leiaute->addWidget(texto, 1);
    leiaute->addWidget(seta);
    return linha;
}

} // namespace

TConsultaTipoFMXAdapter::TConsultaTipoFMXAdapter(const QStringList *pItems, QObject *pParent)
    : TListAdapterBase(pParent)
    , FItems(pItems)
{
}

void TConsultaTipoFMXAdapter::SetSelectedIndex(int AIndex)
{
    FSelectedIndex = AIndex;
    NotifyDataChanged();
}

QWidget *TConsultaTipoFMXAdapter::GetView(int AIndex, QWidget *AConvertView, QWidget *AParent)
{
    auto *linha = qobject_cast<TViewGroup *>(AConvertView);
    if (!linha || !linha->findChild<TTextView *>(QStringLiteral("TxtVw_Numero")))
        linha = NovaLinha(AParent);
    const bool selecionada = AIndex == FSelectedIndex;
    linha->setFixedHeight(kAlturaLinha);
    linha->SetStyleName(QStringLiteral("CorFrente"));
    linha->SetBackgroundColor(Cor("CorFrente"));
    linha->SetBorderColor(selecionada ? CorDestaque() : TPN_Geral::ClareiaAlphaColor(Cor("CorBorda"), 50));
    auto *numero = linha->findChild<TTextView *>(QStringLiteral("TxtVw_Numero"));
    numero->setText(QString::number(AIndex + 1));
    numero->SetBackgroundColor(selecionada ? CorDestaque() : Cor("CorFundo"));
    numero->SetTextColor(selecionada ? Cor("CorFonteTitulo") : Cor("CorFonte"));
    auto *texto = linha->findChild<TTextView *>(QStringLiteral("TxtVw_Texto"));
    texto->setText(FItems->value(AIndex));
    texto->SetTextColor(Cor("CorFonte"));
    linha->findChild<TTextView *>(QStringLiteral("TxtVw_Seta"))->SetTextColor(Cor("CorFonte"));
    return linha;
}

TfOtr_ConsultaTipoFMX::TfOtr_ConsultaTipoFMX(QWidget *AOwner)
    : TDialogoFMX(QStringLiteral("Ll_Content"), kLarguraMinima, kLarguraMaxima, kSemLimite, AOwner)
{
    setObjectName(QStringLiteral("fOtr_ConsultaTipoFMX"));
    Conteudo()->setContentsMargins(0, 0, 0, 0);
    Conteudo()->setSpacing(0);
    CriarTitulo();
    CriarLista();
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        ListBox_PrincipalKeyDown(Sender, Key, Shift);
    };
    FAdapter = new TConsultaTipoFMXAdapter(&FItems, this);
    FListBox_Principal->SetAdapter(FAdapter);
    TPN_InterfaceFMX::SetupInterfacePDV(this);
}

TfOtr_ConsultaTipoFMX::~TfOtr_ConsultaTipoFMX()
{
    FListBox_Principal->SetAdapter(nullptr);
}

void TfOtr_ConsultaTipoFMX::CriarTitulo()
{
    auto *titulo = Criar<TViewGroup>(QStringLiteral("Ll_Titulo"));
    titulo->SetStyleName(QStringLiteral("CorTitulo"));
    titulo->setMaximumHeight(60);
    auto *linha = new QHBoxLayout(titulo);
    linha->setContentsMargins(10, 0, 10, 0);
    auto *textos = new QVBoxLayout;
    FTxtVw_Titulo = Criar<TTextView>(QStringLiteral("TxtVw_Titulo"), titulo);
    FTxtVw_Titulo->SetStyleName(QStringLiteral("CorFonteTitulo"));
    FTxtVw_Titulo->setFont(FonteFmx(QStringLiteral("Segoe UI Semibold"), 22));
    FTxtVw_Rodape = Criar<TTextView>(QStringLiteral("TxtVw_Rodape"), titulo);
    FTxtVw_Rodape->setText(QStringLiteral("Toque na opcao ou digite o numero"));
    textos->addWidget(FTxtVw_Titulo);
    textos->addWidget(FTxtVw_Rodape);
    linha->addLayout(textos, 1);
    FBtn_Cancelar = Criar<TButtonView>(QStringLiteral("Btn_Cancelar"), titulo);
    FBtn_Cancelar->setText(QStringLiteral("Cancelar"));
    FBtn_Cancelar->setFixedSize(125, 50);
    FBtn_Cancelar->SetBackgroundColor(0xFFFFFFFF);
    FBtn_Cancelar->SetBorderColor(0xFFD7DDE6);
    FBtn_Cancelar->setFont(FonteFmx(FBtn_Cancelar->font().family(), 14));
    FBtn_Cancelar->setFocusPolicy(Qt::NoFocus);
    connect(FBtn_Cancelar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    linha->addWidget(FBtn_Cancelar);
    Conteudo()->addWidget(titulo);
}

void TfOtr_ConsultaTipoFMX::CriarLista()
{
    auto *corpo = Criar<TLinearLayout>(QStringLiteral("LinearLayout1"));
    auto *margens = new QVBoxLayout(corpo);
    margens->setContentsMargins(5, 5, 5, 0);
    FListBox_Principal = Criar<TNorviaFMXListView>(QStringLiteral("ListBox_Principal"), corpo);
    FListBox_Principal->SetStyleName(QStringLiteral("CorFrente"));
    FListBox_Principal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FListBox_Principal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FListBox_Principal->SetDragScroll(true);
    FListBox_Principal->SetMouseDragThreshold(8);
    FListBox_Principal->OnItemClick
        = [this](QObject *, int AIndex, QWidget *) { ListBox_PrincipalItemClick(AIndex); };
    FListBox_Principal->OnItemClickEx = FListBox_Principal->OnItemClick;
    FListBox_Principal->viewport()->installEventFilter(this);
    margens->addWidget(FListBox_Principal);
    Conteudo()->addWidget(corpo, 1);
}

void TfOtr_ConsultaTipoFMX::AssignItems(const QStringList &pItems)
{
    FItems = pItems;
    if (FAdapter)
        FAdapter->NotifyDataChanged();
}

int TfOtr_ConsultaTipoFMX::AlturaLista(int pQuantidade, int pAlturaAreaTrabalho, int pAlturaTela)
{
    const int desejada = TConsultaTipoFMXAdapter::kAlturaLinha * pQuantidade + kAlturaListaExtra;
    return qMin(desejada, LimiteLista(pAlturaAreaTrabalho, pAlturaTela));
}

int TfOtr_ConsultaTipoFMX::LimiteLista(int pAlturaAreaTrabalho, int pAlturaTela)
{
    const int limite = pAlturaAreaTrabalho - kMargemAreaTrabalho;
    return limite > 0 ? limite : pAlturaTela;
}

int TfOtr_ConsultaTipoFMX::Execute(int pWidth)
{
    const int largura = qBound(kLarguraMinima, pWidth, kLarguraMaxima);
    SetLarguraCard(largura, largura);
    const int area = AreaDeTrabalho().height();
    const int tela = TelaInteira().height();
    FListBox_Principal->setMaximumHeight(LimiteLista(area, tela));
    FListBox_Principal->setMinimumHeight(AlturaLista(int(FItems.size()), area, tela));
    FListBox_Principal->setVisible(true);
    SelectIndex(0);
    FTxtVw_Titulo->setText(Caption());
    TPN_InterfaceFMX::SetupInterfacePDV(this);
    if (FAdapter) {
        FAdapter->NotifyDataChanged();
        SelectIndex(FItemIndex);
    }
    SetModalResult(mrNone);
    return ShowModal() == mrCancel ? -1 : FItemIndex;
}

void TfOtr_ConsultaTipoFMX::SelectIndex(int AIndex)
{
    FItemIndex = AIndex >= 0 && AIndex < FItems.size() ? AIndex : -1;
    FAdapter->SetSelectedIndex(FItemIndex);
    if (FItemIndex >= 0)
        FListBox_Principal->ScrollToRow(FItemIndex);
}

void TfOtr_ConsultaTipoFMX::showEvent(QShowEvent *pEvento)
{
    PrepararEntrada(TelaInteira(), mrCancel);
    TDialogoFMX::showEvent(pEvento);
    IniciarEntrada();
    FListBox_Principal->setFocus();
}

void TfOtr_ConsultaTipoFMX::ListBox_PrincipalKeyDown(QObject *, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    const TConsultaTipoTecla tecla = TConsultaTipoTecla::De(Key, Shift, FItemIndex, int(FItems.size()));
    if (tecla.Acao == TConsultaTipoTecla::Nenhuma)
        return;
    Key = 0;
    if (tecla.Acao == TConsultaTipoTecla::Selecionar || tecla.Acao == TConsultaTipoTecla::Escolher)
        SelectIndex(tecla.Indice);
    if (tecla.Acao == TConsultaTipoTecla::Cancelar)
        SetModalResult(mrCancel);
    else if (tecla.Acao == TConsultaTipoTecla::Confirmar || tecla.Acao == TConsultaTipoTecla::Escolher)
        SetModalResult(mrOk);
}

void TfOtr_ConsultaTipoFMX::ListBox_PrincipalItemClick(int AIndex)
{
    SelectIndex(AIndex);
    if (TModoInterface::SistemaTouch())
        SetModalResult(mrOk);
}

void TfOtr_ConsultaTipoFMX::ListBox_PrincipalDblClick()
{
    SetModalResult(mrOk);
}

bool TfOtr_ConsultaTipoFMX::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == FListBox_Principal->viewport() && pEvento->type() == QEvent::MouseButtonDblClick) {
        ListBox_PrincipalDblClick();
        return true;
    }
    return TDialogoFMX::eventFilter(pObjeto, pEvento);
}
