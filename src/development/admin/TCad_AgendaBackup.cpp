#include "development/admin/TCad_AgendaBackup.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "customers/TCns_ClienteReplicacao.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "data/dataset/TTextosCampo.h"
#include "development/admin/TConsultaAdmin.h"
#include "development/tasks/TTarefaCampos.h"
#include "development/versions/TCamposVersao.h"
#include "support/setup/TFiltrosSuporte.h"

using namespace Qt::StringLiterals;

namespace {

constexpr TTextosCampo::TRegras kRegras { .EmBranco = TTextosCampo::TEmBranco::Limpa,
    .ForaDaLista = TTextosCampo::TForaDaLista::MostraCodigo };

} // namespace

void TCad_AgendaBackup::RecusarSeTomado(int pID, TAbsTransaction &pTransacao)
{
    if (pID <= 0)
        return;
    const Variant status = TConsultaAdmin::Valor(
        pTransacao, u"select STATUS from AGENDA_BACKUP where ID = :P1"_s, { Variant(pID) });
    if (status.IsNull())
        throw TExceptionValidacao(u"Este agendamento de backup não existe mais."_s);
    if (status.AsInteger() != kAguardando)
        throw TExceptionValidacao(
            u"Este backup está \"%1\" pelo serviço e não pode mais ser alterado nem excluído."_s.arg(
                TCns_ViewProtocolo::TextosStatus().value(status.AsInteger(), status.AsString())));
}

void TCad_AgendaBackup::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"AGENDA_BACKUP"_s;
    FDefTabela.Generator = u"GEN_AGENDA_BACKUP"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    // The service's password and link stay out of the record.
    FDefTabela.SQL_Select
        = u"select Ab.ID, Ab.PROTOCOLO, Ab.TIPO, Ab.FK_USUARIO, Ab.FK_CADASTRO, Ab.STATUS,\n"
          "  Ab.DATA_HORA_SOLICITACAO, Ab.DATA_HORA_PREVISAO, Ab.DATA_HORA_EXECUCAO, Ab.JUSTIFICATIVA,\n"
          "  Cad.RAZAO_SOCIAL LKP_EMPRESA, Usu.NOME LKP_USUARIO\n"
          "from AGENDA_BACKUP Ab\n"
          "left join CADASTRO Cad on Cad.ID = Ab.FK_CADASTRO\n"
          "left join SYS_USUARIO Usu on Usu.ID = Ab.FK_USUARIO\n"
          "where Ab.ID = :ID"_s;
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, u"FK_CADASTRO"_s, u"LKP_EMPRESA"_s,
        ftString, 150, {}, true, TTipoLookup::TpLk_Cliente);
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, ftString,
        100, {}, true, TTipoLookup::TpLk_Generico);
}

void TCad_AgendaBackup::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TTextosCampo::Ligar(*Campo(u"STATUS"_s), TCns_ViewProtocolo::TextosStatus(), kRegras);
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_AgendaBackup::DataSetNewRecord(TDataSet *)
{
    if (!TTarefaCampos::EmEstadoNormal(*FDtSet))
        return;
    const TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    Campo(u"STATUS"_s)->SetAsInteger(kAguardando);
    Campo(u"TIPO"_s)->SetAsInteger(8);
    Campo(u"FK_USUARIO"_s)->SetAsInteger(usuario.ID);
    Campo(u"LKP_USUARIO"_s)->SetAsString(usuario.Nome);
    Campo(u"DATA_HORA_SOLICITACAO"_s)->SetAsDateTime(TBaseDadosPadrao::BD()->GetDateTime());
}

void TCad_AgendaBackup::DataSetBeforePost(TDataSet *)
{
    if (!TTarefaCampos::EmEstadoNormal(*FDtSet))
        return;
    // What the service took meanwhile on its server is no longer this screen's.
    if (FDtSet->FieldByName(TDtSetTemp::RegSt).AsInteger() != int(RegSt_Inserting))
        RecusarSeTomado(Campo(u"ID"_s)->AsInteger(), *FTransaction);
    if (TCamposVersao::Excluindo(*FDtSet))
        return;
    TField &cliente = *Campo(u"FK_CADASTRO"_s);
    if (cliente.IsNull() || Campo(u"LKP_EMPRESA"_s)->AsString().isEmpty()) {
        TPN_DataBase::FocarCampo(cliente);
        throw TExceptionValidacao(u"Informe o cliente do backup!"_s);
    }
    TField &previsao = *Campo(u"DATA_HORA_PREVISAO"_s);
    TCamposVersao::Exigir(previsao, u"Informe a data e hora prevista do backup!"_s);
    if (previsao.AsDateTime() < FTransaction->AbsDataBase()->GetDateTime()) {
        TPN_DataBase::FocarCampo(previsao);
        throw TExceptionValidacao(
            u"A data e hora prevista do backup não pode ser anterior à data e hora atual!"_s);
    }
    TCamposVersao::Exigir(*Campo(u"JUSTIFICATIVA"_s), u"Informe a justificativa do backup!"_s);
}

QString TCns_AgendadorBackup::RetornaSQL()
{
    return TFiltrosSuporte::Montar(
        u"select Ab.ID, Ab.PROTOCOLO, Ab.STATUS, Ab.FK_CADASTRO, Cad.RAZAO_SOCIAL LKP_EMPRESA,\n"
        "  Ab.DATA_HORA_SOLICITACAO, Ab.DATA_HORA_PREVISAO, Ab.DATA_HORA_EXECUCAO,\n"
        "  cast(Ab.JUSTIFICATIVA as varchar(1000)) MOTIVO, Usu.NOME LKP_USUARIO\n"
        "from AGENDA_BACKUP Ab\n"
        "left join CADASTRO Cad on Cad.ID = Ab.FK_CADASTRO\n"
        "left join SYS_USUARIO Usu on Usu.ID = Ab.FK_USUARIO"_s,
        RetornaFiltro(), u"Ab.DATA_HORA_PREVISAO desc"_s);
}

QString TCns_AgendadorBackup::RetornaFiltro()
{
    QString filtro;
    TTarefaCampos::FiltrarIgual(filtro, u"Ab.ID"_s, ID);
    TTarefaCampos::FiltrarIgual(filtro, u"Ab.FK_CADASTRO"_s, Cliente);
    if (Status >= 0)
        TPN_DataBase::FiltraNro(filtro, u"Ab.STATUS"_s, Status, TNumericoFiltro::Igual, true);
    return filtro;
}

void TCns_AgendadorBackup::LimpaFiltro()
{
    ID = 0;
    Cliente = 0;
    Status = kTodos;
}

void TCns_AgendadorBackup::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TTextosCampo::Mostrar(FQuery->FieldByName(u"STATUS"_s), TCns_ViewProtocolo::TextosStatus());
}
