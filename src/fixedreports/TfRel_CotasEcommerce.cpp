#include "fixedreports/TfRel_CotasEcommerce.h"

#include "widgets/TPNControles.h"
#include "fixedreports/TmDMRel_Cotas.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QIntValidator>
#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_CotasEcommerce> fRel_CotasEcommerce;

TfRel_CotasEcommerce::TfRel_CotasEcommerce(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_CotasEcommerce"_s);
    SetCaption(u"Relatório de Cotas - Sistema eCommerce"_s);
    SetKeyPreview(true);
    Montar();
    fRel_CotasEcommerce = this;
}

TfRel_CotasEcommerce::~TfRel_CotasEcommerce() = default;

void TfRel_CotasEcommerce::Montar()
{
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Cliente"_s, Kit(BtnEd_Cliente, u"BtnEd_Cliente"_s),
                    Kit(Lbl_Cliente, u"Lbl_Cliente"_s).Ocupar(1, 2) },
                { u"Maior que"_s, Kit(Ed_Percentual, u"Ed_Percentual"_s), u"%"_s, Vazio() },
            },
            Linha { Estica(), Kit(btnGerar, u"btnGerar"_s).Texto(u"Gerar Relatorio"_s) },
            Estica(),
        });
    // A whole number of percent, so that the threshold always converts.
    Ed_Percentual->setValidator(new QIntValidator(0, 100000, Ed_Percentual));
    RegistrarCliente(BtnEd_Cliente, Lbl_Cliente);
    RegistrarGerar(btnGerar, [this] { btnGerarClick(); });
}

void TfRel_CotasEcommerce::btnGerarClick()
{
    auto modulo = std::make_unique<TmDMRel_Cotas>();
    modulo->FCliente = Chave(BtnEd_Cliente);
    modulo->FPercentual = Ed_Percentual->text().trimmed().toInt();
    modulo->Gerar();
    modulo.release();
}
