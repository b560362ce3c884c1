#include "support/history/TCns_SuporteNovo.h"

#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"
#include "support/tickets/TCns_NovoSuporte.h"

using namespace Qt::StringLiterals;

namespace {

void FiltrarIgual(QString &pFiltro, const QString &pCampo, int pValor)
{
    TPN_DataBase::FiltraNro(pFiltro, pCampo, pValor, TNumericoFiltro::Igual, true);
}

void FiltrarInformado(QString &pFiltro, const QString &pCampo, int pValor, int pNenhum)
{
    if (pValor != pNenhum)
        FiltrarIgual(pFiltro, pCampo, pValor);
}

} // namespace

QString TCns_SuporteNovo::RetornaSQL()
{
    FParametros.Limpar();
    QString sql = u"select S.ID, S.DATA_INICIAL, S.DATA_FINAL, S.PROTOCOLO, S.PROTOCOLO_CONSULTA, S.ASSUNTO, "
                  "Cli.RAZAO_SOCIAL as LKP_EMPRESA, "
                  "cast(upper(substring(S.PROBLEMA from 1 for 80)) as varchar(80)) as INFORMACAO, "_s
        + TCns_NovoSuporte::NomesDasTags()
        + u" as TAG, S.FK_NORVIA, S.FK_TECNICO, S.CONTATADO_POR, S.FK_EMPRESA, S.FK_USUARIO_DIGITACAO, "
          "S.FK_CADASTRO_DEPARTAMENTO, S.STATUS, S.CONTATO, Tec.FANTASIA as LKP_TECNICO, "
          "Usu.NOME as LKP_USUARIO_DIGITACAO\n"
          "from NEW_SUPORTE S\n"
          "left join CADASTRO Cli on Cli.ID = S.FK_EMPRESA\n"
          "left join CADASTRO_GRUPO Grp on Grp.ID = Cli.FK_CADASTRO_GRUPO\n"
          "left join CADASTRO Tec on Tec.ID = S.FK_TECNICO\n"
          "left join SYS_USUARIO Usu on Usu.ID = S.FK_USUARIO_DIGITACAO"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.trimmed().isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u"\norder by 2 desc"_s;
}

QString TCns_SuporteNovo::RetornaFiltro()
{
    QString filtro;
    FiltrarInformado(filtro, u"S.TIPO_SUPORTE"_s, TipoSuporte, kTodos);
    // An empty subject or problem must not hide the ticket: a null would make the whole text null.
    if (!Descricao.isEmpty())
        TPN_DataBase::Filtro(filtro,
            u"upper(coalesce(S.ASSUNTO, '') || coalesce(S.PROBLEMA, '')) like "_s
                + FParametros.Contem(Descricao),
            true);
    FiltrarInformado(filtro, u"S.STATUS"_s, Status, kTodos);
    FiltrarInformado(filtro, u"S.FK_NORVIA"_s, Norvia, 0);
    FiltrarInformado(filtro, u"S.FK_EMPRESA"_s, Empresa, 0);
    FiltrarInformado(filtro, u"Grp.ID"_s, Empresa_Grupo, 0);
    FiltrarInformado(filtro, u"S.FK_USUARIO_DIGITACAO"_s, Suporte, 0);
    FiltrarInformado(filtro, u"S.FK_TECNICO"_s, Usuario, 0);
    if (DataIni != 0 && DataFim != 0)
        TPN_DataBase::FiltraData(filtro, u"cast(S.DATA_INICIAL as date)"_s, DataIni, DataFim);
    // The ticket's own number, or the enquiry protocol typed on it.
    if (!Protocolo.isEmpty())
        TPN_DataBase::Filtro(filtro,
            u"(S.PROTOCOLO like "_s + FParametros.Contem(Protocolo) + u" or S.PROTOCOLO_CONSULTA like "_s
                + FParametros.Contem(Protocolo) + u')',
            true);
    FiltrarInformado(filtro, u"S.FK_CADASTRO_DEPARTAMENTO"_s, Departamento, 0);
    FiltrarInformado(filtro, u"S.GRAU"_s, Grau, kTodos);
    FiltrarTags(filtro);
    FiltrarEstados(filtro);
    return filtro;
}

void TCns_SuporteNovo::FiltrarTags(QString &pFiltro) const
{
    if (FTags.isEmpty())
        return;
    QStringList alternativas;
    for (int tag : FTags)
        alternativas << u"('|' || S.TAG like '%|"_s + QString::number(tag) + u"|%')"_s;
    TPN_DataBase::Filtro(pFiltro, alternativas.join(u" or "_s), true);
}

void TCns_SuporteNovo::FiltrarEstados(QString &pFiltro)
{
    if (FEstados.isEmpty())
        return;
    QStringList alternativas;
    for (const QString &estado : std::as_const(FEstados))
        alternativas << u"Ender.UF like "_s + FParametros.Valor(estado);
    TPN_DataBase::Filtro(pFiltro,
        u"exists (select 1 from CADASTRO_ENDERECO Ender where Ender.FK_CADASTRO = Cli.ID and "
        u"Ender.TIPO_ENDERECO = 0 "
        "and ("_s
            + alternativas.join(u" or "_s) + u"))"_s,
        true);
}

void TCns_SuporteNovo::LimpaFiltro()
{
    TipoSuporte = kTodos;
    Descricao.clear();
    Status = kTodos;
    Norvia = 0;
    Empresa = 0;
    Empresa_Grupo = 0;
    Suporte = 0;
    Usuario = 0;
    DataIni = 0;
    DataFim = 0;
    Protocolo.clear();
    Departamento = 0;
    Grau = kTodos;
    FTags.clear();
    FEstados.clear();
}

void TCns_SuporteNovo::AfterOpenDtSet()
{
    TBasePesquisaPaginada::AfterOpenDtSet();
    TNovoSuporteTextos::Ligar(*DtSet());
    DtSet()->First();
}

void TCns_SuporteNovo::AtribuirParametros(TAbsQuery &pQuery)
{
    FParametros.Atribuir(pQuery);
}
