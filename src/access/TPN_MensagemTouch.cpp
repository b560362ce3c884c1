#include "access/TPN_MensagemTouch.h"

#include "core/Rtl_Format.h"

#include "access/TModoInterface.h"
#include "access/TPN_Mensagem.h"
#include "access/T_ExceptionForm.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace {

template <class TForm> TForm &NovaInstancia()
{
    static QPointer<TForm> instancia;
    delete instancia.data();
    instancia = new TForm();
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, instancia.data(), &QObject::deleteLater);
    return *instancia;
}

template <class TForm> TForm &InstanciaUnica()
{
    static QPointer<TForm> instancia;
    if (!instancia) {
        instancia = new TForm();
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, instancia.data(), &QObject::deleteLater);
    }
    return *instancia;
}

} // namespace

using namespace TPNTeclado;

Tf_ExceptionFormTouch::Tf_ExceptionFormTouch(QWidget *AOwner)
    : TPNForm(AOwner)
    , FLbl_Subtitulo(Criar<TPNLabel>(QStringLiteral("Lbl_Subtitulo")))
    , FMm_Mensagem(Criar<TPNMemo>(QStringLiteral("Mm_Mensagem")))
    , FBtn_Fechar(nullptr)
{
    setObjectName(QStringLiteral("f_ExceptionFormTouch"));
    setWindowFlag(Qt::Window);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    SetCaption(QStringLiteral("Atenção"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    resize(494, 364);
    FMm_Mensagem->setReadOnly(true);
    auto *painel = Criar<TPNPanel>(QStringLiteral("Pnl_Botoes"));
    FBtn_Fechar = Criar<TPNButton>(QStringLiteral("Btn_Fechar"), painel);
    FBtn_Fechar->setText(QStringLiteral("Fechar"));
    FBtn_Fechar->setMinimumHeight(60);
    FBtn_Fechar->OnClick = [this](QObject *) { SetModalResult(mrOk); };
    (new QHBoxLayout(painel))->addWidget(FBtn_Fechar);
    auto *leiaute = new QVBoxLayout(this);
    leiaute->addWidget(FLbl_Subtitulo);
    leiaute->addWidget(FMm_Mensagem, 1);
    leiaute->addWidget(painel);
}

Tf_ExceptionFormTouch &Tf_ExceptionFormTouch::GetInstance()
{
    return NovaInstancia<Tf_ExceptionFormTouch>();
}

void Tf_ExceptionFormTouch::SetException(const std::exception &E)
{
    const auto [classe, texto] = ExcecaoExibida(E, false);
    Exibir(TituloExcecao(classe), SubtituloExcecao(classe, E), TextoDataInvalida(texto));
}

void Tf_ExceptionFormTouch::SetAviso(const QString &pAviso, const QString &pTitulo)
{
    Exibir(pTitulo, QString(), pAviso);
}

QString Tf_ExceptionFormTouch::Subtitulo() const
{
    return FLbl_Subtitulo->text();
}

void Tf_ExceptionFormTouch::Exibir(const QString &pTitulo, const QString &pSubtitulo, const QString &pTexto)
{
    SetCaption(pTitulo);
    FLbl_Subtitulo->setText(pSubtitulo);
    SetTag(0);
    FMensagem = NormalizarQuebras(pTexto);
    FMm_Mensagem->setPlainText(QString(FMensagem).remove(QLatin1Char('\r')));
    TPN_Mensagem::ExibirModal(*this);
}

Tf_MessageBoxTouch::Tf_MessageBoxTouch(QWidget *AOwner)
    : TPNForm(AOwner)
    , FLbl_Mensagem(Criar<TPNLabel>(QStringLiteral("Lbl_Mensagem")))
    , FBtn_Nao(nullptr)
    , FBtn_Sim(nullptr)
{
    setObjectName(QStringLiteral("f_MessageBoxTouch"));
    setWindowFlag(Qt::Window);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    SetCaption(QStringLiteral("Mensagem"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    SetKeyPreview(true);
    resize(446, 188);
    QFont fonte = FLbl_Mensagem->font();
    fonte.setPixelSize(16);
    FLbl_Mensagem->setFont(fonte);
    FLbl_Mensagem->setWordWrap(true);
    auto *painel = Criar<TPNPanel>(QStringLiteral("Pnl_Botoes"));
    auto *botoes = new QHBoxLayout(painel);
    botoes->addStretch(1);
    const auto botao = [&](const QString &pNome, const QString &pTexto, int pResposta) {
        auto *b = Criar<TPNButton>(pNome, painel);
        b->setText(pTexto);
        b->setFixedSize(105, 86);
        b->OnClick = [this, pResposta](QObject *) { SetModalResult(pResposta); };
        botoes->addWidget(b);
        return b;
    };
    FBtn_Nao = botao(QStringLiteral("Btn_Nao"), QStringLiteral("Não"), IDNO);
    FBtn_Sim = botao(QStringLiteral("Btn_Sim"), QStringLiteral("Sim"), IDYES);
    auto *leiaute = new QVBoxLayout(this);
    leiaute->addWidget(FLbl_Mensagem, 1);
    leiaute->addWidget(painel);
}

Tf_MessageBoxTouch &Tf_MessageBoxTouch::GetInstance()
{
    return InstanciaUnica<Tf_MessageBoxTouch>();
}

int Tf_MessageBoxTouch::SetMessageBox(const QString &pText, const QString &pCaption)
{
    SetCaption(pCaption);
    FLbl_Mensagem->setText(pText);
    const int n = int(pText.size()) / 42;
    // Never set back: a later short message keeps the taller window, as users know it.
    if (n > 2)
        resize(width(), n * 20 + 148);
    SetModalResult(mrNone);
    TPN_Mensagem::ExibirModal(*this);
    return ModalResult() == IDYES ? IDYES : IDNO;
}

// The FMX forms are made here with the other forms of the family, one at a time.
Tf_MessageBoxFMX &Tf_MessageBoxFMX::GetInstance()
{
    return NovaInstancia<Tf_MessageBoxFMX>();
}

Tf_ExceptionDashboard2FMX &Tf_ExceptionDashboard2FMX::GetInstance()
{
    return NovaInstancia<Tf_ExceptionDashboard2FMX>();
}

void TPN_MensagemTouch::ExceptionShow(QObject *Sender, const std::exception &E)
{
    Tf_ExceptionFormTouch::GetInstance().SetException(E);
    TPN_Mensagem::SalvarSeNaoValidacao(Sender, E);
}

void TPN_MensagemTouch::ExceptionShowNew(QObject *Sender, const std::exception &E)
{
    Tf_ExceptionDashboard2FMX::GetInstance().SetException(E);
    TPN_Mensagem::SalvarSeNaoValidacao(Sender, E);
}

void TPN_MensagemTouch::Aviso(const QString &Text, QObject *pForm, const QString &pTitulo)
{
    if (TModoInterface::Dashboard() || TModoInterface::SistemaTouchNew())
        TPN_MensagemDashboard2::Aviso(Text, pForm, QStringLiteral("Aviso"));
    else
        Tf_ExceptionFormTouch::GetInstance().SetAviso(Text, pTitulo);
}

void TPN_MensagemTouch::AvisoNew(const QString &Text, QObject *, const QString &pTitulo)
{
    Tf_ExceptionDashboard2FMX::GetInstance().SetAviso(Text, pTitulo);
}

bool TPN_MensagemTouch::Confirmacao(const QString &Text)
{
    return MessageBox(Text, QStringLiteral("Confirmação")) == IDYES;
}

bool TPN_MensagemTouch::Confirmacao(TConfirmacaoMsg pConfirmacao, const QString &pArgumento)
{
    return Confirmacao(TextoConfirmacao(pConfirmacao, pArgumento));
}

bool TPN_MensagemTouch::ConfirmacaoFmt(const QString &Text, const QList<Variant> &pArgumento)
{
    return Confirmacao(Rtl::Format(Text, pArgumento));
}

int TPN_MensagemTouch::MessageBox(const QString &Text, const QString &pCaption)
{
    if (TModoInterface::SistemaTouchNew())
        return Tf_MessageBoxFMX::GetInstance().SetMessageBox(Text, pCaption);
    return Tf_MessageBoxTouch::GetInstance().SetMessageBox(Text, pCaption);
}
