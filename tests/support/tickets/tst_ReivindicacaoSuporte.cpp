// Two workstations taking waiting tickets at the same moment: a claim is won only by the
// statement that moved the ticket, the loser learns who took it, and "take next" by two
// technicians at once gives every ticket to exactly one of them. Tried with two attachments of
// the embedded database on two threads, and with two programs on a Firebird server that the
// test starts (TServidorFirebirdTeste).

#include "FilaSuporteTeste.h"

#include "core/TExceptions.h"
#include "core/TPN_Geral.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "support/TServidorFirebirdTeste.h"
#include "support/tickets/TCad_NovoSuporte.h"
#include "support/tickets/TCns_NovoSuporteUnico.h"

#include <QFile>

#include <barrier>
#include <memory>
#include <set>
#include <thread>

using namespace Qt::StringLiterals;
using TestSupport::TServidorFirebirdTeste;

namespace {

constexpr int kTicketsDisputados = 200;

const QString kFilho = u"ReivindicacaoSuporteFilho.TakesNextUntilNoneWaits"_s;
// What the second program is told besides the server and the database: the technician it is.
const QString kFilhoTecnico = u"TECNICO"_s;

// What one workstation's run of "take next" gave it.
struct TRodada {
    std::set<int> Ganhos;
    QStringList Perdas; // the message each lost claim told
    QString Erro;
};

// "Take next" as the desk does it, on pBase for pTecnico, until nothing waits; a lost claim
// is answered "yes, the next one".
TRodada TomarAteAcabar(TAbsDataBase &pBase, int pTecnico)
{
    TRodada rodada;
    std::unique_ptr<TCns_NovoSuporteUnico> fila(
        TBasePesquisa::Create<TCns_NovoSuporteUnico>(nullptr, &pBase));
    try {
        for (;;) {
            fila->Fechar(true);
            fila->DepartamentoID = 10;
            fila->Grau = 1;
            fila->SomenteEmEspera = true;
            fila->Abrir();
            if (fila->DtSet()->IsEmpty())
                break;
            const TCns_NovoSuporteUnico::TTomada tomada = fila->ReivindicarProximo(pTecnico);
            if (tomada.Reivindicacao.Ganha)
                rodada.Ganhos.insert(tomada.ID);
            else
                rodada.Perdas << TCad_NovoSuporte::MensagemReivindicacaoPerdida(
                    tomada.Protocolo, tomada.Reivindicacao.Tecnico);
        }
        fila->Fechar(true);
    } catch (const std::exception &E) {
        rodada.Erro = QString::fromUtf8(E.what());
    }
    return rodada;
}

class ReivindicacaoSuporte : public TFilaSuporteTeste {
protected:
    // The technicians' names as the messages show them.
    void SetUp() override
    {
        TFilaSuporteTeste::SetUp();
        Executar(u"update CADASTRO set FANTASIA = RAZAO_SOCIAL where ID in (101, 102, 103)"_s);
    }

    // Waiting tickets 1 to pQuantos of customer 1003 (no opening hours), oldest first, opened
    // by Carla (103).
    void Esperando(int pQuantos)
    {
        Executar(
            u"execute block as declare i integer = 1; begin while (i <= %1) do begin "
            "insert into NEW_SUPORTE (ID, PROTOCOLO, STATUS, FK_EMPRESA, FK_TECNICO, FK_USUARIO_DIGITACAO, "
            "FK_CADASTRO_DEPARTAMENTO, GRAU, TIPO_SUPORTE, DATA_INICIAL) values (:i, lpad(:i, 10, '0'), 1, "
            "1003, 103, 3, 10, 1, 0, dateadd(-(1000 - :i) minute to current_timestamp)); i = i + 1; end end"_s
                .arg(pQuantos));
    }

    // Each workstation's wins are its technician's tickets, no ticket won twice, none left
    // waiting, and every lost claim named the other technician.
    void ConferirDisputa(const TRodada &pAna, const TRodada &pBruno)
    {
        ASSERT_TRUE(pAna.Erro.isEmpty()) << pAna.Erro.toStdString();
        ASSERT_TRUE(pBruno.Erro.isEmpty()) << pBruno.Erro.toStdString();
        for (int id : pAna.Ganhos)
            EXPECT_FALSE(pBruno.Ganhos.count(id)) << "ticket " << id << " given to both";
        EXPECT_EQ(pAna.Ganhos.size() + pBruno.Ganhos.size(), size_t(kTicketsDisputados));
        for (const auto &[rodada, tecnico] : { std::pair { &pAna, kAna }, std::pair { &pBruno, kBruno } })
            EXPECT_EQ(
                Valor(u"select count(*) from NEW_SUPORTE where STATUS = 0 and FK_TECNICO = %1"_s.arg(tecnico))
                    .AsInteger(),
                int(rodada->Ganhos.size()));
        EXPECT_EQ(Valor(u"select count(*) from NEW_SUPORTE where STATUS = 1"_s).AsInteger(), 0);
        EXPECT_FALSE(pAna.Perdas.isEmpty() && pBruno.Perdas.isEmpty()) << "the two never met on one ticket";
        for (const QString &perda : pAna.Perdas)
            EXPECT_TRUE(perda.endsWith(u" já foi assumido por BRUNO."_s)) << perda.toStdString();
        for (const QString &perda : pBruno.Perdas)
            EXPECT_TRUE(perda.endsWith(u" já foi assumido por ANA."_s)) << perda.toStdString();
    }

    int Status(int pID)
    {
        return Valor(u"select STATUS from NEW_SUPORTE where ID = %1"_s.arg(pID)).AsInteger();
    }
};

TEST_F(ReivindicacaoSuporte, AClaimIsWonOnlyByTheMoveThatChangedTheRow)
{
    Ticket(1, 1, 1003, 103, 10);
    Ticket(2, 2, 1003, kBruno, 10);
    Ticket(3, 3, 1003, kBruno, 10);
    TAbsDataBase &base = *TBaseDadosPadrao::BD();
    using TStatus = TNovoSuporteStatus;
    const struct {
        const char *Caso;
        int ID;
        int Tecnico;
        TStatus De;
        bool Ganha;
        const char *Dono; // who holds the ticket afterwards
    } casos[] = {
        { "a waiting ticket", 1, kAna, TStatus::NvSupSt_EmEspera, true, "ANA" },
        { "the same ticket again", 1, kBruno, TStatus::NvSupSt_EmEspera, false, "ANA" },
        { "a paused ticket started by another", 2, kAna, TStatus::NvSupSt_Aguardando, true, "ANA" },
        { "a finished ticket", 3, kAna, TStatus::NvSupSt_EmEspera, false, "BRUNO" },
        { "a ticket that does not exist", 99, kAna, TStatus::NvSupSt_EmEspera, false, "" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        const TCad_NovoSuporte::TReivindicacao resultado
            = TCad_NovoSuporte::Reivindicar(base, caso.ID, caso.Tecnico, caso.De);
        EXPECT_EQ(resultado.Ganha, caso.Ganha);
        EXPECT_EQ(resultado.Tecnico, resultado.Ganha ? QString() : QString::fromUtf8(caso.Dono));
    }
    EXPECT_EQ(Status(1), 0);
    EXPECT_EQ(Status(2), 0);
    EXPECT_EQ(Status(3), 3);
    EXPECT_EQ(TCad_NovoSuporte::MensagemReivindicacaoPerdida(u"0000000001"_s, u"ANA"_s),
        u"O suporte 0000000001 já foi assumido por ANA."_s);
    EXPECT_EQ(TCad_NovoSuporte::MensagemReivindicacaoPerdida(u"0000000001"_s, QString()),
        u"O suporte 0000000001 já foi assumido por outro técnico."_s);
}

// Another workstation's move not committed yet holds the row: the claim is lost when it stays
// held, with no engine error, and the ticket keeps what that workstation commits. Until that
// commit the loser is told the ticket is being taken, never who held it before (another
// technician, or the loser himself); once committed, the holder by name.
TEST_F(ReivindicacaoSuporte, AClaimOnARowAnotherWorkstationHoldsIsLostWithoutAnEngineError)
{
    TAbsDataBase outra(nullptr);
    ASSERT_TRUE(TestSupport::ConectarTeste(outra, FPath));
    for (const int antigo : { 103, kAna }) {
        SCOPED_TRACE(antigo);
        Executar(u"delete from NEW_SUPORTE"_s);
        Ticket(1, 1, 1003, antigo, 10);
        std::unique_ptr<TAbsTransaction> movendo(outra.GetNewAbsTransaction());
        movendo->StartTransaction();
        outra.ExecuteSQL(movendo.get(), u"update NEW_SUPORTE set STATUS = 0, FK_TECNICO = ? where ID = 1"_s,
            { Variant(kBruno) });
        const TCad_NovoSuporte::TReivindicacao resultado
            = TCad_NovoSuporte::Reivindicar(*TBaseDadosPadrao::BD(), 1, kAna);
        EXPECT_FALSE(resultado.Ganha);
        EXPECT_EQ(TCad_NovoSuporte::MensagemReivindicacaoPerdida(u"0000000001"_s, resultado),
            u"O suporte 0000000001 está sendo assumido por outro técnico neste momento. Atualize a lista em "
            "alguns instantes."_s);
        movendo->Commit();
        EXPECT_EQ(Valor(u"select FK_TECNICO from NEW_SUPORTE where ID = 1"_s).AsInteger(), kBruno);
        const TCad_NovoSuporte::TReivindicacao depois
            = TCad_NovoSuporte::Reivindicar(*TBaseDadosPadrao::BD(), 1, kAna);
        EXPECT_FALSE(depois.Ganha);
        EXPECT_EQ(TCad_NovoSuporte::MensagemReivindicacaoPerdida(u"0000000001"_s, depois),
            u"O suporte 0000000001 já foi assumido por BRUNO."_s);
    }
    outra.Desconectar(true);
}

TEST_F(ReivindicacaoSuporte, TwoAttachmentsTakingNextAtOnceGiveEveryTicketToExactlyOne)
{
    Esperando(kTicketsDisputados);
    std::barrier largada(2);
    const auto estacao = [&](int pTecnico, TRodada &pRodada) {
        TAbsDataBase base(nullptr);
        if (!TestSupport::ConectarTeste(base, FPath)) {
            pRodada.Erro = u"no connection"_s;
            largada.arrive_and_drop();
            return;
        }
        largada.arrive_and_wait();
        pRodada = TomarAteAcabar(base, pTecnico);
        base.Desconectar(true);
    };
    TRodada ana;
    TRodada bruno;
    std::thread primeira(estacao, kAna, std::ref(ana));
    std::thread segunda(estacao, kBruno, std::ref(bruno));
    primeira.join();
    segunda.join();
    ConferirDisputa(ana, bruno);
}

// A new ticket for follow-up contact pContato of customer 1003, on pBase, ready to be sent.
std::unique_ptr<TCad_NovoSuporte> TicketDoContato(TAbsDataBase &pBase, int pContato)
{
    std::unique_ptr<TCad_NovoSuporte> ticket(TBaseSistema::Create<TCad_NovoSuporte>(nullptr, &pBase));
    ticket->SetGerarProtocoloAutomaticamente(false);
    ticket->Incluir();
    ticket->Campo(u"FK_EMPRESA"_s)->SetAsInteger(1003);
    ticket->LigarContatoAcompanhamento(pContato);
    ticket->Gravar();
    return ticket;
}

// A follow-up contact is started by the ticket whose write linked it: a contact another
// ticket holds refuses the whole save, again when it is repeated, and stores no ticket.
TEST_F(ReivindicacaoSuporte, AContactAlreadyStartedRefusesTheWholeTicket)
{
    Executar(u"insert into ACOMPANHAMENTO (ID, STATUS, FREQUENCIA) values (1, 1, 1)"_s);
    Executar(u"insert into ACOMPANHAMENTO_ITEM (ID, FK_ACOMPANHAMENTO) values (1, 1)"_s);
    TAbsDataBase &base = *TBaseDadosPadrao::BD();
    auto primeiro = TicketDoContato(base, 1);
    primeiro->SendToDB();
    const int ligado = primeiro->Campo(u"ID"_s)->AsInteger();
    auto segundo = TicketDoContato(base, 1);
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        EXPECT_EQ(Mensagem([&] { segundo->SendToDB(); }), TCad_NovoSuporte::MensagemContatoJaIniciado());
        EXPECT_EQ(Valor(u"select count(*) from NEW_SUPORTE"_s).AsInteger(), 1);
        EXPECT_EQ(Valor(u"select FK_SUPORTE from ACOMPANHAMENTO_ITEM where ID = 1"_s).AsInteger(), ligado);
    }
    EXPECT_EQ(TCad_NovoSuporte::MensagemContatoJaIniciado(),
        u"Este contato do acompanhamento já foi iniciado em outra estação; o suporte não foi gravado."_s);
}

// Two technicians starting the same contact at the same moment, contact after contact: each
// contact gets exactly one ticket, and the loser is refused with nothing of his stored. A new
// contact's empty link is null or, as the follow-up screen writes it, 0.
TEST_F(ReivindicacaoSuporte, TwoAttachmentsStartingOneContactAtOnceStoreExactlyOneTicket)
{
    constexpr int kContatos = 30;
    Executar(u"insert into ACOMPANHAMENTO (ID, STATUS, FREQUENCIA) values (1, 1, 1)"_s);
    Executar(u"execute block as declare i integer = 1; begin while (i <= %1) do begin "
             "insert into ACOMPANHAMENTO_ITEM (ID, FK_ACOMPANHAMENTO, FK_SUPORTE) values (:i, 1, "
             "iif(mod(:i, 2) = 0, 0, null)); i = i + 1; end end"_s.arg(kContatos));
    struct TEstacao {
        std::set<int> Ganhos; // contacts whose ticket this workstation stored
        QStringList Recusas;
        QString Erro;
    };
    std::barrier largada(2);
    const auto estacao = [&](TEstacao &pEstacao) {
        TAbsDataBase base(nullptr);
        const bool conectada = TestSupport::ConectarTeste(base, FPath);
        // The record's lookups reach the thread's default connection.
        const quint32 thread = TPN_Geral::GetCurrentThreadID();
        TBaseDadosPadrao::RegisterTThread(thread, &base);
        for (int contato = 1; contato <= kContatos; ++contato) {
            std::unique_ptr<TCad_NovoSuporte> ticket;
            try {
                if (conectada)
                    ticket = TicketDoContato(base, contato);
            } catch (const std::exception &E) {
                pEstacao.Erro = QString::fromUtf8(E.what());
            }
            largada.arrive_and_wait();
            if (!ticket)
                continue;
            try {
                ticket->SendToDB();
                pEstacao.Ganhos.insert(contato);
            } catch (const TExceptionValidacao &E) {
                pEstacao.Recusas << QString::fromUtf8(E.what());
            } catch (const std::exception &E) {
                pEstacao.Erro = QString::fromUtf8(E.what());
            }
        }
        TBaseDadosPadrao::UnRegisterTThread(thread);
        if (conectada)
            base.Desconectar(true);
        else
            pEstacao.Erro = u"no connection"_s;
    };
    TEstacao ana;
    TEstacao bruno;
    std::thread primeira(estacao, std::ref(ana));
    std::thread segunda(estacao, std::ref(bruno));
    primeira.join();
    segunda.join();
    ASSERT_TRUE(ana.Erro.isEmpty()) << ana.Erro.toStdString();
    ASSERT_TRUE(bruno.Erro.isEmpty()) << bruno.Erro.toStdString();
    for (int contato : ana.Ganhos)
        EXPECT_FALSE(bruno.Ganhos.count(contato)) << "contact " << contato << " started twice";
    EXPECT_EQ(ana.Ganhos.size() + bruno.Ganhos.size(), size_t(kContatos));
    EXPECT_EQ(ana.Recusas.size() + bruno.Recusas.size(), kContatos);
    for (const QString &recusa : ana.Recusas + bruno.Recusas)
        EXPECT_EQ(recusa, TCad_NovoSuporte::MensagemContatoJaIniciado());
    EXPECT_EQ(Valor(u"select count(*) from NEW_SUPORTE"_s).AsInteger(), kContatos)
        << "no refused ticket stored";
    EXPECT_EQ(Valor(u"select count(distinct I.FK_SUPORTE) from ACOMPANHAMENTO_ITEM I join NEW_SUPORTE S on "
                    "S.ID = I.FK_SUPORTE"_s)
                  .AsInteger(),
        kContatos);
}

// The same between two programs on a Firebird server: the database, with its tickets, is
// copied to the server's folder and each program takes the next ticket until none waits.
TEST_F(ReivindicacaoSuporte, TwoProgramsOnAServerTakingNextAtOnceGiveEveryTicketToExactlyOne)
{
    const QString semServidor = TServidorFirebirdTeste::Iniciar();
    if (!semServidor.isEmpty())
        GTEST_SKIP() << semServidor.toStdString();
    Esperando(kTicketsDisputados);
    FObservador.reset();
    TBaseDadosPadrao::BD()->Desconectar(true);
    const QString banco = TServidorFirebirdTeste::Raiz() + u"/reivindicacao.fdb"_s;
    QFile::remove(banco);
    ASSERT_TRUE(QFile::copy(FPath, banco));

    std::vector<std::unique_ptr<QProcess>> programas;
    for (int tecnico : { kAna, kBruno })
        programas.push_back(TServidorFirebirdTeste::IniciarFilho(
            kFilho, banco, { { kFilhoTecnico, QString::number(tecnico) } }));
    TRodada rodadas[2];
    for (size_t i = 0; i < programas.size(); ++i) {
        QString saida;
        ASSERT_TRUE(TServidorFirebirdTeste::FilhoPassou(*programas[i], kFilho, saida));
        for (const QString &linha : saida.split(u'\n')) {
            if (linha.startsWith(u"GANHOU "_s))
                rodadas[i].Ganhos.insert(linha.mid(7).toInt());
            else if (linha.startsWith(u"PERDEU "_s))
                rodadas[i].Perdas << linha.mid(7);
        }
    }
    FObservador
        = std::make_unique<TestSupport::TObservador>(TServidorFirebirdTeste::Params(u"reivindicacao.fdb"_s));
    ConferirDisputa(rodadas[0], rodadas[1]);
    FObservador.reset();
    TServidorFirebirdTeste::Parar();
}

// The second program of the test above: one workstation's "take next" until none waits, each
// win and each loss's message printed.
TEST(ReivindicacaoSuporteFilho, TakesNextUntilNoneWaits)
{
    const TestSupport::TFilhoServidor filho = TServidorFirebirdTeste::Filho();
    if (!filho.Iniciado())
        GTEST_SKIP() << "run by TwoProgramsOnAServerTakingNextAtOnceGiveEveryTicketToExactlyOne";
    TestToolkit::IniciarParaCadastros();
    TAbsDataBase base(nullptr);
    ASSERT_TRUE(filho.Conectar(base));
    const TRodada rodada = TomarAteAcabar(base, filho.Parametro(kFilhoTecnico).toInt());
    base.Desconectar(true);
    ASSERT_TRUE(rodada.Erro.isEmpty()) << rodada.Erro.toStdString();
    QByteArray saida;
    for (int id : rodada.Ganhos)
        saida += "GANHOU " + QByteArray::number(id) + '\n';
    for (const QString &perda : rodada.Perdas)
        saida += "PERDEU " + perda.toUtf8() + '\n';
    fputs(saida.constData(), stdout);
    fflush(stdout);
}

} // namespace
