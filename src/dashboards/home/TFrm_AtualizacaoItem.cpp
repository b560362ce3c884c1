#include "dashboards/home/TFrm_AtualizacaoItem.h"

#include "core/Rtl_Format.h"
#include "core/TColorTexto.h"
#include "core/TExceptions.h"
#include "core/TMensagemDaCausa.h"
#include "dashboards/home/TOtr_AtualizacaoItem.h"
#include "dashboards/home/TfOtr_AtualizacaoItemCores.h"
#include "ui_vcl/toolkit/TPN_InterfaceTema.h"
#include "widgets/TPNIcones.h"

#include <QDebug>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLarguraFechar = 31;
constexpr int kLarguraIcone = 33;
constexpr int kAlturaIcone = 31;

const QString kLeft = u"Left"_s;
const QString kTop = u"Top"_s;
const QString kVisible = u"Visible"_s;
const QString kCor = u"Cor"_s;

TPNImage *CriarIcone(TPNFrame *pFrame, const QString &pNome, TPNIcone pIcone, int pLargura)
{
    auto *imagem = pFrame->Criar<TPNImage>(pNome);
    imagem->resize(pLargura, kAlturaIcone);
    imagem->setAlignment(Qt::AlignCenter);
    imagem->setPixmap(TPNIcones::Icone(pIcone, QColor(0x5F, 0x5F, 0x5F), 18).pixmap(18, 18));
    imagem->setCursor(Qt::PointingHandCursor);
    return imagem;
}

} // namespace

TDimensoesTamanho DimensoesDoTamanho(TTamanho pTamanho)
{
    switch (pTamanho) {
    case TTamanho::Tm_P:
        return { 280, 180, 280, 100 };
    case TTamanho::Tm_M:
        return { 350, 300, 350, 230 };
    case TTamanho::Tm_G:
        return { 560, 480, 560, 410 };
    case TTamanho::Tm_Custom:
        return { 516, 267, 516, 167 };
    case TTamanho::Tm_GG:
        return { 860, 580, 860, 510 };
    }
    return { 350, 300, 350, 230 };
}

TArrastoPainel::TArrastoPainel(QObject *pParent)
    : QObject(pParent)
{
}

void TArrastoPainel::Observar(QWidget *pAlca, std::function<QWidget *()> pPainel)
{
    FAlcas.append({ pAlca, std::move(pPainel) });
    pAlca->installEventFilter(this);
}

bool TArrastoPainel::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    const QEvent::Type tipo = pEvento->type();
    if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseMove && tipo != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(pEvento);
    if (tipo == QEvent::MouseButtonPress) {
        if (mouse->button() != Qt::LeftButton)
            return false;
        for (const TAlca &alca : std::as_const(FAlcas))
            if (alca.Alca == pObjeto) {
                FPainel = alca.Painel();
                break;
            }
        if (!FPainel)
            return false;
        FPainel->raise();
        FInicioMouse = mouse->globalPosition().toPoint();
        FInicioPainel = FPainel->pos();
        return false;
    }
    if (!FPainel)
        return false;
    if (tipo == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton))
        FPainel->move(FInicioPainel + mouse->globalPosition().toPoint() - FInicioMouse);
    else if (tipo == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
        FPainel = nullptr;
    return false;
}

TFrm_AtualizacaoItem::TFrm_AtualizacaoItem(QWidget *AOwner)
    : TPNFrame(AOwner)
    , FArrasto(new TArrastoPainel(this))
{
    resize(350, 300);
    QFont fonte = font();
    fonte.setFamily(u"Segoe UI Light"_s);
    setFont(fonte);
    SetColor(clBtnFace);

    Img_SemRegistro = Criar<TPNImage>(u"Img_SemRegistro"_s);
    Img_SemRegistro->setAlignment(Qt::AlignCenter);
    Img_SemRegistro->setAttribute(Qt::WA_TranslucentBackground);
    Img_SemRegistro->hide();
    Img_Fechar = CriarIcone(this, u"Img_Fechar"_s, TPNIcone::Fechar, kLarguraFechar);
    Img_Fechar->setToolTip(u"Fechar"_s);
    Image1 = CriarIcone(this, u"Image1"_s, TPNIcone::Engrenagem, kLarguraIcone);
    Image1->hide();
    Img_Cores = CriarIcone(this, u"Img_Cores"_s, TPNIcone::Quadro, kLarguraIcone);
    Img_Cores->setToolTip(u"Cor"_s);
    Img_Fechar->OnClick = [this](QObject *) { Img_FecharClick(); };
    Img_Cores->OnClick = [this](QObject *) { Img_CoresClick(); };
}

TFrm_AtualizacaoItem::~TFrm_AtualizacaoItem()
{
    try {
        GravarArranjo();
    } catch (const std::exception &E) {
        qWarning().noquote() << u"A disposição do cartão %1 não foi gravada: %2"_s.arg(
            GetDescricao(), MensagemDaCausa(E));
    }
}

void TFrm_AtualizacaoItem::AfterConstruction()
{
    FOtr_AtualizacaoConfig = new TOtr_AtualizacaoConfig(this);
    FArrasto->Observar(this, [this] { return parentWidget(); });
    for (QObject *componente : Components())
        if (auto *label = qobject_cast<TPNLabel *>(componente))
            FArrasto->Observar(label, [this] { return parentWidget(); });
    const TDimensoesTamanho dimensoes = DimensoesDoTamanho(GetTamanho());
    resize(dimensoes.Largura, dimensoes.Altura);
    Img_SemRegistro->setGeometry(
        0, dimensoes.Altura - dimensoes.AlturaImagem, dimensoes.LarguraImagem, dimensoes.AlturaImagem);
    const int tamanhoPicture = qMin(dimensoes.LarguraImagem, dimensoes.AlturaImagem) * 2 / 3;
    Img_SemRegistro->setPixmap(TPNIcones::Icone(TPNIcone::Prancheta, QColor(0xBD, 0xBD, 0xBD), tamanhoPicture)
                                   .pixmap(tamanhoPicture, tamanhoPicture));
    PosicionarIcones();
    FCorPadrao = FColor;
}

void TFrm_AtualizacaoItem::resizeEvent(QResizeEvent *pEvento)
{
    TPNFrame::resizeEvent(pEvento);
    PosicionarIcones();
}

void TFrm_AtualizacaoItem::PosicionarIcones()
{
    const int topo = height() - kAlturaIcone;
    Img_Fechar->move(width() - kLarguraFechar, topo);
    Image1->move(Img_Fechar->x() - kLarguraIcone, topo);
    Img_Cores->move(Image1->isHidden() ? Image1->pos() : QPoint(Image1->x() - kLarguraIcone, topo));
    Img_Fechar->raise();
    Img_Cores->raise();
}

void TFrm_AtualizacaoItem::Atualizar()
{
    AtualizarInterface();
}

void TFrm_AtualizacaoItem::AtualizarInterface()
{
    const bool temRegistro = TemRegistro();
    if (QWidget *container = GetContainer())
        container->setVisible(temRegistro);
    Img_SemRegistro->setVisible(!temRegistro);
}

TColor TFrm_AtualizacaoItem::Cor() const
{
    const QString texto = FOtr_AtualizacaoConfig->getConfig(kCor).trimmed();
    if (texto.isEmpty())
        return -1;
    return StringToColor(texto);
}

void TFrm_AtualizacaoItem::SetCorPadrao()
{
    SetColor(FCorPadrao);
}

int TFrm_AtualizacaoItem::GetLeft() const
{
    const QString texto = FOtr_AtualizacaoConfig->getConfig(kLeft).trimmed();
    return texto.isEmpty() ? GetDefaultLeft() : Rtl::StrToInt(texto);
}

int TFrm_AtualizacaoItem::GetTop() const
{
    const QString texto = FOtr_AtualizacaoConfig->getConfig(kTop).trimmed();
    return texto.isEmpty() ? GetDefaultTop() : Rtl::StrToInt(texto);
}

bool TFrm_AtualizacaoItem::GetVisible() const
{
    const QString texto = FOtr_AtualizacaoConfig->getConfig(kVisible).trimmed();
    if (!GetVisiblePadrao() && texto.isEmpty())
        return false;
    return texto.toUpper() != u"FALSE"_s;
}

void TFrm_AtualizacaoItem::SetColor(TColor pCor)
{
    FColor = pCor;
    TPN_Tema::Pintar(this, pCor);
}

void TFrm_AtualizacaoItem::LigarDados(TOtr_AtualizacaoItem *pDados)
{
    pDados->FEventoAtualizaInterface = [this] { AtualizarInterface(); };
}

void TFrm_AtualizacaoItem::Img_FecharClick()
{
    if (QWidget *painel = parentWidget())
        painel->hide();
}

void TFrm_AtualizacaoItem::Img_CoresClick()
{
    const TColor cor = TCorSelecao::SelecionarCor();
    if (cor != -1)
        SetColor(cor);
}

void TFrm_AtualizacaoItem::GravarArranjo()
{
    const QWidget *painel = parentWidget();
    if (!painel || !FOtr_AtualizacaoConfig)
        return;
    FOtr_AtualizacaoConfig->setConfig(kLeft, QString::number(painel->x()));
    FOtr_AtualizacaoConfig->setConfig(kTop, QString::number(painel->y()));
    FOtr_AtualizacaoConfig->setConfig(kVisible, !painel->isHidden() ? u"TRUE"_s : u"FALSE"_s);
    FOtr_AtualizacaoConfig->setConfig(kCor, ColorToString(FColor));
}
