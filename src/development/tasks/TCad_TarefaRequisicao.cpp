#include "development/tasks/TCad_TarefaRequisicao.h"

#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "development/tasks/TTarefaCampos.h"
#include "services/TAlertTipo.h"
#include "services/TOtr_GlobalAlert.h"

using namespace Qt::StringLiterals;
using namespace TTarefaCampos;

void TCad_TarefaRequisicao::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"TAREFA_REQUISICAO"_s;
    FDefTabela.Generator = u"GEN_TAREFA_REQUISICAO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_TAREFA"_s;
    // The request comes when the developer starts the task, and "not started" is read as an
    // empty column: no constraint names it, so a new row must not start it at 0.
    FDefTabela.ForeignKeys.append(u"FK_REQUISICAO"_s);
    FDefTabela.SQL_Select = u"select Tr.*, Dev.NOME LKP_USUARIO_DESENVOLVEDOR, Ana.NOME LKP_USUARIO_ANALISE\n"
                            "from TAREFA_REQUISICAO Tr\n"
                            "left join SYS_USUARIO Dev on Dev.ID = Tr.FK_DESENVOLVEDOR\n"
                            "left join SYS_USUARIO Ana on Ana.ID = Tr.FK_ANALISTA\n"
                            "where (TR.FK_TAREFA = :FK_TAREFA)\n"
                            "order by Tr.ID"_s;
    FDefTabela.AddLookup(u"SYS_USUARIO USU LEFT JOIN CADASTRO CAD ON (CAD.ID = USU.FK_FUNCIONARIO)"_s,
        u"USU.ID"_s, u"USU.NOME"_s, u"FK_DESENVOLVEDOR"_s, u"LKP_USUARIO_DESENVOLVEDOR"_s, ftString, 80,
        u"CAD.CHK_FUNCIONARIO = 'S' and USU.STATUS = "_s + QString::number(0), true,
        TTipoLookup::TpLk_Generico);
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_ANALISTA"_s, u"LKP_USUARIO_ANALISE"_s,
        ftString, 80, {}, true, TTipoLookup::TpLk_Generico);
}

void TCad_TarefaRequisicao::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    FDtSet->SetOnAfterSendReg([this](TAbsDtSet *, TRegStatus pRegStatus) {
        if (pRegStatus == RegSt_Inserting && Desenvolvedor() > 0)
            AlertarDesenvolvedor();
    });
}

int TCad_TarefaRequisicao::Desenvolvedor() const
{
    const TField &desenvolvedor = FDtSet->FieldByName(u"FK_DESENVOLVEDOR"_s);
    return desenvolvedor.IsNull() ? 0 : desenvolvedor.AsInteger();
}

void TCad_TarefaRequisicao::DataSetNewRecord(TDataSet *)
{
    if (EmEstadoNormal(*FDtSet))
        Campo(u"FK_ANALISTA"_s)->SetAsInteger(UsuarioLogado());
}

// The row the alert will name has its ID from the moment it is posted.
void TCad_TarefaRequisicao::DataSetBeforePost(TDataSet *)
{
    if (!EmEstadoNormal(*FDtSet) || FDtSet->State() != dsInsert || Desenvolvedor() <= 0)
        return;
    TField &id = *Campo(u"ID"_s);
    if (id.IsNull() || id.AsInteger() == 0)
        id.SetAsInteger(FTransaction->AbsDataBase()->GetAutoIncrement(FDefTabela.Generator, FTransaction));
}

// In the write's transaction, right after the row: the alert stands or falls with the row.
void TCad_TarefaRequisicao::AlertarDesenvolvedor()
{
    const TAlertTipoInfo &tipo = AlertTipoInfo()[TAlrTp_NovaTarefa];
    TOtr_GlobalAlert::AddEvento(TAlrTp_NovaTarefa, { Desenvolvedor() }, tipo.Titulo, tipo.Mensagem,
        u"{\"id\":%1}"_s.arg(FDtSet->FieldByName(u"ID"_s).AsInteger()), tipo.Sistemas, 0, FTransaction);
}
