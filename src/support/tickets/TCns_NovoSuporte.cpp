#include "support/tickets/TCns_NovoSuporte.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"

using namespace Qt::StringLiterals;

namespace {

const QList<int> kAbertos { 0, 1, 2 };
const QList<int> kFechados { 3, 4 };

// Open tickets come before closed ones.
const QString kOrdem = u"iif(S.STATUS in (0, 1, 2), 1, 2) as ORDEM"_s;
const QString kLkpProblema
    = u"cast(substring(S.PROBLEMA from 1 for 170) || '...' as varchar(180)) as LKP_PROBLEMA"_s;
const QString kColunasDosJuntados
    = u"Cli.RAZAO_SOCIAL as LKP_EMPRESA, Cli.CHK_REPLICACAO, Cli.REPLICACAO_FRANQUIA, "
      "Usu.NOME as LKP_USUARIO_DIGITACAO, Tec.FANTASIA as LKP_TECNICO, "
      "Grp.TIPO_ATENDIMENTO as LKP_TIPO_ATENDIMENTO, "_s
    + kLkpProblema + u", Dep.DESCRICAO as LKP_DEPARTAMENTO"_s;

// Half a point per hour waited: the minutes as a number with one decimal place, divided by
// 60 and by 2, each division keeping that one place.
const QString kFaixaEspera = u"cast(datediff(minute from coalesce(S.DATA_FINAL_ATEND, S.DATA_INICIAL) "
                             "to current_timestamp) as numeric(18, 1)) / 60 / 2"_s;
const QString kPenalidade = u"coalesce(S.QTD_TENTATIVAS, 0) * -3"_s;
const QString kBonificacao = u"iif(Grp.TIPO_ATENDIMENTO = 1, 10000, 0)"_s;

// The tags' descriptions of the ticket's "|"-separated TAG codes, as the database lists them.
const QString kTagNomes = u"(select cast(substring(list(Tg.DESCRICAO) from 1 for 200) as varchar(200)) "
                          "from SP_GET_CONJUNTO_INTEIRO(replace(S.TAG, '|', ',')) Cj "
                          "join SUPORTE_TAG Tg on Tg.ID = Cj.RESULT)"_s;
const QString kTagList = kTagNomes + u" as TAG_LIST"_s;
// The department the ticket was transferred from: one of its intervals in another department.
const QString kDepartamentoRepasse
    = u"(select first 1 Atd.FK_CADASTRO_DEPARTAMENTO from NEW_SUPORTE_ATENDIMENTO Atd "
      "where Atd.FK_NEW_SUPORTE = S.ID "
      "and Atd.FK_CADASTRO_DEPARTAMENTO <> S.FK_CADASTRO_DEPARTAMENTO) "
      "as DEPARTAMENTO_REPASSE"_s;

void FiltrarIgual(QString &pFiltro, const QString &pCampo, int pValor)
{
    TPN_DataBase::FiltraNro(pFiltro, pCampo, pValor, TNumericoFiltro::Igual, true);
}

bool PeriodoInformado(TDate pIni, TDate pFim)
{
    return pIni != 0 && pFim != 0;
}

} // namespace

QString TCns_NovoSuporte::Juncoes()
{
    return u"from NEW_SUPORTE S\n"
           "left join CADASTRO Cli on Cli.ID = S.FK_EMPRESA\n"
           "left join CADASTRO_GRUPO Grp on Grp.ID = Cli.FK_CADASTRO_GRUPO\n"
           "left join SYS_USUARIO Usu on Usu.ID = S.FK_USUARIO_DIGITACAO\n"
           "left join CADASTRO_DEPARTAMENTO Dep on Dep.ID = S.FK_CADASTRO_DEPARTAMENTO\n"
           "join CADASTRO Tec on Tec.ID = S.FK_TECNICO"_s;
}

QString TCns_NovoSuporte::ColunasDosJuntados()
{
    return kColunasDosJuntados;
}

QString TCns_NovoSuporte::ColunaTagList()
{
    return kTagList;
}

QString TCns_NovoSuporte::NomesDasTags()
{
    return kTagNomes;
}

QString TCns_NovoSuporte::Pontuacao()
{
    return u"coalesce(S.FAIXA_IMPACTO, 0) + coalesce(S.FAIXA_URGENCIA, 0) + 10 + "_s + kPenalidade + u" + "_s
        + kBonificacao + u" + "_s + kFaixaEspera;
}

QString TCns_NovoSuporte::ColunasDaPontuacao()
{
    return kPenalidade + u" as PENALIDADE, "_s + kBonificacao + u" as BONIFICACAO, "_s + kFaixaEspera
        + u" as FAIXA_ESPERA,\n"_s + Pontuacao() + u" as FAIXA_TOTAL"_s;
}

QString TCns_NovoSuporte::RetornaSQL()
{
    QString sql = u"select "_s + kOrdem + u", S.*, "_s + kColunasDosJuntados + u",\n"_s + ColunasDaPontuacao()
        + u",\n"_s + kTagList + u", Fun.UTILIZA_HORA_FUNC,\n"_s + kDepartamentoRepasse + u"\n"_s + Juncoes()
        + u"\nleft join CADASTRO_FUNCIONAMENTO Fun on Fun.FK_CADASTRO = S.FK_EMPRESA"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u"\norder by ORDEM, FAIXA_TOTAL desc, S.DATA_INICIAL, S.DATA_FINAL"_s;
}

int TCns_NovoSuporte::Tecnico()
{
    const Variant tecnico
        = FTransaction->AbsDataBase()->GetLookup(Variant(TDadosGerais::getInstance().UsuarioAtual().ID),
            u"ID"_s, u"SYS_USUARIO"_s, u"FK_FUNCIONARIO"_s, QString(), FTransaction, false);
    return tecnico.IsNullOrEmpty() ? 0 : tecnico.AsInteger();
}

QString TCns_NovoSuporte::RetornaFiltro()
{
    QString filtro;
    try {
        if (Finalizados && EmEspera && FiltraUsuarioLogado)
            FiltrarListaDoTecnico(filtro);
        else
            FiltrarPropriedades(filtro);
    } catch (const Exception &) {
        // Without the technician the list keeps what was built and the customer and kind below.
    }
    FiltrarClienteETipo(filtro);
    return filtro;
}

void TCns_NovoSuporte::FiltrarListaDoTecnico(QString &pFiltro)
{
    const int tecnico = Tecnico();
    QString emAndamento;
    TPN_DataBase::FiltraNros(emAndamento, u"S.STATUS"_s, QList<int> { 0, 2 }, true);
    FiltrarIgual(emAndamento, u"S.FK_TECNICO"_s, tecnico);
    QString fechados;
    TPN_DataBase::FiltraNros(fechados, u"S.STATUS"_s, kFechados, true);
    if (PeriodoInformado(DataIni, DataFim))
        TPN_DataBase::FiltraData(fechados, u"cast(S.DATA_FINAL as date)"_s, DataIni, DataFim);
    FiltrarIgual(fechados, u"S.FK_TECNICO"_s, tecnico);
    QString lista;
    TPN_DataBase::Filtro(lista, emAndamento, true);
    TPN_DataBase::Filtro(lista, fechados, false);
    TPN_DataBase::Filtro(pFiltro, lista, true);
}

void TCns_NovoSuporte::FiltrarPropriedades(QString &pFiltro)
{
    if (EmEspera)
        TPN_DataBase::FiltraNros(pFiltro, u"S.STATUS"_s, kAbertos, true);
    if (Finalizados)
        TPN_DataBase::FiltraNros(pFiltro, u"S.STATUS"_s, kFechados, true);
    if (SomenteEmAtend)
        FiltrarIgual(pFiltro, u"S.STATUS"_s, 0);
    if (PeriodoInformado(DataIni, DataFim))
        TPN_DataBase::FiltraData(pFiltro, u"cast(S.DATA_INICIAL as date)"_s, DataIni, DataFim);
    if (SomenteEmEspera)
        FiltrarIgual(pFiltro, u"S.STATUS"_s, 1);
    if (DepartamentoID != 0)
        FiltrarIgual(pFiltro, u"S.FK_CADASTRO_DEPARTAMENTO"_s, DepartamentoID);
    if (Grau != kQualquerGrau)
        FiltrarIgual(pFiltro, u"S.GRAU"_s, Grau);
    if (FiltraUsuarioLogado)
        FiltrarIgual(pFiltro, u"S.FK_TECNICO"_s, Tecnico());
}

void TCns_NovoSuporte::FiltrarClienteETipo(QString &pFiltro) const
{
    if (SuporteTipo != kTodosOsTipos)
        FiltrarIgual(pFiltro, u"S.TIPO_SUPORTE"_s, int(SuporteTipo));
    if (EmpresaID != 0)
        FiltrarIgual(pFiltro, u"S.FK_EMPRESA"_s, EmpresaID);
    if (GrupoEmpID != 0)
        FiltrarIgual(pFiltro, u"Cli.FK_CADASTRO_GRUPO"_s, GrupoEmpID);
}

void TCns_NovoSuporte::LimpaFiltro()
{
    EmEspera = false;
    Finalizados = false;
    FiltraUsuarioLogado = false;
    SomenteEmAtend = false;
    SomenteEmEspera = false;
    DataIni = 0;
    DataFim = 0;
    EmpresaID = 0;
    GrupoEmpID = 0;
    DepartamentoID = 0;
    Grau = kQualquerGrau;
    SuporteTipo = TSuporteTipo::SupTp_Suporte;
}

void TCns_NovoSuporte::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TNovoSuporteTextos::Ligar(*FQuery);
    FQuery->FieldByName(u"PROTOCOLO"_s).SetAlignment(TAlignment::taRightJustify);
    FQuery->FieldByName(u"GRAU"_s).SetAlignment(TAlignment::taLeftJustify);
    FQuery->FieldByName(u"STATUS"_s).SetAlignment(TAlignment::taLeftJustify);
    FQuery->First();
}

// ----------------------------------------------------------------------------------------------

QString TCns_NovoSuporteUsuario::RetornaSQL()
{
    QString sql = u"select "_s + kOrdem
        + u", S.PROTOCOLO, S.PROTOCOLO_CONSULTA, S.ASSUNTO, S.FK_EMPRESA, S.DATA_INICIAL, S.DATA_FINAL, "
          "S.STATUS, S.GRAU, S.ID, S.FK_TECNICO, S.TEMPO_TOTAL, "_s
        + kColunasDosJuntados + u"\n"_s + Juncoes();
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u"\norder by ORDEM, S.DATA_INICIAL desc, S.DATA_FINAL desc"_s;
}

QString TCns_NovoSuporteUsuario::RetornaFiltro()
{
    QString fechados;
    TPN_DataBase::FiltraNros(fechados, u"S.STATUS"_s, kFechados, true);
    if (PeriodoInformado(DataIni, DataFim))
        TPN_DataBase::FiltraData(
            fechados, u"cast(coalesce(S.DATA_FINAL, S.DATA_INICIAL) as date)"_s, DataIni, DataFim);
    QString situacao;
    TPN_DataBase::Filtro(situacao, fechados, true);
    TPN_DataBase::FiltraNros(situacao, u"S.STATUS"_s, kAbertos, false);

    const QString tecnico = QString::number(Tecnico());
    QString doTecnico;
    TPN_DataBase::Filtro(doTecnico, u"S.FK_TECNICO = "_s + tecnico, true);
    TPN_DataBase::Filtro(
        doTecnico, u"coalesce(S.CACHE_TECNICOS, '') containing '|"_s + tecnico + u"|'"_s, false);

    QString filtro;
    TPN_DataBase::Filtro(filtro, situacao, true);
    TPN_DataBase::Filtro(filtro, doTecnico, true);
    FiltrarIgual(filtro, u"S.TIPO_SUPORTE"_s, int(SuporteTipo));
    if (EmpresaID != 0)
        FiltrarIgual(filtro, u"S.FK_EMPRESA"_s, EmpresaID);
    return filtro;
}
