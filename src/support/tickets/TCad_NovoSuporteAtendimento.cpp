#include "support/tickets/TCad_NovoSuporteAtendimento.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TDtSetTemp.h"
#include "data/TPN_Anexo.h"
#include "data/dataset/TField.h"
#include "support/setup/TFiltrosSuporte.h"
#include "support/setup/TTextosSuporte.h"
#include "support/tickets/TTecnicoSuporte.h"

using namespace Qt::StringLiterals;

namespace {

const QString kSelectAtendimento = uR"(select A.*, Usu.NOME LKP_USUARIO_DIGITACAO, Tec.FANTASIA LKP_TECNICO,
  Dep.DESCRICAO LKP_DEPARTAMENTO
from NEW_SUPORTE_ATENDIMENTO A
left join SYS_USUARIO Usu on Usu.ID = A.FK_USUARIO_DIGITACAO
inner join CADASTRO Tec on Tec.ID = A.FK_TECNICO
left join CADASTRO_DEPARTAMENTO Dep on Dep.ID = A.FK_CADASTRO_DEPARTAMENTO)"_s;

int UsuarioLogado()
{
    return TDadosGerais::getInstance().UsuarioAtual().ID;
}

} // namespace

// ---- attendance intervals ---------------------------------------------------------------------

void TCad_NovoSuporteAtendimento::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"FK_NEW_SUPORTE"_s, u"ID"_s });
    FDefTabela.TableName = u"NEW_SUPORTE_ATENDIMENTO"_s;
    FDefTabela.Generator = u"GEN_NEW_SUPORTE_ATENDIMENTO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_NEW_SUPORTE"_s;
    FDefTabela.SQL_Select
        = kSelectAtendimento + u"\nwhere A.FK_NEW_SUPORTE = :FK_NEW_SUPORTE order by A.DATA_INICIAL desc"_s;
    using enum TTipoLookup;
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO_DIGITACAO"_s,
        u"LKP_USUARIO_DIGITACAO"_s, ftString, 80, {}, false, TpLk_Generico);
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"FANTASIA"_s, u"FK_TECNICO"_s, u"LKP_TECNICO"_s, ftString,
        80, {}, false, TpLk_Generico);
    FDefTabela.AddLookup(u"CADASTRO_DEPARTAMENTO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_CADASTRO_DEPARTAMENTO"_s,
        u"LKP_DEPARTAMENTO"_s, ftString, 80, {}, false, TpLk_Generico);
}

void TCad_NovoSuporteAtendimento::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    TField &grau = *Campo(u"GRAU"_s);
    // An empty text clears the grade, an unknown one stores -1.
    TTextosCampo::Ligar(grau, TTextosSuporte::Graus(),
        { .EmBranco = TTextosCampo::TEmBranco::Limpa,
            .Desconhecido = TTextosCampo::TDesconhecido::GuardaMenosUm });
    grau.SetAlignment(TAlignment::taLeftJustify);
    for (const QString &nome : { u"DATA_INICIAL"_s, u"DATA_FINAL"_s })
        Campo(nome)->SetEditMask(u"99/99/9999 99:99:99;1; "_s);
}

void TCad_NovoSuporteAtendimento::DataSetNewRecord(TDataSet *)
{
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    Campo(u"LKP_USUARIO_DIGITACAO"_s)->SetAsString(usuario.Nome);
    Campo(u"FK_USUARIO_DIGITACAO"_s)->SetAsInteger(usuario.ID);
    const Variant tecnico = TTecnicoSuporte::Tecnico(FTransaction);
    const Variant grau = TTecnicoSuporte::Grau(tecnico, FTransaction);
    const Variant departamento = TTecnicoSuporte::DepartamentoEmpresa(tecnico, FTransaction);
    Campo(u"FK_TECNICO"_s)->SetAsVariant(tecnico);
    Campo(u"GRAU"_s)->SetAsVariant(grau);
    Campo(u"FK_CADASTRO_DEPARTAMENTO"_s)->SetAsVariant(departamento);
    Campo(u"DATA_INICIAL"_s)->SetAsDateTime(FTransaction->AbsDataBase()->GetDateTime());
    // The ticket passes to the technician who starts the interval.
    if (TBase *ticket = MasterBase()) {
        if (!grau.IsNull())
            ticket->Campo(u"GRAU"_s)->SetAsVariant(grau);
        ticket->Campo(u"FK_CADASTRO_DEPARTAMENTO"_s)->SetAsVariant(departamento);
        ticket->Campo(u"FK_USUARIO_DIGITACAO"_s)->SetAsInteger(usuario.ID);
        ticket->Campo(u"FK_TECNICO"_s)->SetAsVariant(tecnico);
    }
    if (grau.IsNull())
        Campo(u"GRAU"_s)->SetAsInteger(1);
}

// ---- attachments ------------------------------------------------------------------------------

void TCad_NovoSuporteAnexo::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"FK_NEW_SUPORTE"_s, u"ID"_s });
    FDefTabela.TableName = u"NEW_SUPORTE_ANEXO"_s;
    FDefTabela.Generator = u"GEN_NEW_SUPORTE_ANEXO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_NEW_SUPORTE"_s;
    FDefTabela.SQL_Select = u"select ANE.*, Usu.NOME LKP_USUARIO from NEW_SUPORTE_ANEXO ANE\n"
                            "left join SYS_USUARIO Usu on Usu.ID = ANE.FK_USUARIO\n"
                            "where ANE.FK_NEW_SUPORTE = :FK_NEW_SUPORTE order by ANE.ID"_s;
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, ftString,
        50, {}, false, TTipoLookup::TpLk_Generico);
}

void TCad_NovoSuporteAnexo::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    FDtSet->BeforeDelete = [this](TDataSet *pDataSet) { DataSetBeforeDelete(pDataSet); };
}

void TCad_NovoSuporteAnexo::ExigirDono()
{
    TPN_Anexo::ExigirDono(*Campo(u"FK_USUARIO"_s), u"Não é possivel alterar um registo de outro usuario!"_s);
}

void TCad_NovoSuporteAnexo::DataSetBeforePost(TDataSet *)
{
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    if (FDtSet->State() == dsEdit)
        ExigirDono();
    Campo(u"FK_USUARIO"_s)->SetAsInteger(UsuarioLogado());
    Campo(u"DATE_TIME"_s)->SetAsDateTime(FTransaction->AbsDataBase()->GetDateTime());
    if (Campo(u"ANEXO"_s)->IsNull())
        throw TExceptionValidacao(u"Por favor, selecione o arquivo."_s);
}

void TCad_NovoSuporteAnexo::DataSetBeforeDelete(TDataSet *)
{
    if (FDtSet->Status() == DtSetSt_Browsing)
        ExigirDono();
}

void TCad_NovoSuporteAnexo::NewFile(const QString &pFileName)
{
    const QString nome = TPN_Anexo::NewFile(pFileName, *Campo(u"ANEXO"_s), kTamanhoMaximo).left(1000);
    Campo(u"DESCRICAO"_s)->SetAsString(nome);
    Campo(u"ANEXO_TIPO"_s)->SetAsString(TPN_Anexo::ExtensaoDoNome(nome));
}

// ---- intervals query --------------------------------------------------------------------------

QString TCns_NovoSuporteAtendimento::RetornaSQL()
{
    return TFiltrosSuporte::Montar(kSelectAtendimento, RetornaFiltro(), u"A.DATA_INICIAL DESC"_s);
}

QString TCns_NovoSuporteAtendimento::RetornaFiltro()
{
    QStringList condicoes;
    if (SuporteID != 0)
        condicoes << u"A.FK_NEW_SUPORTE = :SUPORTE_ID"_s;
    if (AtendimentoDif != 0)
        condicoes << u"A.ID <> :ATENDIMENTO_DIF"_s;
    return condicoes.join(u" and "_s);
}

void TCns_NovoSuporteAtendimento::AtribuirParametros(TAbsQuery &pQuery)
{
    if (SuporteID != 0)
        pQuery.ParamByName(u"SUPORTE_ID"_s).SetAsInteger(SuporteID);
    if (AtendimentoDif != 0)
        pQuery.ParamByName(u"ATENDIMENTO_DIF"_s).SetAsInteger(AtendimentoDif);
}

void TCns_NovoSuporteAtendimento::LimpaFiltro()
{
    SuporteID = 0;
    AtendimentoDif = 0;
}

void TCns_NovoSuporteAtendimento::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TField &grau = FQuery->FieldByName(u"GRAU"_s);
    TTextosCampo::Mostrar(grau, TTextosSuporte::Graus());
    grau.SetAlignment(TAlignment::taLeftJustify);
}
