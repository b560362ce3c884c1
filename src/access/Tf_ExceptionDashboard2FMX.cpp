#include "access/Tf_ExceptionDashboard2FMX.h"

#include "access/TPN_Mensagem.h"
#include "access/T_ExceptionForm.h"
#include "core/TPN_Geral.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNIcones.h"
#include "widgets/TPNTeclado.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace TPNTeclado;

namespace {

constexpr char16_t kGlifoInformacao = 0xF129;
constexpr char16_t kGlifoAlerta = 0xF071;
constexpr int kDiametroIcone = 64;

QFont FonteFMX(const QString &pFamilia, int pPixels)
{
    QFont fonte(pFamilia);
    fonte.setPixelSize(pPixels);
    return fonte;
}

QString Rgb(TAlphaColor pCor)
{
    return QColor::fromRgba(pCor).name();
}

TAlphaColor CorDaClasse(TClasseExcecao pClasse)
{
    switch (pClasse) {
    case TClasseExcecao::Validacao:
    case TClasseExcecao::RecursoNaoDisponivel:
        return Tf_ExceptionDashboard2FMX::kCorValidacao;
    case TClasseExcecao::ErroInterno:
        return Tf_ExceptionDashboard2FMX::kCorErro;
    case TClasseExcecao::NaoIdentificada:
        break;
    }
    return Tf_ExceptionDashboard2FMX::kCorNaoIdentificada;
}

int ContarLinhas(const QString &pTexto)
{
    QStringList linhas = pTexto.split(QStringLiteral("\r\n"));
    if (linhas.size() > 1 && linhas.last().isEmpty())
        linhas.removeLast();
    return int(linhas.size());
}

} // namespace

Tf_ExceptionDashboard2FMX::Tf_ExceptionDashboard2FMX(QWidget *AOwner)
    : TDialogoFMX(QStringLiteral("Ll_Content"), 580, 780, 650, AOwner)
    , FTxtVw_Icone(Criar<TPNLabel>(QStringLiteral("TxtVw_Icone"), Card()))
    , FTxtVw_Titulo(Criar<TPNLabel>(QStringLiteral("TxtVw_Titulo"), Card()))
    , FTxtVw_SubTitulo(Criar<TPNLabel>(QStringLiteral("TxtVw_SubTitulo"), Card()))
    , FVertScrollView1(Criar<TPNScrollBox>(QStringLiteral("VertScrollView1"), Card()))
    , FTxtVw_Mensagem(nullptr)
    , FBtn_CorrecaoAut(nullptr)
    , FBtn_Fechar(nullptr)
    , FTxtVw_Copiar(nullptr)
{
    setObjectName(QStringLiteral("f_ExceptionDashboard2FMX"));
    SetCaption(QStringLiteral("Mensagem"));
    FTxtVw_Icone->setFixedSize(kDiametroIcone, kDiametroIcone);
    FTxtVw_Icone->setAlignment(Qt::AlignCenter);
    FTxtVw_Icone->setFont(FonteFMX(TPNIcones::Glifo(TPNIcone::Aviso).Familia, 38));
    FTxtVw_Titulo->setFont(FonteFMX(QStringLiteral("Segoe UI Semibold"), 32));
    FTxtVw_SubTitulo->setFont(FonteFMX(QStringLiteral("Segoe UI"), 16));
    auto *textosTitulo = new QVBoxLayout;
    textosTitulo->addWidget(FTxtVw_Titulo, 1);
    textosTitulo->addWidget(FTxtVw_SubTitulo);
    auto *linhaTitulo = new QHBoxLayout;
    linhaTitulo->addWidget(FTxtVw_Icone, 0, Qt::AlignTop);
    linhaTitulo->addLayout(textosTitulo, 1);

    FVertScrollView1->setFrameShape(QFrame::NoFrame);
    FVertScrollView1->setWidgetResizable(true);
    FVertScrollView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FVertScrollView1->setStyleSheet(QStringLiteral("background: #F7F7F7; border-radius: 9px"));
    FTxtVw_Mensagem = Criar<TPNLabel>(QStringLiteral("TxtVw_Mensagem"), FVertScrollView1);
    FTxtVw_Mensagem->setFont(FonteFMX(QStringLiteral("Segoe UI"), 22));
    FTxtVw_Mensagem->setWordWrap(true);
    FTxtVw_Mensagem->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    FTxtVw_Mensagem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FVertScrollView1->setWidget(FTxtVw_Mensagem);

    auto *linhaCinza = new QFrame(Card());
    linhaCinza->setFrameShape(QFrame::HLine);
    linhaCinza->setStyleSheet(QStringLiteral("color: #E0E0E0"));
    FTxtVw_Copiar = Criar<TPNLabel>(QStringLiteral("TxtVw_Copiar"), Card());
    FTxtVw_Copiar->setText(QStringLiteral("Copiar a mensagem para área de transferência"));
    FTxtVw_Copiar->setCursor(Qt::PointingHandCursor);
    FTxtVw_Copiar->OnClick = [this](QObject *) { Copiar(); };
    FBtn_CorrecaoAut = Criar<TPNButton>(QStringLiteral("Btn_CorrecaoAut"), Card());
    FBtn_CorrecaoAut->setText(QStringLiteral("Correção automática"));
    FBtn_CorrecaoAut->setFixedSize(210, 55);
    FBtn_CorrecaoAut->hide();
    FBtn_CorrecaoAut->OnClick = [this](QObject *) {
        if (FBtn_CorrecaoAut->isHidden())
            return;
        T_ExceptionCorrecaoAut::CorrecaoClick(FTipoException, FMetaData);
        FecharCom(mrOk);
    };
    FBtn_Fechar = Criar<TPNButton>(QStringLiteral("Btn_Fechar"), Card());
    FBtn_Fechar->setText(QStringLiteral("Confirmar"));
    FBtn_Fechar->setFixedHeight(55);
    FBtn_Fechar->setMinimumWidth(150);
    FBtn_Fechar->OnClick = [this](QObject *) { FecharCom(mrOk); };
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(FTxtVw_Copiar, 1);
    botoes->addWidget(FBtn_CorrecaoAut);
    botoes->addWidget(FBtn_Fechar);

    Conteudo()->addLayout(linhaTitulo);
    Conteudo()->addWidget(FVertScrollView1, 1);
    Conteudo()->addWidget(linhaCinza);
    Conteudo()->addLayout(botoes);
    OnKeyDown = [this](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (Key == VK_RETURN || Key == VK_ESCAPE) {
            FecharCom(mrOk);
            Key = 0;
        }
    };
    UsarFechamentoAnimado(mrOk);
    SetCorDestaque(kCorAviso);
}

void Tf_ExceptionDashboard2FMX::SetCorDestaque(TAlphaColor pCor)
{
    FCorDestaque = pCor;
    const TAlphaColor fundoIcone = TPN_Geral::ClareiaAlphaColor(pCor, 70);
    FTxtVw_Icone->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: %3px")
                                    .arg(Rgb(pCor), Rgb(fundoIcone))
                                    .arg(kDiametroIcone / 2));
    const QString botao = QStringLiteral("background: %1; border: 1px solid %1; color: white; "
                                         "border-radius: 10px; font-size: 18px")
                              .arg(Rgb(pCor));
    FBtn_Fechar->setStyleSheet(botao);
    FBtn_CorrecaoAut->setStyleSheet(botao);
}

void Tf_ExceptionDashboard2FMX::SetGlifo(char16_t pCodigo)
{
    FTxtVw_Icone->setText(QString(QChar(pCodigo)));
}

QChar Tf_ExceptionDashboard2FMX::Glifo() const
{
    return FTxtVw_Icone->text().isEmpty() ? QChar() : FTxtVw_Icone->text().at(0);
}

void Tf_ExceptionDashboard2FMX::SetAviso(const QString &AAviso, const QString &ATitulo)
{
    FBtn_CorrecaoAut->hide();
    FMetaData = nullptr;
    SetGlifo(kGlifoInformacao);
    SetCorDestaque(kCorAviso);
    Preencher(ATitulo, QString(), AAviso);
}

void Tf_ExceptionDashboard2FMX::SetError(const QString &AErro, const QString &ATitulo)
{
    FBtn_CorrecaoAut->hide();
    FMetaData = nullptr;
    SetGlifo(kGlifoAlerta);
    SetCorDestaque(kCorErro);
    Preencher(ATitulo, QString(), AErro);
}

void Tf_ExceptionDashboard2FMX::SetException(const std::exception &AException)
{
    SetGlifo(kGlifoAlerta);
    FBtn_CorrecaoAut->setVisible(
        T_ExceptionCorrecaoAut::verificaCorrecaoAut(ExceptionMessage(AException), FTipoException, FMetaData));
    const auto [classe, texto] = ExcecaoExibida(AException, true);
    SetCorDestaque(CorDaClasse(classe));
    Preencher(TituloExcecao(classe), SubtituloExcecao(classe, AException), TextoDataInvalida(texto));
}

void Tf_ExceptionDashboard2FMX::Preencher(
    const QString &pTitulo, const QString &pSubtitulo, const QString &pTexto)
{
    SetCaption(pTitulo);
    FTxtVw_Titulo->setText(pTitulo);
    FTxtVw_Titulo->setFixedHeight(100);
    FTxtVw_SubTitulo->setText(pSubtitulo);
    FTxtVw_SubTitulo->setVisible(!pSubtitulo.trimmed().isEmpty());
    FMensagem = NormalizarQuebras(pTexto);
    FTxtVw_Mensagem->setText(QString(FMensagem).remove(QLatin1Char('\r')));
    FTxtVw_Copiar->setText(QStringLiteral("Copiar a mensagem para área de transferência"));
    setGeometry(TelaInteira());
    TPN_Mensagem::ExibirModal(*this);
}

QString Tf_ExceptionDashboard2FMX::Titulo() const
{
    return FTxtVw_Titulo->text();
}

QString Tf_ExceptionDashboard2FMX::Subtitulo() const
{
    return FTxtVw_SubTitulo->text();
}

QString Tf_ExceptionDashboard2FMX::TextoCopia() const
{
    QString texto = Titulo() + QStringLiteral("\r\n") + Mensagem();
    if (!Subtitulo().isEmpty())
        texto += QStringLiteral("\r\n") + Subtitulo();
    return texto;
}

void Tf_ExceptionDashboard2FMX::Copiar()
{
    if (QClipboard *area = QApplication::clipboard()) {
        area->setText(TextoCopia());
        FTxtVw_Copiar->setText(QStringLiteral("Copiado!"));
    }
}

int Tf_ExceptionDashboard2FMX::AlturaMensagem(const QString &pTexto)
{
    const int linhas = qMax(1, ContarLinhas(pTexto));
    const int quebradas = int(pTexto.size()) / 52 + 1;
    return qMax(qMax(linhas, quebradas) * 30 + 12, 72);
}

void Tf_ExceptionDashboard2FMX::showEvent(QShowEvent *pEvento)
{
    PrepararEntrada(TelaInteira(), mrOk);
    SetCorDestaque(FCorDestaque);
    const int altura = AlturaMensagem(FMensagem);
    FTxtVw_Mensagem->setFixedHeight(altura);
    FVertScrollView1->setFixedHeight(qMin(altura, kAlturaMaximaRolagem));
    TDialogoFMX::showEvent(pEvento);
    IniciarEntrada();
}
