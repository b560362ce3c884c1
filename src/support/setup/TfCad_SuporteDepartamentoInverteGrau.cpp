#include "support/setup/TfCad_SuporteDepartamentoInverteGrau.h"

#include "core/TExceptions.h"
#include "widgets/TPNControles.h"
#include "support/setup/TTextosSuporte.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

TfCad_SuporteDepartamentoInverteGrau::TfCad_SuporteDepartamentoInverteGrau(QWidget *pOwner)
    : TModalEscurecer(pOwner)
{
    setObjectName(u"fCad_SuporteDepartamentoInverteGrau"_s);
    SetCaption(u"Inverter Grau [ESC - Para sair] "_s);
    SetBorderIcons(0);
    SetPosition(TPosition::poMainFormCenter);
    SetKeyPreview(true);
    Montar(this,
        Coluna {
            Grade {
                { u"De"_s, u"Para"_s },
                {
                    Kit(CmbBox_De, u"CmbBox_De"_s).Itens(TTextosSuporte::Graus()),
                    Kit(CmbBox_Para, u"CmbBox_Para"_s).Itens(TTextosSuporte::Graus()),
                },
            },
            Kit(Btn_Inverter, u"Btn_Inverter"_s).Texto(u"Inverter"_s),
        });
    TPN_Botao::LigarClique(Btn_Inverter, this, [this] { Btn_InverterClick(); });
    OnKeyDown = [](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        TPN_Interface::KeyDown(Sender, Key, Shift, true);
    };
    TPN_Interface::SetupInterface(this);
}

void TfCad_SuporteDepartamentoInverteGrau::Btn_InverterClick()
{
    if (CmbBox_De->currentIndex() == CmbBox_Para->currentIndex())
        throw TExceptionValidacao(u"Os Graus não podem ser iguais"_s);
    GrauDe = CmbBox_De->currentIndex();
    GrauPara = CmbBox_Para->currentIndex();
    SetModalResult(mrOk);
}
