#include "development/versions/TCad_VersaoScript.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "data/dataset/TTextosCampo.h"
#include "development/tasks/TTarefaCampos.h"
#include "development/versions/TCamposVersao.h"
#include "support/setup/TFiltrosSuporte.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TVersaoScriptStatus;

namespace {

constexpr TTextosCampo::TRegras kRegras { .EmBranco = TTextosCampo::TEmBranco::Limpa,
    .ForaDaLista = TTextosCampo::TForaDaLista::MostraCodigo };

// One guarded update in a transaction of its own: only the statement that still finds the
// script pending changes it.
void Analisar(int pID, int pStatus, const Variant &pMotivo, TAbsDataBase *pBase)
{
    TAbsDataBase *base = pBase ? pBase : TBaseDadosPadrao::BD();
    std::unique_ptr<TAbsTransaction> transacao(base->GetNewAbsTransaction());
    qint64 linhas = 0;
    EmTransacao(*transacao, [&] {
        linhas = base->ExecuteSQLLinhas(transacao.get(),
            u"update VERSAO_SCRIPT set STATUS = :STATUS, MOTIVO = :MOTIVO, FK_USUARIO_ANALISE = :FK_USUARIO, "
            "DATA_HORA_ANALISE = CURRENT_TIMESTAMP where ID = :ID and STATUS = :PENDENTE"_s,
            { Variant(pStatus), pMotivo, Variant(TTarefaCampos::UsuarioLogado()), Variant(pID),
                Variant(int(VrsScr_Pendente)) });
    });
    if (linhas == 0)
        throw TExceptionValidacao(
            u"O script %1 não está pendente: ele já foi analisado ou foi excluído."_s.arg(pID));
}

} // namespace

namespace TVersaoScriptStatus {

const QStringList &Textos()
{
    static const QStringList textos { u"Pendente"_s, u"Aprovado"_s, u"Reprovado"_s };
    return textos;
}

} // namespace TVersaoScriptStatus

void TCad_VersaoScript::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"VERSAO_SCRIPT"_s;
    FDefTabela.Generator = u"GEN_VERSAO_SCRIPT"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select
        = uR"(select VS.*, V.DESCRICAO LKP_VERSAO, S.DESCRICAO LKP_SISTEMA, U.NOME LKP_USUARIO,
  UA.NOME LKP_USUARIO_ANALISE
from VERSAO_SCRIPT VS
left join VERSAO V on V.ID = VS.FK_VERSAO
left join SISTEMA S on S.ID = VS.FK_SISTEMA
left join SYS_USUARIO U on U.ID = VS.FK_USUARIO
left join SYS_USUARIO UA on UA.ID = VS.FK_USUARIO_ANALISE
where VS.ID = :ID)"_s;
    FDefTabela.AddLookup(u"VERSAO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_VERSAO"_s, u"LKP_VERSAO"_s, ftString, 100,
        {}, true, TTipoLookup::TpLk_Generico);
    FDefTabela.AddLookup(u"SISTEMA"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_SISTEMA"_s, u"LKP_SISTEMA"_s, ftString,
        100, {}, true, TTipoLookup::TpLk_Generico);
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, ftString,
        100, {}, true, TTipoLookup::TpLk_Generico);
}

void TCad_VersaoScript::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TTextosCampo::Ligar(*Campo(u"STATUS"_s), Textos(), kRegras);
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_VersaoScript::DataSetNewRecord(TDataSet *)
{
    if (!TTarefaCampos::EmEstadoNormal(*FDtSet))
        return;
    TCamposVersao::PreencherAutoria(*this);
    Campo(u"STATUS"_s)->SetAsInteger(VrsScr_Pendente);
}

void TCad_VersaoScript::ValidarAlteracao()
{
    if (FDtSet->IsEmpty())
        return;
    const TField &autor = *Campo(u"FK_USUARIO"_s);
    if (autor.IsNull() || autor.AsInteger() != TTarefaCampos::UsuarioLogado())
        throw TExceptionValidacao(u"Não é possível alterar o script de outro usuário!"_s);
    const Variant status = FDtSet->State() == dsBrowse ? Campo(u"STATUS"_s)->AsVariant()
                                                       : FDtSet->OldValue(Campo(u"STATUS"_s)->Index());
    if (!status.IsNull() && status.AsInteger() == VrsScr_Aprovado)
        throw TExceptionValidacao(u"Um script aprovado não pode mais ser alterado!"_s);
}

void TCad_VersaoScript::DataSetBeforePost(TDataSet *)
{
    if (!TTarefaCampos::EmEstadoNormal(*FDtSet) || TCamposVersao::Excluindo(*FDtSet))
        return;
    if (FDtSet->State() != dsInsert) {
        ValidarAlteracao();
        // The author's change answers the rejection: the script waits for a new analysis.
        const Variant antes = FDtSet->OldValue(Campo(u"STATUS"_s)->Index());
        if (!antes.IsNull() && antes.AsInteger() == VrsScr_Reprovado) {
            Campo(u"STATUS"_s)->SetAsInteger(VrsScr_Pendente);
            for (const QString &campo : { u"MOTIVO"_s, u"FK_USUARIO_ANALISE"_s, u"DATA_HORA_ANALISE"_s })
                Campo(campo)->Clear();
        }
    }
    TCamposVersao::Exigir(*Campo(u"FK_VERSAO"_s), u"Informe a versão do script!"_s);
    TCamposVersao::Exigir(*Campo(u"DESCRICAO"_s), u"Informe a descrição do script!"_s);
    TCamposVersao::Exigir(*Campo(u"SCRIPT"_s), u"Informe o script!"_s);
}

void TCad_VersaoScript::Aprovar(int pID, TAbsDataBase *pBase)
{
    Analisar(pID, VrsScr_Aprovado, Variant::Null(), pBase);
}

void TCad_VersaoScript::Reprovar(int pID, const QString &pMotivo, TAbsDataBase *pBase)
{
    if (pMotivo.trimmed().isEmpty())
        throw TExceptionValidacao(u"Informe o motivo da reprovação do script!"_s);
    Analisar(pID, VrsScr_Reprovado, Variant(pMotivo.trimmed()), pBase);
}

// ---- query ------------------------------------------------------------------------------------

TCns_VersaoScript::TCns_VersaoScript(QObject *AOwner, TAbsDataBase *pBase)
    : TBasePesquisa(AOwner, pBase)
{
    LerSobDemanda();
}

QString TCns_VersaoScript::RetornaSQL()
{
    return TFiltrosSuporte::Montar(
        uR"(select VS.ID, VS.DESCRICAO, VS.STATUS, VS.FK_VERSAO, V.DESCRICAO LKP_VERSAO,
  VS.FK_SISTEMA, S.DESCRICAO LKP_SISTEMA, VS.FK_USUARIO, U.NOME LKP_USUARIO, VS.DATA_HORA, VS.MOTIVO,
  UA.NOME LKP_USUARIO_ANALISE, VS.DATA_HORA_ANALISE
from VERSAO_SCRIPT VS
left join VERSAO V on V.ID = VS.FK_VERSAO
left join SISTEMA S on S.ID = VS.FK_SISTEMA
left join SYS_USUARIO U on U.ID = VS.FK_USUARIO
left join SYS_USUARIO UA on UA.ID = VS.FK_USUARIO_ANALISE)"_s,
        RetornaFiltro(), u"VS.ID desc"_s);
}

QString TCns_VersaoScript::RetornaFiltro()
{
    QString filtro;
    TTarefaCampos::FiltrarIgual(filtro, u"VS.ID"_s, ID);
    TTarefaCampos::FiltrarIgual(filtro, u"VS.FK_VERSAO"_s, Versao);
    TTarefaCampos::FiltrarIgual(filtro, u"VS.FK_SISTEMA"_s, Sistema);
    TTarefaCampos::FiltrarIgual(filtro, u"VS.FK_USUARIO"_s, Usuario);
    if (Status >= 0)
        TPN_DataBase::FiltraNro(filtro, u"VS.STATUS"_s, Status, TNumericoFiltro::Igual, true);
    TFiltrosSuporte::FiltrarDescricao(filtro, u"VS.DESCRICAO"_s, Descricao);
    return filtro;
}

void TCns_VersaoScript::LimpaFiltro()
{
    ID = 0;
    Versao = 0;
    Sistema = 0;
    Usuario = 0;
    Status = kSemStatus;
    Descricao.clear();
}

void TCns_VersaoScript::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TTextosCampo::Mostrar(FQuery->FieldByName(u"STATUS"_s), Textos());
}

void TCns_VersaoScript::AtribuirParametros(TAbsQuery &pQuery)
{
    TFiltrosSuporte::AtribuirDescricao(pQuery, Descricao);
}

// ---- independent scripts ----------------------------------------------------------------------

void TCad_VersaoScriptIndependente::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"VERSAO_SCRIPT_INDEPENDENTE"_s;
    FDefTabela.Generator = u"GEN_VERSAO_SCRIPT_INDEPENDENTE"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = uR"(select VScript.*, U.NOME LKP_USUARIO
from VERSAO_SCRIPT_INDEPENDENTE VScript
left join SYS_USUARIO U on U.ID = VScript.FK_USUARIO
where VScript.ID = :ID)"_s;
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, ftString,
        100, {}, true, TTipoLookup::TpLk_Generico);
}

void TCad_VersaoScriptIndependente::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_VersaoScriptIndependente::DataSetNewRecord(TDataSet *)
{
    if (!TTarefaCampos::EmEstadoNormal(*FDtSet))
        return;
    TCamposVersao::PreencherAutoria(*this);
}

void TCad_VersaoScriptIndependente::DataSetBeforePost(TDataSet *)
{
    if (!TTarefaCampos::EmEstadoNormal(*FDtSet) || TCamposVersao::Excluindo(*FDtSet))
        return;
    TCamposVersao::Exigir(*Campo(u"DESCRICAO"_s), u"Informe a descrição do script!"_s);
    TCamposVersao::Exigir(*Campo(u"SCRIPT"_s), u"Informe o script!"_s);
}

QString TCns_VersaoScriptIndependente::RetornaSQL()
{
    return TFiltrosSuporte::Montar(
        u"select VScript.ID, VScript.DESCRICAO, VScript.DATA_HORA from VERSAO_SCRIPT_INDEPENDENTE VScript"_s,
        RetornaFiltro(), u"VScript.DESCRICAO"_s);
}

QString TCns_VersaoScriptIndependente::RetornaFiltro()
{
    QString filtro;
    TTarefaCampos::FiltrarIgual(filtro, u"VScript.ID"_s, ID);
    TFiltrosSuporte::FiltrarDescricao(filtro, u"VScript.DESCRICAO"_s, Descricao);
    return filtro;
}

void TCns_VersaoScriptIndependente::LimpaFiltro()
{
    ID = 0;
    Descricao.clear();
}

void TCns_VersaoScriptIndependente::AtribuirParametros(TAbsQuery &pQuery)
{
    TFiltrosSuporte::AtribuirDescricao(pQuery, Descricao);
}
