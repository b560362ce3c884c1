#include "fixedreports/TfRel_ReplicacaoParada.h"

#include "widgets/TPNControles.h"
#include "fixedreports/TDMRel_ReplicacaoParada.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_ReplicacaoParada> fRel_ReplicacaoParada;

TfRel_ReplicacaoParada::TfRel_ReplicacaoParada(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_ReplicacaoParada"_s);
    SetCaption(u"Relatório de Replicações Paradas"_s);
    SetKeyPreview(true);
    Montar();
    fRel_ReplicacaoParada = this;
}

TfRel_ReplicacaoParada::~TfRel_ReplicacaoParada() = default;

void TfRel_ReplicacaoParada::Montar()
{
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Dias sem Replicar"_s, Kit(SpnEd_Dias, u"SpnEd_Dias"_s).Com([](TPNSpinEdit &pSpin) {
                     pSpin.setRange(1, 100);
                     pSpin.setValue(5);
                 }) },
            },
            Linha { Estica(), Kit(Btn_Gerar, u"Btn_Gerar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    RegistrarGerar(Btn_Gerar, [this] { Btn_GerarClick(); });
}

void TfRel_ReplicacaoParada::Btn_GerarClick()
{
    auto modulo = std::make_unique<TDMRel_ReplicacaoParada>();
    // A blank spin box reads as its least value.
    modulo->FDias = SpnEd_Dias->text().trimmed().isEmpty() ? 1 : SpnEd_Dias->value();
    modulo->Gerar();
    modulo.release();
}
