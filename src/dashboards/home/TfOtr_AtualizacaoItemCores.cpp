#include "dashboards/home/TfOtr_AtualizacaoItemCores.h"

#include "core/TExceptions.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceTema.h"

#include <QVBoxLayout>

#include <array>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct TBarraCor {
    const char *Nome;
    const char *Texto;
    std::array<const char *, 3> Codigos; // intensities 700, 800, 900
};

constexpr std::array<TBarraCor, 20> kBarras { {
    { "Lbl_Vermelho", "Vermelho", { "D32F2F", "C62828", "B71C1C" } },
    { "Lbl_Rosa", "Rosa", { "C2185B", "AD1457", "880E4F" } },
    { "Lbl_Roxo", "Roxo", { "7B1FA2", "6A1B9A", "4A148C" } },
    { "Lbl_RoxoProfundo", "Roxo Profundo", { "512DA8", "4527A0", "311B92" } },
    { "Lbl_Indigo", "Indigo", { "303F9F", "283593", "1A237E" } },
    { "Lbl_Azul", "Azul", { "1976D2", "1565C0", "0D47A1" } },
    { "Lbl_AzulClaro", "Azul Claro", { "0288D1", "0277BD", "01579B" } },
    { "Lbl_Ciano", "Ciano", { "0097A7", "00838F", "006064" } },
    { "Lbl_Cerceta", "Cerceta", { "00796B", "00695C", "004D40" } },
    { "Lbl_Verde", "Verde", { "388E3C", "2E7D32", "1B5E20" } },
    { "Lbl_VerdeClaro", "Verde Claro", { "689F38", "558B2F", "33691E" } },
    { "Lbl_Limao", "Limao", { "AFB42B", "9E9D24", "827717" } },
    { "Lbl_Amarelo", "Amarelo", { "FBC02D", "F9A825", "F57F17" } },
    { "Lbl_Ambar", "Ambar", { "FFA000", "FF8F00", "FF6F00" } },
    { "Lbl_Laranja", "Laranja", { "F57C00", "EF6C00", "E65100" } },
    { "Lbl_LaranjaProfundo", "Laranja Profundo", { "E64A19", "D84315", "BF360C" } },
    { "Lbl_Marron", "Marron", { "5D4037", "4E342E", "3E2723" } },
    { "Lbl_Cinza", "Cinza", { "616161", "424242", "212121" } },
    { "Lbl_CinzaAzulado", "Cinza Azulado", { "455A64", "37474F", "263238" } },
    { "Lbl_Preto", "Preto", { "000000", "000000", "000000" } },
} };

constexpr int kAlturaBarra = 33;
constexpr int kAlturaTopo = 41;
constexpr TColor clWhite = 0xFFFFFF;

} // namespace

TfOtr_AtualizacaoItemCores::TfOtr_AtualizacaoItemCores(QWidget *AOwner)
    : TPNForm(AOwner)
{
    setObjectName(u"fOtr_AtualizacaoItemCores"_s);
    setWindowFlag(Qt::Dialog);
    SetCaption(u"Escolha uma Cor [Pressione ESC para Cancelar]"_s);
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetPosition(TPosition::poScreenCenter);
    setFixedSize(539, 443);
    SetKeyPreview(true);

    Pn_Topo = Criar<TPNPanel>(u"Pn_Topo"_s);
    Pn_Topo->setGeometry(0, 0, width(), kAlturaTopo);
    Lbl_Intensidade = Criar<TPNLabel>(u"Lbl_Intensidade"_s, Pn_Topo);
    Lbl_Intensidade->setText(u"Intensidade"_s);
    Lbl_Intensidade->setGeometry(8, 12, 80, 17);
    CmbBox_Intensidade = Criar<TPNComboBox>(u"CmbBox_Intensidade"_s, Pn_Topo);
    CmbBox_Intensidade->setGeometry(92, 8, 120, 25);

    ScrBox_Fundo = Criar<TPNScrollBox>(u"ScrBox_Fundo"_s);
    ScrBox_Fundo->setGeometry(0, kAlturaTopo, width(), height() - kAlturaTopo);
    ScrBox_Fundo->setWidgetResizable(true);
    ScrBox_Fundo->setFocusPolicy(Qt::StrongFocus);
    auto *fundo = new QWidget(ScrBox_Fundo);
    auto *coluna = new QVBoxLayout(fundo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    for (const TBarraCor &barra : kBarras) {
        auto *label = Criar<TPNLabel>(QString::fromLatin1(barra.Nome), fundo);
        label->setText(QString::fromLatin1(barra.Texto));
        label->setFixedHeight(kAlturaBarra);
        label->setCursor(Qt::PointingHandCursor);
        TPN_Tema::CorFonte(label, clWhite);
        label->OnClick = [this, label](QObject *) {
            ResultColor = TPN_Tema::CorFundoAtual(label);
            SetModalResult(mrOk);
        };
        coluna->addWidget(label);
        FBarras << label;
    }
    coluna->addStretch();
    ScrBox_Fundo->setWidget(fundo);

    OnKeyDown = [](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        TPN_Interface::KeyDown(Sender, Key, Shift, false);
    };
    TPN_Interface::SetupInterface(this);
    CmbBox_Intensidade->addItems({ u"700"_s, u"800"_s, u"900"_s });
    CmbBox_Intensidade->setCurrentIndex(0);
    PreencherBarras();
    connect(CmbBox_Intensidade, &QComboBox::currentIndexChanged, this, [this] { PreencherBarras(); });
}

TColor TfOtr_AtualizacaoItemCores::CorDoCodigo(const QString &pCodigo)
{
    bool ok = false;
    const uint rgb = pCodigo.toUInt(&ok, 16);
    if (!ok || pCodigo.size() != 6)
        throw EConvertError(u"'%1' is not a valid colour code"_s.arg(pCodigo));
    return TColor(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

void TfOtr_AtualizacaoItemCores::PreencherBarras()
{
    const int intensidade = qMax(0, CmbBox_Intensidade->currentIndex());
    for (int i = 0; i < FBarras.size(); ++i)
        TPN_Tema::Pintar(FBarras[i], CorDoCodigo(QString::fromLatin1(kBarras[i].Codigos[intensidade])));
    if (ScrBox_Fundo->isVisible())
        ScrBox_Fundo->setFocus();
}

void TfOtr_AtualizacaoItemCores::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    ScrBox_Fundo->setFocus();
}

TColor TCorSelecao::SelecionarCor()
{
    const std::unique_ptr<TfOtr_AtualizacaoItemCores> form(new TfOtr_AtualizacaoItemCores());
    const TModalResult resultado = form->ShowModal();
    if (resultado == mrOk)
        return form->ResultColor;
    if (resultado == mrCancel)
        return -1;
    throw TExceptionErroInterno(u"Retorno não esperado!"_s);
}
