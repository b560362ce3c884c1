#include "shell/TfCfg_ImpressoraPadraoModal.h"

#include "access/TOtr_Consulta.h"
#include "access/TPN_Mensagem.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/dialogs/TDialogoImpressora.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace TPNTeclado;

QPointer<TfCfg_ImpressoraPadraoModal> fCfg_ImpressoraPadraoModal;

namespace {

const QString kImpressora = u"IMPRESSORA"_s;
const QString kVisualiza = u"VISUALIZA"_s;

struct TDefinicaoLinha {
    const char *Caption;
    const char *Secao;
    const char *Edit;
    int Tag;
    bool Visualiza;
};

// On screen top to bottom, in three panels.
const TDefinicaoLinha kLinhas[3][3] = {
    { { "Impressora Pedido", "PEDIDO", "BtnEd_ImpPedido", 1, true },
        { "Impressora Nota Fiscal", "NOTA_FISCAL", "BtnEd_ImpNotaFiscal", 2, true } },
    { { "Impressora Etiqueta de Frete", "ETIQUETA", "BtnEd_ImpEtiqueta", 3, true },
        { "Impressora Declaração de Conteúdo", "DECLARACAO", "BtnEd_ImpDeclaracaoConteudo", 4, true } },
    { { "Impressora Etiqueta Produto (Cod. Barra)", "ETQ_PRODUTO", "BtnEd_ImpEtiquetaProduto", 7, true },
        { "Impressora Etiqueta Mostruário (Gôndola)", "MOSTRUARIO", "BtnEd_ImpEtiquetaGondola", 5, true },
        { "Impressora Geral", "GERAL", "BtnEd_ImpGeral", 6, false } },
};

} // namespace

TfCfg_ImpressoraPadraoModal::TfCfg_ImpressoraPadraoModal(QWidget *AOwner)
    : TModalEscurecer(AOwner)
{
    setObjectName(u"fCfg_ImpressoraPadraoModal"_s);
    SetCaption(u"Impressora Padrao"_s);
    SetPosition(TPosition::poMainFormCenter);
    SetKeyPreview(true);
    setFixedSize(710, 239);
    auto *layout = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    const std::tuple<TPNButton **, const char *, const char *, void (TfCfg_ImpressoraPadraoModal::*)()>
        botoes[] = {
            { &Btn_Editar, "Btn_Editar", "Editar [F3]", &TfCfg_ImpressoraPadraoModal::Btn_EditarClick },
            { &Btn_Gravar, "Btn_Gravar", "Gravar [F10]", &TfCfg_ImpressoraPadraoModal::Btn_GravarClick },
            { &Btn_Cancelar, "Btn_Cancelar", "Cancelar [F9]", &TfCfg_ImpressoraPadraoModal::Btn_CancelarClick },
        };
    for (const auto &[botao, nome, texto, acao] : botoes) {
        *botao = Criar<TPNButton>(QString::fromLatin1(nome));
        (*botao)->setText(QString::fromUtf8(texto));
        barra->addWidget(*botao);
        TPN_Botao::LigarClique(*botao, this, [this, acao] { (this->*acao)(); });
    }
    barra->addStretch();
    layout->addLayout(barra);
    for (int p = 0; p < 3; ++p) {
        auto *painel = Criar<TPNPanel>(u"Pnl_Impressoras%1"_s.arg(p + 1));
        auto *grade = new QGridLayout(painel);
        grade->setContentsMargins(4, 2, 4, 2);
        for (int l = 0; l < 3 && kLinhas[p][l].Caption; ++l) {
            const TDefinicaoLinha &definicao = kLinhas[p][l];
            auto *rotulo = Criar<TPNLabel>(QString::fromLatin1(definicao.Edit).replace(u"BtnEd_"_s, u"Lbl_"_s), painel);
            rotulo->setText(QString::fromUtf8(definicao.Caption));
            TLinha linha { QString::fromLatin1(definicao.Secao) };
            linha.Edit = Criar<TPNButtonEdit>(QString::fromLatin1(definicao.Edit), painel);
            linha.Edit->SetTag(definicao.Tag);
            linha.Edit->OnButtonClick = [this](QObject *Sender) { Btn_ButtonClick(Sender); };
            grade->addWidget(rotulo, l, 0);
            grade->addWidget(linha.Edit, l, 1);
            if (definicao.Visualiza) {
                linha.Visualiza = Criar<TPNCheckBox>(
                    QString::fromLatin1(definicao.Edit).replace(u"BtnEd_"_s, u"Chk_"_s), painel);
                linha.Visualiza->setText(u"Pré-Visualização"_s);
                linha.Visualiza->setChecked(true);
                grade->addWidget(linha.Visualiza, l, 2);
            }
            FLinhas << linha;
        }
        layout->addWidget(painel);
    }
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    OnCloseQuery = [this](QObject *Sender, bool &CanClose) { FormCloseQuery(Sender, CanClose); };
    fCfg_ImpressoraPadraoModal = this;
}

TPNButtonEdit *TfCfg_ImpressoraPadraoModal::EditDaTag(int pTag) const
{
    for (const TLinha &linha : FLinhas)
        if (linha.Edit->Tag() == pTag)
            return linha.Edit;
    return nullptr;
}

void TfCfg_ImpressoraPadraoModal::FormShow(QObject *Sender)
{
    TModalEscurecer::FormShow(Sender);
    HabilitaForm(false);
    Carregar();
    TPN_Interface::SetupInterface(this);
}

void TfCfg_ImpressoraPadraoModal::HabilitaForm(bool pEnabled)
{
    Btn_Editar->setEnabled(!pEnabled);
    Btn_Gravar->setEnabled(pEnabled);
    Btn_Cancelar->setEnabled(pEnabled);
    for (const TLinha &linha : std::as_const(FLinhas)) {
        linha.Edit->setEnabled(pEnabled);
        if (linha.Visualiza)
            linha.Visualiza->setEnabled(pEnabled);
    }
}

void TfCfg_ImpressoraPadraoModal::Carregar()
{
    for (const TLinha &linha : std::as_const(FLinhas)) {
        linha.Edit->setText(TOtr_Consulta::GetIniStr(linha.Secao, kImpressora, QString()));
        if (linha.Visualiza)
            linha.Visualiza->setChecked(TOtr_Consulta::GetIniBool(linha.Secao, kVisualiza, true));
    }
}

void TfCfg_ImpressoraPadraoModal::Gravar()
{
    for (const TLinha &linha : std::as_const(FLinhas)) {
        TOtr_Consulta::SetIniStr(linha.Secao, kImpressora, linha.Edit->text());
        if (linha.Visualiza)
            TOtr_Consulta::SetIniBool(linha.Secao, kVisualiza, linha.Visualiza->isChecked());
    }
}

void TfCfg_ImpressoraPadraoModal::Btn_EditarClick()
{
    HabilitaForm(true);
    TPN_Interface::SetFocus(FLinhas.first().Edit);
}

void TfCfg_ImpressoraPadraoModal::Btn_GravarClick()
{
    HabilitaForm(false);
    Gravar();
}

void TfCfg_ImpressoraPadraoModal::Btn_CancelarClick()
{
    HabilitaForm(false);
    Carregar();
}

// Without any printer the print dialog could offer only printing to a file, which is no
// default printer: the user is told instead.
void TfCfg_ImpressoraPadraoModal::Btn_ButtonClick(QObject *Sender)
{
    const auto *origem = dynamic_cast<const TPNComponente *>(Sender);
    TPNButtonEdit *edit = origem ? EditDaTag(origem->Tag()) : nullptr;
    if (!edit || !edit->isEnabled())
        return;
    if (TDialogoImpressora::Impressoras().isEmpty()) {
        TPN_Mensagem::Aviso(u"Nenhuma impressora instalada neste computador!"_s, this);
        return;
    }
    if (const std::optional<QString> escolhida = TDialogoImpressora::Escolher(edit->text(), this))
        edit->setText(*escolhida);
}

void TfCfg_ImpressoraPadraoModal::BtnEd_KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers)
{
    if (Key != VK_F5)
        return;
    Key = 0;
    Btn_ButtonClick(Sender);
}

void TfCfg_ImpressoraPadraoModal::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (auto *edit = qobject_cast<TPNButtonEdit *>(focusWidget()); edit && EditDaTag(edit->Tag()) == edit)
        BtnEd_KeyDown(edit, Key, Shift);
    if (Key == VK_ESCAPE) {
        Key = 0;
        Close();
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, nullptr, Btn_Editar, nullptr, Btn_Gravar, Btn_Cancelar);
}

void TfCfg_ImpressoraPadraoModal::FormCloseQuery(QObject *, bool &CanClose)
{
    CanClose = !Btn_Gravar->isEnabled();
}
