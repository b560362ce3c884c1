#include "access/TPN_Mensagem.h"

#include "core/Rtl_Format.h"

#include "access/TModoInterface.h"
#include "access/T_ExceptionForm.h"
#include "access/Tf_Toast.h"
#include "access/Tf_ToastFMX.h"
#include "core/TExceptions.h"
#include "core/TPN_String.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <memory>

namespace {

TPN_Mensagem::TExibicao &Exibicao()
{
    static TPN_Mensagem::TExibicao exibicao;
    return exibicao;
}

TPN_Mensagem::TSalvarExcecao &Salvar()
{
    static TPN_Mensagem::TSalvarExcecao salvar;
    return salvar;
}

const char *const kConfirmacoes[] = {
    "Deseja realmente excluir %s?",
    "Deseja confirmar a inclusão ou a edição %s?",
    "Deseja confirmar a inclusão %s?",
    "Deseja confirmar a edição %s?",
    "Deseja cancelar a inclusão ou a edição %s?",
    "Deseja cancelar a inclusão %s?",
    "Deseja cancelar a edição %s?",
    "Deseja efetuar o cancelamento %s?",
    "Deseja efetuar a impressão %s?",
};

struct TBotaoCaixa {
    const char *Nome;
    const char *Texto;
    int Resultado;
};

QList<TBotaoCaixa> BotoesDaCaixa(int pFlags)
{
    switch (pFlags & 0x0F) {
    case MB_OKCANCEL:
        return { { "Btn_Ok", "OK", IDOK }, { "Btn_Cancelar", "Cancelar", IDCANCEL } };
    case MB_ABORTRETRYIGNORE:
        return { { "Btn_Anular", "Anular", IDABORT }, { "Btn_Repetir", "Repetir", IDRETRY },
            { "Btn_Ignorar", "Ignorar", IDIGNORE } };
    case MB_YESNOCANCEL:
        return { { "Btn_Sim", "Sim", IDYES }, { "Btn_Nao", "Não", IDNO },
            { "Btn_Cancelar", "Cancelar", IDCANCEL } };
    case MB_YESNO:
        return { { "Btn_Sim", "Sim", IDYES }, { "Btn_Nao", "Não", IDNO } };
    case MB_RETRYCANCEL:
        return { { "Btn_Repetir", "Repetir", IDRETRY }, { "Btn_Cancelar", "Cancelar", IDCANCEL } };
    default:
        return { { "Btn_Ok", "OK", IDOK } };
    }
}

QStyle::StandardPixmap IconeDaCaixa(int pFlags)
{
    switch (pFlags & 0xF0) {
    case MB_ICONHAND:
        return QStyle::SP_MessageBoxCritical;
    case MB_ICONQUESTION:
        return QStyle::SP_MessageBoxQuestion;
    case MB_ICONEXCLAMATION:
        return QStyle::SP_MessageBoxWarning;
    case MB_ICONASTERISK:
        return QStyle::SP_MessageBoxInformation;
    default:
        return QStyle::SP_CustomBase;
    }
}

// A box closed without a button answers as its Cancel button would, or as its only button.
int ResultadoAoFechar(const QList<TBotaoCaixa> &pBotoes)
{
    for (const TBotaoCaixa &botao : pBotoes)
        if (botao.Resultado == IDCANCEL)
            return IDCANCEL;
    return pBotoes.size() == 1 ? pBotoes.first().Resultado : IDNO;
}

// The Windows message box: the buttons and icon the flags ask for, the default button focused.
int CaixaDeMensagem(const QString &pTexto, const QString &pLegenda, int pFlags)
{
    TPNForm caixa;
    caixa.setObjectName(QStringLiteral("fMessageBox"));
    caixa.setWindowFlag(Qt::Window);
    caixa.SetCaption(pLegenda);
    caixa.SetBorderStyle(TFormBorderStyle::bsDialog);
    caixa.SetPosition(TPosition::poMainFormCenter);
    auto *icone = caixa.Criar<TPNImage>(QStringLiteral("Img_Icone"));
    const QStyle::StandardPixmap tipo = IconeDaCaixa(pFlags);
    if (tipo != QStyle::SP_CustomBase)
        icone->setPixmap(caixa.style()->standardIcon(tipo).pixmap(32, 32));
    icone->setVisible(tipo != QStyle::SP_CustomBase);
    auto *texto = caixa.Criar<TPNLabel>(QStringLiteral("Lbl_Mensagem"));
    texto->setText(QString(pTexto).remove(QLatin1Char('\n')).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    texto->setWordWrap(true);
    auto *linhaTexto = new QHBoxLayout;
    linhaTexto->addWidget(icone);
    linhaTexto->addWidget(texto, 1);
    auto *linhaBotoes = new QHBoxLayout;
    linhaBotoes->addStretch(1);
    const QList<TBotaoCaixa> botoes = BotoesDaCaixa(pFlags);
    const int padrao = qMin<int>((pFlags >> 8) & 0x0F, botoes.size() - 1);
    for (int i = 0; i < botoes.size(); ++i) {
        auto *botao = caixa.Criar<TPNButton>(QString::fromLatin1(botoes[i].Nome));
        botao->setText(QString::fromUtf8(botoes[i].Texto));
        botao->setAutoDefault(true);
        const int resultado = botoes[i].Resultado;
        botao->OnClick = [&caixa, resultado](QObject *) { caixa.SetModalResult(resultado); };
        linhaBotoes->addWidget(botao);
        if (i == padrao) {
            botao->setDefault(true);
            caixa.setFocusProxy(botao);
        }
    }
    auto *leiaute = new QVBoxLayout(&caixa);
    leiaute->addLayout(linhaTexto);
    leiaute->addLayout(linhaBotoes);
    TPN_Mensagem::ExibirModal(caixa);
    const int resultado = caixa.ModalResult();
    return resultado == mrNone || (resultado == mrCancel && ResultadoAoFechar(botoes) != IDCANCEL)
        ? ResultadoAoFechar(botoes)
        : resultado;
}

void AvisoClassico(const QString &pTexto, QWidget *pParent)
{
    T_ExceptionForm dialogo;
    if (pParent)
        dialogo.SetParentForm(pParent);
    dialogo.SetAviso(pTexto);
}

} // namespace

using namespace TPNTeclado;

QString TextoConfirmacao(TConfirmacaoMsg pConfirmacao, const QString &pArgumento)
{
    return Rtl::Format(QString::fromUtf8(kConfirmacoes[int(pConfirmacao)]), { pArgumento });
}

void TPN_Mensagem::Aviso(const QString &Text, TPNForm *pForm)
{
    if (TModoInterface::SistemaTouchNew())
        TPN_MensagemTouch::AvisoNew(Text, pForm, QStringLiteral("Aviso"));
    else if (TModoInterface::SistemaTouch())
        TPN_MensagemTouch::Aviso(Text, pForm, QStringLiteral("Aviso"));
    else if (TModoInterface::Dashboard())
        TPN_MensagemDashboard2::Aviso(Text, pForm, QStringLiteral("Aviso"));
    else
        AvisoClassico(Text, nullptr);
}

void TPN_Mensagem::Aviso(const QString &Text, QWidget *pParent)
{
    if (TModoInterface::SistemaTouch())
        throw Exception(QStringLiteral("Não Compativel com o Sistema Touch!"));
    AvisoClassico(TPN_String::SemAcento(Text), pParent);
}

bool TPN_Mensagem::Confirmacao(const QString &Text, bool pDefaultYes)
{
    if (TModoInterface::SistemaTouch())
        return TPN_MensagemTouch::Confirmacao(Text);
    if (TModoInterface::Dashboard())
        return TPN_MensagemDashboard2::Confirmacao(Text, pDefaultYes);
    const int flags = MB_YESNO | MB_ICONQUESTION | (pDefaultYes ? MB_DEFBUTTON1 : MB_DEFBUTTON2);
    return MessageBox(Text, QStringLiteral("Confirmação"), flags) == IDYES;
}

bool TPN_Mensagem::Confirmacao(TConfirmacaoMsg pConfirmacao, const QString &pArgumento, bool pDefaultYes)
{
    return Confirmacao(TextoConfirmacao(pConfirmacao, pArgumento), pDefaultYes);
}

bool TPN_Mensagem::ConfirmacaoFmt(const QString &Text, const QList<Variant> &pArgumento, bool pDefaultYes)
{
    return Confirmacao(Rtl::Format(Text, pArgumento), pDefaultYes);
}

int TPN_Mensagem::MessageBox(const QString &Text, const QString &Caption, int Flags, TPNForm *)
{
    if (TModoInterface::SistemaTouch())
        return TPN_MensagemTouch::MessageBox(Text, Caption);
    return CaixaDeMensagem(Text, Caption, Flags);
}

void TPN_Mensagem::Toast(const QString &Text, int pTimer)
{
    if (TModoInterface::SistemaTouchNew())
        Tf_ToastFMX::GetInstance()->SetAviso(Text, pTimer);
    else
        Tf_Toast::GetInstance()->SetAviso(Text, pTimer);
}

void TPN_Mensagem::AvisoForm(const QString &pFormCaption, const QString &pLabelCaption, int pVertScrollRange)
{
    auto janela = std::make_unique<TPNForm>();
    janela->setObjectName(QStringLiteral("fAvisoForm"));
    janela->setWindowFlag(Qt::Window);
    janela->SetCaption(pFormCaption);
    janela->resize(800, 200);
    janela->SetBorderStyle(TFormBorderStyle::bsDialog);
    janela->SetKeyPreview(true);
    janela->SetPosition(TPosition::poScreenCenter);
    janela->OnKeyDown = &TPN_Mensagem::OnKeyDown;
    auto *rolagem = janela->Criar<TPNScrollBox>(QStringLiteral("ScrollBox"));
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rolagem->setWidgetResizable(true);
    auto *texto = janela->Criar<TPNLabel>(QStringLiteral("Lbl_Texto"), rolagem);
    texto->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    texto->setWordWrap(true);
    QFont fonte(QStringLiteral("Segoe UI Light"));
    fonte.setPointSize(12);
    texto->setFont(fonte);
    texto->setText(pLabelCaption);
    texto->SetTag(99);
    rolagem->setWidget(texto);
    (new QVBoxLayout(janela.get()))->addWidget(rolagem);
    const int linhas = int(pLabelCaption.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))).size());
    const int alcance = pVertScrollRange * linhas;
    if (alcance > rolagem->verticalScrollBar()->maximum())
        texto->setMinimumHeight(alcance + rolagem->viewport()->height());
    ExibirModal(*janela);
}

int TPN_Mensagem::ErroInterno(const QString &Text, const QString &Caption)
{
    if (TModoInterface::Dashboard() && !TModoInterface::SistemaTouch()) {
        TPN_MensagemDashboard2::MessageError(Text);
        return IDOK;
    }
    return MessageBox(TPN_String::SemAcento(Text), Caption, MB_OK | MB_ICONHAND);
}

void TPN_Mensagem::Debug(QObject *, const QString &, bool, QObject *, bool) { }

void TPN_Mensagem::OnKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers)
{
    if (Key != VK_ESCAPE)
        return;
    if (auto *form = qobject_cast<TPNForm *>(Sender)) {
        form->SetModalResult(mrCancel);
        form->Close();
        Key = 0;
    }
}

void TPN_Mensagem::InstalarExibicao(TExibicao pExibicao)
{
    Exibicao() = std::move(pExibicao);
}

void TPN_Mensagem::ExibirModal(TPNForm &pDialogo)
{
    if (Exibicao())
        Exibicao()(pDialogo);
    else
        pDialogo.ShowModal();
}

void TPN_Mensagem::InstalarExceptionSaver(TSalvarExcecao pSalvar)
{
    Salvar() = std::move(pSalvar);
}

void TPN_Mensagem::ExceptionSave(QObject *pSender, const std::exception &E)
{
    if (Salvar())
        Salvar()(pSender, E);
}

void TPN_Mensagem::SalvarSeNaoValidacao(QObject *pSender, const std::exception &E)
{
    if (!EhValidacao(E))
        ExceptionSave(pSender, E);
}
