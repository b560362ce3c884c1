#include "tst_TAbsHelpers.h"

#include "core/Rtl_DateTime.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "data/TAbsCustomQuery.h"
#include "data/TAbsSQLTextProxy.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TDbSchema.h"
#include "data/TPN_DataBase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using TestSupport::ConectarTeste;
using TestSupport::TestDatabase;
using TestSupport::TObservador;

namespace {

TDateTime Dia(int pAno, int pMes, int pDia)
{
    return Rtl::EncodeDate(pAno, pMes, pDia);
}

QString TextoData(TDateTime pData)
{
    return Rtl::FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss.zzz"), pData);
}

// Holidays are rows of a fresh database that the default connection of the test opens.
class DiasUteis : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static QTemporaryDir raiz;
        qputenv("CALDRIX_ROOT", QFile::encodeName(raiz.path()));
        TConstanteInitialization::INICIALIZAR();
        TDadosGerais::INICIALIZAR();
    }

    void SetUp() override
    {
        FPath = TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FPath);
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FPath));
        // The connection object outlives the test's database: its holiday answers must go.
        TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("FERIADO"));
        TAbsCustomQuery::InstalarRastreio(
            [this](const QString &, const QString &, const QString &pTexto) { FComandos.append(pTexto); });
    }

    void TearDown() override
    {
        TAbsCustomQuery::InstalarRastreio(nullptr);
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    void Feriado(TDateTime pData, int pTipo, const char *pEmpresa = "NULL", TObservador *pBase = nullptr)
    {
        int ano = 0, mes = 0, dia = 0;
        Rtl::DecodeDate(pData, ano, mes, dia);
        (pBase ? *pBase : *FObservador)
            .Executar(
                QStringLiteral("insert into FERIADO (ID, DESCRICAO, DIA, MES, ANO, TIPO, FK_EMPRESA, "
                               "DATA_HORA_IMPORTADO) values (next value for GEN_FERIADO, 'F', %1, %2, %3, "
                               "%4, %5, current_timestamp)")
                    .arg(dia)
                    .arg(mes)
                    .arg(ano)
                    .arg(pTipo)
                    .arg(QString::fromUtf8(pEmpresa)));
    }

    qsizetype Leituras(const std::function<void()> &pAcao)
    {
        const qsizetype antes = FComandos.size();
        pAcao();
        return FComandos.size() - antes;
    }

    QString FPath;
    std::unique_ptr<TObservador> FObservador;
    QStringList FComandos;
};

TEST_F(DiasUteis, HolidayKindsAndCompanies)
{
    Feriado(Dia(2026, 6, 1), 1);
    Feriado(Dia(2026, 6, 2), 2, "1");
    Feriado(Dia(2026, 6, 3), 6);
    Feriado(Dia(2026, 6, 4), 3, "1");
    Feriado(Dia(2026, 6, 5), 4);
    Feriado(Dia(2026, 6, 9), 5, "2");
    const struct {
        TDateTime Data;
        int Empresa;
        bool Feriado;
    } casos[] = {
        { Dia(2026, 6, 1), 1, true }, // every company
        { Dia(2026, 6, 1), 7, true }, { Dia(2026, 6, 2), 1, false }, // kind 2 does not count
        { Dia(2026, 6, 3), 1, false }, // nor kind 6
        { Dia(2026, 6, 4), 1, true }, // the company's own
        { Dia(2026, 6, 4), 2, false }, // another company's
        { Dia(2026, 6, 5), 3, true }, { Dia(2026, 6, 9), 2, true }, { Dia(2026, 6, 10), 1, false },
        { Dia(2027, 6, 1), 1, false }, // the year counts
    };
    for (const auto &caso : casos) {
        EXPECT_EQ(TPN_DataBase::Feriado(caso.Data, caso.Empresa), caso.Feriado)
            << qPrintable(TextoData(caso.Data)) << " empresa " << caso.Empresa;
        EXPECT_EQ(TPN_DataBase::DiaUtil(caso.Data, caso.Empresa), !caso.Feriado)
            << qPrintable(TextoData(caso.Data)) << " empresa " << caso.Empresa;
    }
}

TEST_F(DiasUteis, TheLookupTextAndItsCache)
{
    Feriado(Dia(2025, 9, 7), 1);
    const qsizetype antes = FComandos.size();
    EXPECT_TRUE(TPN_DataBase::Feriado(Dia(2025, 9, 7), 1));
    ASSERT_EQ(FComandos.size(), antes + 1);
    TAbsSQLTextProxy esperado([] {});
    esperado.SetText(QStringLiteral("select FIRST 1 ID from FERIADO\rwhere (1 = :KeyValue)\rand (DIA =7 AND "
                                    "MES=9 AND ANO=2025)AND (TIPO NOT IN( 2,6))AND (FK_EMPRESA = 1 OR "
                                    "FK_EMPRESA IS NULL) order by DATA_HORA_IMPORTADO desc"));
    EXPECT_EQ(FComandos.last(), QString(esperado.Text() + QStringLiteral("\r\n:KEYVALUE = 1")));
    // A holiday found is answered from the connection's lookup cache.
    EXPECT_EQ(Leituras([] { EXPECT_TRUE(TPN_DataBase::Feriado(Dia(2025, 9, 7), 1)); }), 0);
}

TEST_F(DiasUteis, WeekendsAreSettledWithoutReadingTheDatabase)
{
    Feriado(Dia(2026, 6, 6), 1); // a Saturday holiday changes nothing
    for (const TDateTime dia : { Dia(2026, 6, 6), Dia(2026, 6, 7), Dia(2025, 9, 6), Dia(2025, 9, 7) })
        EXPECT_EQ(
            Leituras([&] { EXPECT_FALSE(TPN_DataBase::DiaUtil(dia, 1)) << qPrintable(TextoData(dia)); }), 0);
    EXPECT_EQ(Leituras([] { EXPECT_TRUE(TPN_DataBase::DiaUtil(Dia(2026, 6, 8), 1)); }), 1);
}

TEST_F(DiasUteis, NextAndPreviousBusinessDays)
{
    Feriado(Dia(2026, 6, 8), 1); // Monday
    Feriado(Dia(2026, 6, 19), 3, "1"); // Friday, company 1 only
    Feriado(Dia(2026, 6, 22), 2); // Monday, kind 2
    const TDateTime sextaTarde = Dia(2026, 6, 5) + Rtl::EncodeTime(14, 30, 0, 0);
    const struct {
        const char *Caso;
        TDate Obtido, Esperado;
    } casos[] = {
        { "Friday +1 over a Monday holiday", TPN_DataBase::ProximoDiaUtil(1, sextaTarde, 1),
            Dia(2026, 6, 9) + Rtl::EncodeTime(14, 30, 0, 0) },
        { "a business day +0", TPN_DataBase::ProximoDiaUtil(0, Dia(2026, 6, 5), 1), Dia(2026, 6, 5) },
        { "Saturday +0", TPN_DataBase::ProximoDiaUtil(0, Dia(2026, 6, 13), 1), Dia(2026, 6, 15) },
        { "without a count", TPN_DataBase::ProximoDiaUtil(Dia(2026, 6, 6), 1), Dia(2026, 6, 9) },
        { "calendar days", TPN_DataBase::ProximoDiaUtil(3, Dia(2026, 6, 3), 1), Dia(2026, 6, 9) },
        { "kind 2 is a business day", TPN_DataBase::ProximoDiaUtil(0, Dia(2026, 6, 20), 1),
            Dia(2026, 6, 22) },
        { "Sunday -0", TPN_DataBase::AnteriorDiaUtil(0, Dia(2026, 6, 14), 1), Dia(2026, 6, 12) },
        { "Sunday -0 over the company's Friday", TPN_DataBase::AnteriorDiaUtil(0, Dia(2026, 6, 21), 1),
            Dia(2026, 6, 18) },
        { "another company's Friday", TPN_DataBase::AnteriorDiaUtil(0, Dia(2026, 6, 21), 2),
            Dia(2026, 6, 19) },
        { "Tuesday -1 over a Monday holiday", TPN_DataBase::AnteriorDiaUtil(1, Dia(2026, 6, 9), 1),
            Dia(2026, 6, 5) },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TextoData(caso.Obtido), TextoData(caso.Esperado)) << caso.Caso;
}

TEST_F(DiasUteis, NthBusinessDayOfTheMonth)
{
    Feriado(Dia(2026, 1, 1), 4);
    // Counted from the last day of the month before, whose time of day stays.
    const TDateTime fimDoDia = Rtl::EncodeTime(23, 59, 59, 999);
    const struct {
        int N, Mes, Ano;
        TDate Esperado;
    } casos[] = {
        { 1, 1, 2026, Dia(2026, 1, 2) }, { 0, 1, 2026, Dia(2026, 1, 2) }, { 2, 1, 2026, Dia(2026, 1, 5) },
        { 5, 1, 2026, Dia(2026, 1, 8) }, { -1, 1, 2026, Dia(2025, 12, 31) },
        { 1, 3, 2026, Dia(2026, 3, 2) }, // 1 March is a Sunday
        { 1, 2, 2028, Dia(2028, 2, 1) }, // January of a leap year ends on a Monday
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TextoData(TPN_DataBase::ProximoDiaUtilSequencial(caso.N, caso.Mes, caso.Ano, 1)),
            TextoData(caso.Esperado + fimDoDia))
            << caso.N << " of " << caso.Mes << "/" << caso.Ano;
}

TEST_F(DiasUteis, ATransactionChoosesItsDatabase)
{
    const QString outra = TestDatabase::NewDatabase();
    TObservador observadorOutra(outra);
    Feriado(Dia(2026, 6, 10), 1, "NULL", &observadorOutra);
    TAbsDataBase outraBase { nullptr };
    ASSERT_TRUE(ConectarTeste(outraBase, outra));
    std::unique_ptr<TAbsTransaction> transacao(outraBase.GetNewAbsTransactionReadOnly());

    EXPECT_FALSE(TPN_DataBase::Feriado(Dia(2026, 6, 10), 1));
    EXPECT_TRUE(TPN_DataBase::Feriado(Dia(2026, 6, 10), 1, transacao.get()));
    EXPECT_EQ(TextoData(TPN_DataBase::ProximoDiaUtil(0, Dia(2026, 6, 10), 1, transacao.get())),
        TextoData(Dia(2026, 6, 11)));
    // The lookup runs on the connection's own read-only transaction, not on the one given.
    EXPECT_FALSE(transacao->InTransaction());
}

TEST_F(DiasUteis, AFailingLookupStopsTheSearch)
{
    FObservador->Executar(QStringLiteral("drop table FERIADO"));
    EXPECT_THROW(TPN_DataBase::ProximoDiaUtil(0, Dia(2026, 6, 10), 1), Exception);
    // A search that starts on a weekend fails on the first weekday it reaches.
    EXPECT_THROW(TPN_DataBase::AnteriorDiaUtil(0, Dia(2026, 6, 14), 1), Exception);
}

TEST_F(DiasUteis, TheDemonstrationRowsHoldTheNationalHolidays)
{
    const QString demo = TestDatabase::SchemaDir() + QStringLiteral("/demo/002_feriado.sql");
    ASSERT_TRUE(QFile::exists(demo)) << qPrintable(demo);
    std::unique_ptr<TFbAttachment> anexo = TestDatabase::Connect(FPath);
    TDbSchema::ApplyFile(*anexo, demo);
    anexo->Detach();

    EXPECT_EQ(
        FObservador
            ->Valor(QStringLiteral("select count(*) from FERIADO where TIPO = 1 and FK_EMPRESA is null"))
            .AsInteger(),
        20);
    const struct {
        TDateTime Data;
        bool Util;
    } casos[] = {
        { Dia(2026, 1, 1), false }, { Dia(2026, 4, 3), false }, // Good Friday
        { Dia(2026, 4, 21), false }, { Dia(2026, 11, 20), false }, { Dia(2027, 3, 26), false },
        { Dia(2027, 11, 2), false }, { Dia(2026, 2, 17), true }, // Carnival is not a national holiday
        { Dia(2026, 6, 4), true }, // nor Corpus Christi
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TPN_DataBase::DiaUtil(caso.Data, 1), caso.Util) << qPrintable(TextoData(caso.Data));
    EXPECT_EQ(TextoData(TPN_DataBase::ProximoDiaUtilSequencial(5, 1, 2026, 1)),
        TextoData(Dia(2026, 1, 8) + Rtl::EncodeTime(23, 59, 59, 999)));
}

} // namespace
