#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"

#include "access/TModoInterface.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TColorTypes.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TTipoComum.h"
#include "widgets/TPNTeclado.h"
#include "ui_fmx/controls/TfOtr_ConsultaTipoFMX.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

constexpr quint16 VK_LEFT = 37;
constexpr quint16 VK_UP = 38;
constexpr quint16 VK_RIGHT = 39;
constexpr quint16 VK_DOWN = 40;
constexpr quint16 VK_NUMPAD1 = 97;
constexpr quint16 VK_NUMPAD9 = 105;
constexpr int kMaximoParaTeclado = 9;
constexpr int kAlturaCliente = 600;
constexpr int kMargemTexto = 6;
constexpr int kLarguraFMX = 540;

struct TMedidas {
    int AlturaPorItem;
    int TamanhoFonte;
    int AlturaItem;
};
constexpr TMedidas kMedidasClassicas = { 22, 10, 20 };
constexpr TMedidas kMedidasTouch = { 42, 20, 40 };

// The keypad digits arrive as digits with the keypad flag; posted keys as the keypad codes.
int DigitoDoTeclado(quint16 pKey, Qt::KeyboardModifiers pShift)
{
    if (pKey >= VK_NUMPAD1 && pKey <= VK_NUMPAD9)
        return pKey - VK_NUMPAD1 + 1;
    if (pShift.testFlag(Qt::KeypadModifier) && pKey >= '1' && pKey <= '9')
        return pKey - '0';
    return 0;
}

class TDesenhoItem : public QStyledItemDelegate {
public:
    TDesenhoItem(QListWidget *pLista, int pAltura)
        : QStyledItemDelegate(pLista)
        , FLista(pLista)
        , FAltura(pAltura)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &pOpcao, const QModelIndex &pIndice) const override
    {
        return { QStyledItemDelegate::sizeHint(pOpcao, pIndice).width(), FAltura };
    }

    void paint(
        QPainter *pCanvas, const QStyleOptionViewItem &pOpcao, const QModelIndex &pIndice) const override
    {
        pCanvas->save();
        QFont fonte = FLista->font();
        QColor fundo = FLista->palette().color(QPalette::Base);
        QColor texto = FLista->palette().color(QPalette::Text);
        if (pOpcao.state.testFlag(QStyle::State_Selected)) {
            const TCoresSistema &cores = CoresSistema();
            const bool focado = FLista->hasFocus();
            const int destaque
                = cores.Tipo == TSysTheme::TSysTheme_Dashboard2 ? cores.CorTitulo : cores.CorDestaque;
            fundo = focado ? ColorToQColor(destaque) : QColor(0xE6, 0xE6, 0xE6);
            texto = focado ? QColor(Qt::white) : QColor(Qt::black);
            fonte.setFamily(QStringLiteral("Segoe UI SemiBold"));
        } else {
            fonte.setFamily(QStringLiteral("Segoe UI"));
        }
        pCanvas->fillRect(pOpcao.rect, fundo);
        const QRect area = pOpcao.rect.adjusted(kMargemTexto, 0, -kMargemTexto, 0);
        pCanvas->setFont(fonte);
        pCanvas->setPen(texto);
        const QString linha
            = QFontMetrics(fonte).elidedText(pIndice.data().toString(), Qt::ElideRight, area.width());
        pCanvas->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, linha);
        pCanvas->restore();
    }

private:
    QListWidget *FLista;
    int FAltura;
};

} // namespace

TConsultaTipoTecla TConsultaTipoTecla::De(
    quint16 Key, Qt::KeyboardModifiers Shift, int pAtual, int pQuantidade)
{
    if (TModoInterface::SistemaTouch()) {
        if (Key == VK_DOWN)
            return pAtual < pQuantidade - 1 ? TConsultaTipoTecla { Selecionar, pAtual + 1 }
                                            : TConsultaTipoTecla { Engolir };
        if (Key == VK_UP)
            return pQuantidade > 1 && pAtual > 0 ? TConsultaTipoTecla { Selecionar, pAtual - 1 }
                                                 : TConsultaTipoTecla { Engolir };
        if (Key == VK_LEFT || Key == VK_RIGHT)
            return { Engolir };
    }
    if (Key == TPNTeclado::VK_ESCAPE)
        return { Cancelar };
    if (Key == TPNTeclado::VK_RETURN)
        return { Confirmar };
    const int digito = DigitoDoTeclado(Key, Shift);
    if (digito == 0 || pQuantidade > kMaximoParaTeclado)
        return { Nenhuma };
    return digito <= pQuantidade ? TConsultaTipoTecla { Escolher, digito - 1 }
                                 : TConsultaTipoTecla { Engolir };
}

TfOtr_ConsultaTipo::TfOtr_ConsultaTipo(QWidget *pOwner)
    : TModal(pOwner)
{
    setObjectName(QStringLiteral("fOtr_ConsultaTipo"));
    SetCaption(QStringLiteral("Consulta"));
    SetBorderIcons(0);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    SetKeyPreview(true);
    auto *leiaute = new QVBoxLayout(this);
    leiaute->setContentsMargins(0, 0, 0, 0);
    FListBox = Criar<QListWidget>(QStringLiteral("ListBox_Principal"));
    FListBox->setFrameShape(QFrame::NoFrame);
    FListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FListBox->setUniformItemSizes(true);
    leiaute->addWidget(FListBox);
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        ListBox_PrincipalKeyDown(Sender, Key, Shift);
    };
    connect(FListBox, &QListWidget::itemClicked, this, [this] { ListBox_PrincipalClick(); });
    connect(FListBox, &QListWidget::itemDoubleClicked, this, [this] { ListBox_PrincipalDblClick(); });
    OnShow = [this](QObject *) { raise(); };
    TPN_Interface::SetupInterface(this);
}

void TfOtr_ConsultaTipo::AddItem(const QString &pTexto)
{
    FItens << pTexto;
}

bool TfOtr_ConsultaTipo::UsaDialogoFMX()
{
    // Outside the new touch look the company's layout is not even looked up.
    return TModoInterface::SistemaTouchNew()
        && GSysCfg().Empresa(TDadosGerais::getInstance().EmpresaID()).LayoutPDV
        == TModeloLayoutPDV::TML_PDV_NewTouch;
}

int TfOtr_ConsultaTipo::ExecuteFMX()
{
    TfOtr_ConsultaTipoFMX dialogo;
    dialogo.SetCaption(Caption());
    dialogo.AssignItems(FItens);
    return dialogo.Execute(kLarguraFMX);
}

int TfOtr_ConsultaTipo::Execute(int pWidth)
{
    if (UsaDialogoFMX())
        return ExecuteFMX();
    Dimensionar(pWidth);
    Numerar();
    if (!FItens.isEmpty())
        FListBox->setCurrentRow(0);
    FListBox->setFocus();
    if (ShowModal() == mrCancel)
        return -1;
    return FListBox->currentRow();
}

void TfOtr_ConsultaTipo::Dimensionar(int pWidth)
{
    const TMedidas medidas = TModoInterface::SistemaTouch() ? kMedidasTouch : kMedidasClassicas;
    SetLarguraTotal(pWidth + LarguraBorda());
    int altura = medidas.AlturaPorItem * static_cast<int>(FItens.size()) + AlturaTitulo();
    SetAlturaTotal(altura);
    // Only the classic look is capped: touch lists keep their large rows.
    if (!TModoInterface::SistemaTouch() && height() > kAlturaCliente)
        SetAlturaTotal(AlturaTitulo() + kAlturaCliente);
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    QFont fonte = FListBox->font();
    fonte.setPointSize(medidas.TamanhoFonte);
    FListBox->setFont(fonte);
    FListBox->setItemDelegate(new TDesenhoItem(FListBox, medidas.AlturaItem));
}

void TfOtr_ConsultaTipo::Numerar()
{
    FListBox->clear();
    for (int i = 0; i < FItens.size(); ++i)
        FListBox->addItem(QString::number(i + 1) + QStringLiteral("- ") + FItens.at(i));
}

void TfOtr_ConsultaTipo::ListBox_PrincipalKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    Q_UNUSED(Sender);
    const TConsultaTipoTecla tecla
        = TConsultaTipoTecla::De(Key, Shift, FListBox->currentRow(), FListBox->count());
    if (tecla.Acao == TConsultaTipoTecla::Nenhuma)
        return;
    Key = 0;
    if (tecla.Acao == TConsultaTipoTecla::Selecionar || tecla.Acao == TConsultaTipoTecla::Escolher)
        FListBox->setCurrentRow(tecla.Indice);
    if (tecla.Acao == TConsultaTipoTecla::Cancelar)
        SetModalResult(mrCancel);
    else if (tecla.Acao == TConsultaTipoTecla::Confirmar || tecla.Acao == TConsultaTipoTecla::Escolher)
        SetModalResult(mrOk);
}

void TfOtr_ConsultaTipo::ListBox_PrincipalClick()
{
    if (TModoInterface::SistemaTouch())
        SetModalResult(mrOk);
}

void TfOtr_ConsultaTipo::ListBox_PrincipalDblClick()
{
    SetModalResult(mrOk);
}

int TfOtr_ConsultaTipo::Escolher(const QString &pTitulo, const QStringList &pItens, int pLargura)
{
    TfOtr_ConsultaTipo dialogo;
    dialogo.SetCaption(pTitulo);
    for (const QString &item : pItens)
        dialogo.AddItem(item);
    return dialogo.Execute(pLargura);
}

int TfOtr_ConsultaTipo::EscolherValor(
    const QString &pTitulo, const QList<TOpcao> &pOpcoes, int pCancelado, int pLargura)
{
    QStringList textos;
    for (const TOpcao &opcao : pOpcoes)
        textos << opcao.Texto;
    const int posicao = Escolher(pTitulo, textos, pLargura);
    return posicao >= 0 && posicao < pOpcoes.size() ? pOpcoes.at(posicao).Valor : pCancelado;
}

QList<TfOtr_ConsultaTipo::TOpcao> TfOtr_ConsultaTipo::Sequencia(
    const QStringList &pTextos, int pPrimeiroValor)
{
    QList<TOpcao> opcoes;
    for (int i = 0; i < pTextos.size(); ++i)
        opcoes.append({ pPrimeiroValor + i, pTextos.at(i) });
    return opcoes;
}

quint8 TfOtr_ConsultaTipo::EscolherSequencia(const QString &pTitulo, const QStringList &pTextos, int pLargura)
{
    return EscolherValor(pTitulo, Sequencia(pTextos), kCancelado, pLargura);
}

QList<TfOtr_ConsultaTipo::TOpcao> TfOtr_ConsultaTipo::Modelos(const QList<TNotaFiscalModelo> &pModelos)
{
    QList<TOpcao> opcoes;
    for (const TNotaFiscalModelo modelo : pModelos)
        opcoes.append({ static_cast<int>(modelo),
            QString::fromUtf8(TNotaFiscalModeloDescricao.at(static_cast<std::size_t>(modelo))) });
    return opcoes;
}
