// Taking the next waiting ticket on an embedded database: the walk over the best-scored
// tickets and each customer's opening hours at a clock and in a machine time zone the test
// sets (New York, which keeps daylight-saving time), up to the cap of twenty tickets.

#include "FilaSuporteTeste.h"

#include "support/tickets/TCns_NovoSuporteUnico.h"

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QTimeZone kNovaYork("America/New_York");

// Wall-clock times in New York.
QDateTime Em(int pAno, int pMes, int pDia, int pHora, int pMinuto, int pSegundo = 0)
{
    return QDateTime(QDate(pAno, pMes, pDia), QTime(pHora, pMinuto, pSegundo), kNovaYork);
}

class FilaEspera : public TFilaSuporteTeste {
protected:
    // The waiting list as the desk opens it, then the ticket VerificarHora stops on, or the
    // message it raises.
    QString Atender(const QDateTime &pAgora)
    {
        auto fila
            = std::unique_ptr<TCns_NovoSuporteUnico>(TBasePesquisa::Create<TCns_NovoSuporteUnico>(nullptr));
        fila->SetFusoMaquina(kNovaYork);
        fila->SetRelogio([pAgora] { return pAgora.toUTC(); });
        fila->SomenteEmEspera = true;
        fila->Abrir();
        const QString erro = Mensagem([&] { fila->VerificarHora(); });
        return erro.isEmpty() ? fila->DtSet()->FieldByName(u"PROTOCOLO"_s).AsString() : erro;
    }

    // The day flags default to 'N' (closed).
    void AbrirTodosOsDias()
    {
        Executar(u"update CADASTRO_FUNCIONAMENTO set CHK_DOMINGO = 'S', CHK_SEGUNDA = 'S', CHK_TERCA = 'S', "
                 "CHK_QUARTA = 'S', CHK_QUINTA = 'S', CHK_SEXTA = 'S', CHK_SABADO = 'S'"_s);
    }

    // Customer 1001's opening hours: every day open unless pDiasFechados closes some.
    void Horario(const QString &pInicio, const QString &pFim, const QString &pFuso, const QString &pVerao,
        const QString &pDiasFechados = QString(), const QString &pUsaHorario = u"S"_s)
    {
        Executar(u"delete from CADASTRO_FUNCIONAMENTO"_s);
        Executar(
            u"insert into CADASTRO_FUNCIONAMENTO (ID, FK_CADASTRO, HORA_INICIAL, HORA_FINAL, FUSO_HORARIO, "
            "UTILIZA_HORA_VERAO, UTILIZA_HORA_FUNC) values (1, 1001, '%1', '%2', %3, '%4', '%5')"_s.arg(
                pInicio, pFim, pFuso, pVerao, pUsaHorario));
        AbrirTodosOsDias();
        for (const QString &dia : pDiasFechados.split(u',', Qt::SkipEmptyParts))
            Executar(u"update CADASTRO_FUNCIONAMENTO set %1 = 'N'"_s.arg(dia));
    }
};

constexpr const char *kPrimeiro = "0000000001";
constexpr const char *kSegundo = "0000000002";

TEST_F(FilaEspera, TheWalkTakesTheFirstTicketWhoseCustomerIsWithinOpeningHoursNow)
{
    // Best score first: a ticket without customer (skipped), customer 1001 (the case's
    // opening hours), customer 1003 (no opening-hours row: any hour).
    Ticket(3, 1, 0, kAna, 0, u"FAIXA_IMPACTO = 9"_s);
    Ticket(1, 1, 1001, kAna, 0, u"FAIXA_IMPACTO = 7"_s);
    Ticket(2, 1, 1003, kAna, 0, u"FAIXA_IMPACTO = 1"_s);

    struct TCaso {
        const char *Nome;
        std::function<void()> Preparar;
        QDateTime Agora;
        const char *Esperado;
    };
    const TCaso casos[] = {
        { "no opening-hours row", [&] { Executar(u"delete from CADASTRO_FUNCIONAMENTO"_s); },
            Em(2026, 1, 15, 3, 0), kPrimeiro },
        { "opening hours not used", [&] { Horario(u"08:00"_s, u"09:00"_s, u"0"_s, u"S"_s, {}, u"N"_s); },
            Em(2026, 1, 15, 3, 0), kPrimeiro },
        { "closed on Saturdays, on a Saturday",
            [&] { Horario(u"08:00"_s, u"18:00"_s, u"0"_s, u"S"_s, u"CHK_SABADO"_s); }, Em(2026, 1, 17, 10, 0),
            kSegundo },
        { "closed on Saturdays, on a Thursday",
            [&] { Horario(u"08:00"_s, u"18:00"_s, u"0"_s, u"S"_s, u"CHK_SABADO"_s); }, Em(2026, 1, 15, 10, 0),
            kPrimeiro },
        { "one hour behind, no daylight-saving time on the machine: 08:30",
            [&] { Horario(u"08:00"_s, u"18:00"_s, u"1"_s, u"N"_s); }, Em(2026, 1, 15, 9, 30), kPrimeiro },
        { "one hour behind, the machine in daylight-saving time, the customer not: 07:30",
            [&] { Horario(u"08:00"_s, u"18:00"_s, u"1"_s, u"N"_s); }, Em(2026, 7, 15, 9, 30), kSegundo },
        { "one hour behind, both in daylight-saving time: 08:30",
            [&] { Horario(u"08:00"_s, u"18:00"_s, u"1"_s, u"S"_s); }, Em(2026, 7, 15, 9, 30), kPrimeiro },
        { "two hours behind: 07:30", [&] { Horario(u"08:00"_s, u"18:00"_s, u"2"_s, u"S"_s); },
            Em(2026, 1, 15, 9, 30), kSegundo },
        { "an unknown offset shifts nothing, not even daylight-saving time",
            [&] { Horario(u"09:30"_s, u"18:00"_s, u"5"_s, u"N"_s); }, Em(2026, 7, 15, 9, 30), kPrimeiro },
        { "the opening minute is in", [&] { Horario(u"08:00"_s, u"18:00"_s, u"0"_s, u"S"_s); },
            Em(2026, 1, 15, 8, 0), kPrimeiro },
        { "the closing minute is in, its seconds do not count",
            [&] { Horario(u"08:00"_s, u"18:00"_s, u"0"_s, u"S"_s); }, Em(2026, 1, 15, 18, 0, 59), kPrimeiro },
        { "a minute after closing", [&] { Horario(u"08:00"_s, u"18:00"_s, u"0"_s, u"S"_s); },
            Em(2026, 1, 15, 18, 1), kSegundo },
        { "a minute before opening", [&] { Horario(u"08:00"_s, u"18:00"_s, u"0"_s, u"S"_s); },
            Em(2026, 1, 15, 7, 59), kSegundo },
        { "past midnight here is Saturday evening there",
            [&] { Horario(u"20:00"_s, u"23:59"_s, u"1"_s, u"S"_s, u"CHK_DOMINGO"_s); },
            Em(2026, 1, 18, 0, 30), kPrimeiro },
        { "past midnight here, and the customer is closed on Saturdays",
            [&] { Horario(u"20:00"_s, u"23:59"_s, u"1"_s, u"S"_s, u"CHK_SABADO"_s); }, Em(2026, 1, 18, 0, 30),
            kSegundo },
        { "hours that cannot be read take no ticket", [&] { Horario(u""_s, u"18:00"_s, u"0"_s, u"S"_s); },
            Em(2026, 1, 15, 10, 0), kSegundo },
    };
    for (const TCaso &caso : casos) {
        caso.Preparar();
        EXPECT_EQ(Atender(caso.Agora), QString::fromLatin1(caso.Esperado)) << caso.Nome;
    }
}

TEST_F(FilaEspera, WithNoCustomerInOpeningHoursNothingIsTaken)
{
    Ticket(1, 1, 1001, kAna, 0, u"FAIXA_IMPACTO = 7"_s);
    Ticket(2, 1, 1003, kAna, 0);
    Executar(u"insert into CADASTRO_FUNCIONAMENTO (ID, FK_CADASTRO, HORA_INICIAL, HORA_FINAL, FUSO_HORARIO, "
             "UTILIZA_HORA_FUNC) select ID - 1000, ID, '08:00', '18:00', 0, 'S' from CADASTRO "
             "where ID in (1001, 1003)"_s);
    AbrirTodosOsDias();
    EXPECT_EQ(Atender(Em(2026, 1, 15, 19, 0)), u"Não há suporte disponível para o momento!"_s);
}

TEST_F(FilaEspera, OnlyTheTwentyBestTicketsAreTried)
{
    Executar(u"insert into CADASTRO_FUNCIONAMENTO (ID, FK_CADASTRO, HORA_INICIAL, HORA_FINAL, FUSO_HORARIO, "
             "UTILIZA_HORA_FUNC) values (1, 1001, '08:00', '18:00', 0, 'S')"_s);
    AbrirTodosOsDias();
    for (int i = 1; i <= TCns_NovoSuporteUnico::kMaximoLinhas; ++i)
        Ticket(i, 1, 1001, kAna, 0, u"FAIXA_IMPACTO = %1"_s.arg(100 - i));
    // Customer 1003 would be served at any hour, but its ticket is the 21st.
    Ticket(21, 1, 1003, kAna, 0);
    EXPECT_EQ(Atender(Em(2026, 1, 15, 19, 0)), u"Não há suporte disponível para o momento!"_s);
    EXPECT_EQ(Atender(Em(2026, 1, 15, 10, 0)), QString::fromLatin1(kPrimeiro))
        << "in hours the best is taken";
}

} // namespace
