// The management lists and the transfers of a waiting ticket, on an embedded database.

#include "GerenciamentoSuporteTeste.h"

#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "support/management/TCns_NovoSuporteAndamento.h"
#include "support/management/TOtr_GerenciamentoNovoSuporteLista.h"
#include "support/setup/TCad_SuporteDepartamento.h"
#include "support/tickets/TCns_NovoSuporte.h"

#include <QComboBox>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

class GerenciamentoLista : public TGerenciamentoSuporteTeste {
protected:
    void SetUp() override
    {
        TGerenciamentoSuporteTeste::SetUp();
        FEspera = std::make_unique<TOtr_GerenciamentoNovoSuporteListaEspera>(nullptr);
    }
    void TearDown() override
    {
        FEspera.reset();
        TGerenciamentoSuporteTeste::TearDown();
    }

    // The waiting list of department 10 at pGrau, read as the screen reads it.
    QList<int> Espera(int pGrau)
    {
        EXPECT_EQ(FEspera->GetGrauDepartamento(10), 3);
        FEspera->ConsultarListaEspera(pGrau);
        return Ids(*FEspera->ConsultaLista()->DtSet());
    }

    static QList<int> Ids(TDataSet &pLinhas)
    {
        QList<int> ids;
        for (pLinhas.First(); !pLinhas.Eof(); pLinhas.Next())
            ids << pLinhas.FieldByName(u"ID"_s).AsInteger();
        return ids;
    }

    template <class TComponente> QList<int> Andamento(TComponente &pComponente, int pGrau)
    {
        pComponente.GetGrauDepartamento(10);
        if constexpr (std::is_same_v<TComponente, TOtr_GerenciamentoNovoSuporteListaPausado>)
            pComponente.ConsultarListaPausado(pGrau);
        else
            pComponente.ConsultarListaEmAtendimento(pGrau);
        return Ids(*pComponente.ConsultaLista()->DtSet());
    }

    std::unique_ptr<TOtr_GerenciamentoNovoSuporteListaEspera> FEspera;
};

TEST_F(GerenciamentoLista, TheDepartmentListGivesEachActiveDepartmentsHighestGrade)
{
    Executar(u"insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (30, 'FISCAL')"_s);
    Executar(u"insert into SUPORTE_DEPARTAMENTO (ID, FK_CADASTRO_DEPARTAMENTO, STATUS, SUPORTE, GRAU) "
             "values (7, 30, 1, 0, 6)"_s);
    FEspera = std::make_unique<TOtr_GerenciamentoNovoSuporteListaEspera>(nullptr);
    EXPECT_EQ(FEspera->CnsDepartamento()->DtSet()->RecordCount(), 2) << "the inactive one is left out";
    EXPECT_EQ(FEspera->GetGrauDepartamento(20), 2);
    EXPECT_EQ(FEspera->GetGrauDepartamento(10), 3);
    EXPECT_EQ(FEspera->GetGrauDepartamento(30), 255);
}

TEST_F(GerenciamentoLista, TheMeanIntervalIsTheSpanOfTheNewestThirtyEndingsOverTheRowsRead)
{
    const int suporte = Suporte(3, 1, u"2026-03-02 08:00:00"_s);
    EXPECT_EQ(FEspera->GetTempoMedio(10, 1), 0) << "no interval";
    Intervalo(suporte, 1, u"2026-03-02 08:00:00"_s, u"2026-03-02 08:10:00"_s);
    EXPECT_EQ(FEspera->GetTempoMedio(10, 1), 0) << "one interval";
    // Thirty more, one a minute later each; the first, oldest, drops out of the newest 30.
    for (int i = 1; i <= 30; ++i)
        Intervalo(
            suporte, 1, u"2026-03-02 09:00:00"_s, u"2026-03-02 09:%1:00"_s.arg(i, 2, 10, QLatin1Char('0')));
    EXPECT_DOUBLE_EQ(FEspera->GetTempoMedio(10, 1), 29 * 60 / 30.0);
    EXPECT_EQ(FEspera->GetTempoMedio(10, 2), 0) << "another grade";
    EXPECT_EQ(FEspera->GetTempoMedio(20, 1), 0) << "another department";
}

TEST_F(GerenciamentoLista, AnIntervalStillOpenCountsAtItsStart)
{
    const int suporte = Suporte(0, 1, u"2026-03-02 08:00:00"_s);
    Intervalo(suporte, 1, u"2026-03-02 08:00:00"_s, u"2026-03-02 08:10:00"_s);
    Intervalo(suporte, 1, u"2026-03-02 08:40:00"_s, QString());
    EXPECT_DOUBLE_EQ(FEspera->GetTempoMedio(10, 1), 30 * 60 / 2.0);
}

TEST_F(GerenciamentoLista, ElapsedTimeReadsInHoursUpToADayAndInDaysFromThen)
{
    const struct {
        qint64 Segundos;
        const char16_t *Texto;
        const char16_t *Minutos;
    } casos[]
        = { { 0, u"00:00:00", u"0" }, { 86399, u"23:59:59", u"1439" }, { 86400, u"1 00:00:00", u"1440" },
              { 93605, u"1 02:00:05", u"1560" }, { 3 * 86400 + 61, u"3 00:01:01", u"4321" } };
    const int suporte = Suporte(0, 1, u"2026-03-02 08:00:00"_s);
    const TDateTime inicio = Rtl::EncodeDateTime(2026, 3, 2, 8, 0, 0, 0);
    TOtr_GerenciamentoNovoSuporteListaEmAtendimento lista(nullptr);
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Segundos);
        lista.ConsultaLista()->SetRelogio([&] { return Rtl::IncSecond(inicio, caso.Segundos); });
        ASSERT_EQ(Andamento(lista, 1), QList<int> { suporte });
        TDataSet &linhas = *lista.ConsultaLista()->DtSet();
        EXPECT_EQ(linhas.FieldByName(u"TEMPO_ATENDIMENTO"_s).DisplayText(), QString::fromUtf16(caso.Texto));
        EXPECT_EQ(
            linhas.FieldByName(u"TEMPO_ATENDIMENTO_1"_s).DisplayText(), QString::fromUtf16(caso.Minutos));
    }
}

TEST_F(GerenciamentoLista, InAttendanceAndPausedListsKeepToTheirStateKindDepartmentAndGrade)
{
    const int atendendo = Suporte(0, 1, u"2026-03-02 08:00:00"_s);
    const int maisAntigo = Suporte(0, 1, u"2026-03-02 07:00:00"_s);
    const int pausado = Suporte(2, 1, u"2026-03-02 08:00:00"_s);
    Suporte(0, 2, u"2026-03-02 08:00:00"_s);
    Suporte(0, 1, u"2026-03-02 08:00:00"_s, u"TIPO_SUPORTE = 1"_s);
    Suporte(0, 1, u"2026-03-02 08:00:00"_s, u"FK_CADASTRO_DEPARTAMENTO = 20"_s);
    Suporte(0, 1, u"2026-03-02 08:00:00"_s, u"FK_TECNICO = null"_s);
    Suporte(2, 1, u"2026-03-02 08:00:00"_s, u"FK_TECNICO = null"_s);
    Suporte(1, 1, u"2026-03-02 08:00:00"_s);
    TOtr_GerenciamentoNovoSuporteListaEmAtendimento emAtendimento(nullptr);
    TOtr_GerenciamentoNovoSuporteListaPausado pausados(nullptr);
    EXPECT_EQ(Andamento(emAtendimento, 1), (QList<int> { maisAntigo, atendendo }));
    EXPECT_EQ(Andamento(pausados, 1), QList<int> { pausado });
    TDataSet &linhas = *pausados.ConsultaLista()->DtSet();
    EXPECT_EQ(linhas.FieldByName(u"LKP_GRAU_TEC"_s).AsInteger(), 3) << "Ana's grade in the department";
    EXPECT_EQ(linhas.FieldByName(u"STATUS"_s).DisplayText(), u"Atendimento Pausado"_s);
    EXPECT_EQ(linhas.FieldByName(u"TEMPO_GRAU_3"_s).AsInteger(), 30);
    EXPECT_EQ(linhas.FieldByName(u"LKP_TECNICO"_s).AsString(), u"ANA"_s);
    EXPECT_EQ(emAtendimento.ConsultaLista()->DtSet()->FieldByName(u"LKP_GRAU_TEC"_s).AsInteger(), 1)
        << "the ticket's own grade";
}

TEST_F(GerenciamentoLista, PassingToATechnicianPausesTheTicketUnderHim)
{
    const int suporte = Esperando();
    Executar(u"update NEW_SUPORTE set GRAU = 1 where ID = %1"_s.arg(suporte));
    ASSERT_EQ(Espera(1), QList<int> { suporte });
    {
        TConsultasRespondidas consultas({ Variant(kCarla) });
        FEspera->RepassarParaUsuario();
    }
    EXPECT_EQ(Coluna(suporte, u"STATUS || '|' || FK_TECNICO || '|' || FK_USUARIO_DIGITACAO"_s), u"2|103|8"_s);
    EXPECT_EQ(Espera(1), QList<int>());
    TOtr_GerenciamentoNovoSuporteListaPausado pausados(nullptr);
    EXPECT_EQ(Andamento(pausados, 1), QList<int> { suporte });
    EXPECT_EQ(pausados.ConsultaLista()->DtSet()->FieldByName(u"LKP_TECNICO"_s).AsString(), u"CARLA"_s);
}

TEST_F(GerenciamentoLista, NoChoiceOfTechnicianOrDepartmentIsRefusedAndWritesNothing)
{
    const int suporte = Esperando();
    Executar(u"update NEW_SUPORTE set GRAU = 1 where ID = %1"_s.arg(suporte));
    ASSERT_EQ(Espera(1), QList<int> { suporte });
    const QString antes
        = Coluna(suporte, u"STATUS || '|' || FK_TECNICO || '|' || FK_CADASTRO_DEPARTAMENTO"_s);
    TConsultasRespondidas consultas({});
    EXPECT_EQ(Mensagem([&] { FEspera->RepassarParaUsuario(); }), u"Selecione um usuário!"_s);
    EXPECT_EQ(Mensagem([&] { FEspera->RepassarParaDepartamento(); }), u"Selecione um Departamento!"_s);
    EXPECT_EQ(Coluna(suporte, u"STATUS || '|' || FK_TECNICO || '|' || FK_CADASTRO_DEPARTAMENTO"_s), antes);
}

TEST_F(GerenciamentoLista, PassingToAnotherDepartmentWaitsThereAtTheChosenGrade)
{
    const int suporte = Esperando();
    Executar(u"update NEW_SUPORTE set GRAU = 1, STATUS = 1 where ID = %1"_s.arg(suporte));
    ASSERT_EQ(Espera(1), QList<int> { suporte });
    EscolherNaLista(0);
    {
        TConsultasRespondidas consultas({ Variant(20) });
        FEspera->RepassarParaDepartamento();
    }
    EXPECT_EQ(Oferecidos, (QStringList { u"1- Grau 1"_s, u"2- Grau 2"_s }))
        << "up to department 20's grade 2";
    EXPECT_EQ(Coluna(suporte, u"STATUS || '|' || FK_CADASTRO_DEPARTAMENTO || '|' || GRAU"_s), u"1|20|1"_s);
    EXPECT_TRUE(FModais.Esgotadas());
    EXPECT_EQ(FModais.Inesperados, 0) << "a queue-ordered desk asks no score";
}

TEST_F(GerenciamentoLista, AScoreOrderedDeskAsksTheBandsOfTheTransferredTicket)
{
    Executar(u"update SUPORTE_DEPARTAMENTO set TIPO_LISTA_ESPERA = 1 where ID = 6"_s);
    TBaseDadosPadrao::BD()->CacheInvalidate(u"SUPORTE_DEPARTAMENTO"_s);
    const int suporte = Esperando();
    Executar(u"update NEW_SUPORTE set GRAU = 1, FAIXA_IMPACTO = 7, FAIXA_URGENCIA = 7 where ID = %1"_s.arg(
        suporte));
    ASSERT_EQ(Espera(1), QList<int> { suporte });
    EscolherNaLista(1);
    FModais.Adicionar([](QWidget &pDialogo) {
        auto *impacto = pDialogo.findChild<QComboBox *>(u"DBCmbBox_Impacto"_s);
        ASSERT_TRUE(impacto);
        TelaTeste::Escolher(impacto, u"3"_s);
        QTest::keyClick(&pDialogo, Qt::Key_Escape);
    });
    {
        TConsultasRespondidas consultas({ Variant(20) });
        FEspera->RepassarParaDepartamento();
    }
    EXPECT_TRUE(FModais.Esgotadas());
    EXPECT_EQ(Coluna(suporte,
                  u"FK_CADASTRO_DEPARTAMENTO || '|' || GRAU || '|' || FAIXA_IMPACTO || '|' || "
                  "FAIXA_URGENCIA"_s),
        u"20|2|3|1"_s)
        << "however the dialog closes, the transfer goes on";
}

TEST_F(GerenciamentoLista, ACancelledGradeChoiceUndoesTheEditAndWritesNothing)
{
    const int suporte = Esperando();
    Executar(u"update NEW_SUPORTE set GRAU = 1 where ID = %1"_s.arg(suporte));
    ASSERT_EQ(Espera(1), QList<int> { suporte });
    EscolherNaLista(-1);
    {
        TConsultasRespondidas consultas({ Variant(20) });
        EXPECT_EQ(Mensagem([&] { FEspera->RepassarParaDepartamento(); }),
            u"Processo de selecionar o grau cancelado!"_s);
    }
    EXPECT_EQ(Coluna(suporte, u"STATUS || '|' || FK_CADASTRO_DEPARTAMENTO || '|' || GRAU"_s), u"1|10|1"_s);
    auto outro = Novo();
    outro->LoadFromDB({ Variant(suporte) });
    EXPECT_EQ(Mensagem([&] { outro->Editar(); }), QString()) << "no edit is left registered";
    outro->Cancelar();
}

TEST_F(GerenciamentoLista, TheNextGradeIsRefusedAtTheLastGradeOrWithoutSupportSetUp)
{
    const int suporte = Esperando();
    Executar(u"update NEW_SUPORTE set GRAU = 2 where ID = %1"_s.arg(suporte));
    ASSERT_EQ(Espera(2), QList<int> { suporte });
    FEspera->RepassarParaGrau();
    EXPECT_EQ(
        Coluna(suporte, u"STATUS || '|' || FK_CADASTRO_DEPARTAMENTO || '|' || GRAU || '|' || FK_TECNICO"_s),
        u"1|10|3|101"_s);
    ASSERT_EQ(Espera(3), QList<int> { suporte });
    EXPECT_EQ(Mensagem([&] { FEspera->RepassarParaGrau(); }), u"Processo Cancelado!"_s);
    EXPECT_EQ(Coluna(suporte, u"GRAU"_s), u"3"_s);

    Executar(u"insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (30, 'FISCAL')"_s);
    Executar(u"update NEW_SUPORTE set GRAU = 1 where ID = %1"_s.arg(suporte));
    ASSERT_EQ(Espera(1), QList<int> { suporte });
    Executar(u"update NEW_SUPORTE set FK_CADASTRO_DEPARTAMENTO = 30 where ID = %1"_s.arg(suporte));
    EXPECT_EQ(Mensagem([&] { FEspera->RepassarParaGrau(); }), u"Processo Cancelado!"_s);
    EXPECT_EQ(Coluna(suporte, u"GRAU"_s), u"1"_s);
}

TEST_F(GerenciamentoLista, TheHeadOfTheQueueSetsBothBandsTo1000)
{
    const int suporte = Esperando();
    Executar(u"update NEW_SUPORTE set GRAU = 1, FAIXA_IMPACTO = 3, FAIXA_URGENCIA = 5 where ID = %1"_s.arg(
        suporte));
    ASSERT_EQ(Espera(1), QList<int> { suporte });
    const double antes = FEspera->ConsultaLista()->DtSet()->FieldByName(u"FAIXA_TOTAL"_s).AsFloat();
    FEspera->RepassarParaPrimeiro();
    EXPECT_EQ(Coluna(suporte, u"STATUS || '|' || FAIXA_IMPACTO || '|' || FAIXA_URGENCIA || '|' || GRAU"_s),
        u"1|1000|1000|1"_s);
    ASSERT_EQ(Espera(1), QList<int> { suporte });
    EXPECT_NEAR(
        FEspera->ConsultaLista()->DtSet()->FieldByName(u"FAIXA_TOTAL"_s).AsFloat() - antes, 2000 - 8, 0.5);
}

// A technician takes the listed ticket before the supervisor's transfer writes: the transfer is
// refused with who took it and the ticket stays as he left it.
TEST_F(GerenciamentoLista, ATransferOfATicketATechnicianTookMeanwhileIsRefusedWithWhoTookIt)
{
    const std::pair<const char *, std::function<void()>> transferencias[] = {
        { "next grade", [&] { FEspera->RepassarParaGrau(); } },
        { "head of the queue", [&] { FEspera->RepassarParaPrimeiro(); } },
    };
    for (const auto &[caso, transferir] : transferencias) {
        SCOPED_TRACE(caso);
        const int suporte = Esperando();
        Executar(u"update NEW_SUPORTE set GRAU = 1, FAIXA_IMPACTO = 3 where ID = %1"_s.arg(suporte));
        ASSERT_EQ(Espera(1), QList<int> { suporte });
        Executar(u"update NEW_SUPORTE set STATUS = 0, FK_TECNICO = 102 where ID = %1"_s.arg(suporte));
        EXPECT_EQ(Mensagem(transferir), u"O suporte %1 já foi assumido por BRUNO."_s.arg(Protocolo(suporte)));
        EXPECT_EQ(Coluna(suporte, u"STATUS || '|' || GRAU || '|' || FAIXA_IMPACTO || '|' || FK_TECNICO"_s),
            u"0|1|3|102"_s);
        Executar(u"update NEW_SUPORTE set STATUS = 3 where ID = %1"_s.arg(suporte));
    }
}

TEST_F(GerenciamentoLista, TransfersOnAnEmptyWaitingListDoNothing)
{
    const int pausado = Suporte(2, 1, u"2026-03-02 08:00:00"_s);
    ASSERT_EQ(Espera(1), QList<int>());
    TConsultasRespondidas consultas({ Variant(kCarla), Variant(20) });
    FEspera->RepassarParaUsuario();
    FEspera->RepassarParaDepartamento();
    FEspera->RepassarParaGrau();
    FEspera->RepassarParaPrimeiro();
    EXPECT_EQ(FModais.Inesperados, 0);
    EXPECT_EQ(Coluna(pausado, u"STATUS || '|' || GRAU || '|' || FK_TECNICO"_s), u"2|1|101"_s);
}

} // namespace
