#include "support/calls/TCns_ChamadoTecnico.h"

#include "access/TPN_ControleUsuario.h"
#include "access/T_ModulosSistema.h"
#include "core/TDadosGerais.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/dataset/TField.h"
#include "support/calls/TCad_ChamadoTecnico.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Every join is on a primary key, so a call is one row without a DISTINCT sort of them all.
const QString kSelectChamados = uR"(select CT.*, Emp.RAZAO_SOCIAL LKP_EMPRESA, Cli.RAZAO_SOCIAL LKP_CLIENTE,
  Usu.NOME LKP_USUARIO, Sis.DESCRICAO LKP_SISTEMA, Ver.DESCRICAO LKP_VERSAO,
  cast(substring((select list(distinct RU.NOME, ', ') from CHAMADO_TECNICO_RESPONS R
                  join SYS_USUARIO RU on RU.ID = R.FK_USUARIO
                  where R.FK_CHAMADO = CT.ID and R.FK_USUARIO is distinct from CT.FK_USUARIO)
                 from 1 for 80) as varchar(80)) LISTA_USUARIOS
from CHAMADO_TECNICO CT
left join CADASTRO Emp on Emp.ID = CT.FK_EMPRESA
left join CADASTRO Cli on Cli.ID = CT.FK_CLIENTE
left join SYS_USUARIO Usu on Usu.ID = CT.FK_USUARIO
left join SISTEMA Sis on Sis.ID = CT.FK_SISTEMA
left join TAREFA Tar on Tar.ID = CT.FK_TAREFA
left join VERSAO Ver on Ver.ID = CT.FK_VERSAO)"_s;

int UsuarioLogado()
{
    return TDadosGerais::getInstance().UsuarioAtual().ID;
}

QString Igual(const QString &pColuna, int pValor)
{
    return pColuna + u" = "_s + QString::number(pValor);
}

// The call was opened by the viewer, or is addressed to D and nobody of D has taken it yet.
QString AbertoOuSemResponsavel(int pViewer, int pDepartamento)
{
    const QString d = QString::number(pDepartamento);
    return u"CT.FK_USUARIO = "_s + QString::number(pViewer) + u" or (CT.DEPTO_RESPONSAVEL = "_s + d
        + u" and not exists(select 1 from CHAMADO_TECNICO_RESPONS RD where RD.FK_CHAMADO = CT.ID"
          " and RD.DEPARTAMENTO = "_s
        + d + u"))"_s;
}

QString R1(int pViewer, int pDepartamento)
{
    return u"("_s + AbertoOuSemResponsavel(pViewer, pDepartamento)
        + u" or exists(select 1 from CHAMADO_TECNICO_RESPONS RS join SYS_USUARIO SU on SU.ID = RS.FK_USUARIO"
          " join CADASTRO_FUNCIONARIO SF on SF.FK_CADASTRO = SU.FK_FUNCIONARIO"
          " where RS.FK_CHAMADO = CT.ID and SF.FK_FUNCAO = "_s
        + QString::number(TChamadoTecnicoConfig::FuncaoSupervisor()) + u"))"_s;
}

QString R2(int pViewer, int pDepartamento)
{
    return u"("_s + AbertoOuSemResponsavel(pViewer, pDepartamento)
        + u" or exists(select 1 from CHAMADO_TECNICO_RESPONS RV where RV.FK_CHAMADO = CT.ID"
          " and RV.FK_USUARIO = "_s
        + QString::number(pViewer) + u"))"_s;
}

bool ViewerSupervisor(int pViewer, TAbsDataBase &pBanco, TAbsTransaction *pTrans)
{
    const Variant pessoa
        = pBanco.GetLookup(pViewer, u"ID"_s, u"SYS_USUARIO"_s, u"FK_FUNCIONARIO"_s, {}, pTrans);
    if (pessoa.IsNullOrEmpty())
        return false;
    const Variant funcao
        = pBanco.GetLookup(pessoa, u"FK_CADASTRO"_s, u"CADASTRO_FUNCIONARIO"_s, u"FK_FUNCAO"_s, {}, pTrans);
    return !funcao.IsNullOrEmpty() && funcao.AsInteger() == TChamadoTecnicoConfig::FuncaoSupervisor();
}

void AlinharCodificados(TDataSet &pDtSet)
{
    TChamadoTecnicoTextos::Ligar(pDtSet);
    for (const QString &nome :
        { u"ID"_s, u"STATUS"_s, u"TIPO_CONCLUSAO"_s, u"TIPO"_s, u"SITUACAO"_s, u"ORIGEM"_s })
        if (TField *campo = pDtSet.FindField(nome))
            campo->SetAlignment(TAlignment::taLeftJustify);
}

} // namespace

TCns_ChamadoTecnico::TCns_ChamadoTecnico(QObject *AOwner, TAbsDataBase *pBase)
    : TBasePesquisa(AOwner, pBase)
{
    LerSobDemanda();
}

QString TCns_ChamadoTecnico::TextoPeriodo(TChamadoPeriodo pPeriodo)
{
    return pPeriodo == TChamadoPeriodo::ChmdPer_Inicio ? u"Data Início"_s : u"Data Fim"_s;
}

QString TCns_ChamadoTecnico::RetornaSQL()
{
    const QString filtro = RetornaFiltro();
    return kSelectChamados + (filtro.isEmpty() ? QString() : u"\nwhere "_s + filtro)
        + u"\norder by CT.DATA_HORA DESC"_s;
}

bool TCns_ChamadoTecnico::DatasValidas() const
{
    return DataIni != 0 && DataFin != 0 && DataIni <= DataFin;
}

QString TCns_ChamadoTecnico::RetornaFiltro()
{
    QStringList condicoes;
    const std::pair<int, const char16_t *> chaves[]
        = { { Codigo, u"CT.ID" }, { Empresa, u"CT.FK_EMPRESA" }, { Sistema, u"CT.FK_SISTEMA" },
              { Versao, u"CT.FK_VERSAO" }, { Cliente, u"CT.FK_CLIENTE" }, { Usuario, u"CT.FK_USUARIO" } };
    for (const auto &[valor, coluna] : chaves)
        if (valor != 0)
            condicoes << Igual(QString::fromUtf16(coluna), valor);
    if (UsuarioAd != 0)
        condicoes << u"exists(select 1 from CHAMADO_TECNICO_RESPONS RA where RA.FK_CHAMADO = CT.ID and "
                     "RA.FK_USUARIO = "_s
                + QString::number(UsuarioAd) + u") and CT.FK_USUARIO is distinct from "_s
                + QString::number(UsuarioAd);
    if (Tarefa != 0)
        condicoes << Igual(u"CT.FK_TAREFA"_s, Tarefa);
    if (!Assunto.isEmpty())
        condicoes << u"CT.DESCRICAO like :ASSUNTO"_s;
    // Compared upper-cased in the database's own character set, which holds every character a
    // user can type here.
    if (!Descricao.isEmpty())
        condicoes << u"(upper(CT.SOLICITACAO) like upper(:DESCRICAO) or exists(select 1 from "
                     "CHAMADO_TECNICO_INTERACAO CI where CI.FK_CHAMADO = CT.ID and upper(CI.INTERACAO) like "
                     "upper(:DESCRICAO)))"_s;
    if (DatasValidas())
        condicoes << (Periodo == TChamadoPeriodo::ChmdPer_Inicio ? u"cast(CT.DATA_HORA as date)"_s
                                                                 : u"cast(CT.DATA_FINALIZACAO as date)"_s)
                + u" between :DATA_INI and :DATA_FIN"_s;
    const std::pair<quint8, const char16_t *> codigos[] = { { Status, u"CT.STATUS" }, { Tipo, u"CT.TIPO" },
        { Situacao, u"CT.SITUACAO" }, { Conclusao, u"CT.TIPO_CONCLUSAO" } };
    for (const auto &[valor, coluna] : codigos)
        if (valor != kSemFiltro)
            condicoes << Igual(QString::fromUtf16(coluna), valor);
    const QString visibilidade = Visibilidade();
    if (!visibilidade.isEmpty())
        condicoes << visibilidade;
    return condicoes.join(u" and "_s);
}

QString TCns_ChamadoTecnico::Visibilidade() const
{
    const int viewer = UsuarioLogado();
    const bool comCargo = Cargo != kSemFiltro;
    if (!TPN_ControleUsuario::Permissao(u"FuncPermiteVisualizarChamados"_s, T_ModulosSistema::Modulos()))
        return R2(viewer, Cargo);
    TAbsDataBase &banco = *FTransaction->AbsDataBase();
    if (!ViewerSupervisor(viewer, banco, FTransaction))
        return comCargo ? QString() : R1(viewer, kSemFiltro);
    return comCargo ? R2(viewer, Cargo) : QString();
}

void TCns_ChamadoTecnico::AtribuirParametros(TAbsQuery &pQuery)
{
    if (!Assunto.isEmpty())
        pQuery.ParamByName(u"ASSUNTO"_s).SetAsString(u'%' + Assunto + u'%');
    if (!Descricao.isEmpty())
        pQuery.ParamByName(u"DESCRICAO"_s).SetAsString(u'%' + Descricao + u'%');
    if (DatasValidas()) {
        pQuery.ParamByName(u"DATA_INI"_s).SetAsDateTime(Rtl::DateOf(DataIni));
        pQuery.ParamByName(u"DATA_FIN"_s).SetAsDateTime(Rtl::DateOf(DataFin));
    }
}

void TCns_ChamadoTecnico::LimpaFiltro()
{
    Codigo = Empresa = Sistema = Versao = Cliente = Usuario = UsuarioAd = Tarefa = 0;
    Assunto.clear();
    Descricao.clear();
    DataIni = DataFin = 0;
    Cargo = Status = Tipo = Situacao = Conclusao = kSemFiltro;
}

void TCns_ChamadoTecnico::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    AlinharCodificados(*FQuery);
}

// ---- interactions -----------------------------------------------------------------------------

QString TCns_ChamadoTecnicoInteracao::RetornaSQL()
{
    const QString filtro = RetornaFiltro();
    return u"select CTI.*, Usu.NOME LKP_USUARIO, case when CTI.FK_USUARIO = "_s
        + QString::number(UsuarioLogado())
        + u" then 'S' else 'N' end LKP_MINE\nfrom CHAMADO_TECNICO_INTERACAO CTI\n"
          "left join SYS_USUARIO Usu on Usu.ID = CTI.FK_USUARIO"_s
        + (filtro.isEmpty() ? QString() : u"\nwhere "_s + filtro) + u"\norder by CTI.DATA_HORA, CTI.ID"_s;
}

QString TCns_ChamadoTecnicoInteracao::RetornaFiltro()
{
    return CodigoChamado == 0 ? QString() : Igual(u"CTI.FK_CHAMADO"_s, CodigoChamado);
}

void TCns_ChamadoTecnicoInteracao::LimpaFiltro()
{
    CodigoChamado = 0;
}
