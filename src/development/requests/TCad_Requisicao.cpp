#include "development/requests/TCad_Requisicao.h"

#include "core/TExceptions.h"
#include "core/TRequisicaoStatus.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "development/requests/TRequisicaoTextos.h"
#include "development/tasks/TOtr_TarefaStatus.h"
#include "development/tasks/TTarefaCampos.h"
#include "services/TAlertTipo.h"
#include "services/TOtr_GlobalAlert.h"
#include "support/tickets/TNovoSuporteTextos.h"

using namespace Qt::StringLiterals;
using namespace TTarefaCampos;
using namespace TRequisicaoStatus;

namespace {

// Set by a post that moved the row to "Erro no Teste"; the row's write then alerts.
const QString kAlertarErro = u"ALERTAR_ERRO_TESTE"_s;

const QString kSelect = uR"(select R.*, Cad.RAZAO_SOCIAL LKP_CADASTRO, St.DESCRICAO LKP_DESCRICAO_SISTEMA,
  Sv.DESCRICAO LKP_DESCRICAO_VERSAO, Su.NOME LKP_PROGRAMADOR
from REQUISICAO R
inner join CADASTRO Cad on (Cad.ID = R.FK_CADASTRO)
inner join SISTEMA St on (St.ID = R.FK_SISTEMA)
inner join VERSAO Sv on (Sv.ID = R.FK_VERSAO)
inner join SYS_USUARIO Su on (Su.ID = R.FK_PROGRAMADOR)
where R.ID =:ID)"_s;

int Inteiro(const TField &pCampo)
{
    return pCampo.IsNull() ? 0 : pCampo.AsInteger();
}

} // namespace

void TCad_Requisicao::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"REQUISICAO"_s;
    FDefTabela.Generator = u"GEN_REQUISICAO_ID"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = kSelect;
    FDefTabela.AddLookup(u"CADASTRO CAD"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, u"FK_CADASTRO"_s, u"LKP_CADASTRO"_s,
        ftString, 80, kClienteLiberado, true, TTipoLookup::TpLk_Cliente);
    FDefTabela.AddLookup(u"SISTEMA"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_SISTEMA"_s, u"LKP_DESCRICAO_SISTEMA"_s,
        ftString, 80, {}, true, TTipoLookup::TpLk_Generico);
    FDefTabela.AddLookup(u"VERSAO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_VERSAO"_s, u"LKP_DESCRICAO_VERSAO"_s,
        ftString, 80, {}, true, TTipoLookup::TpLk_Generico);
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_PROGRAMADOR"_s, u"LKP_PROGRAMADOR"_s,
        ftString, 80, {}, true, TTipoLookup::TpLk_Generico);
}

void TCad_Requisicao::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    FDtSet->FieldDefs().Add(kAlertarErro, ftBoolean);
}

void TCad_Requisicao::CreateAfter()
{
    TBaseSistema::CreateAfter();
    Campo(kAlertarErro)->SetVisible(false);
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    TTextosCampo::Ligar(*Campo(u"STATUS"_s), TRequisicaoStatus::Textos(), kRegrasTextos);
    TTextosCampo::Ligar(*Campo(u"TIPO"_s), TRequisicaoTextos::Tipos(), kRegrasTextos);
    TTextosCampo::Ligar(
        *Campo(u"WEB_ALTERACAO"_s), TTextosCampo::TextosSimNao(), TRequisicaoTextos::kRegrasSimNao);
    TTextosCampo::Ligar(
        *Campo(u"DOCUMENTACAO"_s), TTextosCampo::TextosSimNao(), TRequisicaoTextos::kRegrasSimNao);
    FDtSet->SetOnAfterSendReg([this](TAbsDtSet *, TRegStatus pRegStatus) {
        if (pRegStatus != RegSt_Deleting)
            AfterSendReg();
    });
}

void TCad_Requisicao::DataSetNewRecord(TDataSet *)
{
    if (!EmEstadoNormal(*FDtSet))
        return;
    for (const QString &nome : { u"FK_CADASTRO"_s, u"FK_VERSAO"_s, u"FK_SISTEMA"_s, u"ENTENDIMENTO"_s })
        Campo(nome)->Clear();
    const TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    Campo(u"FK_PROGRAMADOR"_s)->SetAsInteger(usuario.ID);
    Campo(u"LKP_PROGRAMADOR"_s)->SetAsString(usuario.Nome);
    Campo(u"STATUS"_s)->SetAsInteger(ReqSt_Desenvolvimento);
    Campo(u"TIPO"_s)->SetAsInteger(int(TTipoSistemaTipo::TpSisTp_Generico));
    Campo(u"DATA_INICIO"_s)->SetAsDateTime(TBaseDadosPadrao::BD()->GetDateTime());
    Campo(u"WEB_ALTERACAO"_s)->SetAsString(u"N"_s);
    Campo(u"WEB_JUSTIFICATIVA"_s)->SetAsString(QString());
    Campo(u"DOCUMENTACAO"_s)->SetAsString(u"N"_s);
    Campo(u"DOCUMENTACAO_JUSTIFICATIVA"_s)->SetAsString(QString());
}

// Only posts made by the user: rows handled while loading, sending or handling are left alone.
void TCad_Requisicao::DataSetBeforePost(TDataSet *)
{
    if (!EmEstadoNormal(*FDtSet) || FDtSet->FieldByName(TDtSetTemp::RegSt).AsInteger() == int(RegSt_Deleting))
        return;
    if (Vazio(*Campo(u"FK_CADASTRO"_s)))
        throw TExceptionValidacao(u"Informe a empresa ."_s);
    if (Vazio(*Campo(u"FK_SISTEMA"_s)))
        throw TExceptionValidacao(u"Informe o sistema ."_s);
    if (Vazio(*Campo(u"FK_VERSAO"_s)))
        throw TExceptionValidacao(u"Informe a Versao ."_s);
    // Against the row as it was before this edit: a second post of a row already set to the
    // error keeps the mark of the first, a row loaded in error gets none.
    const TField &status = *Campo(u"STATUS"_s);
    TField &alertar = *Campo(kAlertarErro);
    if (status.IsNull() || status.AsInteger() != ReqSt_ErroTeste)
        alertar.SetAsBoolean(false);
    else if (const Variant antes = FDtSet->OldValue(status.Index());
             antes.IsNull() || antes.AsInteger() != ReqSt_ErroTeste)
        alertar.SetAsBoolean(true);
}

void TCad_Requisicao::AfterSendReg()
{
    const int id = Campo(u"ID"_s)->AsInteger();
    if (Vazio(*Campo(u"ENTENDIMENTO"_s)))
        LimparEntendimentoEmBranco(id);
    MoverTarefa(id, Inteiro(*Campo(u"STATUS"_s)));
    TField &alertar = *Campo(kAlertarErro);
    if (alertar.IsNull() || !alertar.AsBoolean())
        return;
    AlertarDesenvolvedor(id);
    // Written: a later save of the same row starts from what is stored now.
    FDtSet->Edit();
    alertar.SetAsBoolean(false);
    FDtSet->Post();
}

// The row in memory follows, so that a later edit of it is not taken for another user's change.
void TCad_Requisicao::LimparEntendimentoEmBranco(int pID)
{
    FTransaction->AbsDataBase()->ExecuteSQL(
        FTransaction, u"update REQUISICAO SET ENTENDIMENTO = NULL where  ID = :ID"_s, { Variant(pID) });
    TField &entendimento = *Campo(u"ENTENDIMENTO"_s);
    if (entendimento.IsNull())
        return;
    FDtSet->Edit();
    entendimento.Clear();
    FDtSet->Post();
}

void TCad_Requisicao::MoverTarefa(int pID, int pStatus)
{
    if (!AguardaTeste(pStatus) && pStatus != ReqSt_TesteFinalizado)
        return;
    TOtr_TarefaStatus movimento(this);
    if (pStatus == ReqSt_TesteFinalizado)
        movimento.ExecutarTarefaStatusParaAguardandoVersao(pID);
    else
        movimento.ExecutarTarefaStatusParaAguardandoTeste(pID);
}

// In the write's transaction, after the row: the alert stands or falls with the row. A request
// without developer alerts nobody (an empty list would reach every user).
void TCad_Requisicao::AlertarDesenvolvedor(int pID)
{
    const int programador = Inteiro(*Campo(u"FK_PROGRAMADOR"_s));
    if (programador <= 0)
        return;
    const TAlertTipoInfo &tipo = AlertTipoInfo()[TAlrTp_ErroRequisicao];
    TOtr_GlobalAlert::AddEvento(TAlrTp_ErroRequisicao, { programador }, tipo.Titulo, tipo.Mensagem,
        u"{\"id\":%1}"_s.arg(pID), tipo.Sistemas, 0, FTransaction);
}

void TCad_Requisicao::ExlcuirRequisicaoTeste()
{
    const Variant id = Campo(u"ID"_s)->AsVariant();
    EmTransacao(*FTransaction, [&] {
        FTransaction->AbsDataBase()->ExecuteSQL(FTransaction,
            u"delete from REQUISICAO_TESTE_ANALISE where FK_REQUISICAO = :ID_REQUISICAO"_s, { id });
    });
}
