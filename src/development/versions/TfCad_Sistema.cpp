#include "development/versions/TfCad_Sistema.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "development/versions/TCad_Sistema.h"
#include "development/versions/TRecusasVersao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_Sistema> fCad_Sistema;

TfCad_Sistema::TfCad_Sistema(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_Sistema"_s);
    SetCaption(u"Cadastro de Sistemas"_s);
    FCns = TBasePesquisa::Create<TCns_Sistema>(this);
    FCad = TBaseSistema::Create<TCad_Sistema>(this);
    CriarCadastro({
        .Registro = FCad,
        .Consulta = TConsultaCadastro::De(FCns),
        .Colunas = { { u"ID"_s, u"Código"_s }, { u"DESCRICAO"_s, u"Descrição"_s }, { u"TIPO"_s, u"Tipo"_s },
            { u"UTILITARIO"_s, u"Utilitário"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_Codigo,
        .FocoEdicao = DBEd_Codigo,
        .NomeExcluir = u"o sistema"_s,
        .NomeCancelar = u"do sistema"_s,
    });
    TPN_Interface::SetField(FCad->DataSource(), { u"ID"_s }, DBEd_Codigo);
    TPN_Interface::SetField(FCad->DataSource(), { u"DESCRICAO"_s }, DBEd_Descricao);
    TPN_Interface::SetField(FCad->DataSource(), { u"TIPO"_s }, DBCmbBox_Tipo);
    TPN_Interface::SetField(FCad->DataSource(), { u"UTILITARIO"_s }, DBChk_Utilitario);
    fCad_Sistema = this;
}

TfCad_Sistema::~TfCad_Sistema() = default;

TItem TfCad_Sistema::Filtros()
{
    QStringList tipos { u"Todos"_s };
    tipos << TTextosSistema::Tipos();
    return Grade {
        { u"Código"_s, u"Descrição"_s, u"Tipo"_s, Vazio().Ocupar(1, 2) },
        {
            Kit(Ed_Codigo, u"Ed_Codigo"_s).Com(SoDigitos),
            Kit(Ed_Descricao, u"Ed_Descricao"_s).Com(MaiusculasAoDigitar),
            Kit(CmbBox_Tipo, u"CmbBox_Tipo"_s).Itens(tipos),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_Sistema::Principal()
{
    return Coluna {
        Formulario {
            { u"Código"_s, Kit(DBEd_Codigo, u"DBEd_Codigo"_s).Com(SoDigitos) },
            { u"Descrição"_s, Kit(DBEd_Descricao, u"DBEd_Descricao"_s).Com(MaiusculasAoDigitar) },
            { u"Tipo"_s, Kit(DBCmbBox_Tipo, u"DBCmbBox_Tipo"_s).Itens(TTextosSistema::Tipos()) },
            { QString(), Kit(DBChk_Utilitario, u"DBChk_Utilitario"_s).Texto(u"Utilitário"_s) },
        },
        Estica(),
    };
}

void TfCad_Sistema::CopiarFiltros()
{
    FCns->ID = Ed_Codigo->text().trimmed().toInt();
    FCns->Descricao = Ed_Descricao->text().trimmed();
    FCns->Tipo = CmbBox_Tipo->currentIndex() - 1;
}

void TfCad_Sistema::FiltrarPorId(const Variant &pId)
{
    FCns->ID = pId.AsInteger();
}

// The code names the system everywhere once it is written.
void TfCad_Sistema::AoMudarModo(bool pEditando)
{
    DBEd_Codigo->setReadOnly(pEditando && !Incluindo());
}

void TfCad_Sistema::FalhaExclusao(const std::exception &E)
{
    if (const std::optional<QString> recusa = TRecusasVersao::Traduzir(E))
        TPN_Mensagem::Aviso(*recusa, this);
    else
        TPN_Interface::ExceptionShow(this, E);
}

void TfCad_Sistema::getRegistro(int pID, const Variant &)
{
    if (EmEdicao())
        throw TExceptionValidacao(
            u"Não é possível abrir este registro,\rpois já existe um registro sendo incluído ou editado."_s);
    BtBtn_LimparPesquisaClick();
    MostrarRegistro(Variant(pID));
}
