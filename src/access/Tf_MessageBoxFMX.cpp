#include "access/Tf_MessageBoxFMX.h"

#include "access/TPN_Mensagem.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace TPNTeclado;

namespace {

QFont FonteFMX(const QString &pFamilia, int pPixels)
{
    QFont fonte(pFamilia);
    fonte.setPixelSize(pPixels);
    return fonte;
}

} // namespace

Tf_MessageBoxFMX::Tf_MessageBoxFMX(QWidget *AOwner)
    : TDialogoFMX(QStringLiteral("Ll_Content"), 480, 640, 620, AOwner)
    , FTxtVw_Titulo(Criar<TPNLabel>(QStringLiteral("TxtVw_Titulo"), Card()))
    , FRolagem(Criar<TPNScrollBox>(QStringLiteral("VertScrollBox1"), Card()))
    , FTxtVw_Conteudo(nullptr)
    , FBtn_Nao(nullptr)
    , FBtn_Sim(nullptr)
{
    setObjectName(QStringLiteral("f_MessageBoxFMX"));
    FTxtVw_Titulo->setFont(FonteFMX(QStringLiteral("Segoe UI Semibold"), 26));
    FTxtVw_Titulo->setWordWrap(true);
    FRolagem->setFrameShape(QFrame::NoFrame);
    FRolagem->setWidgetResizable(true);
    FRolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FTxtVw_Conteudo = Criar<TPNLabel>(QStringLiteral("TxtVw_Conteudo"), FRolagem);
    FTxtVw_Conteudo->setFont(FonteFMX(QStringLiteral("Segoe UI"), 22));
    FTxtVw_Conteudo->setWordWrap(true);
    FTxtVw_Conteudo->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    FRolagem->setWidget(FTxtVw_Conteudo);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    const auto botao = [&](const QString &pNome, const QString &pTexto, const char *pEstilo, int pResposta) {
        auto *b = Criar<TPNButton>(pNome, Card());
        b->setText(pTexto);
        b->setFixedSize(128, 49);
        b->setFont(FonteFMX(QStringLiteral("Segoe UI"), 18));
        b->setStyleSheet(QString::fromLatin1(pEstilo));
        b->OnClick = [this, pResposta](QObject *) { FecharCom(pResposta); };
        botoes->addWidget(b);
        return b;
    };
    FBtn_Nao = botao(QStringLiteral("Btn_Nao"), QStringLiteral("Não"),
        "background: white; color: #333333; border: 1px solid #D0D0D0; border-radius: 8px", IDNO);
    FBtn_Sim = botao(QStringLiteral("Btn_Sim"), QStringLiteral("Sim"),
        "background: #2F80ED; color: white; border: none; border-radius: 8px", IDYES);
    Conteudo()->addWidget(FTxtVw_Titulo);
    Conteudo()->addWidget(FRolagem, 1);
    Conteudo()->addLayout(botoes);
    OnKeyDown = [this](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (Key == VK_RETURN || Key == VK_ESCAPE) {
            FecharCom(Key == VK_RETURN ? IDYES : IDNO);
            Key = 0;
        }
    };
    UsarFechamentoAnimado(IDNO);
}

int Tf_MessageBoxFMX::AlturaTexto(int pComprimento)
{
    const int n = pComprimento / 42;
    return n <= 2 ? 86 : 86 + (n - 2) * 22;
}

int Tf_MessageBoxFMX::SetMessageBox(const QString &pText, const QString &pCaption)
{
    SetCaption(pCaption);
    FTxtVw_Titulo->setText(pCaption);
    FTxtVw_Conteudo->setText(pText);
    SetModalResult(mrNone);
    setGeometry(TelaInteira());
    TPN_Mensagem::ExibirModal(*this);
    return ModalResult() == IDYES ? IDYES : IDNO;
}

void Tf_MessageBoxFMX::showEvent(QShowEvent *pEvento)
{
    PrepararEntrada(TelaInteira(), IDNO);
    // The height by length assumes long unbroken lines; a text that wraps at its words or has
    // line breaks needs more, and gets it, so that no line is cut.
    Conteudo()->activate();
    const int largura = FRolagem->viewport()->width();
    const int altura = qMax(AlturaTexto(int(FTxtVw_Conteudo->text().size())),
        largura > 0 ? FTxtVw_Conteudo->heightForWidth(largura) : 0);
    FTxtVw_Conteudo->setFixedHeight(altura);
    FRolagem->setFixedHeight(qMin(altura, kAlturaMaximaRolagem));
    TDialogoFMX::showEvent(pEvento);
    IniciarEntrada();
}
