#include "development/requests/TCad_RequisicaoTeste.h"

#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "development/requests/TRequisicaoTextos.h"
#include "development/tasks/TTarefaCampos.h"
#include "services/TAlertTipo.h"
#include "services/TOtr_GlobalAlert.h"

using namespace Qt::StringLiterals;
using namespace TTarefaCampos;

namespace {

int Inteiro(const TField &pCampo)
{
    return pCampo.IsNull() ? 0 : pCampo.AsInteger();
}

void DetalheDaRequisicao(TAbsDefTabela &pDef, const QString &pTabela, const QString &pGerador)
{
    pDef.SetPrimaryKeys({ u"ID"_s });
    pDef.TableName = pTabela;
    pDef.Generator = pGerador;
    pDef.GeneratorField = u"ID"_s;
    pDef.FieldKeyMaster = u"ID"_s;
    pDef.FieldKeyDetail = u"FK_REQUISICAO"_s;
}

void NomeDoUsuario(TAbsDefTabela &pDef, const QString &pChave, const QString &pResultado)
{
    pDef.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, pChave, pResultado, ftString, 80, {}, true,
        TTipoLookup::TpLk_Generico);
}

} // namespace

void TCad_RequisicaoTeste::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DetalheDaRequisicao(FDefTabela, u"REQUISICAO_TESTE"_s, u"GEN_REQUISICAO_TESTE_ID"_s);
    FDefTabela.SQL_Select = u"select ReqT.*, Usu.NOME LKP_USUARIO\n"
                            "from REQUISICAO_TESTE ReqT\n"
                            "inner join REQUISICAO Req on (Req.ID = ReqT.FK_REQUISICAO)\n"
                            "inner join SYS_USUARIO Usu on (Usu.ID = ReqT.FK_USUARIO)\n"
                            "where ReqT.Status ="_s
        + QString::number(TRequisicaoTextos::kTesteIniciado) + u" and Req.ID = :ReqID"_s;
    NomeDoUsuario(FDefTabela, u"FK_USUARIO"_s, u"LKP_USUARIO"_s);
}

void TCad_RequisicaoTeste::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    TTextosCampo::Ligar(*Campo(u"STATUS"_s), TRequisicaoTextos::TesteStatus(), kRegrasTextos);
    TTextosCampo::Ligar(
        *Campo(u"ERRO_TIPO"_s), TRequisicaoTextos::ErroTipos(), TRequisicaoTextos::kRegrasErroTipo);
}

void TCad_RequisicaoTeste::DataSetNewRecord(TDataSet *)
{
    if (!EmEstadoNormal(*FDtSet))
        return;
    const TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    Campo(u"FK_USUARIO"_s)->SetAsInteger(usuario.ID);
    Campo(u"LKP_USUARIO"_s)->SetAsString(usuario.Nome);
    Campo(u"DATA_INICIO"_s)->SetAsDateTime(TBaseDadosPadrao::BD()->GetDateTime());
    Campo(u"STATUS"_s)->SetAsInteger(TRequisicaoTextos::kTesteIniciado);
    Campo(u"ERRO_TIPO"_s)->SetAsInteger(TRequisicaoTextos::kSemErro);
}

void TCad_RequisicaoTesteAnalise::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DetalheDaRequisicao(FDefTabela, u"REQUISICAO_TESTE_ANALISE"_s, u"GEN_REQUISICAO_TESTE_ANALISE"_s);
    FDefTabela.SQL_Select = u"select an.*, Tes.NOME LKP_TESTER, Res.NOME LKP_RESPONSAVEL\n"
                            "from REQUISICAO_TESTE_ANALISE an\n"
                            "inner join REQUISICAO Req on (Req.ID = an.FK_REQUISICAO)\n"
                            "left join SYS_USUARIO Res on (Res.ID = an.FK_USUARIO_ANALISE)\n"
                            "left join SYS_USUARIO Tes on (Tes.ID = an.FK_USUARIO_TESTE)\n"
                            "where an.FK_REQUISICAO = :ReqID"_s
        + CondicaoTester() + u"\norder by an.ID"_s;
    NomeDoUsuario(FDefTabela, u"FK_USUARIO_TESTE"_s, u"LKP_TESTER"_s);
    NomeDoUsuario(FDefTabela, u"FK_USUARIO_ANALISE"_s, u"LKP_RESPONSAVEL"_s);
}

QString TCad_RequisicaoTesteAnalise::CondicaoTester() const
{
    return QString();
}

void TCad_RequisicaoTesteAnalise::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    FDtSet->SetOnAfterSendReg([this](TAbsDtSet *, TRegStatus pRegStatus) {
        if (pRegStatus == RegSt_Inserting && AlertaTester())
            AlertarTester();
    });
    TTextosCampo::Ligar(
        *Campo(u"STATUS"_s), TRequisicaoTextos::AnaliseStatus(), TRequisicaoTextos::kRegrasAnalise);
    TTextosCampo::Ligar(*Campo(u"STATUS_TESTE"_s), TRequisicaoTextos::AnaliseStatusTeste(),
        TRequisicaoTextos::kRegrasAnalise);
}

void TCad_RequisicaoTesteAnalise::DataSetNewRecord(TDataSet *)
{
    if (!EmEstadoNormal(*FDtSet))
        return;
    Campo(u"DATA_HORA"_s)->SetAsDateTime(TBaseDadosPadrao::BD()->GetDateTime());
    Campo(u"FK_USUARIO_ANALISE"_s)->SetAsInteger(UsuarioLogado());
    Campo(u"STATUS"_s)->SetAsInteger(TRequisicaoAnaliseStatus::ReqSt_AguardandoAnalise);
}

bool TCad_RequisicaoTesteAnalise::AlertaTester() const
{
    const TField &status = FDtSet->FieldByName(u"STATUS"_s);
    return Inteiro(FDtSet->FieldByName(u"FK_USUARIO_TESTE"_s)) > 0
        && (status.IsNull() || status.AsInteger() != TRequisicaoAnaliseStatus::ReqSt_SemTestes);
}

// The row the alert will name has its ID from the moment it is posted.
void TCad_RequisicaoTesteAnalise::DataSetBeforePost(TDataSet *)
{
    if (!EmEstadoNormal(*FDtSet) || FDtSet->State() != dsInsert || !AlertaTester())
        return;
    TField &id = *Campo(u"ID"_s);
    if (Inteiro(id) == 0)
        id.SetAsInteger(FTransaction->AbsDataBase()->GetAutoIncrement(FDefTabela.Generator, FTransaction));
}

// In the write's transaction, right after the row: the alert stands or falls with the row.
void TCad_RequisicaoTesteAnalise::AlertarTester()
{
    const TAlertTipoInfo &tipo = AlertTipoInfo()[TAlrTp_NovoTeste];
    TOtr_GlobalAlert::AddEvento(TAlrTp_NovoTeste, { Inteiro(FDtSet->FieldByName(u"FK_USUARIO_TESTE"_s)) },
        tipo.Titulo, tipo.Mensagem, u"{\"id\":%1}"_s.arg(FDtSet->FieldByName(u"ID"_s).AsInteger()),
        tipo.Sistemas, 0, FTransaction);
}

void TCad_RequisicaoTesteAnaliseTeste::CreateBefore()
{
    FTester = UsuarioLogado();
    TCad_RequisicaoTesteAnalise::CreateBefore();
}

QString TCad_RequisicaoTesteAnaliseTeste::CondicaoTester() const
{
    return u"\nand ((an.FK_USUARIO_TESTE = "_s + QString::number(FTester)
        + u") or (an.FK_USUARIO_TESTE is null))"_s;
}
