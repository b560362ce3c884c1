#include "development/tasks/TOtr_TarefaStatus.h"

#include "core/TExceptions.h"
#include "core/TRequisicaoStatus.h"
#include "core/TTarefaStatus.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TTravaLinha.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"

using namespace Qt::StringLiterals;
using namespace TTarefaStatus;

namespace {

// Version states.
constexpr int kVersaoEmDesenvolvimento = 0;
constexpr int kVersaoDisponivel = 2;
// A program build of a version still in development (VERSAO_PROGRAMA.STATUS).
constexpr int kProgramaEmDesenvolvimento = 1;
// Requests of this kind are released with the version; specific ones per company group.
constexpr int kRequisicaoGenerica = 0;

const QString kTarefaDaRequisicao
    = u"(SELECT TR.FK_TAREFA from TAREFA_REQUISICAO TR where TR.FK_REQUISICAO = :ID)"_s;

QString TarefaDaRequisicaoPara(int pStatus)
{
    return u"update TAREFA T set T.STATUS = "_s + QString::number(pStatus) + u" where T.ID = "_s
        + kTarefaDaRequisicao;
}

// Tasks in pDe whose request belongs to version :FK_VERSAO, or to none, go to pPara; pCondicao
// narrows the requests that count.
QString TarefasDaVersao(int pPara, int pDe, const QString &pCondicao)
{
    return u"UPDATE TAREFA T SET T.STATUS = "_s + QString::number(pPara) + u" WHERE T.STATUS = "_s
        + QString::number(pDe) + u" and  EXISTS (SELECT TR.FK_TAREFA FROM TAREFA_REQUISICAO TR "_s
        + u"INNER JOIN REQUISICAO R ON (R.ID = TR.FK_REQUISICAO"_s + pCondicao + u")"_s
        + u"WHERE((R.FK_VERSAO Is null) or (R.FK_VERSAO = :FK_VERSAO)) and (TR.FK_TAREFA = T.ID))"_s;
}

QString Transferencia(const QString &pTabela)
{
    return u"UPDATE "_s + pTabela
        + u" SET FK_VERSAO = :FK_VERSAO WHERE (FK_VERSAO = :FK_VERSAO_2) AND (STATUS = :STATUS )"_s;
}

void ExigirVersao(int pVersao)
{
    if (pVersao == 0)
        throw TExceptionValidacao(u"Selecione uma versão para requisições em desenvolvimento"_s);
}

} // namespace

void TOtr_TarefaStatus::Executar(const QString &pSQL, const QList<Variant> &pValores)
{
    FTransaction->AbsDataBase()->ExecuteSQL(FTransaction, pSQL, pValores);
}

void TOtr_TarefaStatus::ExecutarTarefaStatusParaAguardandoTeste(int pIDRequisicao)
{
    Executar(TarefaDaRequisicaoPara(TrfSts_AguardandoTeste), { Variant(pIDRequisicao) });
}

void TOtr_TarefaStatus::TravarVersao(int pIDVersao)
{
    if (TTravaLinha::Travar(*FTransaction, u"VERSAO"_s, pIDVersao) == TTravaLinha::TTrava::Ocupada)
        throw TExceptionValidacao(
            u"A versão %1 está sendo gravada em outra estação. Tente novamente."_s.arg(pIDVersao));
}

// The request's version is locked first: a release of that version in flight ends before the
// task's move reads whether the version is available, and one that comes later waits for this
// move, so the task never stays waiting on a released version.
void TOtr_TarefaStatus::ExecutarTarefaStatusParaAguardandoVersao(int pIDRequisicao)
{
    EmTransacao(*FTransaction, [&] {
        const Variant versao = FTransaction->AbsDataBase()->GetLookup(
            Variant(pIDRequisicao), u"ID"_s, u"REQUISICAO"_s, u"FK_VERSAO"_s, QString(), FTransaction, false);
        if (!versao.IsNullOrEmpty())
            TravarVersao(versao.AsInteger());
        Executar(TarefaDaRequisicaoPara(TrfSts_AguardandoVersao), { Variant(pIDRequisicao) });
        Executar(u"update TAREFA T set T.STATUS = "_s + QString::number(TrfSts_Disponivel)
                + u" where (T.ID = "_s + kTarefaDaRequisicao + u") and ((SELECT V.STATUS FROM VERSAO V "_s
                + u" INNER JOIN REQUISICAO R ON (R.FK_VERSAO = V.ID) WHERE R.ID = :ID) = "_s
                + QString::number(kVersaoDisponivel) + u")"_s,
            { Variant(pIDRequisicao), Variant(pIDRequisicao) });
    });
}

void TOtr_TarefaStatus::ExecutarTarefaStatusParaDisponivel(int pIDVersao)
{
    Executar(TarefasDaVersao(TrfSts_Disponivel, TrfSts_AguardandoVersao,
                 u" and R.TIPO = "_s + QString::number(kRequisicaoGenerica)),
        { Variant(pIDVersao) });
}

int TOtr_TarefaStatus::VersaoParaDesenvolvimento(int pIDVersaoMovida)
{
    // The version going to test is still in development until its save: it is no answer.
    QString condicao = u"STATUS = "_s + QString::number(kVersaoEmDesenvolvimento);
    if (pIDVersaoMovida != 0)
        condicao += u" and ID <> "_s + QString::number(pIDVersaoMovida);
    const int versao = TPN_ConsultaEspecifica::Versao(condicao, u"Versão para requisições em desenvolvimento"_s);
    ExigirVersao(versao);
    return versao;
}

void TOtr_TarefaStatus::ExecutarTarefaStatusParaTeste(int pIDVersao)
{
    ExecutarTarefaStatusParaTeste(pIDVersao, VersaoParaDesenvolvimento(pIDVersao));
}

// One unit of work also when the owner has not opened its transaction. The transfers come
// first, so the requests just moved away no longer count for the test.
void TOtr_TarefaStatus::ExecutarTarefaStatusParaTeste(int pIDVersao, int pIDVersaoDesenvolvimento)
{
    ExigirVersao(pIDVersaoDesenvolvimento == pIDVersao ? 0 : pIDVersaoDesenvolvimento);
    const auto transferir = [&](const QString &pTabela, int pStatus) {
        Executar(Transferencia(pTabela),
            { Variant(pIDVersaoDesenvolvimento), Variant(pIDVersao), Variant(pStatus) });
    };
    EmTransacao(*FTransaction, [&] {
        transferir(u"VERSAO_PROGRAMA"_s, kProgramaEmDesenvolvimento);
        transferir(u"REQUISICAO"_s, TRequisicaoStatus::ReqSt_Desenvolvimento);
        transferir(u"TAREFA"_s, TrfSts_AguardandoAnalise);
        Executar(TarefasDaVersao(TrfSts_EmTeste, TrfSts_AguardandoTeste, QString()), { Variant(pIDVersao) });
    });
}
