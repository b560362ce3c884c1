#include "ui_fmx/touch/TfOtr_TecladoComboBox.h"

#include "widgets/TPNControles.h"
#include "widgets/TPNIcones.h"
#include "widgets/TPNTeclado.h"
#include "ui_fmx/touch/TEntradaSimulada.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QComboBox>
#include <QListWidget>

namespace {

const QString kIncluirNovo = QStringLiteral("INCLUIR NOVO [F5]          ");
constexpr int kAlturaBarra = 73;
constexpr int kAlturaItem = 29;
constexpr int kLarguraBotao = 89;

} // namespace

TfOtr_TecladoComboBox::TfOtr_TecladoComboBox(TPNForm *AOwner, QWidget *pSender)
    : TfOtr_TecladoSeletor(AOwner, pSender)
{
    setObjectName(QStringLiteral("fOtr_TecladoComboBox"));
    SetCaption(QStringLiteral("Selecione uma Opção"));
    SetBorderIcons(0);
    const double razao = TPN_Interface::GetSizeRatio();
    const int largura = int(kLargura * razao);
    resize(largura, kAltura);
    FLstBox_Opcoes = Criar<QListWidget>(QStringLiteral("LstBox_Opcoes"));
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(24);
    FLstBox_Opcoes->setFont(fonte);
    FLstBox_Opcoes->setGeometry(0, 0, largura, kAltura - kAlturaBarra);
    FLstBox_Opcoes->setFocusPolicy(Qt::NoFocus);
    FLstBox_Opcoes->setUniformItemSizes(true);
    const int alturaItem = int(kAlturaItem * razao);
    FLstBox_Opcoes->setStyleSheet(QStringLiteral("QListWidget::item { height: %1px; }").arg(alturaItem));
    if (auto *combo = qobject_cast<QComboBox *>(pSender))
        for (int i = 0; i < combo->count(); ++i)
            FLstBox_Opcoes->addItem(combo->itemText(i));
    connect(FLstBox_Opcoes, &QListWidget::itemClicked, this, [this] { LstBox_OpcoesClick(); });

    FRzPanel1 = Criar<TPNPanel>(QStringLiteral("RzPanel1"));
    FRzPanel1->setGeometry(0, kAltura - kAlturaBarra, largura, kAlturaBarra);
    FRzPanel1->setStyleSheet(QStringLiteral("background: white;"));
    FBtn_Next = Criar<TPNButton>(QStringLiteral("Btn_Next"), FRzPanel1);
    FBtn_Next->setGeometry(int(529 * razao), 0, kLarguraBotao, kAlturaBarra);
    FBtn_Next->setIcon(TPNIcones::Icone(TPNIcone::Expandir, Qt::black, 32));
    FBtn_Fechar = Criar<TPNButton>(QStringLiteral("Btn_Fechar"), FRzPanel1);
    FBtn_Fechar->setGeometry(int(626 * razao), 0, kLarguraBotao, kAlturaBarra);
    FBtn_Fechar->setIcon(TPNIcones::Icone(TPNIcone::Fechar, Qt::black, 32));
    for (TPNButton *botao : { FBtn_Next, FBtn_Fechar }) {
        botao->setFocusPolicy(Qt::NoFocus);
        botao->setFlat(true);
    }
    connect(FBtn_Next, &QPushButton::clicked, this, [this] { Btn_NextClick(); });
    connect(FBtn_Fechar, &QPushButton::clicked, this, [this] { Btn_FecharClick(); });
}

void TfOtr_TecladoComboBox::LstBox_OpcoesClick()
{
    const int i = FLstBox_Opcoes->currentRow();
    if (i < 0)
        return;
    const QString texto = FLstBox_Opcoes->item(i)->text();
    if (auto *combo = qobject_cast<QComboBox *>(FSender.data())) {
        combo->setCurrentIndex(i);
        Q_EMIT combo->activated(i);
    }
    if (texto == kIncluirNovo)
        Fechar();
}

void TfOtr_TecladoComboBox::Btn_FecharClick()
{
    Fechar();
}

void TfOtr_TecladoComboBox::Btn_NextClick()
{
    Fechar();
    TEntradaSimulada::EnviarTeclaVirtual(TPNTeclado::VK_TAB);
}
