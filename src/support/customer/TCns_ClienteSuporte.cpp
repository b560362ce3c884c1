#include "support/customer/TCns_ClienteSuporte.h"

using namespace Qt::StringLiterals;

namespace {

// The satellites of the centrals of the customer's group that have a satellite of this customer.
const QString kQuantidadeReplicacao
    = u"(select count(*) from REPLICADOR_CENTRAL Cen\n"
      "    join REPLICADOR_SATELITE Sat on Sat.FK_REPLICADOR_CENTRAL = Cen.ID\n"
      "    where Cen.FK_GRUPO = Cad.FK_CADASTRO_GRUPO and exists(select 1 from REPLICADOR_SATELITE Prp\n"
      "      where Prp.FK_REPLICADOR_CENTRAL = Cen.ID and Prp.FK_CADASTRO = Cad.ID))"_s;

// The customers are read first and their billing address looked up by its index: left to
// itself the engine walks every address and looks each customer up, several times slower when
// the criteria are on the customer. "+ 0" keeps the customer's key out of that choice.
const QString kEnderecoDoAchado
    = u"CADASTRO_ENDERECO EndFat on EndFat.FK_CADASTRO = Cad.ID + 0 and EndFat.TIPO_ENDERECO = 0"_s;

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

// The customers found are told apart and ordered as (name, ID) pairs first, so that the engine
// sorts small rows instead of whole customers; the rows are then read in that order (left joins
// run as nested loops over the first stream and keep its order), and the columns that cost a
// look-up each are worked out only for the rows a grid reads.
QString TCns_ClienteSuporte::RetornaSQL()
{
    LimparParametros();
    QString achados
        = u"select distinct Cad.RAZAO_SOCIAL, Cad.ID\n  from CADASTRO Cad\n  join "_s + kEnderecoDoAchado;
    if (JuntaGrupo())
        achados += u"\n  join CADASTRO_GRUPO CadG on Cad.FK_CADASTRO_GRUPO = CadG.ID"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        achados += u"\n  where "_s + filtro;
    if (Ordem == TConsultaOrdem::CnsOrdem_Descricao)
        achados += u"\n  order by Cad.RAZAO_SOCIAL, Cad.ID"_s;
    else if (Ordem == TConsultaOrdem::CnsOrdem_ID)
        achados += u"\n  order by Cad.ID"_s;
    return u"select Cad.*, EndFat.FONE, EndFat.CELULAR, EndFat.CIDADE, EndFat.UF, EndFat.FONE_OUTRO,"
           " EndFat.CONTATO,\n  coalesce("_s
        + OperacaoNegativacao() + u", 1) LKP_OPERACAO,\n  "_s + TipoReplicacao()
        + u" LKP_REPL_TIPO\n"
          "from ("_s
        + achados
        + u") Ach\n"
          "left join CADASTRO Cad on Cad.ID = Ach.ID\n"
          "left join "_s
        + SelectEnderecoFaturamento();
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
