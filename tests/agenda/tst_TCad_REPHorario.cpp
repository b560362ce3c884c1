// Work schedules against a real embedded database: the order check of a line's times with
// its next-day offer and workload, the limits of the weekday lines and of the calendar grid,
// the header's checks and defaults, the refused delete of a schedule in use, the month and
// year filter, and the read-only query of weekday lines.

#include "PontoTeste.h"

#include "agenda/TCad_REPHorario.h"
#include "agenda/TCns_REPHorarioDias.h"
#include "agenda/THorarioPonto.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"

using namespace Qt::StringLiterals;

namespace {

const QString kOfertaDiaSeguinte = u"Horário inválido!\nDeseja altera-lo para o dia seguinte?"_s;

class Horario : public TestPonto::TBasePonto {
public:
    void SetUp() override
    {
        TBasePonto::SetUp();
        FHorario = Criar<TCad_REPHorario>();
        FDias = TBaseSistema::Create<TCad_REPHorarioDias>(FHorario.get());
        FGrade = TBaseSistema::Create<TCad_REPHorarioGrade>(FHorario.get());
    }

    // A new schedule whose header posts as it is.
    void NovoHorario(const QString &pDescricao = u"COMERCIAL"_s)
    {
        FHorario->Incluir();
        H("DESCRICAO").SetAsString(pDescricao);
    }

    // The times typed into the current line, in their order; "" leaves one untouched.
    static void Digitar(TBaseSistema &pLinha, const QStringList &pTextos)
    {
        for (int i = 0; i < pTextos.size(); ++i)
            if (!pTextos[i].isEmpty())
                pLinha.Campo(CamposHorario()[i])->SetText(pTextos[i]);
    }

    // A grid day added by code, as the grid's rows always are, then edited as a user would.
    void NovoDiaGrade(const QDate &pDia)
    {
        FGrade->DtSet()->SetStatus(DtSetSt_Handling);
        FGrade->Incluir();
        FGrade->Campo(u"DIA"_s)->SetAsDateTime(Rtl::FromQDate(pDia));
        FGrade->DtSet()->SetStatus(DtSetSt_Browsing);
    }

    static QString Carga(TBaseSistema &pLinha) { return pLinha.Campo(u"CARGA_HORARIA"_s)->DisplayText(); }
    static bool Erro(TBaseSistema &pLinha) { return pLinha.Campo(u"ERRO"_s)->AsBoolean(); }
    TField &H(const char *pCampo) { return *FHorario->Campo(QString::fromLatin1(pCampo)); }

    int Gravado()
    {
        FHorario->Gravar();
        FHorario->SendToDB();
        return H("ID").AsInteger();
    }

    std::unique_ptr<TCad_REPHorario> FHorario;
    TCad_REPHorarioDias *FDias = nullptr;
    TCad_REPHorarioGrade *FGrade = nullptr;
};

TEST(HorarioPonto, KeepsTheNextDayApartFromTheTimeOfDay)
{
    const THorarioPonto duas = THorarioPonto::DoTexto(u"02:00"_s);
    EXPECT_FALSE(duas.DiaSeguinte());
    EXPECT_TRUE(duas.NoDiaSeguinte().DiaSeguinte());
    EXPECT_EQ(duas.NoDiaSeguinte().Texto(), u"02:00"_s);
    EXPECT_EQ(duas.NoDiaSeguinte().HoraDoDia(), duas);
    EXPECT_DOUBLE_EQ(duas.NoDiaSeguinte().Valor(), 1.0 + 2.0 / 24);
    EXPECT_FALSE(THorarioPonto().Usado());
    EXPECT_EQ(TextoDuracao(DuracaoPar(THorarioPonto::DoTexto(u"22:00"_s), duas.NoDiaSeguinte())), u"04:00"_s);
    EXPECT_EQ(TextoDuracao(DuracaoPar(THorarioPonto(), duas)), u"00:00"_s) << "a pair not used counts 0";
    // A time read back from the database's fraction equals the one typed.
    EXPECT_EQ(THorarioPonto(0.5), THorarioPonto::DoTexto(u"12:00"_s));
}

// Weekday lines of a user-edited schedule without the offer: the times are checked as typed.
TEST_F(Horario, WeekdayLinesCheckTheOrderOfTheirTimesAndAddUpTheWorkload)
{
    const struct {
        const char *Caso;
        QStringList Horarios;
        bool Erro;
        QString Carga;
    } casos[] = {
        { "a normal day", { u"08:00"_s, u"12:00"_s, u"13:00"_s, u"18:00"_s }, false, u"09:00"_s },
        { "equal neighbours are in order", { u"08:00"_s, u"12:00"_s, u"12:00"_s, u"17:00"_s }, false,
            u"09:00"_s },
        { "an empty exit breaks the chain", { u"08:00"_s, u"00:00"_s, u"07:00"_s }, false, u"00:00"_s },
        { "three pairs", { u"06:00"_s, u"09:00"_s, u"10:00"_s, u"12:00"_s, u"13:00"_s, u"14:30"_s }, false,
            u"06:30"_s },
        { "an exit before its entry", { u"08:00"_s, u"07:00"_s }, true, u"00:00"_s },
        { "overnight without the offer", { u"22:00"_s, u"02:00"_s }, true, u"00:00"_s },
    };
    NovoHorario();
    for (const auto &caso : casos) {
        FDias->Incluir();
        Digitar(*FDias, caso.Horarios);
        EXPECT_EQ(Erro(*FDias), caso.Erro) << caso.Caso;
        EXPECT_EQ(Carga(*FDias), caso.Carga) << caso.Caso;
        FDias->Cancelar();
    }
    EXPECT_TRUE(Perguntas.isEmpty()) << "weekday lines do not offer the next day by default";
}

TEST_F(Horario, AnOvernightShiftMovesItsExitToTheNextDayOnlyWhenTheUserAccepts)
{
    NovoHorario();
    const struct {
        bool Aceitar;
        bool Erro;
        QString Carga;
        bool DiaSeguinte;
    } casos[] = {
        { true, false, u"04:00"_s, true },
        { false, true, u"00:00"_s, false },
    };
    QDate dia(2026, 3, 2);
    for (const auto &caso : casos) {
        Aceitar = caso.Aceitar;
        Perguntas.clear();
        NovoDiaGrade(dia = dia.addDays(1));
        Digitar(*FGrade, { u"22:00"_s, u"02:00"_s });
        ASSERT_EQ(Perguntas.size(), 1) << caso.Aceitar;
        EXPECT_TRUE(Perguntas[0].startsWith(kOfertaDiaSeguinte)) << Perguntas[0].toStdString();
        EXPECT_EQ(Erro(*FGrade), caso.Erro) << caso.Aceitar;
        EXPECT_EQ(Carga(*FGrade), caso.Carga) << caso.Aceitar;
        const THorarioPonto saida = THorarioPonto::DoCampo(*FGrade->Campo(u"SAIDA1"_s));
        EXPECT_EQ(saida.DiaSeguinte(), caso.DiaSeguinte) << caso.Aceitar;
        EXPECT_EQ(FGrade->Campo(u"SAIDA1"_s)->DisplayText(), u"02:00"_s) << "the mark shows only the time";
        FGrade->Gravar();
    }
    // Typing a time into a field marked for the next day puts it back on the line's own day.
    FGrade->DtSet()->First();
    FGrade->Editar();
    Aceitar = false;
    FGrade->Campo(u"SAIDA1"_s)->SetText(u"23:00"_s);
    EXPECT_FALSE(THorarioPonto::DoCampo(*FGrade->Campo(u"SAIDA1"_s)).DiaSeguinte());
    EXPECT_EQ(Carga(*FGrade), u"01:00"_s);
}

// A shift of two pairs across midnight: each moved time checks the order again without a
// second question, so answering yes cannot ask for ever.
TEST_F(Horario, MovingSeveralTimesAsksOnce)
{
    NovoHorario();
    NovoDiaGrade(QDate(2026, 3, 2));
    Digitar(*FGrade, { u"20:00"_s, u"23:00"_s, u"23:30"_s, u"01:00"_s });
    EXPECT_EQ(Perguntas.size(), 1);
    EXPECT_TRUE(THorarioPonto::DoCampo(*FGrade->Campo(u"SAIDA2"_s)).DiaSeguinte());
    EXPECT_FALSE(Erro(*FGrade));
    EXPECT_EQ(Carga(*FGrade), u"04:30"_s);
}

TEST_F(Horario, SavedNextDayTimesComeBackWithTheirWorkload)
{
    NovoHorario();
    NovoDiaGrade(QDate(2026, 3, 2));
    Digitar(*FGrade, { u"22:00"_s, u"02:00"_s });
    FDias->IncluirPadrao();
    const int id = Gravado();
    EXPECT_EQ(Valor(u"select extract(day from SAIDA1) * 100 + extract(hour from SAIDA1) "
                    "from REPN_HORARIO_GRADE where FK_HORARIO = %1"_s.arg(id))
                  .AsInteger(),
        3102)
        << "the next day is stored as 31/12/1899";

    auto outro = Criar<TCad_REPHorario>();
    auto *grade = TBaseSistema::Create<TCad_REPHorarioGrade>(outro.get());
    auto *dias = TBaseSistema::Create<TCad_REPHorarioDias>(outro.get());
    outro->LoadFromDB({ Variant(id) });
    grade->LoadFromDB({ Variant(id) });
    dias->LoadFromDB({ Variant(id) });
    EXPECT_EQ(Carga(*grade), u"04:00"_s);
    EXPECT_FALSE(Erro(*grade));
    EXPECT_EQ(grade->Campo(u"DIA_SEMANA"_s)->DisplayText(), u"Segunda"_s);
    EXPECT_EQ(dias->DtSet()->RecordCount(), 7);
}

TEST_F(Horario, AnEighthWeekdayLineIsRefusedWithoutAMessage)
{
    NovoHorario();
    FDias->IncluirPadrao();
    ASSERT_EQ(FDias->DtSet()->RecordCount(), 7);
    QStringList dias;
    for (FDias->DtSet()->First(); !FDias->DtSet()->Eof(); FDias->DtSet()->Next())
        dias << FDias->Campo(u"DIA_SEMANA"_s)->DisplayText();
    EXPECT_EQ(dias, TextosDiaSemana());
    EXPECT_EQ(Falha([this] { FDias->Incluir(); }), u"abort"_s);
    EXPECT_EQ(FDias->DtSet()->RecordCount(), 7);
    EXPECT_TRUE(Perguntas.isEmpty());

    // Weekday lines of a locked schedule cannot be added by a user at all.
    auto outro = Criar<TCad_REPHorario>();
    auto *travados = TBaseSistema::Create<TCad_REPHorarioDias>(outro.get());
    travados->SetBloqueiaInsert(true);
    outro->Incluir();
    EXPECT_EQ(Falha([&] { travados->Incluir(); }), u"abort"_s);
}

TEST_F(Horario, GridDaysAreAddedOnlyByCodeAndADayOffClearsItsTimes)
{
    NovoHorario();
    EXPECT_EQ(Falha([this] { FGrade->Incluir(); }), u"abort"_s) << "a user cannot add a grid day";
    NovoDiaGrade(QDate(2026, 3, 7));
    Digitar(*FGrade, { u"08:00"_s, u"12:00"_s });
    EXPECT_EQ(FGrade->Campo(u"DIA_SEMANA"_s)->DisplayText(), u"Sábado"_s);
    for (const char *tipo : { "Feriado", "Folga em Dia Útil" }) {
        Digitar(*FGrade, { u"08:00"_s, u"12:00"_s });
        FGrade->Campo(u"TIPO"_s)->SetText(u"Dia Útil"_s);
        EXPECT_EQ(Carga(*FGrade), u"04:00"_s);
        FGrade->Campo(u"TIPO"_s)->SetText(QString::fromUtf8(tipo));
        EXPECT_EQ(FGrade->Campo(u"TIPO"_s)->DisplayText(), QString::fromUtf8(tipo));
        for (const QString &horario : CamposHorario())
            EXPECT_FALSE(THorarioPonto::DoCampo(*FGrade->Campo(horario)).Usado()) << tipo;
        EXPECT_EQ(Carga(*FGrade), u"00:00"_s) << tipo;
    }
}

TEST_F(Horario, NextDayByFieldNeedsAnEarlierTimeBefore)
{
    NovoHorario();
    FDias->Incluir();
    Digitar(*FDias, { u"22:00"_s, u"00:00"_s, u"03:00"_s });
    const QString naoPossivel = u"Não é possível marcar essa batida como sendo do próximo dia"_s;
    EXPECT_EQ(Falha([this] { FDias->setDiaSeguinte(u"ENTRADA1"_s); }), naoPossivel);
    EXPECT_EQ(Falha([this] { FDias->setDiaSeguinte(u"ENTRADA2"_s); }), naoPossivel) << "SAIDA1 is 00:00";
    EXPECT_EQ(Falha([this] { FDias->setDiaSeguinte(u"DIA_SEMANA"_s); }),
        u"Campo inválido para marcar como próximo dia"_s);
    FDias->Campo(u"SAIDA1"_s)->SetText(u"02:00"_s);
    EXPECT_TRUE(Erro(*FDias));
    Aceitar = false;
    EXPECT_EQ(Falha([this] { FDias->setDiaSeguinte(u"SAIDA1"_s); }), QString());
    EXPECT_FALSE(THorarioPonto::DoCampo(*FDias->Campo(u"SAIDA1"_s)).DiaSeguinte());
    Aceitar = true;
    EXPECT_EQ(Falha([this] { FDias->setDiaSeguinte(u"SAIDA1"_s); }), QString());
    EXPECT_TRUE(Perguntas.last().startsWith(u"Deseja alterá-lo para o dia seguinte?"_s))
        << Perguntas.last().toStdString();
    EXPECT_TRUE(THorarioPonto::DoCampo(*FDias->Campo(u"SAIDA1"_s)).DiaSeguinte());
    EXPECT_TRUE(Erro(*FDias)) << "ENTRADA2 at 03:00 now comes before the moved exit";
    EXPECT_EQ(Falha([this] { FDias->setDiaSeguinte(u"ENTRADA2"_s); }), QString());
    EXPECT_FALSE(Erro(*FDias));
    EXPECT_EQ(Carga(*FDias), u"04:00"_s);
}

TEST_F(Horario, AddAndRemoveDateMoveOneTimeAndPostTheLine)
{
    NovoHorario();
    FDias->Incluir();
    Digitar(*FDias, { u"22:00"_s, u"23:00"_s, u"23:30"_s, u"02:00"_s });
    FDias->Gravar();
    FDias->AdicionarData(FDias->Campo(u"SAIDA2"_s));
    EXPECT_EQ(FDias->DtSet()->State(), dsBrowse);
    EXPECT_TRUE(THorarioPonto::DoCampo(*FDias->Campo(u"SAIDA2"_s)).DiaSeguinte());
    EXPECT_EQ(Carga(*FDias), u"03:30"_s);
    FDias->RemoverData(FDias->Campo(u"SAIDA2"_s));
    EXPECT_FALSE(THorarioPonto::DoCampo(*FDias->Campo(u"SAIDA2"_s)).DiaSeguinte());
    EXPECT_TRUE(Erro(*FDias));
}

TEST_F(Horario, ANewHeaderHasTheTallyDefaultsAndItsCodeFromTheGenerator)
{
    Executar({ "alter sequence GEN_REPN_HORARIO_CODIGO restart with 40" });
    NovoHorario();
    EXPECT_EQ(H("LIMITE_TOLERANCIA").AsInteger(), 10);
    EXPECT_EQ(H("LIMITE_TOLERANCIA_BATIDA").AsInteger(), 5);
    EXPECT_EQ(H("TIPO_BANCO_EXTRA").DisplayText(), u"Não Utiliza"_s);
    EXPECT_EQ(H("TIPO_BANCO_FALTA").DisplayText(), u"Não Utiliza"_s);
    EXPECT_EQ(H("COMPENSACAO_AUTOMATICA").DisplayText(), u"Não"_s);
    EXPECT_EQ(H("TOLERANCIA_HORA_ALMOCO").DisplayText(), u"Não"_s);
    EXPECT_FALSE(H("GERAR_NOVO").AsBoolean());
    H("TIPO_HORARIO").SetText(u"Turno"_s);
    H("TIPO_HORARIO").SetText(u"Outro"_s);
    EXPECT_EQ(H("TIPO_HORARIO").AsInteger(), TCad_REPHorario::TipoTurno)
        << "an unknown caption changes nothing";
    H("COMPENSACAO_AUTOMATICA").SetText(u"Sim, calcular pelos totais"_s);
    EXPECT_EQ(H("LIMITE_TOLERANCIA_BATIDA").AsInteger(), 0);
    EXPECT_EQ(H("TOLERANCIA_HORA_ALMOCO").AsString(), u"S"_s);
    EXPECT_EQ(H("INTERVALO_FLUTUANTE").AsString(), u"N"_s);
    const int id = Gravado();
    EXPECT_EQ(Valor(u"select CODIGO from REPN_HORARIO where ID = %1"_s.arg(id)).AsInteger(), 41);

    NovoHorario(u"COM CODIGO"_s);
    H("GERAR_NOVO").SetAsBoolean(true);
    H("CODIGO").SetAsInteger(7);
    const int comCodigo = Gravado();
    EXPECT_EQ(Valor(u"select CODIGO from REPN_HORARIO where ID = %1"_s.arg(comCodigo)).AsInteger(), 7);
}

TEST_F(Horario, HeaderChecksRunInOrderBeforeThePost)
{
    const struct {
        const char *Caso;
        std::function<void(Horario &)> Quebrar;
        QString Esperado;
    } casos[] = {
        { "nothing broken", [](Horario &) {}, QString() },
        { "no name", [](Horario &t) { t.H("DESCRICAO").SetAsString(u"  "_s); },
            u"Nome não pode estar em branco"_s },
        { "both break options",
            [](Horario &t) {
                t.H("TOLERANCIA_HORA_ALMOCO").SetText(u"Sim"_s);
                t.H("INTERVALO_FLUTUANTE").SetText(u"Sim"_s);
            },
            u"As opções \"Tolerância no Intervalo\", e \"Intervalo Flutuante\" não podem ser habilitadas ao "
            "mesmo tempo !"_s },
        { "daily below per punch",
            [](Horario &t) {
                t.H("LIMITE_TOLERANCIA").SetAsInteger(5);
                t.H("LIMITE_TOLERANCIA_BATIDA").SetAsInteger(10);
            },
            u"Limite de Tolerancia diário não pode ser menor que o Limite de Tolerancia por batida !"_s },
        { "daily of 60", [](Horario &t) { t.H("LIMITE_TOLERANCIA").SetAsInteger(60); },
            u"Limite de Tolerancia diário não pode ser maior que 59 minutos !"_s },
        { "both null save as 0",
            [](Horario &t) {
                t.H("LIMITE_TOLERANCIA").Clear();
                t.H("LIMITE_TOLERANCIA_BATIDA").Clear();
            },
            QString() },
    };
    for (const auto &caso : casos) {
        NovoHorario();
        caso.Quebrar(*this);
        EXPECT_EQ(Falha([this] { FHorario->Gravar(); }), caso.Esperado) << caso.Caso;
        if (caso.Esperado.isEmpty())
            EXPECT_FALSE(H("LIMITE_TOLERANCIA_BATIDA").IsNull()) << caso.Caso;
        else
            EXPECT_EQ(FHorario->DtSet()->State(), dsInsert) << "the row stays as edited: " << caso.Caso;
        FHorario->Cancelar();
    }
}

TEST_F(Horario, AScheduleInUseCannotBeDeleted)
{
    NovoHorario(u"USADO"_s);
    const int usado = Gravado();
    NovoHorario(u"LIVRE"_s);
    const int livre = Gravado();
    Executar(
        { "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (50, 'JOAO', 'S', 1)" });
    FObservador->Executar(
        u"insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, DATA_ADMISSAO, FK_REPN_HORARIO) "
        "values (1, 50, '2024-01-02', %1)"_s.arg(usado));

    FHorario->LoadFromDB({ Variant(usado) });
    EXPECT_EQ(Falha([this] { FHorario->Excluir(); }),
        u"Não é possível excluir a Grade Horária, pois há funcionários cadastrados que a utilizam!"_s);
    FHorario->LoadFromDB({ Variant(livre) });
    FHorario->Excluir();
    FHorario->SendToDB();
    EXPECT_EQ(Valor(u"select count(*) from REPN_HORARIO"_s).AsInteger(), 1);
}

TEST_F(Horario, TheGridFiltersByYearAndMonthAndKeepsDeletedDaysHidden)
{
    NovoHorario();
    for (const QDate &dia : { QDate(2024, 1, 15), QDate(2024, 7, 1), QDate(2024, 7, 2), QDate(2025, 7, 3) }) {
        NovoDiaGrade(dia);
        FGrade->Gravar();
    }
    const int id = Gravado();
    FGrade->LoadFromDB({ Variant(id) });
    FGrade->Filtrar(2024, 7);
    FGrade->DtSet()->First();
    FGrade->Excluir();
    const struct {
        int Ano, Mes, Dias;
    } casos[] = { { 2024, 7, 1 }, { 2024, 0, 2 }, { 0, 7, 2 }, { 0, 0, 3 }, { 2023, 0, 0 } };
    for (const auto &caso : casos) {
        FGrade->Filtrar(caso.Ano, caso.Mes);
        EXPECT_EQ(FGrade->DtSet()->RecordCount(), caso.Dias) << caso.Ano << "/" << caso.Mes;
    }
    FGrade->Filtrar(2025, 0);
    FGrade->LimpaFiltrar();
    EXPECT_EQ(FGrade->DtSet()->RecordCount(), 3) << "every day but the deleted one";
}

TEST_F(Horario, TheWeekdayQueryGivesEachLinesWorkloadInSeconds)
{
    NovoHorario();
    H("LIMITE_TOLERANCIA").SetAsInteger(15);
    FDias->Incluir();
    FDias->Campo(u"DIA_SEMANA"_s)->SetText(u"Quarta"_s);
    Digitar(*FDias, { u"08:00"_s, u"12:00"_s, u"13:00"_s, u"18:00"_s });
    FDias->Gravar();
    const int id = Gravado();

    std::unique_ptr<TCns_REPHorarioDias> consulta(TBaseConsulta::Create<TCns_REPHorarioDias>(nullptr));
    consulta->Abrir(id);
    ASSERT_EQ(consulta->DtSet()->RecordCount(), 1);
    EXPECT_EQ(consulta->Campo(u"CARGA_HORARIA"_s)->AsInteger(), 9 * 3600);
    EXPECT_EQ(consulta->Campo(u"DIA_SEMANA"_s)->DisplayText(), u"Quarta"_s);
    EXPECT_EQ(consulta->Campo(u"LIMITE_TOLERANCIA"_s)->AsInteger(), 15);
    EXPECT_EQ(consulta->FId, 0) << "the criteria hold for one opening";
    consulta->Abrir(0);
    EXPECT_EQ(consulta->DtSet()->RecordCount(), 0);
}

} // namespace
