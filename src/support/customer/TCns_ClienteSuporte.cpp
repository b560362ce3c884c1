#include "support/customer/TCns_ClienteSuporte.h"

using namespace Qt::StringLiterals;

namespace {

const QString kOperacao = u"(select first 1 Neg.OPERACAO from CADASTRO_NEGATIVACAO Neg "
                          "where Neg.FK_CADASTRO = Cad.ID order by Neg.DATA_HORA desc)"_s;

// The satellites of the centrals of the customer's group that have a satellite of this customer.
const QString kQuantidadeReplicacao
    = u"(select count(*) from REPLICADOR_CENTRAL Cen\n"
      "    join REPLICADOR_SATELITE Sat on Sat.FK_REPLICADOR_CENTRAL = Cen.ID\n"
      "    where Cen.FK_GRUPO = Cad.FK_CADASTRO_GRUPO and exists(select 1 from REPLICADOR_SATELITE Prp\n"
      "      where Prp.FK_REPLICADOR_CENTRAL = Cen.ID and Prp.FK_CADASTRO = Cad.ID))"_s;

QString TipoReplicacao()
{
    return u"case when Cad.CHK_REPLICACAO = 'N' then 'Não Possui'\n"
           "    when not exists(select 1 from REPLICADOR_SATELITE Sat where Sat.FK_CADASTRO = Cad.ID)"
           " then 'Não Configurada'\n"
           "    when "_s
        + kQuantidadeReplicacao
        + u" = 1 then 'Apenas Backup'\n"
          "    else 'Multiloja' end"_s;
}

} // namespace

bool TCns_ClienteSuporte::JuntaGrupo() const
{
    return Empresa_Grupo != 0 || TipoAtendimento == 0 || TipoAtendimento == 1;
}

QString TCns_ClienteSuporte::RetornaSQL()
{
    LimparParametros();
    QString sql
        = u"select distinct Cad.*, EndFat.FONE, EndFat.CELULAR, EndFat.CIDADE, EndFat.UF, EndFat.FONE_OUTRO,"
          " EndFat.CONTATO,\n  coalesce("_s
        + kOperacao + u", 1) LKP_OPERACAO,\n  "_s + TipoReplicacao()
        + u" LKP_REPL_TIPO\n"
          "from CADASTRO Cad\n"
          "join "_s
        + SelectEnderecoFaturamento();
    if (JuntaGrupo())
        sql += u"\njoin CADASTRO_GRUPO CadG on Cad.FK_CADASTRO_GRUPO = CadG.ID"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    if (Ordem == TConsultaOrdem::CnsOrdem_Descricao)
        sql += u"\norder by Cad.RAZAO_SOCIAL"_s;
    else if (Ordem == TConsultaOrdem::CnsOrdem_ID)
        sql += u"\norder by Cad.ID"_s;
    return sql;
}

QString TCns_ClienteSuporte::RetornaFiltro()
{
    QString filtro = TCns_Cadastro::RetornaFiltro();
    TPN_DataBase::Filtro(filtro, u"Cad.CHK_CLIENTE = 'S'"_s, true);
    if (Empresa_Grupo != 0)
        TPN_DataBase::FiltraNro(filtro, u"CadG.ID"_s, double(Empresa_Grupo), TNumericoFiltro::Igual, true);
    if (Versao != 0)
        TPN_DataBase::FiltraNro(filtro, u"Cad.FK_VERSAO"_s, double(Versao), TNumericoFiltro::Igual, true);
    if (Sistema != 0)
        TPN_DataBase::Filtro(filtro,
            u"exists(select 1 from CADASTRO_SISTEMA CadSis where CadSis.FK_CADASTRO = Cad.ID"
            " and CadSis.FK_SISTEMA = "_s
                + QString::number(Sistema) + u')',
            true);
    if (TipoAtendimento == 0 || TipoAtendimento == 1)
        TPN_DataBase::FiltraNro(
            filtro, u"CadG.TIPO_ATENDIMENTO"_s, double(TipoAtendimento), TNumericoFiltro::Igual, true);
    if (!CNPJ_CPF_Diferenciado.isEmpty())
        TPN_DataBase::Filtro(filtro, u"Cad.CNPJ_CPF = "_s + Parametro(Variant(CNPJ_CPF_Diferenciado)), true);
    return filtro;
}

void TCns_ClienteSuporte::LimpaFiltro()
{
    TCns_Cadastro::LimpaFiltro();
    Empresa_Grupo = 0;
    Versao = 0;
    Sistema = 0;
    TipoAtendimento = 255;
    CNPJ_CPF_Diferenciado.clear();
}
