#include "support/desk/TfCad_NovoSuportePontuacao.h"

#include "data/dataset/TField.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "support/tickets/TCad_NovoSuporte.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

namespace {

const QStringList kFaixas = { u"1"_s, u"2"_s, u"3"_s, u"5"_s, u"7"_s };

void Faixa(TPNComboBox &pCombo, TField &pCampo)
{
    QObject::connect(&pCombo, &QComboBox::currentTextChanged, &pCombo,
        [&pCampo](const QString &pTexto) { pCampo.SetAsInteger(pTexto.toInt()); });
}

} // namespace

TfCad_NovoSuportePontuacao::TfCad_NovoSuportePontuacao(QWidget *pOwner)
    : TModalEscurecer(pOwner)
{
    setObjectName(u"fCad_NovoSuportePontuacao"_s);
    SetCaption(u"Pontuação do Suporte                 [ESC] Para cancelar/sair"_s);
    SetPosition(TPosition::poMainFormCenter);
    SetKeyPreview(true);
    Montar(this,
        Coluna {
            Formulario {
                { u"Urgência"_s, Kit(DBCmbBox_Urgencia, u"DBCmbBox_Urgencia"_s).Itens(kFaixas) },
                { u"Impacto"_s, Kit(DBCmbBox_Impacto, u"DBCmbBox_Impacto"_s).Itens(kFaixas) },
            },
            Linha { Estica(), Kit(Btn_Continuar, u"Btn_Continuar"_s).Texto(u"Continuar"_s) },
        });
    TPN_Botao::LigarClique(Btn_Continuar, this, [this] { SetModalResult(mrOk); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    TPN_Interface::SetupInterface(this);
}

TfCad_NovoSuportePontuacao::~TfCad_NovoSuportePontuacao() = default;

TModalResult TfCad_NovoSuportePontuacao::Mostrar(QWidget *pOwner, TCad_NovoSuporte *pCadastro)
{
    const auto dialogo = std::make_unique<TfCad_NovoSuportePontuacao>(pOwner);
    dialogo->FCadastro = pCadastro;
    return dialogo->ShowModal();
}

void TfCad_NovoSuportePontuacao::FormShow(QObject *Sender)
{
    TModalEscurecer::FormShow(Sender);
    TField &urgencia = *FCadastro->Campo(u"FAIXA_URGENCIA"_s);
    TField &impacto = *FCadastro->Campo(u"FAIXA_IMPACTO"_s);
    urgencia.SetAsInteger(1);
    impacto.SetAsInteger(1);
    DBCmbBox_Urgencia->setCurrentIndex(0);
    DBCmbBox_Impacto->setCurrentIndex(0);
    Faixa(*DBCmbBox_Urgencia, urgencia);
    Faixa(*DBCmbBox_Impacto, impacto);
}

void TfCad_NovoSuportePontuacao::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == TPNTeclado::VK_RETURN) {
        Key = 0;
        SetModalResult(mrOk);
        return;
    }
    if (Key == TPNTeclado::VK_ESCAPE) {
        Key = 0;
        SetModalResult(mrCancel);
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, false);
}
