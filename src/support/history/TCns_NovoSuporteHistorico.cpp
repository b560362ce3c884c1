#include "support/history/TCns_NovoSuporteHistorico.h"

#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"

using namespace Qt::StringLiterals;

namespace {

// The first 200 characters of the solution of the ticket's most recent attendance. It comes
// before S.* so that the ticket's own SOLUCAO column is the one renamed.
const QString kUltimaSolucao = u"(select first 1 cast(substring(Atd.SOLUCAO from 1 for 200) as varchar(200)) "
                               "from NEW_SUPORTE_ATENDIMENTO Atd where Atd.FK_NEW_SUPORTE = S.ID "
                               "order by coalesce(Atd.DATA_FINAL, Atd.DATA_INICIAL) desc) as SOLUCAO"_s;
const QString kAtendido
    = u"exists (select 1 from NEW_SUPORTE_ATENDIMENTO Atd where Atd.FK_NEW_SUPORTE = S.ID"_s;

} // namespace

QString TCns_NovoSuporteHistorico::RetornaSQL()
{
    FParametros.Limpar();
    QString sql = u"select "_s + kUltimaSolucao + u", S.*, "_s + ColunasDosJuntados() + u",\n"_s
        + ColunaTagList()
        + u", S.DATA_INICIAL as DATA_INICIAL_ATENDIMENTO, S.DATA_FINAL as DATA_FINAL_ATENDIMENTO\n"_s
        + Juncoes() + u"\nleft join ACOMPANHAMENTO_ITEM Acp on Acp.FK_SUPORTE = S.ID"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u"\norder by coalesce(S.DATA_FINAL, S.DATA_INICIAL) desc"_s;
}

// The technician's desk list (open and closed together) takes none of the history's own
// conditions; otherwise they join the lists' filters.
QString TCns_NovoSuporteHistorico::RetornaFiltro()
{
    QString filtro = TCns_NovoSuporte::RetornaFiltro();
    if (Finalizados && EmEspera && FiltraUsuarioLogado)
        return filtro;
    if (AcompanhamentoID != 0)
        TPN_DataBase::FiltraNro(filtro, u"Acp.ID"_s, AcompanhamentoID, TNumericoFiltro::Igual, true);
    FiltrarTextos(filtro);
    return filtro;
}

// The protocol search compares PROTOCOLO_CONSULTA, the free text PROTOCOLO; the tag names are
// compared as stored.
void TCns_NovoSuporteHistorico::FiltrarTextos(QString &pFiltro)
{
    if (!Protocolo.isEmpty()) {
        Protocolo = Protocolo.toUpper();
        TPN_DataBase::Filtro(pFiltro,
            kAtendido + u") and upper(S.PROTOCOLO_CONSULTA) like "_s + FParametros.Contem(Protocolo), true);
        return;
    }
    if (Dinamico.isEmpty())
        return;
    Dinamico = Dinamico.toUpper();
    const QString texto = FParametros.Contem(Dinamico);
    TPN_DataBase::Filtro(pFiltro,
        kAtendido + u" and (upper(S.PROTOCOLO) like "_s + texto + u" or upper(S.ASSUNTO) like "_s + texto
            + u" or "_s + NomesDasTags() + u" like "_s + texto + u" or upper(Atd.SOLUCAO) like "_s + texto
            + u"))"_s,
        true);
}

void TCns_NovoSuporteHistorico::LimpaFiltro()
{
    TCns_NovoSuporte::LimpaFiltro();
    AcompanhamentoID = 0;
    Protocolo.clear();
    Dinamico.clear();
}

void TCns_NovoSuporteHistorico::AtribuirParametros(TAbsQuery &pQuery)
{
    FParametros.Atribuir(pQuery);
}
