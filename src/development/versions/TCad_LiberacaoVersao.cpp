#include "development/versions/TCad_LiberacaoVersao.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TTarefaStatus.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "development/tasks/TTarefaCampos.h"
#include "development/versions/TCamposVersao.h"
#include "support/setup/TFiltrosSuporte.h"

#include <QSet>

using namespace Qt::StringLiterals;
using namespace TTarefaStatus;

namespace {

// Requests for one customer's own needs, released per company group.
constexpr int kRequisicaoEspecifica = 1;

} // namespace

void TCad_LiberacaoVersao::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"VERSAO_LIBERACAO"_s;
    FDefTabela.Generator = u"GEN_VERSAO_LIBERACAO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = uR"(select L.*, V.DESCRICAO LKP_VERSAO, G.DESCRICAO LKP_GRUPO, U.NOME LKP_USUARIO
from VERSAO_LIBERACAO L
left join VERSAO V on V.ID = L.FK_VERSAO
left join CADASTRO_GRUPO G on G.ID = L.FK_CADASTRO_GRUPO
left join SYS_USUARIO U on U.ID = L.FK_USUARIO
where L.ID = :ID)"_s;
    FDefTabela.AddLookup(u"VERSAO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_VERSAO"_s, u"LKP_VERSAO"_s, ftString, 100,
        {}, true, TTipoLookup::TpLk_Generico);
    FDefTabela.AddLookup(u"CADASTRO_GRUPO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_CADASTRO_GRUPO"_s, u"LKP_GRUPO"_s,
        ftString, 100, {}, true, TTipoLookup::TpLk_Generico);
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, ftString,
        100, {}, true, TTipoLookup::TpLk_Generico);
}

void TCad_LiberacaoVersao::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    // After the systems are written too; a deleted release matches no task.
    SetOnAfterSendDB([this](TBaseSistema *) {
        if (!FDtSet->IsEmpty())
            LiberarTarefas(Campo(u"ID"_s)->AsInteger());
    });
    FSistemas = TBaseSistema::Create<TCad_LiberacaoVersaoSistema>(this);
}

void TCad_LiberacaoVersao::DataSetNewRecord(TDataSet *)
{
    if (!TTarefaCampos::EmEstadoNormal(*FDtSet))
        return;
    TCamposVersao::PreencherAutoria(*this);
}

void TCad_LiberacaoVersao::DataSetBeforePost(TDataSet *)
{
    if (!TTarefaCampos::EmEstadoNormal(*FDtSet) || TCamposVersao::Excluindo(*FDtSet))
        return;
    TCamposVersao::Exigir(*Campo(u"FK_VERSAO"_s), u"Informe a versão liberada!"_s);
    TCamposVersao::Exigir(*Campo(u"FK_CADASTRO_GRUPO"_s), u"Informe o grupo de empresas!"_s);
    if (FSistemas->Vazio())
        throw TExceptionValidacao(u"Informe ao menos um sistema liberado!"_s);
    if (const std::optional<QString> repetido = FSistemas->SistemaRepetido())
        throw TExceptionValidacao(u"Sistema repetido na liberação!\r"_s + *repetido);
}

void TCad_LiberacaoVersao::LiberarTarefas(int pID)
{
    FTransaction->AbsDataBase()->ExecuteSQL(FTransaction,
        u"UPDATE TAREFA T SET T.STATUS = "_s + QString::number(TrfSts_Disponivel) + u" WHERE T.STATUS = "_s
            + QString::number(TrfSts_AguardandoVersao)
            + u" and  EXISTS (SELECT TR.FK_TAREFA FROM TAREFA_REQUISICAO TR "
              "INNER JOIN REQUISICAO R ON (R.ID = TR.FK_REQUISICAO and R.TIPO = "_s
            + QString::number(kRequisicaoEspecifica)
            + u")"
              "INNER JOIN CADASTRO C ON (C.ID = R.FK_CADASTRO) "
              "INNER JOIN VERSAO_LIBERACAO L ON (L.ID = :ID and L.FK_VERSAO = R.FK_VERSAO "
              "and L.FK_CADASTRO_GRUPO = C.FK_CADASTRO_GRUPO) "
              "WHERE EXISTS (SELECT 1 FROM VERSAO_LIBERACAO_SISTEMA LS WHERE LS.FK_VERSAO_LIBERACAO = L.ID "
              "and LS.FK_SISTEMA = R.FK_SISTEMA) and (TR.FK_TAREFA = T.ID))"_s,
        { Variant(pID) });
}

// ---- systems ----------------------------------------------------------------------------------

void TCad_LiberacaoVersaoSistema::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"FK_VERSAO_LIBERACAO"_s, u"ID"_s });
    FDefTabela.TableName = u"VERSAO_LIBERACAO_SISTEMA"_s;
    FDefTabela.Generator = u"GEN_VERSAO_LIBERACAO_SISTEMA"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = uR"(select LS.*, S.DESCRICAO LKP_SISTEMA
from VERSAO_LIBERACAO_SISTEMA LS
left join SISTEMA S on S.ID = LS.FK_SISTEMA
where LS.FK_VERSAO_LIBERACAO = :FK_VERSAO_LIBERACAO
order by LS.ID)"_s;
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_VERSAO_LIBERACAO"_s;
    FDefTabela.AddLookup(u"SISTEMA"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_SISTEMA"_s, u"LKP_SISTEMA"_s, ftString,
        100, {}, true, TTipoLookup::TpLk_Generico);
}

void TCad_LiberacaoVersaoSistema::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_LiberacaoVersaoSistema::DataSetBeforePost(TDataSet *)
{
    if (!TTarefaCampos::EmEstadoNormal(*FDtSet) || TCamposVersao::Excluindo(*FDtSet))
        return;
    TCamposVersao::Exigir(*Campo(u"FK_SISTEMA"_s), u"Informe um sistema cadastrado!"_s);
    if (TTarefaCampos::Vazio(*Campo(u"LKP_SISTEMA"_s))) {
        TPN_DataBase::FocarCampo(*Campo(u"FK_SISTEMA"_s));
        throw TExceptionValidacao(u"Informe um sistema cadastrado!"_s);
    }
}

// Rows marked for deletion are hidden while browsing.
bool TCad_LiberacaoVersaoSistema::Vazio() const
{
    return FDtSet->IsEmpty();
}

std::optional<QString> TCad_LiberacaoVersaoSistema::SistemaRepetido() const
{
    const int atual = FDtSet->IsEmpty() ? 0 : FDtSet->RecNo();
    QSet<int> vistos;
    std::optional<QString> repetido;
    for (FDtSet->First(); !FDtSet->Eof() && !repetido; FDtSet->Next()) {
        const int sistema = FDtSet->FieldByName(u"FK_SISTEMA"_s).AsInteger();
        if (vistos.contains(sistema))
            repetido = FDtSet->FieldByName(u"LKP_SISTEMA"_s).AsString();
        vistos.insert(sistema);
    }
    if (atual > 0)
        FDtSet->SetRecNo(atual);
    return repetido;
}

// ---- query ------------------------------------------------------------------------------------

QString TCns_LiberacaoVersao::RetornaSQL()
{
    return TFiltrosSuporte::Montar(uR"(select L.ID, L.FK_VERSAO, V.DESCRICAO LKP_VERSAO, L.FK_CADASTRO_GRUPO,
  G.DESCRICAO LKP_GRUPO, U.NOME LKP_USUARIO, L.DATA_HORA
from VERSAO_LIBERACAO L
left join VERSAO V on V.ID = L.FK_VERSAO
left join CADASTRO_GRUPO G on G.ID = L.FK_CADASTRO_GRUPO
left join SYS_USUARIO U on U.ID = L.FK_USUARIO)"_s,
        RetornaFiltro(), u"L.DATA_HORA desc, L.ID desc"_s);
}

QString TCns_LiberacaoVersao::RetornaFiltro()
{
    QString filtro;
    TTarefaCampos::FiltrarIgual(filtro, u"L.ID"_s, ID);
    TTarefaCampos::FiltrarIgual(filtro, u"L.FK_VERSAO"_s, Versao);
    TTarefaCampos::FiltrarIgual(filtro, u"L.FK_CADASTRO_GRUPO"_s, Grupo);
    return filtro;
}

void TCns_LiberacaoVersao::LimpaFiltro()
{
    ID = 0;
    Versao = 0;
    Grupo = 0;
}
