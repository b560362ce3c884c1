// The workday control report's computation on a real database: one technician's day of
// punches and attendances walked by the "Analitico" and "Sintetico" statements, with the
// threshold that drops days, the conditions of the filters and the side-by-side model.

#include "JornadaTeste.h"

#include "data/TAbsQuery.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/dataset/TField.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestJornada;

namespace {

QString Hora(const TField &pCampo)
{
    return pCampo.IsNull() ? QString() : Rtl::FormatDateTime(u"hh:nn"_s, pCampo.AsDateTime());
}

struct TAtendimentoDia {
    const char *Inicio;
    const char *Fim;
};

struct TCenarioDia {
    const char *Nome;
    QStringList Batidas;
    QList<TAtendimentoDia> Atendimentos;
    QList<int> Ociosos; // the idle rows of "Analitico", in order
    int Presente;
    int Ocioso;
    const char *Confronto; // the day footer's share
};

class ControleJornadaDia : public TJornadaTeste {
protected:
    void Escrever(const TCenarioDia &pCaso)
    {
        Batidas(kAna, kDia, pCaso.Batidas);
        for (const TAtendimentoDia &a : pCaso.Atendimentos)
            Atendimento(kAna, kDia + u' ' + QString::fromLatin1(a.Inicio),
                *a.Fim ? kDia + u' ' + QString::fromLatin1(a.Fim) : QString());
    }

    static QList<int> Ociosos(TDataSet &pDados)
    {
        QList<int> minutos;
        for (pDados.First(); !pDados.Eof(); pDados.Next())
            if (pDados.FieldByName(u"REG_TIPO"_s).AsInteger() == 3)
                minutos << pDados.FieldByName(u"MINUTOS"_s).AsInteger();
        return minutos;
    }

    static int Soma(TDataSet &pDados, const QString &pCampo)
    {
        int soma = 0;
        for (pDados.First(); !pDados.Eof(); pDados.Next())
            soma += pDados.FieldByName(pCampo).AsInteger();
        return soma;
    }
};

TEST_F(ControleJornadaDia, EachDayScenarioGivesItsPresenceAndIdleTime)
{
    const TCenarioDia casos[] = {
        { "four punches, no attendance", { u"08:00"_s, u"12:00"_s, u"13:00"_s, u"18:00"_s }, {}, { 240, 300 },
            540, 540, "100,00%" },
        { "an attendance inside the interval", { u"08:00"_s, u"12:00"_s }, { { "08:05", "11:50" } }, { 10 },
            240, 10, "4,17%" },
        { "a gap of exactly ten minutes", { u"08:00"_s, u"08:10"_s }, {}, { 10 }, 10, 10, "100,00%" },
        { "a gap of nine minutes", { u"08:00"_s, u"08:09"_s }, {}, {}, 9, 0, "0,00%" },
        { "an odd punch count", { u"08:00"_s, u"12:00"_s, u"13:00"_s }, {}, { 240 }, 240, 240, "100,00%" },
        { "an attendance open at arrival", { u"08:00"_s, u"12:00"_s }, { { "07:30", "09:00" } }, { 180 }, 240,
            180, "75,00%" },
        { "an attendance still in progress", { u"08:00"_s, u"12:00"_s }, { { "10:00", "" } }, { 120 }, 240,
            120, "50,00%" },
        { "overlapping attendances", { u"08:00"_s, u"12:00"_s },
            { { "08:05", "10:00" }, { "09:00", "11:55" } }, {}, 240, 0, "0,00%" },
    };
    for (const TCenarioDia &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Executar(u"delete from REPN_BATIDA where FK_FUNCIONARIO = 10"_s);
        Executar(u"delete from NEW_SUPORTE_ATENDIMENTO"_s);
        Escrever(caso);
        auto modulo = Modulo();
        modulo->FFuncionario = kAna;
        modulo->MontarAnalitico();
        TDataSet &analitico = *modulo->DataSet_Analitico;
        EXPECT_EQ(Ociosos(analitico), caso.Ociosos);
        EXPECT_EQ(Soma(analitico, u"MINUTOS_PRESENTE"_s), caso.Presente);
        EXPECT_EQ(Soma(analitico, u"MINUTOS_OCIO"_s), caso.Ocioso);
        const auto paginas = Paginas(*modulo->ppRep_Analitico);
        EXPECT_EQ(
            Textos(*paginas, u"Label_Confronto"_s), QStringList { QString::fromLatin1(caso.Confronto) });
        EXPECT_EQ(Textos(*paginas, u"Lbl_TotalAtendimentoSuporte"_s),
            QStringList { QString::number(caso.Presente - caso.Ocioso) });

        modulo->MontarSintetico();
        TDataSet &sintetico = *modulo->DataSet_Sintetico;
        ASSERT_EQ(sintetico.RecordCount(), 1);
        sintetico.First();
        EXPECT_EQ(sintetico.FieldByName(u"FUNCIONARIO_NOME"_s).AsString(), u"ANA"_s);
        EXPECT_EQ(sintetico.FieldByName(u"MINUTOS_PRESENTE"_s).AsInteger(), caso.Presente);
        EXPECT_EQ(sintetico.FieldByName(u"MINUTOS_OCIO"_s).AsInteger(), caso.Ocioso);
        EXPECT_EQ(sintetico.FieldByName(u"MINUTOS_ATEND"_s).AsInteger(), caso.Presente - caso.Ocioso);
        EXPECT_EQ(sintetico.FieldByName(u"PERC_CONFRONTO"_s).AsInteger(),
            caso.Presente > 0 ? caso.Ocioso * 100 / caso.Presente : 0);
    }
}

TEST_F(ControleJornadaDia, AnaliticoListsTheDayInOrderWithIdleRowsAndClosingPunchTotals)
{
    Escrever({ "", { u"08:00"_s, u"12:00"_s }, { { "08:05", "11:50" } }, {}, 0, 0, "" });
    auto modulo = Modulo();
    modulo->MontarAnalitico();
    QStringList linhas;
    TDataSet &d = *modulo->DataSet_Analitico;
    for (d.First(); !d.Eof(); d.Next())
        linhas << QStringList { d.FieldByName(u"REG_TIPO"_s).AsString(), Hora(d.FieldByName(u"HORA"_s)),
            d.FieldByName(u"MINUTOS"_s).AsString(), d.FieldByName(u"MINUTOS_PRESENTE"_s).AsString(),
            d.FieldByName(u"MINUTOS_OCIO"_s).AsString(), d.FieldByName(u"FUNCIONARIO_TIPO"_s).AsString() }
                      .join(u'|');
    EXPECT_EQ(linhas,
        (QStringList { u"0|08:00|0|0|0|"_s, u"1|08:05|0|0|0|Suporte"_s, u"2|11:50|225|0|0|Suporte"_s,
            u"3|11:50|10|0|0|"_s, u"0|12:00|0|240|10|"_s }));
    d.First();
    d.Next();
    EXPECT_EQ(d.FieldByName(u"HISTORICO"_s).AsString(),
        u"Inicio do atendimento, Cliente: 500, Protocolo: 0000000001"_s);
    d.Next();
    EXPECT_EQ(d.FieldByName(u"HISTORICO"_s).AsString(),
        u"Final do atendimento, Cliente: 500, Protocolo: 0000000001, Problema: Sem nota"_s);
    d.Next();
    EXPECT_EQ(d.FieldByName(u"HISTORICO"_s).AsString(), u"Tempo Ocioso"_s);
}

// Three days of 200 minutes' presence with 39, 40 and 41 idle minutes: 19.5 %, 20 % and 20.5 %.
class ControleJornadaLimite : public TJornadaTeste {
protected:
    void SetUp() override
    {
        TJornadaTeste::SetUp();
        const char *fins[] = { "10:41", "10:40", "10:39" };
        for (int i = 0; i < 3; ++i) {
            const QString dia = u"2026-03-0%1"_s.arg(i + 2);
            Batidas(kAna, dia, { u"08:00"_s, u"11:20"_s });
            Atendimento(kAna, dia + u" 08:01"_s, dia + u' ' + QString::fromLatin1(fins[i]));
        }
        // A day with attendances and no punch has no presence.
        Atendimento(kAna, u"2026-03-05 09:00"_s, u"2026-03-05 10:00"_s);
    }

    static QStringList Dias(TDataSet &pDados)
    {
        QStringList dias;
        for (pDados.First(); !pDados.Eof(); pDados.Next())
            if (!dias.contains(pDados.FieldByName(u"DATA"_s).DisplayText()))
                dias << pDados.FieldByName(u"DATA"_s).DisplayText();
        return dias;
    }
};

TEST_F(ControleJornadaLimite, ThresholdIsAFloatInAnaliticoAndTruncatedInSintetico)
{
    struct TCaso {
        double Limite;
        QStringList Analitico;
        QStringList Sintetico;
    };
    const TCaso casos[] = {
        { 0, { u"02/03/2026"_s, u"03/03/2026"_s, u"04/03/2026"_s, u"05/03/2026"_s },
            { u"02/03/2026"_s, u"03/03/2026"_s, u"04/03/2026"_s, u"05/03/2026"_s } },
        { 20, { u"04/03/2026"_s, u"05/03/2026"_s }, { u"03/03/2026"_s, u"04/03/2026"_s } },
        { 25, { u"05/03/2026"_s }, {} },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Limite);
        auto modulo = Modulo(caso.Limite);
        modulo->MontarAnalitico();
        EXPECT_EQ(Dias(*modulo->DataSet_Analitico), caso.Analitico);
        modulo->MontarSintetico();
        EXPECT_EQ(Dias(*modulo->DataSet_Sintetico), caso.Sintetico);
    }
}

class ControleJornadaFiltros : public TJornadaTeste { };

TEST_F(ControleJornadaFiltros, TechnicianDepartmentAndPeriodNarrowTheDaysAndAnIncompletePeriodReadsAll)
{
    Batidas(kAna, kDia, { u"08:00"_s, u"12:00"_s });
    Batidas(kBruno, kDia, { u"08:00"_s, u"12:00"_s });
    Batidas(kCarla, u"2026-03-03"_s, { u"08:00"_s, u"12:00"_s });
    // A discarded punch does not count.
    Batidas(kCarla, u"2026-03-03"_s, { u"10:00"_s }, 2);
    Atendimento(kBruno, u"2026-03-04 09:00"_s, u"2026-03-04 09:30"_s);
    struct TCaso {
        const char *Nome;
        int Funcionario;
        int Departamento;
        const char *Inicio;
        const char *Fim;
        QStringList Linhas;
    };
    const TCaso casos[] = {
        { "everything", 0, 0, "", "",
            { u"ANA 02/03/2026 240"_s, u"BRUNO 02/03/2026 240"_s, u"BRUNO 04/03/2026 0"_s,
                u"CARLA 03/03/2026 240"_s } },
        { "one technician", kBruno, 0, "", "", { u"BRUNO 02/03/2026 240"_s, u"BRUNO 04/03/2026 0"_s } },
        { "one department", 0, kImplantacao, "", "", { u"CARLA 03/03/2026 240"_s } },
        { "a period", 0, 0, "2026-03-03", "2026-03-04",
            { u"BRUNO 04/03/2026 0"_s, u"CARLA 03/03/2026 240"_s } },
        { "a reversed period", 0, 0, "2026-03-04", "2026-03-03",
            { u"ANA 02/03/2026 240"_s, u"BRUNO 02/03/2026 240"_s, u"BRUNO 04/03/2026 0"_s,
                u"CARLA 03/03/2026 240"_s } },
        { "only a start", 0, 0, "2026-03-04", "",
            { u"ANA 02/03/2026 240"_s, u"BRUNO 02/03/2026 240"_s, u"BRUNO 04/03/2026 0"_s,
                u"CARLA 03/03/2026 240"_s } },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        auto modulo = Modulo();
        modulo->FFuncionario = caso.Funcionario;
        modulo->FDepartamento = caso.Departamento;
        if (*caso.Inicio)
            modulo->FDataIni
                = Rtl::FromQDate(QDate::fromString(QString::fromLatin1(caso.Inicio), Qt::ISODate));
        if (*caso.Fim)
            modulo->FDataFim = Rtl::FromQDate(QDate::fromString(QString::fromLatin1(caso.Fim), Qt::ISODate));
        modulo->MontarSintetico();
        QStringList linhas;
        TDataSet &d = *modulo->DataSet_Sintetico;
        for (d.First(); !d.Eof(); d.Next())
            linhas << d.FieldByName(u"FUNCIONARIO_NOME"_s).AsString() + u' '
                    + d.FieldByName(u"DATA"_s).DisplayText() + u' '
                    + d.FieldByName(u"MINUTOS_PRESENTE"_s).AsString();
        EXPECT_EQ(linhas, caso.Linhas);
    }
}

TEST_F(ControleJornadaFiltros, ConditionsComeFromTheFiltersInTheirOrder)
{
    auto modulo = Modulo();
    EXPECT_EQ(modulo->GerarFiltro(TDMRel_ControleJornadaSuporte::TpFltr_Batida),
        u"Where (FNC.TIPO in (1,7,8,6)) and (BAT.STATUS in (0,1))"_s);
    EXPECT_EQ(modulo->GerarFiltro(TDMRel_ControleJornadaSuporte::TpFltr_Final),
        u"Where (FNC.TIPO in (1,7,8,6)) and (ATN.DATA_FINAL is not null)"_s);
    modulo->FFuncionario = 7;
    modulo->FDepartamento = 3;
    modulo->FDataIni = Rtl::EncodeDate(2026, 3, 1);
    modulo->FDataFim = Rtl::EncodeDate(2026, 3, 31);
    EXPECT_EQ(modulo->GerarFiltro(TDMRel_ControleJornadaSuporte::TpFltr_Inicio),
        u"Where (FNC.TIPO in (1,7,8,6)) and (CAD.ID = 7) and (DPT.ID = 3) and "
        "(CAST(ATN.DATA_INICIAL AS DATE) between '03/01/2026' and '03/31/2026')"_s);
}

TEST_F(ControleJornadaFiltros, AnaliticoTwoListsPunchesAndAttendancesSideBySideIdenticalPunchesOnce)
{
    Batidas(kAna, kDia, { u"08:00"_s, u"08:00"_s, u"12:00"_s });
    Atendimento(kAna, kDia + u" 09:00"_s, kDia + u" 10:00"_s);
    auto modulo = Modulo();
    modulo->MontarAnalitico2();
    TAbsQuery &q = *modulo->FQuery;
    q.Open();
    QStringList linhas;
    for (q.First(); !q.Eof(); q.Next())
        linhas << QStringList { q.FieldByName(u"COLABORADOR"_s).AsString(),
            Hora(q.FieldByName(u"BATIDA_HORA"_s)), Hora(q.FieldByName(u"INICIO_ATENDIMENTO"_s)),
            q.FieldByName(u"PROTOCOLO"_s).AsString(), q.FieldByName(u"DEPARTAMENTO_DESCRICAO"_s).AsString() }
                      .join(u'|');
    EXPECT_EQ(linhas,
        (QStringList {
            u"ANA|08:00|||SUPORTE"_s, u"ANA||09:00|0000000001|SUPORTE"_s, u"ANA|12:00|||SUPORTE"_s }));
}

} // namespace
