// The database failing while an analyst hands a task over and a developer starts it, on an
// embedded database, as both layouts' exception dialogs tell it: the loser of a race, the
// connection cut before each statement of the write and at its commit, and a full disk at the
// commit. Each reads as its Portuguese sentence under a heading that is not an unidentified
// error's, names no class and no engine text, and a retry stores nothing twice. A hand-over or a
// start whose commit was cut off is read back first and, when it arrived, told as the person's
// own write.

#include "AnaliseTarefaTeste.h"
#include "support/DialogosDeFalha.h"

#include "access/T_ExceptionForm.h"
#include "core/TMensagemDaCausa.h"
#include "core/TTarefaStatus.h"
#include "data/TAbsCustomQuery.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/fb/EFbError.h"
#include "development/tasks/TCad_TarefaSimplificada.h"
#include "development/tasks/TExecucaoTarefa.h"

#include <QCoreApplication>
#include <QThread>

#include <ibase.h>

#include <cerrno>
#include <exception>
#include <functional>
#include <thread>

using namespace Qt::StringLiterals;
using namespace TTarefaStatus;
using DialogosDeFalha::MostraAFrase;

namespace {

const QString kConexaoPerdida
    = u"A conexão com o banco de dados foi perdida. Verifique a rede e entre novamente no sistema."_s;
const QString kIncerta = u"A conexão com o banco de dados foi perdida enquanto a gravação era confirmada. "
                         "O registro pode ter sido gravado ou não"_s;
const QString kChegou
    = u"A gravação anterior chegou ao banco de dados: o registro está gravado. Nada foi enviado novamente."_s;
const QString kNaoChegou
    = u"A gravação anterior não chegou ao banco de dados: nada foi gravado. Grave novamente para enviá-la."_s;
const QString kRecusa
    = u"O banco de dados recusou a operação, que não foi concluída. Confira os dados informados e "
      "tente novamente; se a recusa continuar, informe o suporte da Norvia Sistemas."_s;
const QString kDiscoCheio = u"O disco onde fica o banco de dados está cheio: nada foi gravado. Libere espaço "
                            "nesse disco e grave novamente."_s;

class FalhasDoBanco : public TAnaliseTarefaTeste {
protected:
    void SetUp() override
    {
        TAnaliseTarefaTeste::SetUp();
        InstalarTraducaoDasCausas();
    }
    void TearDown() override
    {
        TAbsCustomQuery::InstalarRastreio({});
        InstalarTraducaoDaCausa({});
        TAnaliseTarefaTeste::TearDown();
    }

    // The server ends the program's connection, as a network failure or an administrator does.
    void CortarConexao()
    {
        Executar(u"delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID = %1"_s.arg(
            TBaseDadosPadrao::BD()->DtBs()->Id()));
    }

    // What pAcao raised with the connection cut just before its statement number pCorte (from
    // 1); pCortou is false when it had fewer statements and ran to its end.
    std::exception_ptr CortadaNoComando(int pCorte, const std::function<void()> &pAcao, bool &pCortou)
    {
        int comandos = 0;
        pCortou = false;
        TAbsCustomQuery::InstalarRastreio([&](const QString &, const QString &, const QString &) {
            if (QThread::currentThread() == qApp->thread() && ++comandos == pCorte) {
                pCortou = true;
                CortarConexao();
            }
        });
        std::exception_ptr erro;
        try {
            pAcao();
        } catch (...) {
            erro = std::current_exception();
        }
        TAbsCustomQuery::InstalarRastreio({});
        return erro;
    }

    static ::testing::AssertionResult Mostra(const std::exception_ptr &pErro, const QString &pFrase)
    {
        if (!pErro)
            return ::testing::AssertionFailure() << "nothing was raised";
        try {
            std::rethrow_exception(pErro);
        } catch (const std::exception &E) {
            return MostraAFrase(E, pFrase);
        }
        return ::testing::AssertionFailure() << "not a std::exception";
    }

    // A task approved by the analysis, loaded with its details, and ADMIN's hand-over to PEDRO
    // posted in memory.
    void PrepararRepasse()
    {
        CarregarTarefaEmAnalise();
        Executar(u"update TAREFA set STATUS = %1 where ID = %2"_s.arg(TrfSts_AnaliseAprovada).arg(FId));
        FTarefa->LoadFromDBChildrens({ FId });
        FRepasse->Incluir();
        C(*FRepasse, "FK_DESENVOLVEDOR").SetAsInteger(kPedro);
        FRepasse->Gravar();
    }
    void Repassar() { TOtr_AnaliseTarefa::GravarRepasse(*FTarefa, *FRepasse); }
    int Repasses() { return Contar(u"TAREFA_REQUISICAO"_s, u"FK_TAREFA = %1"_s.arg(FId)); }

    // A task handed over to development without a request yet, for PEDRO.
    int Entregue()
    {
        const int tarefa = TarefaGravada(TrfSts_AguardandoDesenvolvimento);
        Executar(u"insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_DESENVOLVEDOR, FK_ANALISTA) values "
                 "(gen_id(GEN_TAREFA_REQUISICAO, 1), %1, %2, 3)"_s.arg(tarefa)
                     .arg(kPedro));
        return tarefa;
    }
    int Requisicoes(int pTarefa)
    {
        return Contar(u"TAREFA_REQUISICAO"_s, u"FK_TAREFA = %1 and FK_REQUISICAO is not null"_s.arg(pTarefa));
    }
    int Status(int pTarefa)
    {
        return Valor(u"select STATUS from TAREFA where ID = %1"_s.arg(pTarefa)).AsInteger();
    }

    // A simplified task typed for PEDRO with the subject pAssunto.
    static std::unique_ptr<TCad_TarefaSimplificada> TarefaDigitada(const QString &pAssunto)
    {
        auto entrada = std::make_unique<TCad_TarefaSimplificada>();
        entrada->Incluir();
        const auto campo = [&](const char *pNome) -> TField & {
            return entrada->FDtSet->FieldByName(QString::fromLatin1(pNome));
        };
        campo("TR_FK_CLIENTE").SetAsInteger(500);
        campo("TR_FK_VERSAO").SetAsInteger(20);
        campo("TR_FK_SISTEMA").SetAsInteger(10);
        campo("TR_FK_EQUIPE").SetAsInteger(1);
        campo("TR_ASSUNTO").SetAsString(pAssunto);
        campo("TQ_FK_DESENVOLVEDOR").SetAsInteger(kPedro);
        return entrada;
    }
    // pEntrada's save with its commit cut off, having stored its rows or not: what the person
    // reads is checked, and the task's number it sent returned.
    int GravarCortada(TCad_TarefaSimplificada &pEntrada, const QString &pAssunto, bool pChegou)
    {
        int enviada = 0;
        pEntrada.FCadastro->SetOnAfterSendDB([&](QObject *) {
            enviada = C(*pEntrada.FCadastro, "ID").AsInteger();
            const int item = C(*pEntrada.FCadastroItem, "ID").AsInteger();
            const int repasse = C(*pEntrada.FCadastroReq, "ID").AsInteger();
            CortarConexao();
            if (!pChegou)
                return;
            // What the commit would have stored.
            Executar(
                u"insert into TAREFA (ID, FK_CADASTRO, FK_USUARIO, FK_SISTEMA, FK_VERSAO, FK_EQUIPE, STATUS, "
                "TIPO, ASSUNTO, DIFICULDADE_ESTIMADA) values (%1, 500, 3, 10, 20, 1, %2, 1, '%3', 1)"_s
                    .arg(enviada)
                    .arg(TrfSts_AguardandoDesenvolvimento)
                    .arg(pAssunto));
            Executar(u"insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS, DESCRICAO_ANALISE) values (%1, %2, 1, "
                     "'OK')"_s.arg(item)
                         .arg(enviada));
            Executar(
                u"insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_DESENVOLVEDOR, FK_ANALISTA) values (%1, "
                "%2, %3, 3)"_s.arg(repasse)
                    .arg(enviada)
                    .arg(kPedro));
        });
        std::exception_ptr erro;
        try {
            pEntrada.Gravar();
        } catch (...) {
            erro = std::current_exception();
        }
        pEntrada.FCadastro->SetOnAfterSendDB({});
        EXPECT_TRUE(Mostra(erro, kIncerta));
        return enviada;
    }
    int Tarefas(const QString &pAssunto) { return Contar(u"TAREFA"_s, u"ASSUNTO = '%1'"_s.arg(pAssunto)); }
};

// Two analysts hand the same task over, and two users save one service login: the second of
// each is told plainly, whatever layout he works in, and only the first write is stored.
TEST_F(FalhasDoBanco, TheLosersOfRacesReadTheirSentenceInBothLayouts)
{
    PrepararRepasse();
    Executar(u"insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_DESENVOLVEDOR, FK_ANALISTA) values "
             "(gen_id(GEN_TAREFA_REQUISICAO, 1), %1, %2, %3)"_s.arg(FId)
                 .arg(kOtavio)
                 .arg(kBruna));
    Executar(u"update TAREFA set STATUS = %1 where ID = %2"_s.arg(TrfSts_AguardandoDesenvolvimento).arg(FId));
    try {
        Repassar();
        ADD_FAILURE() << "the second hand-over was written";
    } catch (const std::exception &E) {
        EXPECT_TRUE(MostraAFrase(E, u"A tarefa %1 já foi repassada por BRUNA."_s.arg(FId)));
    }
    EXPECT_EQ(Repasses(), 1);

    Executar(u"insert into SYS_USER_SERVICE (ID, SERVICO, LOGIN) values (901, 0, 'caixa')"_s);
    try {
        TBaseDadosPadrao::BD()->ExecuteSQL(
            nullptr, u"insert into SYS_USER_SERVICE (ID, SERVICO, LOGIN) values (902, 0, 'CAIXA')"_s, {});
        ADD_FAILURE() << "the second login was written";
    } catch (const std::exception &E) {
        EXPECT_TRUE(MostraAFrase(E, u"Já existe um usuário de serviço com este login para este serviço!"_s));
    }
    EXPECT_EQ(Contar(u"SYS_USER_SERVICE"_s, u"upper(LOGIN) = 'CAIXA'"_s), 1);
}

// The connection is cut before each statement of the hand-over in turn: each time the analyst
// reads that the connection was lost, nothing is stored, and his next "Gravar" writes the
// hand-over once.
TEST_F(FalhasDoBanco, AHandOverCutAtEachStatementIsToldAndItsRetryWritesItOnce)
{
    int corte = 1;
    for (;; ++corte) {
        SCOPED_TRACE(corte);
        PrepararRepasse();
        bool cortou = false;
        const std::exception_ptr erro = CortadaNoComando(
            corte, [&] { Repassar(); }, cortou);
        if (!cortou) {
            EXPECT_FALSE(erro);
            break;
        }
        EXPECT_TRUE(Mostra(erro, kConexaoPerdida));
        EXPECT_EQ(Repasses(), 0);
        EXPECT_EQ(StatusGravado(), TrfSts_AnaliseAprovada);
        ASSERT_NO_THROW(Repassar());
        EXPECT_EQ(Repasses(), 1);
        EXPECT_EQ(StatusGravado(), TrfSts_AguardandoDesenvolvimento);
    }
    EXPECT_GT(corte, 3) << "the hand-over has statements to cut";
}

// The commit of the hand-over is cut off: the analyst reads that it may or may not be stored.
// His next "Gravar" reads the database back and says whether his own hand-over arrived, never
// that someone (he himself) handed the task over; one that arrived is not written again, one
// that did not is written by the save after.
TEST_F(FalhasDoBanco, AHandOverWhoseCommitIsCutOffIsReadBackAndToldAsTheAnalystsOwn)
{
    for (const bool chegou : { false, true }) {
        SCOPED_TRACE(chegou ? "arrived" : "did not arrive");
        PrepararRepasse();
        FTarefa->SetOnAfterSendDB([&](QObject *) {
            const int repasse = C(*FRepasse, "ID").AsInteger();
            CortarConexao();
            if (!chegou)
                return;
            Executar(u"insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_DESENVOLVEDOR, FK_ANALISTA) values "
                     "(%1, %2, %3, 3)"_s.arg(repasse)
                         .arg(FId)
                         .arg(kPedro));
            Executar(u"update TAREFA set STATUS = %1 where ID = %2"_s.arg(TrfSts_AguardandoDesenvolvimento)
                         .arg(FId));
        });
        std::exception_ptr erro;
        try {
            Repassar();
        } catch (...) {
            erro = std::current_exception();
        }
        FTarefa->SetOnAfterSendDB({});
        EXPECT_TRUE(Mostra(erro, kIncerta));

        const QString segunda = Mensagem([&] { Repassar(); });
        EXPECT_EQ(segunda, chegou ? kChegou : kNaoChegou);
        EXPECT_EQ(Repasses(), chegou ? 1 : 0);
        ASSERT_NO_THROW(Repassar());
        EXPECT_EQ(Repasses(), 1) << "nothing stored twice";
        EXPECT_EQ(StatusGravado(), TrfSts_AguardandoDesenvolvimento);
    }
}

// The commit of a simplified task is cut off: the person reads that it may or may not be stored.
// His next "Gravar" reads back the task it sent: one that arrived is told as saved and nothing is
// written again; one that did not is written, once.
TEST_F(FalhasDoBanco, ASimplifiedTaskWhoseCommitIsCutOffIsReadBackAndNeverWrittenTwice)
{
    for (const bool chegou : { false, true }) {
        SCOPED_TRACE(chegou ? "arrived" : "did not arrive");
        const QString assunto = chegou ? u"TAREFA QUE CHEGOU"_s : u"TAREFA QUE NAO CHEGOU"_s;
        const std::unique_ptr<TCad_TarefaSimplificada> entrada = TarefaDigitada(assunto);
        const int enviada = GravarCortada(*entrada, assunto, chegou);
        ASSERT_GT(enviada, 0);

        const auto tarefas = [&] { return Tarefas(assunto); };
        const auto repasses = [&] {
            return Contar(u"TAREFA_REQUISICAO"_s,
                u"FK_TAREFA in (select ID from TAREFA where ASSUNTO = '%1')"_s.arg(assunto));
        };
        EXPECT_EQ(tarefas(), chegou ? 1 : 0);
        std::exception_ptr segunda;
        try {
            entrada->Gravar();
        } catch (...) {
            segunda = std::current_exception();
        }
        if (chegou)
            EXPECT_TRUE(Mostra(segunda,
                u"A gravação anterior chegou ao banco de dados: a tarefa %1 está gravada. Nada foi enviado "
                "novamente."_s.arg(enviada)));
        else
            EXPECT_FALSE(segunda) << Mensagem([&] { std::rethrow_exception(segunda); }).toStdString();
        EXPECT_EQ(tarefas(), 1) << "one task, never two";
        EXPECT_EQ(repasses(), 1);
    }
}

// After a save cut off at its commit the person begins another task: the next "Gravar" tells him
// that the earlier task arrived, keeps the one typed now, and the save after writes it once.
TEST_F(FalhasDoBanco, ANewEntryAfterACutOffSaveIsKeptAndWrittenOnceByTheSaveAfter)
{
    const std::unique_ptr<TCad_TarefaSimplificada> entrada = TarefaDigitada(u"TAREFA CORTADA"_s);
    const int enviada = GravarCortada(*entrada, u"TAREFA CORTADA"_s, true);
    entrada->Cancelar();
    entrada->Incluir();
    for (const auto &[campo, valor] : { std::pair { "TR_FK_CLIENTE", 500 }, std::pair { "TR_FK_VERSAO", 20 },
             std::pair { "TR_FK_SISTEMA", 10 }, std::pair { "TR_FK_EQUIPE", 1 } })
        entrada->FDtSet->FieldByName(QString::fromLatin1(campo)).SetAsInteger(valor);
    entrada->FDtSet->FieldByName(u"TR_ASSUNTO"_s).SetAsString(u"TAREFA DIGITADA DEPOIS"_s);

    std::exception_ptr segunda;
    try {
        entrada->Gravar();
    } catch (...) {
        segunda = std::current_exception();
    }
    EXPECT_TRUE(Mostra(segunda,
        u"A gravação anterior chegou ao banco de dados: a tarefa %1 está gravada. Nada foi enviado "
        u"novamente. "
        "Grave novamente para gravar a tarefa digitada agora."_s.arg(enviada)));
    EXPECT_EQ(Tarefas(u"TAREFA CORTADA"_s), 1);
    EXPECT_EQ(Tarefas(u"TAREFA DIGITADA DEPOIS"_s), 0);
    EXPECT_TRUE(entrada->FDtSet->State() == dsInsert) << "the entry typed now stays";
    ASSERT_NO_THROW(entrada->Gravar());
    EXPECT_EQ(Tarefas(u"TAREFA CORTADA"_s), 1);
    EXPECT_EQ(Tarefas(u"TAREFA DIGITADA DEPOIS"_s), 1);
}

// The database refuses a write by a rule no translation knows: a check constraint refuses the
// hand-over, a procedure's exception the developer's start, inside "Erro ao Gerar a Requisição!".
// Every dialog shows one Portuguese sentence, never the engine's words nor its class, which stay
// in the log; nothing is stored.
TEST_F(FalhasDoBanco, ARefusalNoTranslationKnowsIsOnePlainSentenceAndItsTextStaysInTheLog)
{
    const auto textosDoMotor = [](const QString &pTexto) {
        for (const char *motor : { "CK_TESTE_REPASSE", "violates", "E_TESTE_RECUSA", "refused by" })
            if (pTexto.contains(QLatin1String(motor), Qt::CaseInsensitive))
                return true;
        return false;
    };

    PrepararRepasse();
    Executar(u"alter table TAREFA_REQUISICAO add constraint CK_TESTE_REPASSE check (FK_DESENVOLVEDOR is "
             "distinct from %1)"_s.arg(kPedro));
    std::exception_ptr repasse;
    try {
        Repassar();
    } catch (...) {
        repasse = std::current_exception();
    }
    EXPECT_TRUE(Mostra(repasse, kRecusa));
    try {
        std::rethrow_exception(repasse);
    } catch (const EFbError &E) {
        EXPECT_TRUE(textosDoMotor(E.Message())) << "what the dialogs log: " << E.Message().toStdString();
    } catch (...) {
        ADD_FAILURE() << "not the engine's error";
    }
    EXPECT_EQ(Repasses(), 0);
    EXPECT_EQ(StatusGravado(), TrfSts_AnaliseAprovada);
    Executar(u"alter table TAREFA_REQUISICAO drop constraint CK_TESTE_REPASSE"_s);

    const int tarefa = Entregue();
    Executar(u"create exception E_TESTE_RECUSA 'Start refused by the test rule'"_s);
    Executar(
        u"create trigger T_TESTE_RECUSA for REQUISICAO before insert as begin exception E_TESTE_RECUSA; end"_s);
    QStringList registrados;
    TPN_Mensagem::InstalarExceptionSaver([&](QObject *, const std::exception &E) {
        registrados << ExceptionClassName(E) + u'|' + ExceptionMessage(E);
    });
    std::exception_ptr inicio;
    try {
        TExecucaoTarefa::Iniciar(tarefa);
    } catch (...) {
        inicio = std::current_exception();
    }
    TPN_Mensagem::InstalarExceptionSaver({});
    EXPECT_TRUE(Mostra(inicio, u"Erro ao Gerar a Requisição!"_s));
    EXPECT_TRUE(Mostra(inicio, kRecusa));
    EXPECT_FALSE(textosDoMotor(Mensagem([&] { std::rethrow_exception(inicio); })));
    EXPECT_TRUE(
        registrados.filter(u"E_TESTE_RECUSA"_s).size() == 1 && registrados.filter(u"EFbError|"_s).size() == 1)
        << registrados.join(u'\n').toStdString();
    EXPECT_EQ(Requisicoes(tarefa), 0);
    EXPECT_EQ(Status(tarefa), TrfSts_AguardandoDesenvolvimento);
    Executar(u"drop trigger T_TESTE_RECUSA"_s);
}

// The engine's error for a write it has no room for, raised as the commit is about to be sent.
TEST_F(FalhasDoBanco, AFullDiskAtTheCommitIsToldAsAFullDiskAndNothingIsStored)
{
    PrepararRepasse();
    FTarefa->SetOnAfterSendDB([&](QObject *) {
        throw EFbError(
            u"I/O error during \"write\" operation for file \"%1\"\n-Error while trying to write to "
            "file\n-No space left on device"_s.arg(FPath),
            { isc_io_error, isc_io_write_err }, { u"write"_s, FPath }, ENOSPC);
    });
    std::exception_ptr erro;
    try {
        Repassar();
    } catch (...) {
        erro = std::current_exception();
    }
    FTarefa->SetOnAfterSendDB({});
    EXPECT_TRUE(Mostra(erro, kDiscoCheio));
    EXPECT_EQ(Repasses(), 0);
    EXPECT_EQ(StatusGravado(), TrfSts_AnaliseAprovada);
    ASSERT_NO_THROW(Repassar());
    EXPECT_EQ(Repasses(), 1);
}

// The connection is cut before each statement of a developer's start: the cause is worded, also
// inside "Erro ao Gerar a Requisição!", nothing is stored, and the next start writes one request.
TEST_F(FalhasDoBanco, AStartCutAtEachStatementIsToldAndItsRetryStartsOnce)
{
    int corte = 1;
    for (;; ++corte) {
        SCOPED_TRACE(corte);
        const int tarefa = Entregue();
        bool cortou = false;
        const std::exception_ptr erro = CortadaNoComando(
            corte, [&] { TExecucaoTarefa::Iniciar(tarefa); }, cortou);
        if (!cortou) {
            EXPECT_FALSE(erro);
            break;
        }
        EXPECT_TRUE(Mostra(erro, kConexaoPerdida));
        EXPECT_EQ(Requisicoes(tarefa), 0);
        EXPECT_EQ(Status(tarefa), TrfSts_AguardandoDesenvolvimento);
        ASSERT_NO_THROW(TExecucaoTarefa::Iniciar(tarefa));
        EXPECT_EQ(Requisicoes(tarefa), 1);
        EXPECT_EQ(Status(tarefa), TrfSts_EmDesenvolvimento);
    }
    EXPECT_GT(corte, 5) << "the start has statements to cut";
}

// The commit of a developer's start is cut off: the server runs it slowly (a commit trigger of
// the test's) and a second connection ends the program's connection while it runs. The start's
// work arrived or not; his next start reads back the request it sent and tells him that his own
// start arrived, writing nothing, or starts the task once.
TEST_F(FalhasDoBanco, AStartWhoseCommitIsCutOffIsReadBackAndToldAsTheDevelopersOwn)
{
    Executar(u"create table TESTE_ALVO (FK_TAREFA integer, CONEXAO bigint)"_s);
    Executar(u"create table TESTE_SINAL (CONEXAO bigint)"_s);
    // Only the start's own commit sees its task in development before it is committed.
    Executar(
        u"create trigger T_TESTE_COMMIT_LENTO on transaction commit as declare i integer = 0; begin "
        "if (exists(select 1 from TAREFA T join TESTE_ALVO A on A.FK_TAREFA = T.ID where T.STATUS = %1 and "
        "A.CONEXAO = current_connection)) "
        "then begin in autonomous transaction do insert into TESTE_SINAL values (current_connection); "
        "while (i < 30000000) do i = i + 1; end end"_s.arg(TrfSts_EmDesenvolvimento));
    // A connection takes the database's triggers as it is made.
    TBaseDadosPadrao::BD()->Desconectar(true);
    ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FPath));
    for (const bool chegou : { false, true }) {
        SCOPED_TRACE(chegou ? "arrived" : "did not arrive");
        const int tarefa = Entregue();
        Executar(u"delete from TESTE_SINAL"_s);
        Executar(u"insert into TESTE_ALVO values (%1, %2)"_s.arg(tarefa).arg(
            TBaseDadosPadrao::BD()->DtBs()->Id()));
        // The second connection waits for the commit to begin, then ends the program's connection.
        QString falhaDoCorte;
        std::thread cortar([&] {
            try {
                TestSupport::TObservador segunda(FPath);
                for (int tentativa = 0; tentativa < 600; ++tentativa) {
                    const Variant alvo = segunda.Valor(u"select first 1 CONEXAO from TESTE_SINAL"_s);
                    if (!alvo.IsNull()) {
                        segunda.Executar(u"delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID = %1"_s.arg(
                            alvo.AsInt64()));
                        return;
                    }
                    QThread::msleep(50);
                }
                falhaDoCorte = u"the commit never began"_s;
            } catch (const std::exception &E) {
                falhaDoCorte = ExceptionMessage(E);
            }
        });
        std::exception_ptr erro;
        try {
            TExecucaoTarefa::Iniciar(tarefa);
        } catch (...) {
            erro = std::current_exception();
        }
        cortar.join();
        EXPECT_TRUE(falhaDoCorte.isEmpty()) << falhaDoCorte.toStdString();
        Executar(u"delete from TESTE_ALVO"_s);
        EXPECT_TRUE(Mostra(erro, kIncerta));
        EXPECT_EQ(Requisicoes(tarefa), 0) << "the cut commit left nothing";
        const int requisicao = Valor(u"select gen_id(GEN_REQUISICAO_ID, 0) from RDB$DATABASE"_s).AsInteger();
        if (chegou) {
            // What the start's commit would have stored.
            Executar(
                u"insert into REQUISICAO (ID, FK_CADASTRO, FK_SISTEMA, FK_VERSAO, FK_PROGRAMADOR, STATUS, "
                "TIPO, DATA_INICIO, PROBLEMA, WEB_ALTERACAO, DOCUMENTACAO) values (%1, 500, 10, 20, 3, 0, 0, "
                "current_timestamp, 'SOLUCAO', 'N', 'N')"_s.arg(requisicao));
            Executar(u"update TAREFA_REQUISICAO set FK_REQUISICAO = %1 where FK_TAREFA = %2"_s.arg(requisicao)
                         .arg(tarefa));
            Executar(
                u"update TAREFA set STATUS = %1 where ID = %2"_s.arg(TrfSts_EmDesenvolvimento).arg(tarefa));
        }
        const QString segunda = Mensagem([&] { TExecucaoTarefa::Iniciar(tarefa); });
        EXPECT_EQ(segunda,
            chegou ? u"O início anterior chegou ao banco de dados: a tarefa está em desenvolvimento com a "
                     "requisição %1. Nada foi enviado novamente."_s.arg(requisicao)
                   : QString());
        EXPECT_EQ(Requisicoes(tarefa), 1) << "one request, never two";
        EXPECT_EQ(Status(tarefa), TrfSts_EmDesenvolvimento);
        EXPECT_EQ(Mensagem([&] { TExecucaoTarefa::Iniciar(tarefa); }), u"Essa tarefa já foi iniciada!"_s);
    }
    Executar(u"drop trigger T_TESTE_COMMIT_LENTO"_s);
}

} // namespace
