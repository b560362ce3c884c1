#include "support/tasks/TCns_ExecutarTarefa.h"

#include "core/TDadosGerais.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_DataBase.h"
#include "support/tasks/TCad_TarefaSuporte.h"

using namespace Qt::StringLiterals;

namespace {

void Igual(QString &pFiltro, const QString &pCampo, int pValor)
{
    TPN_DataBase::FiltraNro(pFiltro, pCampo, pValor, TNumericoFiltro::Igual, true);
}

} // namespace

QString TCns_ExecutarTarefa::RetornaSQL()
{
    return uR"(select Ts.*,
  coalesce((select first 1 Neg.OPERACAO from CADASTRO_NEGATIVACAO Neg where Neg.FK_CADASTRO = Ts.FK_EMPRESA
            order by Neg.DATA_HORA desc), 1) LKP_OPERACAO,
  Grp.DESCRICAO LKP_GRUPO_EMPRESA, Cli.RAZAO_SOCIAL LKP_EMPRESA, Cli.FANTASIA LKP_EMPRESA_FANTASIA,
  Cli.STATUS LKP_STATUS
from TAREFA_SUPORTE Ts
left join CADASTRO Cli on Cli.ID = Ts.FK_EMPRESA
left join CADASTRO_GRUPO Grp on Grp.ID = Ts.FK_GRUPO
where )"_s
        + RetornaFiltro() + u"\norder by Ts.DATA_HORA desc"_s;
}

QString TCns_ExecutarTarefa::RetornaFiltro()
{
    TAbsDataBase &banco = *FTransaction->AbsDataBase();
    const Variant funcionario = banco.GetLookup(Variant(TDadosGerais::getInstance().UsuarioAtual().ID),
        u"ID"_s, u"SYS_USUARIO"_s, u"FK_FUNCIONARIO"_s, QString(), FTransaction, false);
    const bool comFuncionario = !funcionario.IsNullOrEmpty() && funcionario.AsInteger() != 0;
    const Variant departamento = comFuncionario
        ? banco.GetLookup(funcionario, u"FK_CADASTRO"_s, u"CADASTRO_FUNCIONARIO"_s, u"FK_DEPARTAMENTO"_s,
            QString(), FTransaction, false)
        : Variant::Null();
    QString filtro;
    Igual(filtro, u"Ts.STATUS"_s, int(TTarefaSuporte::TaSp_Aguardando));
    if (!departamento.IsNullOrEmpty() && departamento.AsInteger() != 0)
        Igual(filtro, u"Ts.FK_DEPARTAMENTO"_s, departamento.AsInteger());
    if (comFuncionario)
        TPN_DataBase::Filtro(filtro,
            u"(Ts.FK_RESPONSAVEL is null) or (Ts.FK_RESPONSAVEL = %1)"_s.arg(funcionario.AsInteger()), true);
    else
        TPN_DataBase::Filtro(filtro, u"Ts.FK_RESPONSAVEL is null"_s, true);
    if (FID != 0)
        Igual(filtro, u"Ts.ID"_s, FID);
    if (FClienteID != 0)
        Igual(filtro, u"Ts.FK_EMPRESA"_s, FClienteID);
    if (FGrpEmpresaID != 0)
        Igual(filtro, u"Ts.FK_GRUPO"_s, FGrpEmpresaID);
    return filtro;
}

void TCns_ExecutarTarefa::LimpaFiltro()
{
    FID = 0;
    FClienteID = 0;
    FGrpEmpresaID = 0;
}

void TCns_ExecutarTarefa::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TCad_TarefaSuporte::MostrarTextos(*DtSet());
    DtSet()->First();
}
