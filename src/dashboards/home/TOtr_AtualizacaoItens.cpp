#include "dashboards/home/TOtr_AtualizacaoItens.h"

#include "core/Rtl_DateTime.h"
#include "core/TDadosGerais.h"
#include "data/TAbsDataBase.h"
#include "data/TPN_DataBase.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kReqStErroTeste = 2;
constexpr int kTaSpAguardando = 0;

int UsuarioLogado()
{
    return TDadosGerais::getInstance().UsuarioAtual().ID;
}

QString Igual(const QString &pCampo, int pValor)
{
    return pCampo + u" = "_s + QString::number(pValor);
}

// The statement, with " where" and the filter on a line of its own when there is one.
QString ComFiltro(const QString &pSQL, const QString &pFiltro, const QString &pFinal = QString())
{
    return (pFiltro.isEmpty() ? pSQL : pSQL + u"\nwhere "_s + pFiltro) + pFinal;
}

} // namespace

// ---------------------------------------------------------------------------------------------

TOtr_AtualizacaoItemRequisicaoErro::TOtr_AtualizacaoItemRequisicaoErro(QObject *AOwner)
    : TOtr_AtualizacaoItem(AOwner)
    , FUsuario(UsuarioLogado())
{
    AfterConstruction();
}

TOtr_AtualizacaoItemRequisicaoErro::~TOtr_AtualizacaoItemRequisicaoErro()
{
    Retirar();
}

QString TOtr_AtualizacaoItemRequisicaoErro::RetornaSQL()
{
    QString filtro;
    TPN_DataBase::Filtro(filtro, Igual(u"R.FK_PROGRAMADOR"_s, FUsuario), true);
    TPN_DataBase::Filtro(filtro, Igual(u"R.STATUS"_s, kReqStErroTeste), true);
    return ComFiltro(u"select R.ID, R.FK_SISTEMA, S.DESCRICAO LKP_DESCRICAO_SISTEMA, R.FK_VERSAO, "
                     "cast(substring(V.DESCRICAO from 1 for 10) as varchar(10)) LKP_DESCRICAO_VERSAO "
                     "from REQUISICAO R inner join SISTEMA S on (S.ID = R.FK_SISTEMA) "
                     "inner join VERSAO V on (V.ID = R.FK_VERSAO)"_s,
        filtro);
}

// ---------------------------------------------------------------------------------------------

TOtr_AtualizacaoItemUltimasVersoes::TOtr_AtualizacaoItemUltimasVersoes(QObject *AOwner)
    : TOtr_AtualizacaoItem(AOwner)
{
    AfterConstruction();
}

TOtr_AtualizacaoItemUltimasVersoes::~TOtr_AtualizacaoItemUltimasVersoes()
{
    Retirar();
}

QString TOtr_AtualizacaoItemUltimasVersoes::RetornaSQL()
{
    return u"with versao_ultima as ("
           "select distinct vp.BUILD, vp.TIPO, vp.STATUS, vp.DESCRICAO, vp.FK_CADASTRO_GRUPO, vp.FK_SISTEMA, "
           "vp.FK_VERSAO, vp.FK_USUARIO, cast(vp.DATA_HORA as date) DATA_HORA from VERSAO_PROGRAMA vp "
           "where vp.BUILD in (select max(m.BUILD) from VERSAO_PROGRAMA m "
           "group by m.FK_VERSAO, m.FK_SISTEMA, m.FK_CADASTRO_GRUPO) and vp.TIPO = 1 and vp.STATUS = 0) "
           "select g.DESCRICAO EMPRESA, vr.DESCRICAO VERSAO, cast(v.DATA_HORA as date) DATA_HORA "
           "from VERSAO_LIBERACAO v "
           "inner join VERSAO_LIBERACAO_SISTEMA vs on (vs.FK_VERSAO_LIBERACAO = v.ID) "
           "inner join SYS_USUARIO u on (u.ID = v.FK_USUARIO) "
           "inner join VERSAO vr on (vr.ID = v.FK_VERSAO) "
           "inner join CADASTRO_GRUPO g on (g.ID = v.FK_CADASTRO_GRUPO) "
           "inner join versao_ultima vu on (vu.FK_SISTEMA = vs.FK_SISTEMA "
           "and vu.FK_CADASTRO_GRUPO = v.FK_CADASTRO_GRUPO and vu.FK_VERSAO = v.FK_VERSAO) "
           "inner join SISTEMA s on (s.ID = vs.FK_SISTEMA and s.TIPO = 0) "
           "union "
           "select cast('GENERICO' as varchar(100)), VS.DESCRICAO, cast(VL.DATA_HORA as date) "
           "from VERSAO_LOG VL inner join VERSAO VS on (VS.ID = VL.FK_VERSAO) "
           "where VS.STATUS = 2 and VL.STATUS = 2 "
           "order by 3 desc"_s;
}

// ---------------------------------------------------------------------------------------------

TOtr_AtualizacaoItemSuporteExterno::TOtr_AtualizacaoItemSuporteExterno(QObject *AOwner)
    : TOtr_AtualizacaoItem(AOwner)
    , FUsuario(UsuarioLogado())
{
    AfterConstruction();
}

TOtr_AtualizacaoItemSuporteExterno::~TOtr_AtualizacaoItemSuporteExterno()
{
    Retirar();
}

QString TOtr_AtualizacaoItemSuporteExterno::RetornaSQL()
{
    QString filtro;
    const int funcionario = FuncionarioDoUsuario(FUsuario);
    TPN_DataBase::Filtro(filtro,
        funcionario > 0 ? Igual(u"SUP_EXTERNO.FK_CADASTRO_SUPORTE"_s, funcionario)
                        : u"SUP_EXTERNO.FK_CADASTRO_SUPORTE is null"_s,
        true);
    TPN_DataBase::FiltraData(
        filtro, u"cast(SUP_EXTERNO.DATA_HORA_INI as date)"_s, Rtl::Date(), TNumericoFiltro::MaiorOuIgual);
    // The technician is joined outside, so that the visits without one can be listed.
    return ComFiltro(u"select first 10 "
                     "cast(substring(SUP_EXTERNO.OBSERVACAO from 1 for 300) as varchar(300)) OBSERVACAO, "
                     "cast(SUP_EXTERNO.DATA_HORA_INI as date) HORA_INICIO, "
                     "cast(SUP_EXTERNO.DATA_HORA_FIM as time) HORA_FIM, CLI.FANTASIA LKP_CLIENTE, "
                     "TEC.FANTASIA LKP_CAD_SUPORTE, "
                     "coalesce(VEI.PLACA, '') || ' / ' || coalesce(VEI.MODELO, '') LKP_VEICULO, "
                     "SUP_EXTERNO.STATUS SUP_EXTERNO_STATUS, SUP_EXTERNO.ID SUP_EXTERNO_ID, "
                     "SUP_EXTERNO.FK_NEW_SUPORTE SUP_EXTERNO_FK_SUPORTE "
                     "from SUPORTE_EXTERNO SUP_EXTERNO "
                     "inner join CADASTRO CLI on (CLI.ID = SUP_EXTERNO.FK_CLIENTE) "
                     "left join CADASTRO TEC on (TEC.ID = SUP_EXTERNO.FK_CADASTRO_SUPORTE) "
                     "left join CADASTRO_VEICULO VEI on (VEI.ID = SUP_EXTERNO.FK_VEICULO)"_s,
        filtro, u"\norder by HORA_INICIO"_s);
}

// ---------------------------------------------------------------------------------------------

TOtr_AtualizacaoItemTarefaSuporte::TOtr_AtualizacaoItemTarefaSuporte(QObject *AOwner)
    : TOtr_AtualizacaoItem(AOwner)
    , FUsuario(UsuarioLogado())
{
    AfterConstruction();
}

TOtr_AtualizacaoItemTarefaSuporte::~TOtr_AtualizacaoItemTarefaSuporte()
{
    Retirar();
}

QString TOtr_AtualizacaoItemTarefaSuporte::RetornaSQL()
{
    QString filtro;
    const int funcionario = FuncionarioDoUsuario(FUsuario);
    TPN_DataBase::Filtro(filtro,
        funcionario > 0 ? Igual(u"Ts.FK_RESPONSAVEL"_s, funcionario) : u"Ts.FK_RESPONSAVEL is null"_s, true);
    TPN_DataBase::Filtro(filtro, Igual(u"Ts.STATUS"_s, kTaSpAguardando), true);
    if (funcionario > 0 && FDataBase && FTransaction) {
        const Variant departamento = FDataBase->GetLookup(Variant(funcionario), u"FK_CADASTRO"_s,
            u"CADASTRO_FUNCIONARIO"_s, u"FK_DEPARTAMENTO"_s, QString(), FTransaction, false);
        if (!departamento.IsNullOrEmpty())
            TPN_DataBase::Filtro(filtro, Igual(u"Ts.FK_DEPARTAMENTO"_s, departamento.AsInteger()), true);
    }
    return ComFiltro(u"select Ts.*, GRP.DESCRICAO LKP_GRUPO_EMPRESA, EMP.RAZAO_SOCIAL LKP_EMPRESA, "
                     "EMP.FANTASIA LKP_EMPRESA_FANTASIA from TAREFA_SUPORTE Ts "
                     "left join CADASTRO_GRUPO GRP on (GRP.ID = Ts.FK_GRUPO) "
                     "left join CADASTRO EMP on (EMP.ID = Ts.FK_EMPRESA) "
                     "left join SYS_USUARIO USU on (USU.ID = Ts.FK_USUARIO) "
                     "left join CADASTRO FUNC on (FUNC.ID = USU.FK_FUNCIONARIO) "
                     "left join CADASTRO_FUNCIONARIO CFUN on (CFUN.FK_CADASTRO = FUNC.ID) "
                     "left join CADASTRO_DEPARTAMENTO DEP on (DEP.ID = CFUN.FK_DEPARTAMENTO) "
                     "left join PRODUTO PRD on (PRD.ID = Ts.FK_PRODUTO) "
                     "left join NEW_SUPORTE NS on (NS.ID = Ts.FK_NEW_SUPORTE)"_s,
        filtro, u"\nrows 10"_s);
}

// ---------------------------------------------------------------------------------------------

TOtr_AtualizacaoItemDominiosExpirar::TOtr_AtualizacaoItemDominiosExpirar(QObject *AOwner)
    : TOtr_AtualizacaoItem(AOwner)
{
    AfterConstruction();
}

TOtr_AtualizacaoItemDominiosExpirar::~TOtr_AtualizacaoItemDominiosExpirar()
{
    Retirar();
}

QString TOtr_AtualizacaoItemDominiosExpirar::RetornaSQL()
{
    // The customer's status counts only for the domains already expired.
    QString filtro;
    TPN_DataBase::Filtro(filtro,
        u"(cast(CADE.DOMINIO_EXPIRA as date) between current_date and dateadd(3 month to current_date)) "
        "or (cast(CADE.DOMINIO_EXPIRA as date) <= current_date and CAD.STATUS <> 2)"_s,
        true);
    return ComFiltro(u"select first 10 CAD.ID, CADE.DOMINIO, cast(CADE.DOMINIO_EXPIRA as date) DATAEXPIRA "
                     "from CADASTRO_ECOMMERCE CADE inner join CADASTRO CAD on (CAD.ID = CADE.FK_CADASTRO)"_s,
        filtro, u"\norder by DATAEXPIRA"_s);
}

// ---------------------------------------------------------------------------------------------

namespace {

// A hosting without a disk size gives no percentage (and is not listed) instead of failing
// the whole list on a division by zero.
const QString kPercentualDisco = u"trunc(HOSP.TOTAL_DISCO_USADO_MB * 100 / nullif(HOSP.TOTAL_DISCO_MB, 0))"_s;

} // namespace

TOtr_AtualizacaoPercentualDisco::TOtr_AtualizacaoPercentualDisco(QObject *AOwner)
    : TOtr_AtualizacaoItem(AOwner)
{
    AfterConstruction();
}

TOtr_AtualizacaoPercentualDisco::~TOtr_AtualizacaoPercentualDisco()
{
    Retirar();
}

QString TOtr_AtualizacaoPercentualDisco::RetornaSQL()
{
    QString filtro;
    TPN_DataBase::Filtro(filtro, kPercentualDisco + u" >= 80"_s, true);
    return ComFiltro(u"select first 10 CAD.ID, CAD.FANTASIA LKP_EMPRESA, "_s + kPercentualDisco
            + u" || '%' PERCENTUAL_DISCO from CADASTRO CAD "
              "left join CADASTRO_HOSPEDAGEM HOSP on (HOSP.FK_CADASTRO = CAD.ID)"_s,
        filtro, u"\norder by CAD.ID"_s);
}
