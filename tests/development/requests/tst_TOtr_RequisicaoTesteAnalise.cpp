// The test supervisor's analysis of a request on an embedded database, without the screen: the
// exclusivity of free and assigned rows against the rows saved in memory and against rows
// another supervisor has just written, "Aprovar" with its alerts, "Sem Testes" with what it
// writes and its one transaction, and "Cancelar [F9]".

#include "OutraEstacaoTeste.h"
#include "RequisicaoTeste.h"

#include "core/TRequisicaoStatus.h"
#include "core/TTarefaStatus.h"
#include "data/TAbsDtSet.h"
#include "development/requests/TOtr_RequisicaoTesteAnalise.h"

#include <deque>

using namespace Qt::StringLiterals;
using namespace TRequisicaoStatus;
using namespace TTarefaStatus;

namespace {

const QString kLivreAposTester
    = u"Não é possível definir como teste livre, pois já foi atribuido a um tester!"_s;
const QString kTesterAposLivre
    = u"Não é possível atribuir a um tester, pois já foi atribuida como teste livre!"_s;
const QString kMesmoTester = u"Já possui um teste para este Tester!"_s;

class AnaliseTeste : public TRequisicaoTeste {
protected:
    void SetUp() override
    {
        TRequisicaoTeste::SetUp();
        std::tie(FTarefa, FReq) = TarefaComRequisicao(TrfSts_AguardandoTeste, ReqSt_Teste);
        FAnalise = std::make_unique<TOtr_RequisicaoTesteAnalise>(nullptr);
    }
    void TearDown() override
    {
        if (FAnalise && FAnalise->EmAnalise())
            FAnalise->Cancelar(Respostas({ true }));
        FAnalise.reset();
        TRequisicaoTeste::TearDown();
    }

    // Answers given in order (true: yes; none left: yes); the observation dialog answers
    // FObservacao, counted in FDialogos.
    TOtr_RequisicaoTesteAnalise::TPerguntas Respostas(std::deque<bool> pSim = {})
    {
        auto respostas = std::make_shared<std::deque<bool>>(std::move(pSim));
        return { .Confirmar =
                     [this, respostas](const QString &pPergunta, bool) {
                         FPerguntas << pPergunta;
                         if (respostas->empty())
                             return true;
                         const bool sim = respostas->front();
                         respostas->pop_front();
                         return sim;
                     },
            .Observacao =
                [this] {
                    ++FDialogos;
                    return FObservacao;
                } };
    }

    // A row written straight to the table, as another supervisor's workstation does.
    void AnaliseGravada(const Variant &pTester, int pStatusTeste = 0)
    {
        Executar(u"insert into REQUISICAO_TESTE_ANALISE (ID, FK_REQUISICAO, FK_USUARIO_TESTE, "
                 "FK_USUARIO_ANALISE, STATUS, STATUS_TESTE) values (gen_id(GEN_REQUISICAO_TESTE_ANALISE, 1), "
                 "%1, %2, 3, 1, %3)"_s.arg(FReq)
                     .arg(pTester.IsNullOrEmpty() ? u"null"_s : QString::number(pTester.AsInteger()))
                     .arg(pStatusTeste));
    }
    // A new row for pTester ("" free) with an observation, saved in memory; the refusal's text.
    QString Gravar(const QString &pTester)
    {
        FAnalise->NovaAnalise();
        EXPECT_TRUE(FAnalise->EmItem());
        C(*FAnalise->FCadastro, "OBSERVACAO").SetAsString(u"Testar o cupom"_s);
        const QString erro = Mensagem([&] { FAnalise->GravarAnalise(pTester, Respostas()); });
        if (!erro.isEmpty())
            FAnalise->CancelarAnalise();
        return erro;
    }
    int Linhas() { return Contar(u"REQUISICAO_TESTE_ANALISE"_s, u"FK_REQUISICAO = %1"_s.arg(FReq)); }
    QStringList AlertasNovoTeste()
    {
        QStringList novos;
        for (const QString &alerta : Alertas())
            if (alerta.section(u':', 1, 1) == u"23"_s)
                novos << alerta;
        return novos;
    }

    int FTarefa = 0;
    int FReq = 0;
    int FDialogos = 0;
    std::optional<QString> FObservacao = u"Sem impacto em tela"_s;
    QStringList FPerguntas;
    std::unique_ptr<TOtr_RequisicaoTesteAnalise> FAnalise;
};

// Rows already stored (another supervisor's, written after this analysis began), then the rows
// saved here in order, with the refusal each save gets (empty: saved).
struct TCasoExclusividade {
    const char *Nome;
    std::vector<std::pair<Variant, int>> Gravadas; // tester (Null: free), test status
    std::vector<std::pair<QString, QString>> Salvas; // tester typed, refusal
};

TEST_F(AnaliseTeste, FreeAndAssignedRowsExcludeEachOther)
{
    const QString paulo = QString::number(kPaulo);
    const QString otavio = QString::number(kOtavio);
    const TCasoExclusividade casos[] = {
        { "two free rows", {}, { { u""_s, u""_s }, { u""_s, u""_s } } },
        { "free then tester", {}, { { u""_s, u""_s }, { paulo, kTesterAposLivre } } },
        { "tester then free", {}, { { paulo, u""_s }, { u""_s, kLivreAposTester } } },
        { "same tester twice", {}, { { paulo, u""_s }, { paulo, kMesmoTester } } },
        { "two testers", {}, { { paulo, u""_s }, { otavio, u""_s } } },
        { "stored free row", { { Variant(), 0 } }, { { paulo, kTesterAposLivre } } },
        { "stored tester row", { { Variant(kOtavio), 1 } }, { { u""_s, kLivreAposTester } } },
        { "stored row of the same tester", { { Variant(kPaulo), 2 } }, { { paulo, kMesmoTester } } },
        { "refused free row", { { Variant(), 6 } }, { { paulo, u""_s } } },
        { "refused tester row", { { Variant(kPaulo), 6 } }, { { u""_s, u""_s } } },
        { "refused row of the same tester", { { Variant(kPaulo), 6 } }, { { paulo, u""_s } } },
    };
    for (const TCasoExclusividade &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Executar(u"delete from REQUISICAO_TESTE_ANALISE"_s);
        FAnalise = std::make_unique<TOtr_RequisicaoTesteAnalise>(nullptr);
        FAnalise->Analisar(FReq);
        ASSERT_TRUE(FAnalise->EmAnalise());
        for (const auto &[tester, status] : caso.Gravadas)
            AnaliseGravada(tester, status);
        const int gravadas = Linhas();
        int salvas = 0;
        for (const auto &[tester, recusa] : caso.Salvas) {
            EXPECT_EQ(Gravar(tester), recusa) << tester.toStdString();
            salvas += recusa.isEmpty() ? 1 : 0;
        }
        EXPECT_EQ(Linhas(), gravadas) << "a save only posts in memory";
        EXPECT_EQ(FAnalise->FTesters.size(), salvas);
        EXPECT_EQ(FAnalise->FCadastro->DtSet()->RecordCount(), salvas) << "the rows saved here";
        FAnalise->Cancelar(Respostas({ true }));
    }
}

TEST_F(AnaliseTeste, TheSaveAsksForAFreeRowAnObservationAndANumber)
{
    FAnalise->Analisar(FReq);
    FAnalise->NovaAnalise();
    C(*FAnalise->FCadastro, "OBSERVACAO").SetAsString(u"Testar"_s);
    EXPECT_FALSE(FAnalise->GravarAnalise(u"  "_s, Respostas({ false })));
    EXPECT_EQ(FPerguntas, QStringList { u"Deseja definir esse teste como livre?"_s });
    EXPECT_TRUE(FAnalise->EmItem()) << "declined, the row stays in edit";
    EXPECT_TRUE(FAnalise->FTesters.isEmpty());

    // Pasted text never reaches the database.
    for (const QString &colado : { u"21 or 1=1"_s, u"-4"_s, u"x"_s })
        EXPECT_EQ(Mensagem([&] { FAnalise->GravarAnalise(colado, Respostas()); }),
            u"O código do Tester deve ser um número: "_s + colado);
    EXPECT_TRUE(FAnalise->EmItem());

    C(*FAnalise->FCadastro, "OBSERVACAO").SetAsString(u"   "_s);
    EXPECT_EQ(Mensagem([&] { FAnalise->GravarAnalise(QString::number(kPaulo), Respostas()); }),
        u"Por favor preencha o campo Observação!"_s);
    EXPECT_TRUE(FAnalise->FTesters.isEmpty());
}

TEST_F(AnaliseTeste, LoadingARequestForgetsTheTestersSavedBefore)
{
    FAnalise->Analisar(FReq);
    EXPECT_EQ(Gravar(QString::number(kPaulo)), QString());
    EXPECT_EQ(FAnalise->FTesters, QStringList { QString::number(kPaulo) });
    FAnalise->Cancelar(Respostas({ true }));
    EXPECT_TRUE(FAnalise->FTesters.isEmpty());
    FAnalise->CarregarRequisicao(FReq);
    EXPECT_TRUE(FAnalise->FTesters.isEmpty());
    EXPECT_TRUE(FAnalise->FCadastro->DtSet()->IsEmpty()) << "the row saved in memory is gone";
}

TEST_F(AnaliseTeste, ApproveWritesTheRowsAndAlertsEachNewTesterOnce)
{
    FAnalise->Analisar(FReq);
    EXPECT_EQ(Mensagem([&] { FAnalise->Aprovar(Respostas()); }), u"Não é possivel aprovar sem um tester!"_s);
    EXPECT_EQ(Gravar(QString::number(kPaulo)), QString());
    FAnalise->NovaAnalise();
    EXPECT_EQ(Mensagem([&] { FAnalise->Aprovar(Respostas()); }), u"Grave ou cancele o tester!"_s);
    C(*FAnalise->FCadastro, "OBSERVACAO").SetAsString(u"Conferir o total"_s);
    ASSERT_TRUE(FAnalise->GravarAnalise(QString::number(kOtavio), Respostas()));
    EXPECT_FALSE(FAnalise->Aprovar(Respostas({ false })));
    EXPECT_EQ(Linhas(), 0);
    EXPECT_TRUE(FAnalise->EmAnalise());

    FPerguntas.clear();
    ASSERT_TRUE(FAnalise->Aprovar(Respostas({ true })));
    EXPECT_EQ(FPerguntas, QStringList { u"Deseja aprovar essa requisição?"_s });
    EXPECT_FALSE(FAnalise->EmAnalise());
    EXPECT_EQ(
        Valor(u"select list(FK_USUARIO_TESTE || '/' || STATUS || '/' || FK_USUARIO_ANALISE, ',') from "
              "(select * from REQUISICAO_TESTE_ANALISE where FK_REQUISICAO = %1 order by ID)"_s.arg(FReq))
            .AsString(),
        u"%1/1/3,%2/1/3"_s.arg(kPaulo).arg(kOtavio));
    EXPECT_EQ(Coluna("REQUISICAO", "STATUS", FReq).AsInteger(), ReqSt_Teste) << "the request's status stays";
    const QStringList alertas = AlertasNovoTeste();
    ASSERT_EQ(alertas.size(), 2) << alertas.join(u'\n').toStdString();
    for (int tester : { kPaulo, kOtavio }) {
        const int linha
            = Valor(u"select ID from REQUISICAO_TESTE_ANALISE where FK_USUARIO_TESTE = %1"_s.arg(tester))
                  .AsInteger();
        EXPECT_TRUE(alertas.filter(u"%1:23:"_s.arg(tester)).filter(u"{\"id\":%1}"_s.arg(linha)).size() == 1)
            << tester;
    }

    // Approved again with the rows already stored: nothing new, nobody alerted.
    FAnalise->Analisar(FReq);
    ASSERT_TRUE(FAnalise->Aprovar(Respostas({ true })));
    EXPECT_EQ(Linhas(), 2);
    EXPECT_EQ(AlertasNovoTeste().size(), 2);
}

// Two supervisors analyse one request at once; what the first approves counts against the
// second's rows in his approval: a clash is refused with nothing of it written, his analysis
// is read again, and rows that fit together are both written.
TEST_F(AnaliseTeste, ASecondSupervisorsApprovalIsCheckedAgainstTheFirstsInTheWrite)
{
    const struct {
        const char *Caso;
        QString Primeiro;
        QString Segundo;
        QString Recusa;
        int Linhas;
    } casos[] = {
        { "the same tester", QString::number(kOtavio), QString::number(kOtavio), kMesmoTester, 1 },
        { "a free row after a tester", QString::number(kOtavio), QString(), kLivreAposTester, 1 },
        { "a tester after a free row", QString(), QString::number(kOtavio), kTesterAposLivre, 1 },
        { "two testers", QString::number(kOtavio), QString::number(kPaulo), QString(), 2 },
    };
    TOutraEstacao outra(FPath);
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        Executar(u"delete from REQUISICAO_TESTE_ANALISE"_s);
        FAnalise->Analisar(FReq);
        ASSERT_EQ(Gravar(caso.Segundo), QString());
        outra.Fazer([&] {
            TOtr_RequisicaoTesteAnalise primeiro(nullptr);
            primeiro.Analisar(FReq);
            primeiro.NovaAnalise();
            C(*primeiro.FCadastro, "OBSERVACAO").SetAsString(u"Conferir o total"_s);
            ASSERT_TRUE(primeiro.GravarAnalise(caso.Primeiro, Respostas()));
            ASSERT_TRUE(primeiro.Aprovar(Respostas()));
        });
        EXPECT_EQ(Mensagem([&] { FAnalise->Aprovar(Respostas()); }), caso.Recusa);
        EXPECT_EQ(Linhas(), caso.Linhas);
        EXPECT_FALSE(FAnalise->EmAnalise());
        EXPECT_EQ(FAnalise->FCadastro->DtSet()->RecordCount(), caso.Linhas) << "read again";
    }
}

// "Sem Testes" after another supervisor gave the request a tester: refused with nothing written.
TEST_F(AnaliseTeste, WithoutTestsAfterAnotherSupervisorsApprovalIsRefusedInTheWrite)
{
    FAnalise->Analisar(FReq);
    TOutraEstacao outra(FPath);
    outra.Fazer([&] {
        TOtr_RequisicaoTesteAnalise primeiro(nullptr);
        primeiro.Analisar(FReq);
        primeiro.NovaAnalise();
        C(*primeiro.FCadastro, "OBSERVACAO").SetAsString(u"Conferir o total"_s);
        ASSERT_TRUE(primeiro.GravarAnalise(QString::number(kOtavio), Respostas()));
        ASSERT_TRUE(primeiro.Aprovar(Respostas()));
    });
    EXPECT_EQ(Mensagem([&] { FAnalise->SemTestes(Respostas()); }),
        u"Não é possível finalizar como sem testes, pois há análise cadastrada!"_s);
    EXPECT_EQ(Linhas(), 1);
    EXPECT_EQ(Contar(u"REQUISICAO_TESTE"_s, u"FK_REQUISICAO = %1"_s.arg(FReq)), 0);
    EXPECT_EQ(StatusTarefa(FTarefa), TrfSts_AguardandoTeste);
    EXPECT_EQ(Coluna("REQUISICAO", "STATUS", FReq).AsInteger(), ReqSt_Teste);
    EXPECT_FALSE(FAnalise->EmAnalise());
}

TEST_F(AnaliseTeste, AFreeRowAlertsNobody)
{
    FAnalise->Analisar(FReq);
    EXPECT_EQ(Gravar(QString()), QString());
    ASSERT_TRUE(FAnalise->Aprovar(Respostas({ true })));
    EXPECT_EQ(
        Contar(u"REQUISICAO_TESTE_ANALISE"_s, u"FK_REQUISICAO = %1 and FK_USUARIO_TESTE is null"_s.arg(FReq)),
        1);
    EXPECT_TRUE(AlertasNovoTeste().isEmpty());
}

TEST_F(AnaliseTeste, WithoutTestsIsRefusedWithAnyAnalysisRowBeforeTheDialog)
{
    FAnalise->Analisar(FReq);
    EXPECT_EQ(Gravar(QString()), QString());
    const QString recusa = u"Não é possível finalizar como sem testes, pois há análise cadastrada!"_s;
    EXPECT_EQ(Mensagem([&] { FAnalise->SemTestes(Respostas()); }), recusa) << "a row saved in memory";
    FAnalise->Cancelar(Respostas({ true }));

    AnaliseGravada(Variant(kPaulo), 6);
    FAnalise->Analisar(FReq);
    EXPECT_EQ(Mensagem([&] { FAnalise->SemTestes(Respostas()); }), recusa) << "even a refused stored row";
    EXPECT_EQ(FDialogos, 0);
    EXPECT_EQ(Coluna("REQUISICAO", "STATUS", FReq).AsInteger(), ReqSt_Teste);
}

TEST_F(AnaliseTeste, WithoutTestsCancelledInTheDialogChangesNothing)
{
    FAnalise->Analisar(FReq);
    EXPECT_FALSE(FAnalise->SemTestes(Respostas({ false })));
    EXPECT_EQ(FDialogos, 0);
    FObservacao.reset();
    EXPECT_FALSE(FAnalise->SemTestes(Respostas({ true })));
    EXPECT_EQ(FDialogos, 1);
    EXPECT_TRUE(FAnalise->FCadastro->DtSet()->IsEmpty());
    EXPECT_TRUE(FAnalise->FCadastroRequisicaoTeste->DtSet()->IsEmpty());
    EXPECT_EQ(Linhas(), 0);
    EXPECT_EQ(Coluna("REQUISICAO", "STATUS", FReq).AsInteger(), ReqSt_Teste);
    EXPECT_EQ(StatusTarefa(FTarefa), TrfSts_AguardandoTeste);
}

TEST_F(AnaliseTeste, WithoutTestsClosesTheRequestAndMovesTheTaskByItsVersion)
{
    for (const auto &[versao, esperado] :
        { std::pair { Versao(0), TrfSts_AguardandoVersao }, std::pair { Versao(2), TrfSts_Disponivel } }) {
        SCOPED_TRACE(versao);
        std::tie(FTarefa, FReq) = TarefaComRequisicao(TrfSts_AguardandoTeste, ReqSt_Teste, versao);
        FAnalise = std::make_unique<TOtr_RequisicaoTesteAnalise>(nullptr);
        FAnalise->Analisar(FReq);
        FPerguntas.clear();
        ASSERT_TRUE(FAnalise->SemTestes(Respostas({ true })));
        EXPECT_EQ(FPerguntas, QStringList { u"Deseja que essa requisição não possua testes?"_s });
        EXPECT_FALSE(FAnalise->EmAnalise());
        EXPECT_EQ(Coluna("REQUISICAO", "STATUS", FReq).AsInteger(), ReqSt_TesteFinalizado);
        EXPECT_EQ(StatusTarefa(FTarefa), esperado);
        EXPECT_EQ(Valor(u"select STATUS || '/' || FK_USUARIO_TESTE || '/' || FK_USUARIO_ANALISE || '/' || "
                        "OBSERVACAO from REQUISICAO_TESTE_ANALISE where FK_REQUISICAO = %1"_s.arg(FReq))
                      .AsString(),
            u"2/3/3/Sem impacto em tela"_s);
        EXPECT_EQ(
            Valor(
                u"select STATUS || '/' || ERRO_TIPO || '/' || FK_USUARIO || '/' || OBSERVACAO || '/' || "
                "trim(iif(DATA_FIM is null, 'aberto', 'fim')) from REQUISICAO_TESTE where FK_REQUISICAO = %1"_s
                    .arg(FReq))
                .AsString(),
            u"1/-1/3/Sem impacto em tela/fim"_s);
    }
    EXPECT_TRUE(AlertasNovoTeste().isEmpty()) << "a row closed without tests alerts nobody";
}

// The last row written, the test run, fails (a trigger stands in for a failing disk or a rule
// of the database): the task's status, the request's and the analysis row are not kept either.
TEST_F(AnaliseTeste, WithoutTestsWritesAllOrNothing)
{
    Executar(u"create exception E_TAREFA_BLOQUEADA 'tarefa bloqueada'"_s);
    Executar(u"create trigger RUN_BLOQUEADO for REQUISICAO_TESTE before insert as begin "
             "exception E_TAREFA_BLOQUEADA; end"_s);
    FAnalise->Analisar(FReq);
    EXPECT_TRUE(Mensagem([&] { FAnalise->SemTestes(Respostas({ true })); }).contains(u"tarefa bloqueada"_s));
    EXPECT_EQ(Linhas(), 0);
    EXPECT_EQ(Contar(u"REQUISICAO_TESTE"_s, u"FK_REQUISICAO = %1"_s.arg(FReq)), 0);
    EXPECT_EQ(Coluna("REQUISICAO", "STATUS", FReq).AsInteger(), ReqSt_Teste);
    EXPECT_EQ(StatusTarefa(FTarefa), TrfSts_AguardandoTeste);
}

TEST_F(AnaliseTeste, CancelDropsTheRowsAndReleasesTheRequest)
{
    FAnalise->Analisar(FReq);
    EXPECT_EQ(Gravar(QString::number(kPaulo)), QString());
    EXPECT_FALSE(FAnalise->Cancelar(Respostas({ false })));
    EXPECT_TRUE(FAnalise->EmAnalise());
    EXPECT_EQ(FPerguntas.constLast(), u"Deseja efetuar o cancelamento desta Requisição?"_s);
    ASSERT_TRUE(FAnalise->Cancelar(Respostas({ true })));
    EXPECT_FALSE(FAnalise->EmAnalise());
    EXPECT_TRUE(FAnalise->FCadastro->DtSet()->IsEmpty());
    EXPECT_EQ(Linhas(), 0);

    // Released: another screen may analyse it now, and this one is refused while that one holds it.
    TOtr_RequisicaoTesteAnalise outra(nullptr);
    outra.Analisar(FReq);
    EXPECT_TRUE(outra.EmAnalise());
    EXPECT_EQ(Mensagem([&] { FAnalise->Analisar(FReq); }), u"Registro em edição em outra tela"_s);
    outra.Cancelar(Respostas({ true }));
}

} // namespace
