#include "development/requests/TAcoesRequisicao.h"

#include "core/TExceptions.h"
#include "core/TRequisicaoStatus.h"
#include "core/TTarefaTipo.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsLoader.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "development/requests/TCad_Requisicao.h"
#include "development/requests/TCad_RequisicaoTeste.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TRequisicaoStatus;

namespace {

// REQUISICAO_TESTE_ANALISE.STATUS_TESTE and REQUISICAO_TESTE.STATUS codes written here.
constexpr int kAnaliseErro = 2;
constexpr int kAnaliseReavaliada = 3;
constexpr int kAnaliseContestada = 5;
constexpr int kTesteErro = 2;
constexpr int kTesteContestado = 3;
constexpr int kTipoEspecifico = 1;

int Inteiro(const Variant &pValor)
{
    return pValor.IsNullOrEmpty() ? 0 : pValor.AsInteger();
}

// The request with its analysis rows, on a transaction of their own.
struct TRequisicaoCarregada {
    explicit TRequisicaoCarregada(int pID)
        : Requisicao(TBaseSistema::Create<TCad_Requisicao>(nullptr))
        , Analise(TBaseSistema::Create<TCad_RequisicaoTesteAnalise>(Requisicao.get()))
    {
        Requisicao->LoadFromDBChildrens({ Variant(pID) });
    }
    int Status() const { return Inteiro(Requisicao->Campo(u"STATUS"_s)->AsVariant()); }
    TAbsTransaction *Transacao() const { return Requisicao->Transaction(); }
    bool Vazia() const { return Requisicao->DtSet()->IsEmpty(); }
    // Each analysis row in test error, current in turn.
    template <typename TAcao> void CadaAnaliseComErro(TAcao pAcao)
    {
        TAbsDtSet &linhas = *Analise->DtSet();
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            if (Inteiro(linhas.FieldByName(u"STATUS_TESTE"_s).AsVariant()) == kAnaliseErro)
                pAcao(linhas);
    }
    void Cancelar()
    {
        Analise->Cancelar();
        Requisicao->Cancelar();
    }

    std::unique_ptr<TCad_Requisicao> Requisicao;
    TCad_RequisicaoTesteAnalise *Analise;
};

// The test flag of the team of the request's task and the task's kind.
std::pair<int, int> TesteEquipeETipo(int pID, TAbsTransaction *pTrans)
{
    TAbsMemDataSet linhas;
    TAbsLoader::LoadToDtSet(u"select first 1 PE.TESTE, TA.TIPO from TAREFA_REQUISICAO TR join TAREFA TA on "
                            "TA.ID = TR.FK_TAREFA left join PROG_EQUIPE PE on PE.ID = TA.FK_EQUIPE where "
                            "TR.FK_REQUISICAO = :ID order by TR.ID desc"_s,
        &linhas, { Variant(pID) }, pTrans);
    linhas.First();
    if (linhas.Eof())
        return { 0, -1 };
    const Variant tipo = linhas.FieldByName(u"TIPO"_s).AsVariant();
    return { Inteiro(linhas.FieldByName(u"TESTE"_s).AsVariant()),
        tipo.IsNullOrEmpty() ? -1 : tipo.AsInteger() };
}

} // namespace

QString TAcoesRequisicao::TextoContestacao(const QString &pMotivo)
{
    return u"\r\n\r\nErro Contestado: \r\n"_s + pMotivo;
}

TAcoesRequisicao::TResultado TAcoesRequisicao::Finalizar(int pID, const TPerguntas &pPerguntas)
{
    if (pID <= 0)
        throw TExceptionValidacao(u"Não há Requisições para ser Finalizadas!"_s);
    TRequisicaoCarregada carregada(pID);
    const int status = carregada.Status();
    if (carregada.Vazia() || (status != ReqSt_Desenvolvimento && status != ReqSt_ErroTeste))
        throw TExceptionValidacao(
            u"Somente Requisições em Desenvolvimento ou em Erro Teste podem ser finalizadas!"_s);
    TCad_Requisicao &requisicao = *carregada.Requisicao;
    TAbsTransaction *trans = carregada.Transacao();
    const int tipoSistema
        = Inteiro(TBaseDadosPadrao::BD()->GetLookup(requisicao.Campo(u"FK_CADASTRO"_s)->AsVariant(), u"ID"_s,
            u"CADASTRO"_s, u"TIPO_SISTEMA"_s, QString(), trans, false));
    const bool especifica = Inteiro(requisicao.Campo(u"TIPO"_s)->AsVariant()) == kTipoEspecifico;
    try {
        if (!especifica && tipoSistema == 1
            && !(pPerguntas.FinalizarComoGenerica && pPerguntas.FinalizarComoGenerica()))
            return TResultado::Desistiu;
        if (especifica) {
            // The dialog edits the row in place; not confirmed, its changes go.
            requisicao.Editar();
            if (!(pPerguntas.Documentacao && pPerguntas.Documentacao(requisicao))) {
                carregada.Cancelar();
                return TResultado::Desistiu;
            }
        }
        if (!requisicao.EmEdicao())
            requisicao.Editar();
        TResultado resultado;
        if (status == ReqSt_ErroTeste) {
            carregada.CadaAnaliseComErro([&](TAbsDtSet &) {
                carregada.Analise->Editar();
                carregada.Analise->Campo(u"STATUS_TESTE"_s)->SetAsInteger(kAnaliseReavaliada);
                carregada.Analise->Gravar();
            });
            requisicao.Campo(u"STATUS"_s)->SetAsInteger(ReqSt_ReavaliadoTeste);
            resultado = TResultado::Reavaliada;
        } else {
            const auto [testeEquipe, tipoTarefa] = TesteEquipeETipo(pID, trans);
            const bool semTeste = testeEquipe == 1 || tipoTarefa == TTarefaTipo::TrfTp_TesteAutomatizado;
            requisicao.Campo(u"STATUS"_s)->SetAsInteger(semTeste ? ReqSt_TesteFinalizado : ReqSt_Teste);
            requisicao.Campo(u"DATA_FIM"_s)->SetAsDateTime(TBaseDadosPadrao::BD()->GetDateTime());
            resultado = TResultado::Finalizada;
        }
        requisicao.Gravar();
        requisicao.SendToDB();
        return resultado;
    } catch (...) {
        carregada.Cancelar();
        throw;
    }
}

bool TAcoesRequisicao::Contestar(int pID, const std::function<Variant()> &pMotivo)
{
    if (pID <= 0)
        throw TExceptionValidacao(u"Não há Requisições para Contestar!"_s);
    TRequisicaoCarregada carregada(pID);
    if (carregada.Vazia() || carregada.Status() != ReqSt_ErroTeste)
        throw TExceptionValidacao(u"Somente Requisições em Erro podem ser Contestadas!"_s);
    const Variant motivo = pMotivo ? pMotivo() : Variant();
    if (motivo.IsNullOrEmpty())
        return false;
    if (motivo.AsString().trimmed().size() < kMinimoMotivo)
        throw TExceptionValidacao(u"Digite o motivo da contestação (mínimo 15 caracteres)."_s);
    TCad_Requisicao &requisicao = *carregada.Requisicao;
    TAbsTransaction &trans = *carregada.Transacao();
    QList<int> testes;
    try {
        requisicao.Editar();
        requisicao.Campo(u"STATUS"_s)->SetAsInteger(ReqSt_ErroContestado);
        TField &problema = *requisicao.Campo(u"PROBLEMA"_s);
        problema.SetAsString(problema.AsString() + TextoContestacao(motivo.AsString()));
        carregada.CadaAnaliseComErro([&](TAbsDtSet &pLinha) {
            // The newest failed run of the row's tester.
            const Variant teste
                = TBaseDadosPadrao::BD()->GetLookup(pLinha.FieldByName(u"FK_USUARIO_TESTE"_s).AsVariant(),
                    u"FK_USUARIO"_s, u"REQUISICAO_TESTE"_s, u"FIRST 1 ID"_s,
                    u"FK_REQUISICAO = %1 and STATUS = %2 ORDER BY ID DESC"_s.arg(pID).arg(kTesteErro), &trans,
                    false);
            if (!teste.IsNullOrEmpty())
                testes << teste.AsInteger();
            carregada.Analise->Editar();
            carregada.Analise->Campo(u"STATUS_TESTE"_s)->SetAsInteger(kAnaliseContestada);
            carregada.Analise->Gravar();
        });
        requisicao.Gravar();
        // The runs and the request commit together: the record's write joins this bracket.
        EmTransacao(trans, [&] {
            for (int teste : testes)
                trans.AbsDataBase()->ExecuteSQL(&trans,
                    u"UPDATE REQUISICAO_TESTE SET STATUS = :STATUS WHERE ID = :ID"_s,
                    { Variant(kTesteContestado), Variant(teste) });
            requisicao.SendToDB();
        });
    } catch (...) {
        carregada.Cancelar();
        throw;
    }
    return true;
}
