#include "fixedreports/TfRel_EcommerceListaDominio.h"

#include "widgets/TPNControles.h"
#include "fixedreports/TmDMRel_ListaDominio.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_EcommerceListaDominio> fRel_EcommerceListaDominio;

TfRel_EcommerceListaDominio::TfRel_EcommerceListaDominio(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_EcommerceListaDominio"_s);
    SetCaption(u"E-Commerce - Lista de Domínios"_s);
    SetKeyPreview(true);
    Montar();
    fRel_EcommerceListaDominio = this;
}

TfRel_EcommerceListaDominio::~TfRel_EcommerceListaDominio() = default;

void TfRel_EcommerceListaDominio::Montar()
{
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Cliente"_s, Kit(BtnEd_Cliente, u"BtnEd_Cliente"_s),
                    Kit(Lbl_Cliente, u"Lbl_Cliente"_s).Ocupar(1, 3) },
                { u"Validade"_s, Kit(MskEd_Inicial, u"MskEd_Inicial"_s), u"à"_s,
                    Kit(MskEd_Final, u"MskEd_Final"_s), Vazio() },
                { Vazio(),
                    Kit(Chk_DominioExpirado, u"Chk_DominioExpirado"_s)
                        .Texto(u"Domínio Expirado"_s)
                        .Ocupar(1, 3),
                    Vazio() },
            },
            Linha { Estica(), Kit(btnGerar, u"btnGerar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    RegistrarCliente(BtnEd_Cliente, Lbl_Cliente);
    RegistrarData(MskEd_Inicial);
    RegistrarData(MskEd_Final);
    connect(Chk_DominioExpirado, &QCheckBox::toggled, this, [this] { Chk_DominioExpiradoClick(); });
    RegistrarGerar(btnGerar, [this] { btnGerarClick(); });
}

void TfRel_EcommerceListaDominio::Chk_DominioExpiradoClick()
{
    const bool expirado = Chk_DominioExpirado->isChecked();
    if (expirado) {
        MskEd_Inicial->clear();
        MskEd_Final->clear();
    }
    MskEd_Inicial->setEnabled(!expirado);
    MskEd_Final->setEnabled(!expirado);
}

void TfRel_EcommerceListaDominio::btnGerarClick()
{
    auto modulo = std::make_unique<TmDMRel_ListaDominio>();
    modulo->FCliente = Chave(BtnEd_Cliente);
    modulo->FDominioExpirado = Chk_DominioExpirado->isChecked();
    LerPeriodo(MskEd_Inicial, MskEd_Final, modulo->FDataIni, modulo->FDataFim);
    modulo->Gerar();
    modulo.release();
}
