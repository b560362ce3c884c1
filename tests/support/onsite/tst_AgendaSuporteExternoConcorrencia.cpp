// Two workstations booking one technician at the same moment for overlapping periods
// (14:00-15:00 and 14:30-15:30): each save passes the check before the post, since neither has
// committed, and exactly one visit is stored; the other is refused with the "already booked"
// message. Tried with two attachments of the embedded database on two threads, and with two
// programs on a Firebird server that the test starts (TServidorFirebirdTeste).

#include "VisitaTeste.h"

#include "core/TPN_Geral.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "support/TServidorFirebirdTeste.h"

#include <QFile>

#include <barrier>
#include <memory>
#include <thread>

using namespace Qt::StringLiterals;
using TestSupport::TServidorFirebirdTeste;

namespace {

constexpr int kDias = 30; // the days of April
const QString kSuporteNoPeriodo = u"Ja existe um registro com um dos suporte neste periodo"_s;

const QString kFilho = u"AgendaConcorrenteFilho.BooksEachDay"_s;
// What the second program is told besides the server and the database: the start of its visits.
const QString kFilhoInicio = u"INICIO"_s;

// Ana's visit on day pDia of April 2026 from pInicio to one hour later, typed and posted
// (the check before the post passes or raises here) on pBase.
std::unique_ptr<TCad_AgendaSuporteExterno> Postada(TAbsDataBase &pBase, int pDia, const QString &pInicio)
{
    std::unique_ptr<TCad_AgendaSuporteExterno> visita(
        TBaseSistema::Create<TCad_AgendaSuporteExterno>(nullptr, &pBase));
    visita->Dia = Rtl::EncodeDate(2026, 4, pDia);
    visita->Incluir();
    visita->Campo(u"FK_CLIENTE"_s)->SetAsInteger(500);
    visita->Campo(u"FK_CADASTRO_SUPORTE"_s)->SetAsInteger(101);
    visita->Campo(u"HORA_INICIO"_s)->SetAsString(pInicio);
    visita->Campo(u"HORA_FIM"_s)
        ->SetAsString(QTime::fromString(pInicio, u"HH:mm"_s).addSecs(3600).toString(u"HH:mm"_s));
    visita->Gravar();
    return visita;
}

// The refusal each day's save got ("" when it stored its visit).
using TRecusas = QStringList;

QString Recusa(const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const Exception &E) {
        return E.Message();
    } catch (const std::exception &E) {
        return QString::fromUtf8(E.what());
    }
    return QString();
}

// pTrabalho as one workstation: on a connection of its own, which the record's lookups reach as
// the thread's default one; null when it could not connect.
void ComoEstacao(const QString &pPath, const std::function<void(TAbsDataBase *pBase)> &pTrabalho)
{
    TAbsDataBase base(nullptr);
    const bool conectada = TestSupport::ConectarTeste(base, pPath);
    const quint32 thread = TPN_Geral::GetCurrentThreadID();
    TBaseDadosPadrao::RegisterTThread(thread, &base);
    pTrabalho(conectada ? &base : nullptr);
    TBaseDadosPadrao::UnRegisterTThread(thread);
    if (conectada)
        base.Desconectar(true);
}

class AgendaConcorrente : public TVisitaTeste {
protected:
    // One visit stored each day, and every refusal the "already booked" one.
    void ConferirDias(const TRecusas &pPrimeira, const TRecusas &pSegunda)
    {
        ASSERT_EQ(pPrimeira.size(), kDias);
        ASSERT_EQ(pSegunda.size(), kDias);
        for (int dia = 1; dia <= kDias; ++dia) {
            SCOPED_TRACE(dia);
            EXPECT_EQ(Valor(u"select count(*) from SUPORTE_EXTERNO where FK_CADASTRO_SUPORTE = 101 and "
                            "cast(DATA_HORA_INI as date) = '2026-04-%1'"_s.arg(dia, 2, 10, QLatin1Char('0')))
                          .AsInteger(),
                1);
            const QString primeira = pPrimeira[dia - 1];
            const QString segunda = pSegunda[dia - 1];
            EXPECT_NE(primeira.isEmpty(), segunda.isEmpty())
                << primeira.toStdString() << segunda.toStdString();
            for (const QString &recusa : { primeira, segunda })
                EXPECT_TRUE(recusa.isEmpty() || recusa == kSuporteNoPeriodo) << recusa.toStdString();
        }
    }
};

// Both posts pass their check, then both writes start at one moment.
TEST_F(AgendaConcorrente, TwoAttachmentsBookingOneTechnicianAtOnceStoreExactlyOneVisit)
{
    std::barrier passo(2);
    const auto estacao = [&](const QString &pInicio, TRecusas &pRecusas, QString &pNoPost) {
        ComoEstacao(FPath, [&](TAbsDataBase *pBase) {
            for (int dia = 1; dia <= kDias; ++dia) {
                std::unique_ptr<TCad_AgendaSuporteExterno> visita;
                const QString noPost
                    = pBase ? Recusa([&] { visita = Postada(*pBase, dia, pInicio); }) : u"no connection"_s;
                if (!noPost.isEmpty())
                    pNoPost = noPost;
                passo.arrive_and_wait();
                pRecusas << (visita ? Recusa([&] { visita->SendToDB(); }) : noPost);
                visita.reset();
                passo.arrive_and_wait();
            }
        });
    };
    TRecusas primeira;
    TRecusas segunda;
    QString noPost[2];
    std::thread ana(estacao, u"14:00"_s, std::ref(primeira), std::ref(noPost[0]));
    std::thread outra(estacao, u"14:30"_s, std::ref(segunda), std::ref(noPost[1]));
    ana.join();
    outra.join();
    EXPECT_TRUE(noPost[0].isEmpty() && noPost[1].isEmpty())
        << "the check before the post sees committed visits only: " << noPost[0].toStdString()
        << noPost[1].toStdString();
    ConferirDias(primeira, segunda);
}

// A visit another workstation cancelled or confirmed after this one loaded it: the confirmation
// is refused, and the visit keeps what the other workstation stored.
TEST_F(AgendaConcorrente, AConfirmationOfAVisitChangedMeanwhileIsRefused)
{
    const struct {
        const char *Caso;
        const char *Mudanca;
        const char *Depois; // STATUS | CONFIRMACAO
    } casos[] = {
        { "cancelled", "STATUS = 2", "2|0" },
        { "confirmed", "CONFIRMACAO = 1", "0|1" },
        { "executed", "STATUS = 1", "1|0" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        const int id = Gravada({});
        std::unique_ptr<TOtr_ConfirmaSuporteExterno> confirma(
            TBaseSistema::Create<TOtr_ConfirmaSuporteExterno>(nullptr));
        confirma->LoadFromDB({ Variant(id) });
        Executar(
            u"update SUPORTE_EXTERNO set %1 where ID = %2"_s.arg(QString::fromLatin1(caso.Mudanca)).arg(id));
        EXPECT_EQ(Recusa([&] { confirma->ConfirmarSuporteExterno(u"Nota"_s); }),
            TAbsDtSet::MensagemRegistroAlterado());
        EXPECT_EQ(Coluna(id, "STATUS") + u'|' + Coluna(id, "CONFIRMACAO"), QString::fromLatin1(caso.Depois));
        EXPECT_EQ(Coluna(id, "OBSERVACAO"), u"Visita %1"_s.arg(id)) << "no note of the refused confirmation";
    }
}

// Two workstations confirming one visit at the same moment, each with its note, visit after
// visit: exactly one confirmation is stored, with its note; the other is refused.
TEST_F(AgendaConcorrente, TwoAttachmentsConfirmingOneVisitAtOnceStoreExactlyOneConfirmation)
{
    QList<int> visitas;
    for (int dia = 1; dia <= kDias; ++dia)
        visitas << Gravada({ .Dia = u"2026-04-%1"_s.arg(dia, 2, 10, QLatin1Char('0')) });
    std::barrier passo(2);
    const auto estacao = [&](const QString &pNota, TRecusas &pRecusas) {
        ComoEstacao(FPath, [&](TAbsDataBase *pBase) {
            for (int visita : visitas) {
                std::unique_ptr<TOtr_ConfirmaSuporteExterno> confirma;
                const QString carga = pBase ? Recusa([&] {
                    confirma.reset(TBaseSistema::Create<TOtr_ConfirmaSuporteExterno>(nullptr, pBase));
                    confirma->LoadFromDB({ Variant(visita) });
                })
                                            : u"no connection"_s;
                passo.arrive_and_wait();
                pRecusas << (carga.isEmpty() ? Recusa([&] { confirma->ConfirmarSuporteExterno(pNota); })
                                             : carga);
                confirma.reset();
                passo.arrive_and_wait();
            }
        });
    };
    TRecusas primeira;
    TRecusas segunda;
    std::thread ana(estacao, u"Ana"_s, std::ref(primeira));
    std::thread outra(estacao, u"Bruno"_s, std::ref(segunda));
    ana.join();
    outra.join();
    ASSERT_EQ(primeira.size(), kDias);
    ASSERT_EQ(segunda.size(), kDias);
    for (int i = 0; i < kDias; ++i) {
        SCOPED_TRACE(i + 1);
        const int id = visitas[i];
        ASSERT_NE(primeira[i].isEmpty(), segunda[i].isEmpty())
            << primeira[i].toStdString() << "|" << segunda[i].toStdString();
        EXPECT_EQ(primeira[i] + segunda[i], TAbsDtSet::MensagemRegistroAlterado());
        EXPECT_EQ(Coluna(id, "CONFIRMACAO"), u"1"_s);
        EXPECT_EQ(Coluna(id, "OBSERVACAO"),
            TOtr_ConfirmaSuporteExterno::ObservacaoConfirmada(
                u"Visita %1"_s.arg(id), primeira[i].isEmpty() ? u"Ana"_s : u"Bruno"_s));
    }
}

// Two programs book the same days through the server, each its own period of each day.
TEST_F(AgendaConcorrente, TwoProgramsOnAServerBookingOneTechnicianStoreExactlyOneVisitADay)
{
    const QString semServidor = TServidorFirebirdTeste::Iniciar();
    if (!semServidor.isEmpty())
        GTEST_SKIP() << semServidor.toStdString();
    FObservador.reset();
    TBaseDadosPadrao::BD()->Desconectar(true);
    const QString banco = TServidorFirebirdTeste::Raiz() + u"/agenda.fdb"_s;
    QFile::remove(banco);
    ASSERT_TRUE(QFile::copy(FPath, banco));

    std::vector<std::unique_ptr<QProcess>> programas;
    for (const QString &inicio : { u"14:00"_s, u"14:30"_s })
        programas.push_back(
            TServidorFirebirdTeste::IniciarFilho(kFilho, banco, { { kFilhoInicio, inicio } }));
    TRecusas recusas[2];
    for (size_t i = 0; i < programas.size(); ++i) {
        QString saida;
        ASSERT_TRUE(TServidorFirebirdTeste::FilhoPassou(*programas[i], kFilho, saida));
        for (const QString &linha : saida.split(u'\n'))
            if (linha.startsWith(u"DIA "_s))
                recusas[i] << linha.section(u'|', 1);
    }
    FObservador = std::make_unique<TestSupport::TObservador>(TServidorFirebirdTeste::Params(u"agenda.fdb"_s));
    ConferirDias(recusas[0], recusas[1]);
    FObservador.reset();
    TServidorFirebirdTeste::Parar();
}

// The second program of the test above: one workstation's booking of each day, each refusal
// printed.
TEST(AgendaConcorrenteFilho, BooksEachDay)
{
    const TestSupport::TFilhoServidor filho = TServidorFirebirdTeste::Filho();
    if (!filho.Iniciado())
        GTEST_SKIP() << "run by TwoProgramsOnAServerBookingOneTechnicianStoreExactlyOneVisitADay";
    TestToolkit::IniciarParaCadastros();
    TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    usuario.ID = 3;
    usuario.Nome = u"ADMIN"_s;
    TDadosGerais::getInstance().SetEmpresaID(1);
    TAbsDataBase &base = *TBaseDadosPadrao::BD();
    ASSERT_TRUE(filho.Conectar(base));
    QByteArray saida;
    for (int dia = 1; dia <= kDias; ++dia) {
        const QString recusa = Recusa([&] { Postada(base, dia, filho.Parametro(kFilhoInicio))->SendToDB(); });
        saida += "DIA " + QByteArray::number(dia) + '|' + recusa.toUtf8() + '\n';
    }
    base.Desconectar(true);
    fputs(saida.constData(), stdout);
    fflush(stdout);
}

} // namespace
