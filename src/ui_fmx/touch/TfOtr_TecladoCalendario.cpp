#include "ui_fmx/touch/TfOtr_TecladoCalendario.h"

#include "core/Rtl_DateTime.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNIcones.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QCalendarWidget>
#include <QLabel>

namespace {

constexpr int kLarguraPainel = 548;
constexpr int kAlturaTitulo = 45;

} // namespace

TfOtr_TecladoCalendario::TfOtr_TecladoCalendario(TPNForm *AOwner, QWidget *pSender)
    : TfOtr_TecladoSeletor(AOwner, pSender)
{
    setObjectName(QStringLiteral("fOtr_TecladoCalendario"));
    SetCaption(QStringLiteral("Selecione uma Data:"));
    SetBorderIcons(0);
    const double razao = TPN_Interface::GetSizeRatio();
    resize(int(kLargura * razao), kAltura);
    FPanel1 = Criar<TPNPanel>(QStringLiteral("Panel1"));
    FPanel1->setGeometry(0, 0, int(kLarguraPainel * razao), kAltura);
    FPn_Data = Criar<TPNPanel>(QStringLiteral("Pn_Data"), FPanel1);
    FPn_Data->setGeometry(0, 0, kLarguraPainel, kAlturaTitulo);
    FLbl_Mes = new QLabel(FPn_Data);
    FLbl_Mes->setAlignment(Qt::AlignCenter);
    FLbl_Mes->setGeometry(101, 0, 345, kAlturaTitulo);
    NovoBotao(QStringLiteral("Btn_AnoAnterior"), QStringLiteral("<<"), 1, 44);
    NovoBotao(QStringLiteral("Btn_MesAnterior"), QStringLiteral("<"), 51, 44);
    NovoBotao(QStringLiteral("Btn_MesProximo"), QStringLiteral(">"), 446, 43);
    NovoBotao(QStringLiteral("Btn_AnoProximo"), QStringLiteral(">>"), 496, 43);
    FCld_Data = Criar<QCalendarWidget>(QStringLiteral("Cld_Data"), FPanel1);
    FCld_Data->setGeometry(0, kAlturaTitulo, kLarguraPainel, kAltura - kAlturaTitulo);
    FCld_Data->setNavigationBarVisible(false);
    FCld_Data->setFocusPolicy(Qt::NoFocus);
    FBtn_Fechar = Criar<TPNButton>(QStringLiteral("Btn_Fechar"));
    FBtn_Fechar->setGeometry(int(kLarguraPainel * razao), 0, 89, 73);
    FBtn_Fechar->setIcon(TPNIcones::Icone(TPNIcone::Fechar, Qt::black, 32));
    FBtn_Fechar->setFocusPolicy(Qt::NoFocus);
    FBtn_Fechar->setFlat(true);
    connect(FBtn_Fechar, &QPushButton::clicked, this, [this] { Btn_FecharClick(); });
    connect(FCld_Data, &QCalendarWidget::selectionChanged, this, [this] { Cld_DataChange(); });
    connect(FCld_Data, &QCalendarWidget::clicked, this, [this] { Cld_DataClick(); });
    TPN_Interface::SetupInterface(this);
    SetData(QDate::currentDate());
    Cld_DataChange();
}

TPNButton *TfOtr_TecladoCalendario::NovoBotao(const QString &pNome, const QString &pTexto, int pEsquerda, int pAltura)
{
    auto *botao = Criar<TPNButton>(pNome, FPn_Data);
    botao->SetTag(2);
    botao->setText(pTexto);
    botao->setGeometry(pEsquerda, 0, 50, pAltura);
    botao->setFocusPolicy(Qt::NoFocus);
    if (pNome == QLatin1String("Btn_AnoAnterior"))
        connect(botao, &QPushButton::clicked, this, [this] { Btn_AnoAnteriorClick(); });
    else if (pNome == QLatin1String("Btn_MesAnterior"))
        connect(botao, &QPushButton::clicked, this, [this] { Btn_MesAnteriorClick(); });
    else if (pNome == QLatin1String("Btn_MesProximo"))
        connect(botao, &QPushButton::clicked, this, [this] { Btn_MesProximoClick(); });
    else
        connect(botao, &QPushButton::clicked, this, [this] { Btn_AnoProximoClick(); });
    return botao;
}

QDate TfOtr_TecladoCalendario::Data() const
{
    return FCld_Data->selectedDate();
}

void TfOtr_TecladoCalendario::SetData(const QDate &pData)
{
    FCld_Data->setSelectedDate(pData);
    FCld_Data->setCurrentPage(pData.year(), pData.month());
}

QString TfOtr_TecladoCalendario::TituloMes() const
{
    return FLbl_Mes->text();
}

void TfOtr_TecladoCalendario::Cld_DataChange()
{
    const QDate data = Data();
    FLbl_Mes->setText(Rtl::FormatDateTime(
        QStringLiteral("mmmm/yyyy"), Rtl::EncodeDate(data.year(), data.month(), data.day())));
}

void TfOtr_TecladoCalendario::Cld_DataClick()
{
    const QDate data = Data();
    if (auto *edicao = qobject_cast<QDateEdit *>(FSender.data())) {
        edicao->setDate(data);
    } else if (auto *edit = qobject_cast<QLineEdit *>(FSender.data())) {
        const QString texto = data.toString(QStringLiteral("dd/MM/yyyy"));
        edit->setText(texto);
        Q_EMIT edit->textEdited(texto); // reaches the field's binding as typed text does
    }
    Fechar();
}
