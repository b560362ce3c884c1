// The Google client's calendar sending against the loopback Google: the event's fields as the
// Calendar API takes them, an event sent before updated in place (and sent anew once the
// calendar no longer has it), a refused token (401 or 403) renewed once, and a refused event
// reported with nothing stored; no token reaches the log.

#include "tst_TOtr_GoogleAPI.h"

#include "core/Rtl_DateTime.h"

#include <nlohmann/json.hpp>

using namespace TestGoogle;
using namespace Qt::StringLiterals;

namespace {

using TJson = nlohmann::json;

// A notice as the recorded dialogs hold it.
QString Aviso(const QString &pTexto)
{
    return u"Aviso||"_s + pTexto;
}

class GoogleCalendario : public TGoogleTeste {
protected:
    struct TEvento {
        QDateTime Inicio;
        QDateTime Fim;
        int Status = 0;
        bool DiaInteiro = false;
        QString UUID;
    };

    // What the client answers for pEvento, as "Minha Agenda" sends it.
    QString Enviar(const TEvento &pEvento, bool pAviso = true)
    {
        const TDateTime inicio = Rtl::FromQDateTime(pEvento.Inicio);
        const TDateTime fim = Rtl::FromQDateTime(pEvento.Fim);
        QString uuid = u"sem resposta"_s;
        Google().EnviarOuAtualizarEventoCalendario(inicio, fim, inicio, fim, pEvento.Status,
            pEvento.DiaInteiro, u"Visita ao cliente"_s, u"Levar o contrato"_s, u"Sala 2"_s, pEvento.UUID,
            pAviso, uuid);
        return uuid;
    }
    TJson Corpo(const QString &pId) const
    {
        return TJson::parse(FGoogle.Eventos().value(pId).toStdString(), nullptr, false);
    }
    int Chamadas(const char *pMetodo) const
    {
        int total = 0;
        for (const TPedidoHttp &pedido : FGoogle.Pedidos("/calendar/v3/"))
            total += pedido.Metodo == pMetodo;
        return total;
    }

    const QDateTime FInicio { QDate(2026, 3, 10), QTime(14, 30) };
};

TEST_F(GoogleCalendario, TimedAndAllDayEventsAndTheCancelledStatusGoAsTheCalendarTakesThem)
{
    ASSERT_TRUE(Vincular());
    const QString horario = Enviar({ FInicio, FInicio.addSecs(3600), 0, false, {} });
    ASSERT_EQ(horario, u"evento-1"_s) << FDialogos.Dialogos.join(u'\n').toStdString();
    const TJson corpo = Corpo(horario);
    EXPECT_EQ(corpo["summary"], "Visita ao cliente");
    EXPECT_EQ(corpo["description"], "Levar o contrato");
    EXPECT_EQ(corpo["location"], "Sala 2");
    EXPECT_EQ(corpo["start"],
        (TJson { { "dateTime", "2026-03-10T14:30:00" }, { "timeZone", "America/Sao_Paulo" } }));
    EXPECT_EQ(
        corpo["end"], (TJson { { "dateTime", "2026-03-10T15:30:00" }, { "timeZone", "America/Sao_Paulo" } }));
    EXPECT_EQ(corpo["status"], "confirmed");
    EXPECT_EQ(FDialogos.Dialogos, QStringList { Aviso(u"Evento criado com sucesso!"_s) });

    // An all-day event ends at the midnight after its last day, the calendar's own end date.
    const QDateTime sexta(QDate(2026, 3, 13), QTime(0, 0));
    const QString diaInteiro = Enviar({ sexta, sexta.addDays(1), 2, true, {} }, false);
    const TJson inteiro = Corpo(diaInteiro);
    EXPECT_EQ(inteiro["start"], (TJson { { "date", "2026-03-13" } }));
    EXPECT_EQ(inteiro["end"], (TJson { { "date", "2026-03-14" } }));
    EXPECT_EQ(inteiro["status"], "cancelled");
    EXPECT_EQ(FDialogos.Dialogos.size(), 1) << "no notice without pExibeAviso";
}

TEST_F(GoogleCalendario, AnEventSentBeforeIsUpdatedInPlaceAndSentAnewOnlyWhenTheCalendarLostIt)
{
    ASSERT_TRUE(Vincular());
    const QString primeiro = Enviar({ FInicio, FInicio.addSecs(3600), 0, false, {} }, false);
    ASSERT_FALSE(primeiro.isEmpty());

    const QString mesmo = Enviar({ FInicio.addSecs(7200), FInicio.addSecs(9000), 0, false, primeiro });
    EXPECT_EQ(mesmo, primeiro);
    EXPECT_EQ(FGoogle.Eventos().size(), 1) << "no second copy in the calendar";
    EXPECT_EQ(Corpo(primeiro)["start"]["dateTime"], "2026-03-10T16:30:00");
    EXPECT_EQ(FDialogos.Dialogos.last(), Aviso(u"Evento atualizado com sucesso!"_s));

    FGoogle.RemoverEvento(primeiro);
    const QString novo = Enviar({ FInicio, FInicio.addSecs(3600), 0, false, primeiro });
    EXPECT_FALSE(novo.isEmpty());
    EXPECT_NE(novo, primeiro);
    EXPECT_EQ(FGoogle.Eventos().keys(), QStringList { novo });
    EXPECT_EQ(FDialogos.Dialogos.last(), Aviso(u"Evento criado com sucesso!"_s));
    EXPECT_EQ(Chamadas("PUT"), 2);
    EXPECT_EQ(Chamadas("POST"), 2);
}

TEST_F(GoogleCalendario, ARefusedTokenIsRenewedOnceAndTheCallRepeatedFor401And403)
{
    TRegistroLog registro;
    ASSERT_TRUE(Vincular());
    // The first round refuses the linked token; the renewed one is refused again in the
    // second, after which it is left refused: renewed once per call, not in a loop.
    const struct {
        int Recusa;
        const char *Aceito;
        bool Enviado;
    } casos[] = { { 401, "acesso-2", true }, { 403, "nenhum", false } };
    int renovacoes = 0;
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Recusa);
        const int chamadas = Chamadas("POST");
        FGoogle.Alterar([&caso](auto &pRoteiro) {
            pRoteiro.TokenAceito = QString::fromLatin1(caso.Aceito);
            pRoteiro.StatusTokenRecusado = caso.Recusa;
        });
        const QString uuid = Enviar({ FInicio, FInicio.addSecs(3600), 0, false, {} }, false);
        EXPECT_EQ(!uuid.isEmpty(), caso.Enviado) << FDialogos.Dialogos.join(u'\n').toStdString();
        EXPECT_EQ(FGoogle.Concessoes("refresh_token"), ++renovacoes);
        EXPECT_EQ(Chamadas("POST"), chamadas + 2) << "refused, then repeated once";
    }
    EXPECT_EQ(FDialogos.Dialogos.last(), Aviso(u"Erro ao enviar evento: [403] Invalid Credentials"_s));
    for (const QString &linha : TRegistroLog::Linhas())
        for (const char *token : { "acesso-1", "acesso-2", "renovacao-1" })
            EXPECT_FALSE(linha.contains(QLatin1String(token))) << linha.toStdString();
}

TEST_F(GoogleCalendario, AnotherAnswerIsShownWithItsStatusAndGivesNoId)
{
    ASSERT_TRUE(Vincular());
    FGoogle.Alterar([](auto &pRoteiro) { pRoteiro.StatusCalendario = 400; });
    EXPECT_TRUE(Enviar({ FInicio, FInicio.addSecs(3600), 0, false, {} }).isEmpty());
    EXPECT_EQ(
        FDialogos.Dialogos, QStringList { Aviso(u"Erro ao enviar evento: [400] Bad Request: start time"_s) });
    EXPECT_EQ(FGoogle.Concessoes("refresh_token"), 0) << "a refused event is no refused token";
}

} // namespace
