#include "services/TAlertEntrada.h"

#include "core/TColorTypes.h"
#include "core/TPN_Geral.h"
#include "core/TTipoComum.h"
#include "widgets/TPNIcones.h"
#include "services/TOtr_GlobalAlert.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAlturaTitulo = 20;
constexpr int kAlturaRodape = 15;
constexpr int kLarguraImagem = 18;

QFont Fonte(int pPontos, bool pNegrito = false)
{
    QFont fonte(u"Segoe UI"_s);
    fonte.setPointSize(pPontos);
    fonte.setBold(pNegrito);
    return fonte;
}

TPNLabel *Rotulo(QWidget *pParent, const QString &pTexto, const QFont &pFonte, const QColor &pCor)
{
    auto *rotulo = new TPNLabel(pParent);
    rotulo->setText(pTexto);
    rotulo->setFont(pFonte);
    // Colours by palette: a style sheet per part makes a burst of alerts crawl.
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, pCor);
    rotulo->setPalette(paleta);
    return rotulo;
}

TPNImage *Imagem(QWidget *pParent, TPNIcone pIcone)
{
    auto *imagem = new TPNImage(pParent);
    imagem->setFixedWidth(kLarguraImagem);
    // Drawn once: every alert shows the same two pictures.
    static QHash<int, QPixmap> desenhos;
    auto desenho = desenhos.find(int(pIcone));
    if (desenho == desenhos.end())
        desenho = desenhos.insert(int(pIcone), TPNIcones::Icone(pIcone, Qt::white, 14).pixmap(14, 14));
    imagem->setPixmap(*desenho);
    imagem->setAlignment(Qt::AlignCenter);
    imagem->setCursor(Qt::PointingHandCursor);
    return imagem;
}

// The click actions' errors (a failing handler, an exempt type) reach the error display; the
// alert stays listed.
void Acionar(QObject *pSender, const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const std::exception &e) {
        TPN_Interface::ExceptionShow(pSender, e);
    }
}

void Abrir(QObject *pSender, int pId)
{
    Acionar(pSender, [pId] { TOtr_GlobalAlert::getInstance().AbrirAlerta(pId); });
}

void Fechar(QObject *pSender, int pId)
{
    Acionar(pSender, [pId] { TOtr_GlobalAlert::getInstance().FecharAlerta(pId); });
}

void Silenciar(QObject *pSender, int pId)
{
    Acionar(pSender, [pId] { TOtr_GlobalAlert::getInstance().SilenciarAlerta(pId); });
}

void MarcarId(QWidget *pParte, int pId)
{
    pParte->setProperty("Tag", pId);
}

} // namespace

TAlertEntrada::TAlertEntrada(const TDados &pDados, bool pNaCentral, QWidget *pParent)
    : TPNPanel(pParent)
    , FID(pDados.ID)
{
    setObjectName(u"Pnl_Alerta_%1"_s.arg(pDados.ID));
    MarcarId(this, FID);
    setFrameShape(QFrame::NoFrame);
    setCursor(Qt::PointingHandCursor);
    if (pNaCentral) {
        const QColor cor = ColorToQColor(TPN_Geral::ClareiaCor(CoresSistema().CorNotificacao, 10));
        QPalette paleta = palette();
        paleta.setColor(QPalette::Window, cor);
        setPalette(paleta);
        setAutoFillBackground(true);
    }
    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(3, 3, 3, 3);
    coluna->setSpacing(2);
    MontarTitulo(pDados);
    MontarConteudo(pDados, pNaCentral);
    MontarRodape(pDados);
    OnClick = [this](QObject *pSender) { Abrir(pSender, FID); };
    LigarMenu(this);
}

void TAlertEntrada::MontarTitulo(const TDados &pDados)
{
    auto *barra = new QWidget(this);
    barra->setFixedHeight(kAlturaTitulo);
    auto *linha = new QHBoxLayout(barra);
    linha->setContentsMargins(0, 0, 2, 0);
    linha->setSpacing(2);
    Lbl_Assunto = Rotulo(barra, pDados.Assunto, Fonte(12, true), Qt::white);
    Lbl_Assunto->setObjectName(u"Lbl_Assunto"_s);
    Img_Silenciar = Imagem(barra, TPNIcone::Olho);
    Img_Silenciar->setObjectName(u"Img_Silenciar"_s);
    Img_Silenciar->setToolTip(u"Nunca mais alertar!"_s);
    Img_Close = Imagem(barra, TPNIcone::Fechar);
    Img_Close->setObjectName(u"Img_Close"_s);
    linha->addWidget(Lbl_Assunto, 1);
    linha->addWidget(Img_Silenciar);
    linha->addWidget(Img_Close);
    Img_Silenciar->OnClick = [this](QObject *pSender) { Silenciar(pSender, FID); };
    Img_Close->OnClick = [this](QObject *pSender) { Fechar(pSender, FID); };
    for (QWidget *parte : { static_cast<QWidget *>(Lbl_Assunto), static_cast<QWidget *>(Img_Silenciar),
             static_cast<QWidget *>(Img_Close) })
        MarcarId(parte, FID);
    LigarMenu(Lbl_Assunto);
    static_cast<QVBoxLayout *>(layout())->addWidget(barra);
}

void TAlertEntrada::MontarConteudo(const TDados &pDados, bool pNaCentral)
{
    auto *conteudo = new QWidget(this);
    auto *linha = new QHBoxLayout(conteudo);
    linha->setContentsMargins(0, 0, 0, 0);
    // No type of this program shows its icon; the others' rows do, in the central only.
    const bool exibeIcone = pNaCentral && pDados.Tipo >= 0 && pDados.Tipo < kAlertTipoCount
        && AlertTipoInfo()[pDados.Tipo].ExibeIcone;
    Img_Tipo = new TPNImage(conteudo);
    Img_Tipo->setObjectName(u"Img_Tipo"_s);
    Img_Tipo->setFixedWidth(exibeIcone ? 30 : 0);
    Img_Tipo->setVisible(exibeIcone);
    MarcarId(Img_Tipo, FID);
    Lbl_Mensagem = Rotulo(conteudo, pDados.Mensagem.trimmed(), Fonte(10), Qt::white);
    Lbl_Mensagem->setObjectName(u"Lbl_Mensagem"_s);
    Lbl_Mensagem->setWordWrap(true);
    Lbl_Mensagem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MarcarId(Lbl_Mensagem, FID);
    linha->addWidget(Img_Tipo);
    linha->addWidget(Lbl_Mensagem, 1);
    LigarMenu(Lbl_Mensagem);
    LigarMenu(conteudo);
    static_cast<QVBoxLayout *>(layout())->addWidget(conteudo, 1);
}

void TAlertEntrada::MontarRodape(const TDados &pDados)
{
    auto *barra = new QWidget(this);
    barra->setFixedHeight(kAlturaRodape);
    auto *linha = new QHBoxLayout(barra);
    linha->setContentsMargins(0, 0, 0, 0);
    const QColor cor = ColorToQColor(TPN_Geral::EscureceCor(ColorToRGB(0xFFFFFF), 20));
    Lbl_Data = Rotulo(barra, TextoData(pDados.Data), Fonte(8), cor);
    Lbl_Data->setObjectName(u"Lbl_Data"_s);
    linha->addWidget(Lbl_Data);
    if (pDados.Empresa > 0) {
        Lbl_Empresa = Rotulo(barra, u"Empresa: %1"_s.arg(pDados.Empresa), Fonte(8), cor);
        Lbl_Empresa->setObjectName(u"Lbl_Empresa"_s);
        Lbl_Empresa->setMinimumWidth(60);
        linha->addWidget(Lbl_Empresa);
    }
    linha->addStretch(1);
    static_cast<QVBoxLayout *>(layout())->addWidget(barra);
}

QString TAlertEntrada::TextoData(TDateTime pData)
{
    return Rtl::ToQDateTime(pData).toString(u"dd/MM/yyyy"_s) + u"   "_s;
}

void TAlertEntrada::LigarMenu(QWidget *pParte)
{
    pParte->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pParte, &QWidget::customContextMenuRequested, this, [this, pParte](const QPoint &pPonto) {
        QMenu menu(this);
        QAction *silenciar = menu.addAction(u"Nunca mais alertar!"_s);
        connect(silenciar, &QAction::triggered, this, [this] { Silenciar(this, FID); });
        menu.exec(pParte->mapToGlobal(pPonto));
    });
}

void TAlertEntrada::MarcarDeletar()
{
    FDeletar = true;
    hide();
}
