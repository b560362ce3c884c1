#include "support/history/TCns_SuporteConsulta.h"

#include "data/dataset/TDataSet.h"
#include "support/tickets/TCns_NovoSuporte.h"

using namespace Qt::StringLiterals;

namespace {

// UNION drops repeated rows by comparing their values, which a blob column does not give;
// the text is compared as one of at most 8,000 characters.
QString Informacao(const QString &pTexto)
{
    return u"cast(substring(upper("_s + pTexto + u") from 1 for 8000) as varchar(8000)) as INFORMACAO, "_s;
}

} // namespace

QString TCns_SuporteConsulta::RetornaSQL()
{
    FParametros.Limpar();
    const QString tipo = QString::number(int(TipoSuporte));
    const QString limite = QString::number(kLimite);
    const QString descricao = FParametros.Contem(Descricao);
    const QString protocolo = FParametros.Contem(Protocolo);
    const QString colunas
        = u"S.ID, S.DATA_INICIAL, S.PROTOCOLO, S.ASSUNTO, Cli.RAZAO_SOCIAL as LKP_EMPRESA, "_s;
    const QString tags = TCns_NovoSuporte::NomesDasTags() + u" as TAG"_s;
    const QString cliente = u"left join CADASTRO Cli on Cli.ID = S.FK_EMPRESA\n"_s;
    return u"select * from (select first "_s + limite + u' ' + colunas + Informacao(u"S.PROBLEMA"_s) + tags
        + u"\nfrom NEW_SUPORTE S\n"_s + cliente + u"where S.TIPO_SUPORTE = "_s + tipo
        + u" and (upper(S.ASSUNTO || S.PROBLEMA) like "_s + descricao + u" or S.PROTOCOLO_CONSULTA like "_s
        + protocolo + u")\norder by S.DATA_INICIAL desc) union\nselect * from (select first "_s + limite
        + u' ' + colunas + Informacao(u"S.PROBLEMA || ascii_char(13) || ascii_char(13) || Atd.SOLUCAO"_s)
        + tags + u"\nfrom NEW_SUPORTE_ATENDIMENTO Atd\njoin NEW_SUPORTE S on S.ID = Atd.FK_NEW_SUPORTE\n"_s
        + cliente + u"where S.TIPO_SUPORTE = "_s + tipo + u" and upper(Atd.SOLUCAO) like "_s + descricao
        + u"\norder by S.DATA_INICIAL desc)\norder by 2 desc"_s;
}

void TCns_SuporteConsulta::LimpaFiltro()
{
    Descricao.clear();
    Protocolo.clear();
}

void TCns_SuporteConsulta::AtribuirParametros(TAbsQuery &pQuery)
{
    FParametros.Atribuir(pQuery);
}
