#include "customers/reports/TfRel_ClienteDadoCadastral.h"

#include "core/TDadosGerais.h"
#include "customers/reports/TDMRel_ClienteDadoCadastral.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_ClienteDadoCadastral> fRel_ClienteDadoCadastral;

namespace {

// The seller lookup's code for "any seller type".
constexpr auto kQualquerVendedor = static_cast<TVendedorTipo>(255);

} // namespace

TfRel_ClienteDadoCadastral::TfRel_ClienteDadoCadastral(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_ClienteDadoCadastral"_s);
    SetCaption(u"Relatório de dados cadastrais do Cliente"_s);
    SetKeyPreview(true);
    Montar();
    fRel_ClienteDadoCadastral = this;
}

TfRel_ClienteDadoCadastral::~TfRel_ClienteDadoCadastral() = default;

void TfRel_ClienteDadoCadastral::Montar()
{
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Cliente"_s, Kit(BtnEd_Cliente, u"BtnEd_Cliente"_s),
                    Kit(Lbl_Cliente, u"Lbl_Cliente"_s).Ocupar(1, 2) },
                { u"Vendedor"_s, Kit(BtnEd_Vendedor, u"BtnEd_Vendedor"_s),
                    Kit(Lbl_Vendedor, u"Lbl_Vendedor"_s).Ocupar(1, 2) },
                { u"Grupo Empresa"_s, Kit(BtnEd_Grupo, u"BtnEd_Grupo"_s),
                    Kit(Lbl_Grupo, u"Lbl_Grupo"_s).Ocupar(1, 2) },
                { u"Cidade"_s, Kit(BtnEd_Cidade, u"BtnEd_Cidade"_s),
                    Kit(Lbl_Cidade, u"Lbl_Cidade"_s).Ocupar(1, 2) },
                { u"Endereço"_s, Kit(Ed_Endereco, u"Ed_Endereco"_s).Com(MaiusculasAoDigitar).Ocupar(1, 3) },
            },
            Linha { Estica(), Kit(btnGerar, u"btnGerar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    RegistrarCliente(BtnEd_Cliente, Lbl_Cliente);
    RegistrarConsulta(BtnEd_Vendedor, Lbl_Vendedor,
        [] { return TPN_Consulta::Vendedor(kQualquerVendedor, 0); },
        { u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, u"CHK_VENDEDOR ='S'"_s });
    RegistrarGrupoEmpresa(BtnEd_Grupo, Lbl_Grupo);
    RegistrarConsulta(BtnEd_Cidade, Lbl_Cidade,
        [] { return TPN_ConsultaComum::Municipios(QString(), false, QString()); },
        { u"UF_MUNICIPIO_IBGE"_s, u"CODIGO_MUNICIPIO"_s, u"MUNICIPIO"_s, QString() });
    TPN_Interface::setLink(Lbl_Vendedor, BtnEd_Vendedor, TRelDinamicoTipoLkp::RelDinTpLkp_Representante);
    RegistrarGerar(btnGerar, [this] { btnGerarClick(); });
}

void TfRel_ClienteDadoCadastral::btnGerarClick()
{
    auto modulo = std::make_unique<TDMRel_ClienteDadoCadastral>();
    modulo->Cadastro = Chave(BtnEd_Cliente);
    modulo->Vendedor = Chave(BtnEd_Vendedor);
    modulo->Grupo = Chave(BtnEd_Grupo);
    modulo->Cidade = Chave(BtnEd_Cidade);
    modulo->Endereco = Ed_Endereco->text().trimmed();
    // A failure before the hand-over frees the module here; once handed over, the preview owns it.
    modulo->Gerar();
    modulo.release();
}
