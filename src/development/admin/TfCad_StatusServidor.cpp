#include "development/admin/TfCad_StatusServidor.h"

#include "development/admin/TCad_StatusServidor.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_StatusServidor> fCad_StatusServidor;

namespace {

QStringList ComTodos(const QStringList &pTextos)
{
    QStringList textos { u"Todos"_s };
    return textos << pTextos;
}

} // namespace

TfCad_StatusServidor::TfCad_StatusServidor(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_StatusServidor"_s);
    SetCaption(u"Monitoramento de Serviço"_s);
    FCns = TBasePesquisa::Create<TCns_StatusServidor>(this);
    FCad = TBaseSistema::Create<TCad_StatusServidor>(this);
    CriarCadastro({
        .Registro = FCad,
        .Consulta = TConsultaCadastro::De(FCns),
        .Colunas = { { u"ID"_s, u"Código"_s }, { u"DESCRICAO"_s, u"Descrição"_s }, { u"TIPO"_s, u"Tipo"_s },
            { u"STATUS"_s, u"Status"_s }, { u"ENDERECO"_s, u"Endereço"_s },
            { u"PARAMETRO"_s, u"Parâmetro"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_Descricao,
        .FocoEdicao = DBEd_Descricao,
        .NomeExcluir = u"o monitoramento"_s,
        .NomeCancelar = u"do monitoramento"_s,
    });
    TPN_Interface::SetField(FCad->DataSource(), { u"ID"_s }, DBLbl_Codigo);
    TPN_Interface::SetField(FCad->DataSource(), { u"DESCRICAO"_s }, DBEd_Descricao);
    TPN_Interface::SetField(FCad->DataSource(), { u"TIPO"_s }, DBCmbBox_Tipo);
    TPN_Interface::SetField(FCad->DataSource(), { u"STATUS"_s }, DBCmbBox_Status);
    TPN_Interface::SetField(FCad->DataSource(), { u"ENDERECO"_s }, DBEd_Endereco);
    TPN_Interface::SetField(FCad->DataSource(), { u"PARAMETRO"_s }, DBEd_Parametro);
    fCad_StatusServidor = this;
}

TfCad_StatusServidor::~TfCad_StatusServidor() = default;

TItem TfCad_StatusServidor::Filtros()
{
    return Grade {
        { u"Descrição"_s, u"Tipo"_s, u"Status"_s, Vazio().Ocupar(1, 2) },
        {
            Kit(Ed_Descricao, u"Ed_Descricao"_s).Com(MaiusculasAoDigitar),
            Kit(CmbBox_Tipo, u"CmbBox_Tipo"_s).Itens(ComTodos(TTextosStatusServidor::Tipos())),
            Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens(ComTodos(TTextosStatusServidor::Status())),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_StatusServidor::Principal()
{
    return Coluna {
        Formulario {
            { u"Código"_s, Kit(DBLbl_Codigo, u"DBLbl_Codigo"_s) },
            { u"Descrição"_s, Kit(DBEd_Descricao, u"DBEd_Descricao"_s).Com(MaiusculasAoDigitar) },
            { u"Tipo"_s, Kit(DBCmbBox_Tipo, u"DBCmbBox_Tipo"_s).Itens(TTextosStatusServidor::Tipos()) },
            { u"Status"_s,
                Kit(DBCmbBox_Status, u"DBCmbBox_Status"_s).Itens(TTextosStatusServidor::Status()) },
            { u"Endereço"_s, Kit(DBEd_Endereco, u"DBEd_Endereco"_s) },
            { u"Parâmetro"_s, Kit(DBEd_Parametro, u"DBEd_Parametro"_s) },
        },
        Estica(),
    };
}

void TfCad_StatusServidor::CopiarFiltros()
{
    FCns->ID = 0;
    FCns->Descricao = Ed_Descricao->text().trimmed();
    FCns->Tipo = CmbBox_Tipo->currentIndex() - 1;
    FCns->Status = CmbBox_Status->currentIndex() - 1;
}

void TfCad_StatusServidor::FiltrarPorId(const Variant &pId)
{
    FCns->ID = pId.AsInteger();
}
