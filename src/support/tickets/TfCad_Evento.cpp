#include "support/tickets/TfCad_Evento.h"

#include "core/TExceptions.h"
#include "widgets/TPNControles.h"
#include "support/tickets/TCad_SuporteEvento.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_Evento> fCad_Evento;

TfCad_Evento::TfCad_Evento(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_Evento"_s);
    SetCaption(u"Cadastro de Eventos"_s);
    FCns = TBasePesquisa::Create<TCns_Evento>(this);
    FCad = TBaseSistema::Create<TCad_Evento>(this);
    CriarCadastro({
        .Registro = FCad,
        .Consulta = TConsultaCadastro::De(FCns),
        .Colunas = { { u"ID"_s, u"ID"_s }, { u"DESCRICAO"_s, u"Descrição"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_ID,
        .FocoEdicao = DBEd_Descricao,
        .NomeExcluir = u"o evento"_s,
        .NomeCancelar = {},
        .PerguntaCancelar = u"Deseja realmente cancelar a inclusao/alteracao desse registro?"_s,
    });
    TPN_Interface::SetField(FCad->DataSource(), { u"ID"_s }, DBLbl_ID);
    TPN_Interface::SetField(FCad->DataSource(), { u"DESCRICAO"_s }, DBEd_Descricao);
    fCad_Evento = this;
}

TfCad_Evento::~TfCad_Evento() = default;

TItem TfCad_Evento::Filtros()
{
    return Grade {
        { u"ID"_s, u"Descrição"_s, Vazio().Ocupar(1, 2) },
        {
            Kit(Ed_ID, u"Ed_ID"_s).Com(SoDigitos),
            Kit(Ed_Descricao, u"Ed_Descricao"_s).Com(MaiusculasAoDigitar),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_Evento::Principal()
{
    return Coluna {
        Formulario {
            { u"ID"_s, Kit(DBLbl_ID, u"DBLbl_ID"_s) },
            { u"Descrição"_s, Kit(DBEd_Descricao, u"DBEd_Descricao"_s).Com(MaiusculasAoDigitar) },
        },
        Estica(),
    };
}

void TfCad_Evento::CopiarFiltros()
{
    FCns->ID = Ed_ID->text().trimmed().toInt();
    FCns->Descricao = Ed_Descricao->text();
}

void TfCad_Evento::FiltrarPorId(const Variant &pId)
{
    FCns->ID = pId.AsInteger();
    FCns->Descricao = Ed_Descricao->text();
}

void TfCad_Evento::FalhaExclusao(const std::exception &E)
{
    const QString motivo = TCad_Evento::MotivoExclusaoRecusada(E);
    if (motivo.isEmpty())
        TPN_Interface::ExceptionShow(this, E);
    else
        TPN_Interface::ExceptionShow(this, TExceptionValidacao(motivo));
}

void TfCad_Evento::getRegistro(int pID, const Variant &)
{
    if (EmEdicao())
        throw TExceptionValidacao(
            u"Não é possível abrir este evento, pois já existe um evento sendo incluído ou "
            "editado nesta tela."_s);
    BtBtn_LimparPesquisaClick();
    MostrarRegistro(Variant(pID));
}
