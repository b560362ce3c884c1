#include "support/tickets/TCad_SuporteEvento.h"

#include "access/TPN_TraducaoErro.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "support/setup/TFiltrosSuporte.h"
#include "support/tickets/TSuporteProtocolo.h"

using namespace Qt::StringLiterals;

namespace {

// Only emptiness counts: a text of blanks is a text.
void ExigirTexto(TField &pCampo, const QString &pMensagem)
{
    if (pCampo.IsNull() || pCampo.AsString().isEmpty()) {
        TPN_DataBase::FocarCampo(pCampo);
        throw TExceptionValidacao(pMensagem);
    }
}

} // namespace

// ---- events -----------------------------------------------------------------------------------

void TCad_SuporteEvento::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"SUPORTE_EVENTO"_s;
    FDefTabela.Generator = u"GEN_SUPORTE_EVENTO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select
        = u"select SE.*, E.DESCRICAO as LKP_EVENTO, U.NOME as LKP_USUARIO from SUPORTE_EVENTO SE "
          "inner join EVENTO E on E.ID = SE.FK_EVENTO "
          "inner join SYS_USUARIO U on U.ID = SE.FK_USUARIO where SE.ID = :ID"_s;
    using enum TTipoLookup;
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, ftString,
        30, {}, false, TpLk_Generico);
    FDefTabela.AddLookup(u"EVENTO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_EVENTO"_s, u"LKP_EVENTO"_s, ftString, 80,
        {}, false, TpLk_Generico);
}

void TCad_SuporteEvento::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_SuporteEvento::DataSetNewRecord(TDataSet *)
{
    // Loaded rows pass through here too: they bring their own values, and must not use up a
    // protocol number of the tickets' series.
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    TDadosGerais &dados = TDadosGerais::getInstance();
    Campo(u"FK_NORVIA"_s)->SetAsInteger(dados.EmpresaID());
    Campo(u"FK_USUARIO"_s)->SetAsInteger(dados.UsuarioAtual().ID);
    Campo(u"DATA_HORA"_s)->SetAsDateTime(TBaseDadosPadrao::BD()->GetDateTime());
    Campo(u"PROTOCOLO"_s)->SetAsString(TSuporteProtocolo::Proximo());
}

void TCad_SuporteEvento::DataSetBeforePost(TDataSet *)
{
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    TField &evento = *Campo(u"FK_EVENTO"_s);
    if (evento.IsNull()) {
        TPN_DataBase::FocarCampo(evento);
        throw TExceptionValidacao(u"Por favor, selecione o evento!"_s);
    }
    ExigirTexto(*Campo(u"CONTATO_NOME"_s), u"Por favor, informe o nome!"_s);
    ExigirTexto(*Campo(u"CONTATO_TELEFONE"_s), u"Por favor, informe o telefone!"_s);
    ExigirTexto(*Campo(u"DESCRICAO"_s), u"Por favor, informe a descrição!"_s);
}

// ---- event types ------------------------------------------------------------------------------

void TCad_Evento::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"EVENTO"_s;
    FDefTabela.Generator = u"GEN_EVENTO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select * from EVENTO where ID = :ID"_s;
}

void TCad_Evento::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_Evento::DataSetBeforePost(TDataSet *)
{
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    TField &descricao = *Campo(u"DESCRICAO"_s);
    if (descricao.IsNull()) {
        TPN_DataBase::FocarCampo(descricao);
        throw TExceptionValidacao(u"Por favor, informe a descrição."_s);
    }
}

QString TCad_Evento::MotivoExclusaoRecusada(const std::exception &E)
{
    return TPN_TraducaoErro::ViolaChaveEstrangeira(E, u"FK_SUPORTE_EVENTO_2"_s, u"SUPORTE_EVENTO"_s)
        ? u"Não é possível excluir um evento que já foi utilizado!"_s
        : QString();
}

// ---- event-type query -------------------------------------------------------------------------

QString TCns_Evento::RetornaSQL()
{
    return TFiltrosSuporte::Montar(u"select * from EVENTO"_s, RetornaFiltro(), u"DESCRICAO"_s);
}

QString TCns_Evento::RetornaFiltro()
{
    QString filtro;
    if (ID != 0)
        TPN_DataBase::FiltraNro(filtro, u"ID"_s, ID, TNumericoFiltro::Igual, true);
    TFiltrosSuporte::FiltrarDescricao(filtro, u"DESCRICAO"_s, Descricao);
    return filtro;
}

void TCns_Evento::LimpaFiltro()
{
    ID = 0;
    Descricao.clear();
}

void TCns_Evento::AtribuirParametros(TAbsQuery &pQuery)
{
    TFiltrosSuporte::AtribuirDescricao(pQuery, Descricao);
}
