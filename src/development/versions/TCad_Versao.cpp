#include "development/versions/TCad_Versao.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "data/dataset/TTextosCampo.h"
#include "development/requests/TAcompanhamentoVersao.h"
#include "development/tasks/TOtr_TarefaStatus.h"
#include "development/tasks/TTarefaCampos.h"
#include "development/versions/TCamposVersao.h"
#include "development/versions/TRecusasVersao.h"
#include "support/setup/TFiltrosSuporte.h"

using namespace Qt::StringLiterals;
using namespace TVersaoEtapa;

namespace {

constexpr TTextosCampo::TRegras kRegras { .EmBranco = TTextosCampo::TEmBranco::Limpa,
    .ForaDaLista = TTextosCampo::TForaDaLista::MostraCodigo };

const QString kRegistrarEtapa = uR"(insert into VERSAO_LOG (ID, FK_VERSAO, STATUS, DATA_HORA, FK_USUARIO)
values (next value for GEN_VERSAO_LOG, :FK_VERSAO, :STATUS, CURRENT_TIMESTAMP, :FK_USUARIO))"_s;

QString Texto(int pEtapa)
{
    return pEtapa >= 0 && pEtapa < Textos().size() ? Textos().at(pEtapa) : QString::number(pEtapa);
}

} // namespace

void TCad_Versao::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"VERSAO"_s;
    FDefTabela.Generator = u"GEN_VERSAO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select V.* from VERSAO V where V.ID = :ID"_s;
}

void TCad_Versao::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TTextosCampo::Ligar(*Campo(u"STATUS"_s), Textos(), kRegras);
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    // The version's row is locked before it is written: a request of it finished on another
    // workstation at this moment ends first, and its task is then seen by the move.
    FDtSet->SetOnBeforeSendReg([this](TAbsDtSet *, TRegStatus pRegStatus) {
        if (pRegStatus == RegSt_Editing)
            TOtr_TarefaStatus(this).TravarVersao(Campo(u"ID"_s)->AsInteger());
    });
    FDtSet->SetOnAfterSendReg([this](TAbsDtSet *, TRegStatus pRegStatus) {
        if (pRegStatus != RegSt_Deleting)
            AfterSendReg();
    });
}

void TCad_Versao::DataSetNewRecord(TDataSet *)
{
    if (TTarefaCampos::EmEstadoNormal(*FDtSet))
        Campo(u"STATUS"_s)->SetAsInteger(VrsEt_Desenvolvimento);
}

int TCad_Versao::EtapaAnterior() const
{
    if (FDtSet->State() == dsInsert)
        return -1;
    const Variant antes = FDtSet->OldValue(FDtSet->FieldByName(u"STATUS"_s).Index());
    return antes.IsNull() ? VrsEt_Desenvolvimento : antes.AsInteger();
}

int TCad_Versao::EtapaNova()
{
    const TField &etapa = *Campo(u"STATUS"_s);
    return etapa.IsNull() ? -1 : etapa.AsInteger();
}

void TCad_Versao::ValidarEtapa()
{
    const int antes = EtapaAnterior();
    const int depois = EtapaNova();
    if (depois < VrsEt_Desenvolvimento || depois > VrsEt_Disponivel) {
        TPN_DataBase::FocarCampo(*Campo(u"STATUS"_s));
        throw TExceptionValidacao(u"Informe a etapa da versão!"_s);
    }
    if (antes < 0) {
        if (depois != VrsEt_Desenvolvimento) {
            TPN_DataBase::FocarCampo(*Campo(u"STATUS"_s));
            throw TExceptionValidacao(u"Uma versão nova começa \"%1\"."_s.arg(Texto(VrsEt_Desenvolvimento)));
        }
        return;
    }
    if (depois < antes) {
        TPN_DataBase::FocarCampo(*Campo(u"STATUS"_s));
        throw TExceptionValidacao(
            u"A versão está \"%1\" e não pode voltar para \"%2\": "
            "as tarefas já movidas por essa etapa não voltam."_s.arg(Texto(antes), Texto(depois)));
    }
    if (depois > antes + 1) {
        TPN_DataBase::FocarCampo(*Campo(u"STATUS"_s));
        throw TExceptionValidacao(u"A versão avança uma etapa por vez: de \"%1\" ela vai para \"%2\"."_s.arg(
            Texto(antes), Texto(antes + 1)));
    }
}

bool TCad_Versao::VaiParaTeste()
{
    return EtapaNova() == VrsEt_Teste && EtapaAnterior() != VrsEt_Teste;
}

void TCad_Versao::DataSetBeforePost(TDataSet *)
{
    if (!TTarefaCampos::EmEstadoNormal(*FDtSet))
        return;
    if (TCamposVersao::Excluindo(*FDtSet)) {
        TRecusasVersao::RecusarVersaoEmUso(Campo(u"ID"_s)->AsInteger(), FTransaction);
        return;
    }
    TCamposVersao::Exigir(*Campo(u"DESCRICAO"_s), u"Informe a descrição da versão!"_s);
    ValidarEtapa();
    if (VaiParaTeste() && FVersaoDesenvolvimento != 0
        && FVersaoDesenvolvimento == Campo(u"ID"_s)->AsInteger())
        throw TExceptionValidacao(
            u"A versão para requisições em desenvolvimento deve ser outra, ainda em desenvolvimento."_s);
}

// Against the stage the database logged last, inside the write: a workstation that loaded the
// version before another one moved it cannot take it back or past a stage, and a save that keeps
// the stage logs and moves nothing.
void TCad_Versao::AfterSendReg()
{
    const int id = Campo(u"ID"_s)->AsInteger();
    const int etapa = EtapaNova();
    TAbsDataBase &base = *FTransaction->AbsDataBase();
    const Variant logada = base.GetLookup(
        Variant(id), u"FK_VERSAO"_s, u"VERSAO_LOG"_s, u"max(STATUS)"_s, QString(), FTransaction, false);
    // A version of before the history has none: the record's own step check stands alone.
    const int ultima = logada.IsNull() ? etapa - 1 : logada.AsInteger();
    if (etapa == ultima)
        return;
    if (etapa < ultima || etapa > ultima + 1)
        throw TExceptionValidacao(
            u"A versão foi movida para \"%1\" em outra estação enquanto era editada aqui. "
            "Cancele e abra a versão de novo."_s.arg(Texto(ultima)));
    base.ExecuteSQL(FTransaction, kRegistrarEtapa,
        { Variant(id), Variant(etapa), Variant(TTarefaCampos::UsuarioLogado()) });
    TOtr_TarefaStatus movimento(this);
    if (etapa == VrsEt_Teste)
        movimento.ExecutarTarefaStatusParaTeste(id, FVersaoDesenvolvimento);
    else if (etapa == VrsEt_Disponivel)
        movimento.ExecutarTarefaStatusParaDisponivel(id);
}

// ---- queries ----------------------------------------------------------------------------------

QString TCns_Versao::RetornaSQL()
{
    return TFiltrosSuporte::Montar(u"select V.* from VERSAO V"_s, RetornaFiltro(), u"V.ID desc"_s);
}

QString TCns_Versao::RetornaFiltro()
{
    QString filtro;
    TTarefaCampos::FiltrarIgual(filtro, u"V.ID"_s, ID);
    TFiltrosSuporte::FiltrarDescricao(filtro, u"V.DESCRICAO"_s, Descricao);
    if (Status >= 0)
        TPN_DataBase::FiltraNro(filtro, u"V.STATUS"_s, Status, TNumericoFiltro::Igual, true);
    return filtro;
}

void TCns_Versao::LimpaFiltro()
{
    ID = 0;
    Descricao.clear();
    Status = kSemStatus;
}

void TCns_Versao::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TTextosCampo::Mostrar(FQuery->FieldByName(u"STATUS"_s), Textos());
}

void TCns_Versao::AtribuirParametros(TAbsQuery &pQuery)
{
    TFiltrosSuporte::AtribuirDescricao(pQuery, Descricao);
}

namespace TTextosVersaoPrograma {

const QStringList &Tipos()
{
    static const QStringList textos { u"Genérico"_s, u"Específico"_s };
    return textos;
}

const QStringList &Status()
{
    static const QStringList textos { u"Liberado"_s, u"Em Desenvolvimento"_s };
    return textos;
}

} // namespace TTextosVersaoPrograma

QString TCns_VersaoPrograma::RetornaSQL()
{
    return TFiltrosSuporte::Montar(
        uR"(select VP.ID, VP.BUILD, VP.DESCRICAO, VP.TIPO, VP.STATUS, VP.FK_SISTEMA,
  S.DESCRICAO LKP_SISTEMA, G.DESCRICAO LKP_GRUPO, U.NOME LKP_USUARIO, VP.DATA_HORA
from VERSAO_PROGRAMA VP
left join SISTEMA S on S.ID = VP.FK_SISTEMA
left join CADASTRO_GRUPO G on G.ID = VP.FK_CADASTRO_GRUPO
left join SYS_USUARIO U on U.ID = VP.FK_USUARIO)"_s,
        RetornaFiltro(), u"VP.BUILD desc, VP.ID desc"_s);
}

QString TCns_VersaoPrograma::RetornaFiltro()
{
    QString filtro;
    // Without a version the list is empty rather than every build of every version.
    TPN_DataBase::FiltraNro(filtro, u"VP.FK_VERSAO"_s, Versao, TNumericoFiltro::Igual, true);
    return filtro;
}

void TCns_VersaoPrograma::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TTextosCampo::Mostrar(FQuery->FieldByName(u"TIPO"_s), TTextosVersaoPrograma::Tipos());
    TTextosCampo::Mostrar(FQuery->FieldByName(u"STATUS"_s), TTextosVersaoPrograma::Status());
}
