// The resources and their bookings on an embedded database: the resource search (code and a
// description as typed, quotes included), the description rule, the refusal to delete a booked
// resource, the overlap check of a booking, the search of the chosen resources' bookings, and
// two workstations booking one resource: only one gets it.

#include "RecursoTeste.h"

#include "agenda/resources/TCad_Recurso.h"
#include "agenda/resources/TOtr_RecursoAgendamento.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBasePesquisa.h"
#include "data/dataset/TField.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class Recursos : public TestRecurso::TBaseRecurso {
protected:
    QList<int> Pesquisar(int pID, const QString &pDescricao)
    {
        std::unique_ptr<TCns_Recurso> consulta(TBasePesquisa::Create<TCns_Recurso>(nullptr));
        consulta->ID = pID;
        consulta->Descricao = pDescricao;
        consulta->Abrir();
        QList<int> ids;
        TDataSet &linhas = *consulta->DtSet();
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            ids << linhas.FieldByName(u"ID"_s).AsInteger();
        consulta->Fechar(true);
        return ids;
    }

    int Contar(const QString &pSql) { return Valor(pSql).AsInteger(); }

    // A new booking of pRecurso posted through pControle's query, as the scheduler's storage does.
    static void Reservar(
        TOtr_RecursoAgendamento &pControle, int pRecurso, const char *pInicio, const char *pFim)
    {
        TAbsQuery &reservas = *pControle.Query();
        reservas.Append();
        reservas.FieldByName(u"FK_RECURSO"_s).SetAsInteger(pRecurso);
        reservas.FieldByName(u"FK_RESPONSAVEL"_s).SetAsInteger(kAna);
        reservas.FieldByName(u"CAPTION"_s).SetAsString(u"Reserva"_s);
        reservas.FieldByName(u"START_AGE"_s).SetAsDateTime(Momento(pInicio));
        reservas.FieldByName(u"FINISH"_s).SetAsDateTime(Momento(pFim));
        reservas.FieldByName(u"FK_USUARIO"_s).SetAsInteger(kAdmin);
        try {
            reservas.Post();
        } catch (...) {
            reservas.Cancel();
            throw;
        }
    }
};

TEST_F(Recursos, TheSearchMatchesTheCodeAndTheDescriptionAsTyped)
{
    const struct {
        int ID;
        const char *Descricao;
        QList<int> Esperados;
    } casos[] = {
        { kSalaTreinamento, "SALA", { kSalaTreinamento } }, { kNotebook, "SALA", {} },
        { 0, "SALA", { kSala, kSalaTreinamento } },
        { 0, "D'ÁGUA", { kCopo } }, // the quote is matched as typed
        { 0, "' or 1=1 --", {} }, { 0, "", { kCopo, kNotebook, kSala, kSalaTreinamento } }, // by description
    };
    for (const auto &caso : casos)
        EXPECT_EQ(Pesquisar(caso.ID, QString::fromUtf8(caso.Descricao)), caso.Esperados)
            << caso.ID << ' ' << caso.Descricao;
}

TEST_F(Recursos, AResourceNeedsADescriptionAndTakesItsKeyFromTheGenerator)
{
    auto recurso = Criar<TCad_Recurso>();
    recurso->Incluir();
    EXPECT_EQ(Falha([&] { recurso->Gravar(); }), u"Por favor, informe a descrição."_s);
    recurso->Campo(u"DESCRICAO"_s)->SetAsString(u"   "_s);
    EXPECT_EQ(Falha([&] { recurso->Gravar(); }), u"Por favor, informe a descrição."_s);
    recurso->Campo(u"DESCRICAO"_s)->SetAsString(u"PROJETOR"_s);
    recurso->Gravar();
    recurso->SendToDB();
    EXPECT_EQ(Contar(u"select ID from RECURSO where DESCRICAO = 'PROJETOR'"_s), 11);
}

// The refusal is recognised by the constraint the database names, not by its message.
TEST_F(Recursos, ABookedResourceIsKeptAndAnUnusedOneDeleted)
{
    const auto excluir = [this](int pID) {
        auto recurso = Criar<TCad_Recurso>();
        recurso->LoadFromDB({ Variant(pID) });
        recurso->Excluir();
        try {
            recurso->SendToDB();
        } catch (const std::exception &E) {
            return TCad_Recurso::RecursoUtilizado(E) ? u"utilizado"_s : QString::fromUtf8(E.what());
        }
        return QString();
    };
    EXPECT_EQ(excluir(kSala), u"utilizado"_s);
    EXPECT_EQ(Contar(u"select count(*) from RECURSO where ID = 3"_s), 1);
    EXPECT_EQ(excluir(kNotebook), QString());
    EXPECT_EQ(Contar(u"select count(*) from RECURSO where ID = 4"_s), 0);
    EXPECT_FALSE(TCad_Recurso::RecursoUtilizado(TExceptionValidacao(
        u"violation of FOREIGN KEY constraint \"FK_RECURSO_AGENDAMENTO_1\" on table \"RECURSO_AGENDAMENTO\""_s)))
        << "a text that only looks like the refusal";
}

// Over the booking of resource 3 from 10:00 to 11:00: each starts no later than the other ends.
TEST_F(Recursos, ABookingOverlappingAnotherOfTheSameResourceIsFound)
{
    const struct {
        int ID;
        int Recurso;
        const char *Inicio;
        const char *Fim;
        bool Conflito;
    } casos[] = {
        { 0, kSala, "11:00", "12:00", true }, // ends where the new one starts
        { 0, kSala, "09:00", "10:00", true }, // starts where the new one ends
        { 0, kSala, "10:15", "10:45", true }, // inside the other one
        { 0, kSala, "09:00", "12:00", true }, // around the other one
        { 0, kSala, "11:01", "12:00", false }, { 0, kSala, "08:00", "09:59", false },
        { 0, kNotebook, "10:00", "11:00", false }, // another resource
        { kReserva, kSala, "10:00", "11:00", false }, // the booking itself, unmoved
        { kReserva, kSala, "10:30", "11:30", false }, // the booking itself, moved
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TOtr_RecursoAgendamento::ExisteAgendamento(
                      caso.ID, caso.Recurso, Momento(caso.Inicio), Momento(caso.Fim)),
            caso.Conflito)
            << caso.ID << ' ' << caso.Recurso << ' ' << caso.Inicio << '-' << caso.Fim;
}

TEST_F(Recursos, TheSearchListsTheBookingsAndColumnsOfTheChosenResourcesOnly)
{
    Executar({ "insert into RECURSO (ID, DESCRICAO) values (1, 'AUDITORIO')",
        "insert into RECURSO (ID, DESCRICAO) values (2, 'PROJETOR')",
        "insert into RECURSO_AGENDAMENTO (ID, FK_RECURSO, START_AGE, FINISH) values (2, 1, "
        "timestamp '2026-03-11 08:00', timestamp '2026-03-11 09:00')",
        "insert into RECURSO_AGENDAMENTO (ID, FK_RECURSO, START_AGE, FINISH) values (3, 2, "
        "timestamp '2026-03-11 08:00', timestamp '2026-03-11 09:00')" });
    TOtr_RecursoAgendamento controle;
    controle.Pesquisar({ 1, 2 });
    QList<int> reservas;
    for (controle.Query()->First(); !controle.Query()->Eof(); controle.Query()->Next())
        reservas << controle.Query()->FieldByName(u"ID"_s).AsInteger();
    std::sort(reservas.begin(), reservas.end());
    EXPECT_EQ(reservas, QList<int>({ 2, 3 }));
    EXPECT_EQ(controle.QueryRecurso()->RecordCount(), 2);
    EXPECT_EQ(controle.Query()->FieldByName(u"LKP_RECURSO"_s).AsString().isEmpty(), false);
    controle.LimparPesquisa();
    EXPECT_FALSE(controle.Query()->Active());
}

TEST_F(Recursos, ANewBookingTakesItsKeyAuthorAndTimeAndIsRefusedOverAnother)
{
    TOtr_RecursoAgendamento controle;
    controle.Pesquisar({ kSala });
    Reservar(controle, kSala, "11:01", "12:00");
    EXPECT_EQ(Valor(u"select ID || '|' || FK_USUARIO || '|' || iif(DATA_HORA_AGENDAMENTO is null, 'N', 'S') "
                    "from RECURSO_AGENDAMENTO where START_AGE = timestamp '2026-03-10 11:01'"_s)
                  .AsString(),
        u"11|7|S"_s);
    EXPECT_EQ(Falha([&] { Reservar(controle, kSala, "11:30", "12:30"); }),
        TOtr_RecursoAgendamento::kMensagemConflito)
        << "the save checks again, whatever the editor did";
    EXPECT_EQ(Contar(u"select count(*) from RECURSO_AGENDAMENTO"_s), 2);
}

// Workstation B books the same hour of the room as A: while A holds the room's row B is told
// to try again; once A's booking is committed, B's is refused as an overlap.
TEST_F(Recursos, OfTwoWorkstationsBookingOneResourceOnlyOneGetsIt)
{
    TAbsDataBase conexaoB { nullptr };
    ASSERT_TRUE(TestSupport::ConectarTeste(conexaoB, FCaminho));
    TOtr_RecursoAgendamento estacaoA;
    TOtr_RecursoAgendamento estacaoB(nullptr, &conexaoB);
    estacaoA.Pesquisar({ kSala });
    estacaoB.Pesquisar({ kSala });

    {
        std::unique_ptr<TAbsTransaction> a(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
        a->StartTransaction();
        std::unique_ptr<TAbsQuery> trava(a->GetNewAbsQuery());
        trava->SQL().SetText(u"select ID from RECURSO where ID = 3 with lock"_s);
        trava->Open();
        EXPECT_EQ(Falha([&] { Reservar(estacaoB, kSala, "14:00", "15:00"); }),
            TOtr_RecursoAgendamento::kMensagemOutraEstacao);
        trava->Close();
        a->Rollback();
    }
    Reservar(estacaoA, kSala, "14:00", "15:00");
    EXPECT_EQ(Falha([&] { Reservar(estacaoB, kSala, "14:30", "15:30"); }),
        TOtr_RecursoAgendamento::kMensagemConflito);
    EXPECT_EQ(
        Contar(u"select count(*) from RECURSO_AGENDAMENTO where START_AGE >= timestamp '2026-03-10 14:00'"_s),
        1);
    Reservar(estacaoB, kNotebook, "14:30", "15:30");
    EXPECT_EQ(Contar(u"select count(*) from RECURSO_AGENDAMENTO where FK_RECURSO = 4"_s), 1);
}

} // namespace
