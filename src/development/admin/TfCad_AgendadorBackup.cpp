#include "development/admin/TfCad_AgendadorBackup.h"

#include "customers/TCns_ClienteReplicacao.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "development/admin/TCad_AgendaBackup.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "widgets/TPNControles.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_AgendadorBackup> fCad_AgendadorBackup;

TfCad_AgendadorBackup::TfCad_AgendadorBackup(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_AgendadorBackup"_s);
    SetCaption(u"Agendamento de Backup"_s);
    FCns = TBasePesquisa::Create<TCns_AgendadorBackup>(this);
    FCad = TBaseSistema::Create<TCad_AgendaBackup>(this);
    CriarCadastro({
        .Registro = FCad,
        .Consulta = TConsultaCadastro::De(FCns),
        .Colunas
        = { { u"ID"_s, u"Código"_s }, { u"PROTOCOLO"_s, u"Protocolo"_s }, { u"STATUS"_s, u"Status"_s },
            { u"LKP_EMPRESA"_s, u"Cliente"_s }, { u"DATA_HORA_SOLICITACAO"_s, u"Solicitação"_s },
            { u"DATA_HORA_PREVISAO"_s, u"Previsão"_s }, { u"DATA_HORA_EXECUCAO"_s, u"Execução"_s },
            { u"MOTIVO"_s, u"Justificativa"_s }, { u"LKP_USUARIO"_s, u"Usuário"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_Cliente,
        .FocoEdicao = DBEd_Cliente,
        .NomeExcluir = u"o agendamento de backup"_s,
        .NomeCancelar = u"do agendamento de backup"_s,
    });
    TPN_Interface::SetField(FCad->DataSource(), { u"ID"_s }, DBLbl_Codigo);
    TPN_Interface::SetField(FCad->DataSource(), { u"PROTOCOLO"_s }, DBLbl_Protocolo);
    TPN_Interface::SetField(FCad->DataSource(), { u"STATUS"_s }, DBLbl_Status);
    TPN_Interface::SetField(FCad->DataSource(), { u"FK_CADASTRO"_s }, DBEd_Cliente);
    TPN_Interface::SetField(FCad->DataSource(), { u"LKP_EMPRESA"_s }, DBLbl_Empresa);
    TPN_Interface::SetField(FCad->DataSource(), { u"DATA_HORA_PREVISAO"_s }, DBEd_DataHoraPrevisao);
    TPN_Interface::SetField(FCad->DataSource(), { u"JUSTIFICATIVA"_s }, DBMemo_Justificativa);
    TPN_Interface::SetField(FCad->DataSource(), { u"LKP_USUARIO"_s }, DBLbl_Usuario);
    TPN_Interface::SetField(FCad->DataSource(), { u"DATA_HORA_SOLICITACAO"_s }, DBLbl_DataHoraSolicitacao);
    fCad_AgendadorBackup = this;
}

TfCad_AgendadorBackup::~TfCad_AgendadorBackup() = default;

TItem TfCad_AgendadorBackup::Filtros()
{
    QStringList status { u"Todos"_s };
    status << TCns_ViewProtocolo::TextosStatus();
    return Grade {
        { u"Cliente"_s, u"Status"_s, Vazio().Ocupar(1, 2) },
        {
            Kit(Ed_Cliente, u"Ed_Cliente"_s).Com(SoDigitos),
            Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens(status),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_AgendadorBackup::Principal()
{
    return Coluna {
        Formulario {
            { u"Código"_s, Kit(DBLbl_Codigo, u"DBLbl_Codigo"_s) },
            { u"Protocolo"_s, Kit(DBLbl_Protocolo, u"DBLbl_Protocolo"_s) },
            { u"Status"_s, Kit(DBLbl_Status, u"DBLbl_Status"_s) },
            { u"Cliente"_s, Kit(DBEd_Cliente, u"DBEd_Cliente"_s).Com(SoDigitos) },
            { u"Razão Social"_s, Kit(DBLbl_Empresa, u"DBLbl_Empresa"_s) },
            { u"Previsão"_s, Kit(DBEd_DataHoraPrevisao, u"DBEd_DataHoraPrevisao"_s) },
            { u"Justificativa"_s, Kit(DBMemo_Justificativa, u"DBMemo_Justificativa"_s) },
            { u"Usuário"_s, Kit(DBLbl_Usuario, u"DBLbl_Usuario"_s) },
            { u"Solicitação"_s, Kit(DBLbl_DataHoraSolicitacao, u"DBLbl_DataHoraSolicitacao"_s) },
        },
        Estica(),
    };
}

void TfCad_AgendadorBackup::CopiarFiltros()
{
    FCns->ID = 0;
    FCns->Cliente = Ed_Cliente->text().trimmed().toInt();
    FCns->Status = CmbBox_Status->currentIndex() - 1;
}

void TfCad_AgendadorBackup::FiltrarPorId(const Variant &pId)
{
    FCns->ID = pId.AsInteger();
}

// The database's status, not the list's: the service may have taken the row since.
void TfCad_AgendadorBackup::RecusarSeTomado()
{
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
    TCad_AgendaBackup::RecusarSeTomado(FCad->Campo(u"ID"_s)->AsInteger(), *transacao);
    transacao->Release();
}

void TfCad_AgendadorBackup::AntesDeEditar()
{
    RecusarSeTomado();
}

void TfCad_AgendadorBackup::AntesDeExcluir()
{
    RecusarSeTomado();
}
