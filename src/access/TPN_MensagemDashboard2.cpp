#include "access/TPN_MensagemDashboard2.h"

#include "core/Rtl_Format.h"

#include "access/TModoInterface.h"
#include "access/TPN_Mensagem.h"
#include "access/T_ExceptionForm.h"
#include "core/TColorTypes.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNIcones.h"
#include "widgets/TPNTeclado.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <QPointer>

namespace {

constexpr int kCorErro = 5592575;
constexpr int kCorAlerta = 104958;
constexpr int kCorNaoIdentificada = 12632256;
constexpr TColor clHighlight = clSystemColor | 13;

constexpr char16_t kGlifoExclamacao = 0xF06A;
constexpr char16_t kGlifoCruz = 0xF057;
constexpr char16_t kGlifoInformacao = 0xF05A;
constexpr char16_t kGlifoPergunta = 0xF059;

QFont Fonte(const QString &pFamilia, int pPixels, bool pNegrito = false)
{
    QFont fonte(pFamilia);
    fonte.setPixelSize(pPixels);
    fonte.setBold(pNegrito);
    return fonte;
}

template <class TForm> TForm &NovaInstancia()
{
    // One instance at a time: the dialogs are modal, so the last one has closed by now.
    static QPointer<TForm> instancia;
    delete instancia.data();
    instancia = new TForm();
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, instancia.data(), &QObject::deleteLater);
    return *instancia;
}

} // namespace

using namespace TPNTeclado;

TDialogoDashboard2::TDialogoDashboard2(QWidget *AOwner)
    : TPNForm(AOwner)
    , FPnl_Cor(Criar<TPNPanel>(QStringLiteral("Pnl_Cor")))
    , FLbl_IconeTitulo(nullptr)
    , FLbl_Titulo(nullptr)
    , FScrollBox(Criar<TPNScrollBox>(QStringLiteral("ScrollBox")))
    , FLbl_Mensagem(nullptr)
    , FPnl_Bottom(nullptr)
{
    setWindowFlag(Qt::Window);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetPosition(TPosition::poMainFormCenter);
    SetKeyPreview(true);
    resize(630, 200);
    auto *titulo = Criar<TPNPanel>(QStringLiteral("Pnl_Titulo"));
    titulo->setFixedHeight(57);
    FLbl_IconeTitulo = Criar<TPNLabel>(QStringLiteral("Lbl_IconeTitulo"), titulo);
    FLbl_IconeTitulo->setFixedWidth(45);
    FLbl_IconeTitulo->setAlignment(Qt::AlignCenter);
    FLbl_IconeTitulo->setFont(Fonte(TPNIcones::Glifo(TPNIcone::Aviso).Familia, 45));
    FLbl_IconeTitulo->SetTag(-666);
    FLbl_Titulo = Criar<TPNLabel>(QStringLiteral("Lbl_Titulo"), titulo);
    FLbl_Titulo->setFont(Fonte(QStringLiteral("Segoe UI"), 32));
    FLbl_Titulo->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    auto *linhaTitulo = new QHBoxLayout(titulo);
    linhaTitulo->addWidget(FLbl_IconeTitulo);
    linhaTitulo->addWidget(FLbl_Titulo, 1);
    FScrollBox->setFrameShape(QFrame::NoFrame);
    // The message takes the scroll box's whole width and wraps there; only a text taller than
    // the box scrolls, and only downwards.
    FScrollBox->setWidgetResizable(true);
    FScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FLbl_Mensagem = Criar<TPNLabel>(QStringLiteral("Lbl_Mensagem"), FScrollBox);
    FLbl_Mensagem->setFont(Fonte(QStringLiteral("Segoe UI"), 21));
    FLbl_Mensagem->setWordWrap(true);
    FLbl_Mensagem->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    FScrollBox->setWidget(FLbl_Mensagem);
    FPnl_Bottom = Criar<TPNPanel>(QStringLiteral("Pnl_Bottom"));
    FPnl_Bottom->setFixedHeight(49);
    // Thin margins: the buttons are nearly as tall as the panel and must not be cut at its foot.
    (new QHBoxLayout(FPnl_Bottom))->setContentsMargins(8, 3, 8, 3);
    FPnl_Cor->setFixedWidth(7);
    FPnl_Cor->SetTag(-2);
    FPnl_Cor->setAutoFillBackground(true);
    for (QWidget *w : { static_cast<QWidget *>(titulo), static_cast<QWidget *>(FPnl_Bottom),
             static_cast<QWidget *>(FLbl_Titulo), static_cast<QWidget *>(FLbl_Mensagem) })
        if (auto *componente = dynamic_cast<TPNComponente *>(w))
            componente->SetTag(-700);
    auto *coluna = new QVBoxLayout;
    coluna->addWidget(titulo);
    coluna->addWidget(FScrollBox, 1);
    coluna->addWidget(FPnl_Bottom);
    auto *leiaute = new QHBoxLayout(this);
    leiaute->setContentsMargins(0, 0, 0, 0);
    leiaute->addWidget(FPnl_Cor);
    leiaute->addLayout(coluna, 1);
}

QString TDialogoDashboard2::Titulo() const
{
    return FLbl_Titulo->text();
}

QChar TDialogoDashboard2::Glifo() const
{
    return FLbl_IconeTitulo->text().isEmpty() ? QChar() : FLbl_IconeTitulo->text().at(0);
}

void TDialogoDashboard2::SetGlifo(char16_t pCodigo)
{
    FLbl_IconeTitulo->setText(QString(QChar(pCodigo)));
}

void TDialogoDashboard2::SetCorIcone(int pCor)
{
    FCorIcone = pCor;
    FLbl_IconeTitulo->setStyleSheet(QStringLiteral("color: %1").arg(ColorToQColor(pCor).name()));
    QPalette paleta = FPnl_Cor->palette();
    paleta.setColor(QPalette::Window, ColorToQColor(pCor));
    FPnl_Cor->setPalette(paleta);
}

TPNButton *TDialogoDashboard2::NovoBotao(
    const QString &pNome, const QString &pTexto, int pLargura, int pAltura)
{
    auto *botao = Criar<TPNButton>(pNome, FPnl_Bottom);
    botao->setText(pTexto);
    botao->setFixedSize(pLargura, pAltura);
    botao->setFont(Fonte(QStringLiteral("Segoe UI"), 16));
    botao->setAutoDefault(true);
    FPnl_Bottom->layout()->addWidget(botao);
    return botao;
}

void TDialogoDashboard2::Preencher(const QString &pTitulo, const QString &pTexto)
{
    FMensagem = NormalizarQuebras(pTexto);
    FLbl_Titulo->setText(pTitulo);
    SetCaption(pTitulo);
    SetTag(0);
    const int linhas = int(FMensagem.count(QLatin1String("\r\n"))) + 1;
    const int caracteres = int(FMensagem.size());
    if (linhas > 3 || caracteres > 30) {
        QFont fonte = font();
        fonte.setPointSize(12);
        setFont(fonte);
    }
    if (linhas > 4 || caracteres > 70)
        resize(width(), 300);
    FLbl_Mensagem->setText(QString(FMensagem).remove(QLatin1Char('\r')));
    TPN_Mensagem::ExibirModal(*this);
}

void TDialogoDashboard2::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    if (FFocoInicial)
        FFocoInicial->setFocus(Qt::TabFocusReason);
}

Tf_ExceptionDashboard2::Tf_ExceptionDashboard2(QWidget *AOwner)
    : TDialogoDashboard2(AOwner)
    , FLbl_SubTitulo(Criar<TPNLabel>(QStringLiteral("Lbl_SubTitulo"), FPnl_Bottom))
    , FLbl_Copiar(Criar<TPNLabel>(QStringLiteral("Lbl_Copiar"), FPnl_Bottom))
    , FBtn_Fechar(nullptr)
    , FBtn_CorrecaoAut(nullptr)
{
    setObjectName(QStringLiteral("f_ExceptionDashboard2"));
    FLbl_SubTitulo->setFont(Fonte(QStringLiteral("Segoe UI"), 13));
    FLbl_Copiar->setText(QStringLiteral("Copiar para área de transferência"));
    FLbl_Copiar->setFont(Fonte(QStringLiteral("Segoe UI"), 11, true));
    FLbl_Copiar->setCursor(Qt::PointingHandCursor);
    FLbl_Copiar->OnClick = [this](QObject *) { Copiar(); };
    auto *textos = new QVBoxLayout;
    textos->addWidget(FLbl_SubTitulo);
    textos->addWidget(FLbl_Copiar);
    static_cast<QHBoxLayout *>(FPnl_Bottom->layout())->addLayout(textos, 1);
    FBtn_CorrecaoAut
        = NovoBotao(QStringLiteral("Btn_CorrecaoAut"), QStringLiteral("Correção Automática"), 135, 43);
    FBtn_CorrecaoAut->hide();
    FBtn_CorrecaoAut->OnClick = [this](QObject *) {
        if (FBtn_CorrecaoAut->isHidden())
            return;
        T_ExceptionCorrecaoAut::CorrecaoClick(FTipoException, FMetaData);
        SetModalResult(mrOk);
    };
    FBtn_Fechar = NovoBotao(QStringLiteral("Btn_Fechar"), QStringLiteral("Confirmar"), 83, 43);
    FBtn_Fechar->OnClick = [this](QObject *) { SetModalResult(mrOk); };
    SetFocoInicial(FBtn_Fechar);
    OnKeyDown = [this](QObject *, quint16 &Key, Qt::KeyboardModifiers Shift) {
        if (Key == 'C' && Shift.testFlag(Qt::ControlModifier)) {
            Copiar();
            Key = 0;
        } else if (Key == VK_ESCAPE) {
            SetModalResult(mrCancel);
            Key = 0;
        }
    };
}

void Tf_ExceptionDashboard2::SetAviso(const QString &pAviso, const QString &pTitulo)
{
    SetGlifo(kGlifoExclamacao);
    SetCorIcone(clHighlight);
    FLbl_SubTitulo->clear();
    Preencher(pTitulo, pAviso);
}

void Tf_ExceptionDashboard2::SetError(const QString &pAviso, const QString &pTitulo)
{
    SetGlifo(kGlifoInformacao);
    SetCorIcone(kCorErro);
    FLbl_SubTitulo->clear();
    Preencher(pTitulo, pAviso);
}

void Tf_ExceptionDashboard2::SetException(const std::exception &pException)
{
    const auto [classe, texto] = ExcecaoExibida(pException, false);
    FBtn_CorrecaoAut->setVisible(
        T_ExceptionCorrecaoAut::verificaCorrecaoAut(ExceptionMessage(pException), FTipoException, FMetaData));
    SetGlifo(classe == TClasseExcecao::Validacao ? kGlifoExclamacao : kGlifoCruz);
    switch (classe) {
    case TClasseExcecao::Validacao:
    case TClasseExcecao::RecursoNaoDisponivel:
        SetCorIcone(kCorAlerta);
        break;
    case TClasseExcecao::ErroInterno:
        SetCorIcone(kCorErro);
        break;
    case TClasseExcecao::NaoIdentificada:
        SetCorIcone(kCorNaoIdentificada);
        break;
    }
    FLbl_SubTitulo->setText(SubtituloExcecao(classe, pException));
    Preencher(TituloExcecao(classe), TextoDataInvalida(texto));
}

QString Tf_ExceptionDashboard2::Subtitulo() const
{
    return FLbl_SubTitulo->text();
}

QString Tf_ExceptionDashboard2::TextoCopia() const
{
    QString texto = Titulo() + QLatin1Char('\r') + Mensagem();
    if (!Subtitulo().isEmpty())
        texto += QLatin1Char('\r') + Subtitulo();
    return texto;
}

void Tf_ExceptionDashboard2::Copiar()
{
    QApplication::clipboard()->setText(TextoCopia());
    FLbl_Copiar->setText(QStringLiteral("Copiado!"));
}

Tf_ConfirmacaoDashboard2::Tf_ConfirmacaoDashboard2(QWidget *AOwner)
    : TDialogoDashboard2(AOwner)
    , FBtn_Fechar(nullptr)
    , FBtn_Cancelar(nullptr)
{
    setObjectName(QStringLiteral("f_ConfirmacaoDashboard2"));
    static_cast<QHBoxLayout *>(FPnl_Bottom->layout())->addStretch(1);
    FBtn_Fechar = NovoBotao(QStringLiteral("Btn_Fechar"), QStringLiteral("Confirmar"), 83, 43);
    FBtn_Fechar->OnClick = [this](QObject *) { SetModalResult(mrOk); };
    FBtn_Cancelar = NovoBotao(QStringLiteral("Btn_Cancelar"), QStringLiteral("Cancelar"), 83, 43);
    FBtn_Cancelar->OnClick = [this](QObject *) { SetModalResult(mrCancel); };
    OnKeyDown = [this](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (Key == VK_ESCAPE) {
            FBtn_Cancelar->click();
            Key = 0;
        }
    };
}

bool Tf_ConfirmacaoDashboard2::Confirmacao(
    const QString &pConfirmacao, const QString &pTitulo, bool pDefaultYes)
{
    FDefaultYes = pDefaultYes;
    SetGlifo(kGlifoPergunta);
    SetCorIcone(clHighlight);
    SetFocoInicial(FDefaultYes ? FBtn_Fechar : FBtn_Cancelar);
    SetModalResult(mrNone);
    Preencher(pTitulo, pConfirmacao);
    return ModalResult() == mrOk;
}

Tf_TriConfirmacaoDashboard2::Tf_TriConfirmacaoDashboard2(QWidget *AOwner)
    : TDialogoDashboard2(AOwner)
    , FBtn_Repetir(nullptr)
    , FBtn_Ignorar(nullptr)
    , FBtn_Cancelar(nullptr)
{
    setObjectName(QStringLiteral("f_TriConfirmacaoDashboard2"));
    resize(584, 180);
    FLbl_IconeTitulo->setFixedWidth(40);
    FLbl_IconeTitulo->setFont(Fonte(FLbl_IconeTitulo->font().family(), 40));
    FLbl_Titulo->setFont(Fonte(QStringLiteral("Segoe UI"), 29));
    FPnl_Bottom->setFixedHeight(35);
    static_cast<QHBoxLayout *>(FPnl_Bottom->layout())->addStretch(1);
    const auto botao = [this](const QString &pNome, const QString &pTexto, int pResultado) {
        TPNButton *b = NovoBotao(pNome, pTexto, 83, 29);
        b->OnClick = [this, pResultado](QObject *) {
            FResult = pResultado;
            SetModalResult(pResultado);
        };
        return b;
    };
    FBtn_Repetir = botao(QStringLiteral("Btn_Repetir"), QStringLiteral("Repetir"), 4);
    FBtn_Ignorar = botao(QStringLiteral("Btn_Ignorar"), QStringLiteral("Ignorar"), 5);
    FBtn_Cancelar = botao(QStringLiteral("Btn_Cancelar"), QStringLiteral("Cancelar"), 2);
    OnKeyDown = [this](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (Key == VK_ESCAPE) {
            FBtn_Cancelar->click();
            Key = 0;
        }
    };
}

int Tf_TriConfirmacaoDashboard2::Confirmacao(
    const QString &pConfirmacao, const QString &pTitulo, bool pDefaultYes)
{
    FDefaultYes = pDefaultYes;
    FResult = 2;
    SetGlifo(kGlifoExclamacao);
    SetCorIcone(clHighlight);
    // Where the focus ends after the arrow-key step of the original: one button past
    // "Repetir" or, wrapping, one past "Cancelar".
    SetFocoInicial(FDefaultYes ? FBtn_Ignorar : FBtn_Repetir);
    Preencher(pTitulo, pConfirmacao);
    return FResult;
}

void TPN_MensagemDashboard2::ExceptionShow(QObject *Sender, const std::exception &E)
{
    NovaInstancia<Tf_ExceptionDashboard2>().SetException(E);
    TPN_Mensagem::SalvarSeNaoValidacao(Sender, E);
}

void TPN_MensagemDashboard2::Aviso(const QString &Text, QObject *, const QString &pTitulo)
{
    NovaInstancia<Tf_ExceptionDashboard2>().SetAviso(Text, pTitulo);
}

bool TPN_MensagemDashboard2::Confirmacao(const QString &Text, bool pDefaultYes)
{
    return NovaInstancia<Tf_ConfirmacaoDashboard2>().Confirmacao(
        Text, QStringLiteral("Confirmação"), pDefaultYes);
}

bool TPN_MensagemDashboard2::Confirmacao(
    TConfirmacaoMsg pConfirmacao, const QString &pArgumento, bool pDefaultYes)
{
    return Confirmacao(TextoConfirmacao(pConfirmacao, pArgumento), pDefaultYes);
}

bool TPN_MensagemDashboard2::ConfirmacaoFmt(const QString &Text, const QList<Variant> &pArgumento)
{
    return Confirmacao(Rtl::Format(Text, pArgumento), true);
}

int TPN_MensagemDashboard2::MessageBox(const QString &Text, const QString &pCaption)
{
    return Tf_MessageBoxTouch::GetInstance().SetMessageBox(Text, pCaption);
}

void TPN_MensagemDashboard2::MessageError(const QString &Text, bool)
{
    NovaInstancia<Tf_ExceptionDashboard2>().SetError(Text, QStringLiteral("Erro Interno"));
}

int TPN_MensagemDashboard2::TriConfirmacao(const QString &Text, bool pDefaultYes)
{
    return NovaInstancia<Tf_TriConfirmacaoDashboard2>().Confirmacao(
        Text, QStringLiteral("Confirmação"), pDefaultYes);
}
