#include "support/setup/TfCad_SuporteTag.h"

#include "widgets/TPNControles.h"
#include "support/setup/TCad_SuporteTag.h"
#include "support/setup/TTextosSuporte.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_SuporteTag> fCad_SuporteTag;

namespace {

// The search's status combo: "Todos" first, so its position minus one is the status.
constexpr int kStatusAtivo = 1;

} // namespace

TfCad_SuporteTag::TfCad_SuporteTag(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_SuporteTag"_s);
    SetCaption(u"Cadastro de Tag de Suporte"_s);
    FCns = TBasePesquisa::Create<TCns_SuporteTag>(this);
    FCad = TBaseSistema::Create<TCad_SuporteTag>(this);
    CriarCadastro({
        .Registro = FCad,
        .Consulta = TConsultaCadastro::De(FCns),
        .Colunas
        = { { u"ID"_s, u"Codigo"_s }, { u"DESCRICAO"_s, u"Descricao"_s }, { u"STATUS"_s, u"Status"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_Codigo,
        .FocoEdicao = DBEd_Descricao,
        .NomeExcluir = u"o registro selecionado"_s,
        .NomeCancelar = {},
        .AvisoExclusao = u"Não foi possivel excluir o Registro"_s,
    });
    TPN_Interface::SetField(FCad->DataSource(), { u"ID"_s }, DBLbl_Codigo);
    TPN_Interface::SetField(FCad->DataSource(), { u"DESCRICAO"_s }, DBEd_Descricao);
    TPN_Interface::SetField(FCad->DataSource(), { u"STATUS"_s }, DBCmbBox_Status);
    fCad_SuporteTag = this;
}

TfCad_SuporteTag::~TfCad_SuporteTag() = default;

TItem TfCad_SuporteTag::Filtros()
{
    return Grade {
        { u"Codigo"_s, u"Descricao"_s, u"Status"_s, Vazio().Ocupar(1, 2) },
        {
            Kit(Ed_Codigo, u"Ed_Codigo"_s).Com(SoDigitos),
            Kit(Ed_Descricao, u"Ed_Descricao"_s).Com(MaiusculasAoDigitar),
            Kit(CmbBox_Status, u"CmbBox_Status"_s)
                .Itens({ u"Todos"_s, u"Ativo"_s, u"Inativo"_s })
                .Com([](TPNComboBox &pCombo) { pCombo.setCurrentIndex(kStatusAtivo); }),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_SuporteTag::Principal()
{
    return Coluna {
        Formulario {
            { u"Codigo"_s, Kit(DBLbl_Codigo, u"DBLbl_Codigo"_s) },
            { u"Descricao"_s, Kit(DBEd_Descricao, u"DBEd_Descricao"_s).Com(MaiusculasAoDigitar) },
            { u"Status"_s, Kit(DBCmbBox_Status, u"DBCmbBox_Status"_s).Itens(TTextosSuporte::Status()) },
        },
        Estica(),
    };
}

void TfCad_SuporteTag::CopiarFiltros()
{
    FCns->ID = Ed_Codigo->text().trimmed().toInt();
    FCns->Descricao = Ed_Descricao->text().trimmed();
    FCns->Status = CmbBox_Status->currentIndex() - 1;
}

void TfCad_SuporteTag::FiltrarPorId(const Variant &pId)
{
    FCns->ID = pId.AsInteger();
}

void TfCad_SuporteTag::LimparFiltros()
{
    TfCadastroPadrao::LimparFiltros();
    CmbBox_Status->setCurrentIndex(kStatusAtivo);
}
