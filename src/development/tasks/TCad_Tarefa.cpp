#include "development/tasks/TCad_Tarefa.h"

#include "access/TPN_Mensagem.h"
#include "core/Rtl_DateTime.h"
#include "core/TExceptions.h"
#include "core/TTarefaStatus.h"
#include "core/TTarefaTipo.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "development/tasks/TCad_TarefaDetalhes.h"
#include "development/tasks/TTarefaCampos.h"

using namespace Qt::StringLiterals;
using namespace TTarefaCampos;

namespace {

// One row per task: of several hand-over rows or linked reports the newest is shown.
const QString kSelect = uR"(select TR.*, Cad.RAZAO_SOCIAL LKP_CADASTRO, Usu.NOME LKP_USUARIO,
  Ver.DESCRICAO LKP_DESCRICAO_VERSAO, Sis.DESCRICAO LKP_SISTEMA, Prj.DESCRICAO LKP_PROJETO,
  Eqp.DESCRICAO LKP_EQUIPE, Rel.ID LKP_REL_LINK, RelIt.ID LKP_REL_ID, RelIt.DESCRICAO LKP_REL,
  Req.FK_DESENVOLVEDOR LKP_DEV_ID_PENDT,
  case when TR.STATUS not in (0, 2, 3) and Req.FK_DESENVOLVEDOR is null then 'Tarefa Livre'
    else Dev.NOME end LKP_DEV_PENDT
from TAREFA TR
join CADASTRO Cad on Cad.ID = TR.FK_CADASTRO
join SYS_USUARIO Usu on Usu.ID = TR.FK_USUARIO
left join VERSAO Ver on Ver.ID = TR.FK_VERSAO
left join SISTEMA Sis on Sis.ID = TR.FK_SISTEMA
left join PROJETO Prj on Prj.ID = TR.FK_PROJETO
left join PROG_EQUIPE Eqp on Eqp.ID = TR.FK_EQUIPE
left join SYS_RELATORIO Rel on Rel.ID = (select first 1 R.ID from SYS_RELATORIO R
  where R.FK_TAREFA = TR.ID order by R.ID desc)
left join SYS_RELATORIO_ITEM RelIt on RelIt.ID = Rel.FK_RELATORIO_ITEM
left join TAREFA_REQUISICAO Req on Req.ID = (select first 1 H.ID from TAREFA_REQUISICAO H
  where H.FK_TAREFA = TR.ID order by H.ID desc)
left join SYS_USUARIO Dev on Dev.ID = Req.FK_DESENVOLVEDOR
where TR.ID =:ID)"_s;

bool EhErro(int pTipo)
{
    return pTipo == TTarefaTipo::TrfTp_Erro || pTipo == TTarefaTipo::TrfTp_ErroCritico;
}

int Inteiro(const TField &pCampo, int pNulo = 0)
{
    return pCampo.IsNull() ? pNulo : pCampo.AsInteger();
}

} // namespace

void TCad_Tarefa::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"TAREFA"_s;
    FDefTabela.Generator = u"GEN_TAREFA"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = kSelect;
    const auto lookup
        = [this](const QString &pTabela, const QString &pChave, const QString &pColuna, const QString &pCampo,
              const QString &pResultado, TFieldType pTipo, int pTamanho, const QString &pCondicao,
              bool pObrigatorio = true, TTipoLookup pTipoLookup = TTipoLookup::TpLk_Generico) {
              FDefTabela.AddLookup(pTabela, pChave, pColuna, pCampo, pResultado, pTipo, pTamanho, pCondicao,
                  pObrigatorio, pTipoLookup);
          };
    lookup(u"CADASTRO CAD"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, u"FK_CADASTRO"_s, u"LKP_CADASTRO"_s, ftString, 80,
        kClienteLiberado, true, TTipoLookup::TpLk_Cliente);
    lookup(u"VERSAO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_VERSAO"_s, u"LKP_DESCRICAO_VERSAO"_s, ftString, 80, {});
    lookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, ftString, 80, {});
    lookup(u"PROG_EQUIPE"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_EQUIPE"_s, u"LKP_EQUIPE"_s, ftString, 80,
        u"STATUS = 0"_s);
    lookup(u"SISTEMA"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_SISTEMA"_s, u"LKP_SISTEMA"_s, ftString, 80, {});
    lookup(u"PROJETO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_PROJETO"_s, u"LKP_PROJETO"_s, ftString, 80,
        u"STATUS = 0"_s);
    // The task's own key is never cleared for lacking a linked report.
    lookup(u"SYS_RELATORIO"_s, u"FK_TAREFA"_s, u"ID"_s, u"ID"_s, u"LKP_REL_LINK"_s, ftInteger, 0, {}, false);
    lookup(u"SYS_RELATORIO_ITEM"_s, u"ID"_s, u"ID"_s, u"LKP_REL_LINK"_s, u"LKP_REL_ID"_s, ftInteger, 0, {});
    lookup(
        u"SYS_RELATORIO_ITEM"_s, u"ID"_s, u"DESCRICAO"_s, u"LKP_REL_LINK"_s, u"LKP_REL"_s, ftString, 80, {});
    lookup(
        u"SYS_USUARIO"_s, u"ID"_s, u"ID"_s, u"LKP_DEV_ID_PENDT"_s, u"LKP_DEV_ID_PENDT"_s, ftInteger, 0, {});
    lookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"LKP_DEV_ID_PENDT"_s, u"LKP_DEV_PENDT"_s, ftString, 30, {});
}

void TCad_Tarefa::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    FDtSet->SetOnBeforeSendReg([this](TAbsDtSet *, TRegStatus pRegStatus) {
        if (pRegStatus == RegSt_Deleting)
            ExcluirDependentes();
    });
    TTextosCampo::Ligar(*Campo(u"STATUS"_s), TTarefaStatus::Textos(), kRegrasTextos);
    TTextosCampo::Ligar(*Campo(u"TIPO"_s), TTarefaTipo::Textos(), kRegrasTextos);
    // The meeting flag takes any other text as -1.
    TTextosCampo::Ligar(*Campo(u"REUNIAO_VERSAO"_s), TextosReuniaoVersao(),
        { .EmBranco = TTextosCampo::TEmBranco::Limpa,
            .Desconhecido = TTextosCampo::TDesconhecido::GuardaMenosUm });
    Campo(u"DATA_ENTREGA"_s)->OnSetText
        = [this](TField *Sender, const QString &pText) { FieldSetText(Sender, pText); };
    FValidarEquipe = true;
}

void TCad_Tarefa::DataSetNewRecord(TDataSet *)
{
    if (!EmEstadoNormal(*FDtSet))
        return;
    for (const QString &nome : { u"FK_CADASTRO"_s, u"FK_VERSAO"_s, u"FK_SISTEMA"_s })
        Campo(nome)->Clear();
    const TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    Campo(u"LKP_USUARIO"_s)->SetAsString(usuario.Nome);
    Campo(u"FK_USUARIO"_s)->SetAsInteger(usuario.ID);
    Campo(u"STATUS"_s)->SetAsInteger(TTarefaStatus::TrfSts_AguardandoAnalise);
    Campo(u"TIPO"_s)->SetAsInteger(TTarefaTipo::kNaoInformado);
    Campo(u"DATA_SOLICITACAO"_s)->SetAsDateTime(TBaseDadosPadrao::BD()->GetDateTime());
    Campo(u"DIFICULDADE_ESTIMADA"_s)->SetAsInteger(1);
    Campo(u"QTDE_REFERENCIA"_s)->SetAsInteger(0);
}

void TCad_Tarefa::Recusar(const QString &pCampo, const QString &pMensagem)
{
    FCampoPendente = pCampo;
    throw TExceptionValidacao(pMensagem);
}

void TCad_Tarefa::DataSetBeforePost(TDataSet *)
{
    if (!EmEstadoNormal(*FDtSet) || FDtSet->FieldByName(TDtSetTemp::RegSt).AsInteger() == int(RegSt_Deleting))
        return;
    FCampoPendente.clear();
    const int tipo = Inteiro(*Campo(u"TIPO"_s), TTarefaTipo::kNaoInformado);
    if (EhErro(tipo)) {
        if (Inteiro(*Campo(u"IMPACTO"_s)) == 0)
            Recusar(u"IMPACTO"_s, u"Por favor, informe o impacto da tarefa."_s);
        if (Inteiro(*Campo(u"INCIDENCIA"_s)) == 0)
            Recusar(u"INCIDENCIA"_s, u"Por favor, informe a incidencia da tarefa."_s);
    } else {
        Campo(u"IMPACTO"_s)->SetAsInteger(0);
        Campo(u"INCIDENCIA"_s)->SetAsInteger(0);
    }
    if (tipo == TTarefaTipo::kNaoInformado)
        Recusar(u"TIPO"_s, u"Por favor, informe o tipo da tarefa."_s);
    if (FValidarEquipe && Campo(u"FK_EQUIPE"_s)->IsNull())
        throw TExceptionValidacao(u"Informe a equipe!"_s);
    if (Campo(u"FK_CADASTRO"_s)->IsNull())
        throw TExceptionValidacao(u"Informe a empresa!"_s);
    if (Campo(u"FK_VERSAO"_s)->IsNull() && tipo == TTarefaTipo::TrfTp_Erro)
        throw TExceptionValidacao(u"Informe a Versao!"_s);
    if (Campo(u"FK_SISTEMA"_s)->IsNull())
        throw TExceptionValidacao(u"Informe o Sistema!"_s);
    if (Vazio(*Campo(u"ASSUNTO"_s)))
        throw TExceptionValidacao(u"Preencha o assunto!"_s);
    const int dificuldade = Inteiro(*Campo(u"DIFICULDADE_ESTIMADA"_s));
    if (dificuldade < 0 || dificuldade > 34)
        throw TExceptionValidacao(u"A Dificuldade estimada deve ser entre 0 e 34!"_s);
    if (FValidaAnexo && !ConfirmarSemAnexo())
        throw EAbort(QString());
}

bool TCad_Tarefa::ConfirmarSemAnexo() const
{
    for (const TCad_TarefaItem *item : findChildren<TCad_TarefaItem *>(Qt::FindDirectChildrenOnly)) {
        const TField &descricao = item->DtSet()->FieldByName(u"DESCRICAO_SOLICITACAO"_s);
        if (item->DtSet()->IsEmpty() || !descricao.AsString().contains(u"ANEXO"_s, Qt::CaseInsensitive))
            continue;
        for (const TCad_TarefaAnexo *anexo : findChildren<TCad_TarefaAnexo *>(Qt::FindDirectChildrenOnly))
            if (anexo->DtSet()->IsEmpty()
                && !TPN_Mensagem::Confirmacao(u"No assunto foi detectada a palavra ANEXO,\r"
                                              "deseja realmente salvar sem anexo informado?"_s))
                return false;
    }
    return true;
}

void TCad_Tarefa::FieldSetText(TField *Sender, const QString &pText)
{
    if (pText.isEmpty() || QString(pText).remove(u' ') == u"//"_s)
        Sender->Clear();
    else
        Sender->SetAsDateTime(Rtl::StrToDate(pText));
}

void TCad_Tarefa::ExlcuirTarafeReq(int pTarefaID)
{
    FTransaction->AbsDataBase()->ExecuteSQL(FTransaction,
        u"delete from tarefa_requisicao where fk_tarefa = :ID_TAREFA"_s, { Variant(pTarefaID) });
}

void TCad_Tarefa::ExcluirTarefaStatusLog(int pTarefaID)
{
    FTransaction->AbsDataBase()->ExecuteSQL(FTransaction,
        u"delete from tarefa_Status_log where fk_tarefa = :ID_TAREFA"_s, { Variant(pTarefaID) });
}

void TCad_Tarefa::ExcluirTarefaItem(int pTarefaID)
{
    FTransaction->AbsDataBase()->ExecuteSQL(
        FTransaction, u"delete from tarefa_item where fk_tarefa = :ID_TAREFA"_s, { Variant(pTarefaID) });
}

// Run inside the task's write, so the three deletes commit with the task's own delete or are
// undone with it.
void TCad_Tarefa::ExcluirDependentes()
{
    const int tarefa = Campo(u"ID"_s)->AsInteger();
    ExcluirTarefaStatusLog(tarefa);
    ExlcuirTarafeReq(tarefa);
    ExcluirTarefaItem(tarefa);
}
