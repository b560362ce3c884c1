#include "core/TPN_Geral.h"

#include "core/TExceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Runs a test body under another time zone or temporary folder and restores the variable.
class ScopedEnv {
public:
    ScopedEnv(const char *pName, const QByteArray &pValue)
        : FName(pName)
        , FWasSet(qEnvironmentVariableIsSet(pName))
        , FOld(qgetenv(pName))
    {
        qputenv(FName, pValue);
        tzset();
    }
    ~ScopedEnv()
    {
        if (FWasSet)
            qputenv(FName, FOld);
        else
            qunsetenv(FName);
        tzset();
    }

private:
    const char *FName;
    bool FWasSet;
    QByteArray FOld;
};

TEST(TPN_Geral_Ponto, MachineOffsetFollowsTheTimeZone)
{
    const struct {
        QByteArray Zone;
        int Horas;
        QString Texto;
    } cases[] = {
        { "America/Sao_Paulo", -3, QStringLiteral("-0300") },
        { "America/Noronha", -2, QStringLiteral("-0200") },
        { "UTC", 0, QStringLiteral("+0000") },
        { "Asia/Kolkata", 5, QStringLiteral("+0530") },
        { "Asia/Kathmandu", 5, QStringLiteral("+0545") },
        { "Pacific/Marquesas", -9, QStringLiteral("-0930") },
        // Regression: a zone less than an hour west of Greenwich keeps its minus sign.
        { "XXX0:30", 0, QStringLiteral("-0030") },
    };
    for (const auto &test : cases) {
        ScopedEnv zone("TZ", test.Zone);
        EXPECT_EQ(TPN_Geral::GetFusoHorarioPC(), test.Horas) << test.Zone.constData();
        EXPECT_EQ(TPN_Geral::GetFusoHorarioAtualFormatado(), test.Texto) << test.Zone.constData();
        EXPECT_EQ(TPN_Geral::GetFusoHorarioRegistro(
                      TFusoHorarioPonto::TFsHrPt_Automatico, THorarioVeraoPonto::THrVerao_Sim),
            test.Horas)
            << test.Zone.constData();
    }
}

TEST(TPN_Geral_Ponto, ConfiguredZonesGiveFixedOffsets)
{
    using enum TFusoHorarioPonto;
    const struct {
        TFusoHorarioPonto Fuso;
        int SemVerao;
        int ComVerao;
    } cases[] = {
        { TFsHrPt_FernandoNoronha, -2, -2 },
        { TFsHrPt_Brasilia, -3, -2 }, // summer time changes only Brasília
        { TFsHrPt_Amazonas, -4, -4 },
        { TFsHrPt_Acre, -5, -5 },
    };
    for (const auto &test : cases) {
        EXPECT_EQ(
            TPN_Geral::GetFusoHorarioRegistro(test.Fuso, THorarioVeraoPonto::THrVerao_Nao), test.SemVerao);
        EXPECT_EQ(
            TPN_Geral::GetFusoHorarioRegistro(test.Fuso, THorarioVeraoPonto::THrVerao_Sim), test.ComVerao);
    }
}

TEST(TPN_Geral_Ponto, DateTimeMovesByTheOffsetDifference)
{
    const auto text = [](TDateTime pValue) {
        return Rtl::FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), pValue).toStdString();
    };
    const TDateTime morning = Rtl::EncodeDateTime(2024, 5, 17, 10, 0, 0, 0);
    EXPECT_EQ(text(TPN_Geral::GetDataHoraConvertida(morning, -3, -2)), "2024-05-17 11:00:00");
    EXPECT_EQ(text(TPN_Geral::GetDataHoraConvertida(morning, -3, -5)), "2024-05-17 08:00:00");
    EXPECT_EQ(text(TPN_Geral::GetDataHoraConvertida(morning, -3, -3)), "2024-05-17 10:00:00");
    const TDateTime lateEvening = Rtl::EncodeDateTime(2024, 12, 31, 23, 30, 0, 0);
    EXPECT_EQ(text(TPN_Geral::GetDataHoraConvertida(lateEvening, -3, -2)), "2025-01-01 00:30:00");
}

TEST(TPN_Geral_Ponto, DatabaseOffsetText)
{
    const struct {
        int Fuso;
        QString Texto;
    } cases[] = {
        { -3, QStringLiteral("-0300") },
        { 0, QStringLiteral("+0000") },
        { 10, QStringLiteral("+1000") },
        { -12, QStringLiteral("-1200") },
        { 5, QStringLiteral("+0500") },
    };
    for (const auto &test : cases)
        EXPECT_EQ(TPN_Geral::GetFusoHorarioDBFormatado(test.Fuso), test.Texto) << test.Fuso;
}

TEST(TPN_Geral_Ponto, CodigoHashIsTheSha256OfTheJoinedFields)
{
    const auto hash = [](const Variant &pCpf, int pFusoRegistro) {
        return TPN_Geral::GetCodigoHash(QStringLiteral("000000001"), pCpf, QStringLiteral("2024-05-17"),
            QStringLiteral("08:00"), -3, QStringLiteral("2024-05-17"), QStringLiteral("08:01"), pFusoRegistro,
            QStringLiteral("COLETOR-1"));
    };
    // "000000001" "12345678901" "2024-05-17" "08:00" "-3" "2024-05-17" "08:01" "-3" "COLETOR-1"
    EXPECT_EQ(hash(QStringLiteral("12345678901"), -3),
        QStringLiteral("534b77285675df3ddec9ee32574919f14c47860c3711b62175af2248026e0888"));
    EXPECT_EQ(hash(qint64(12345678901), -3), hash(QStringLiteral("12345678901"), -3));
    // A Null CPF is left out of the join.
    EXPECT_EQ(hash(Variant::Null(), -2),
        QStringLiteral("21c00b2f207e7e3d9e099f493c9e02debfe3118e3927b21f962b6aeb733d7df4"));
    EXPECT_EQ(hash(Variant::Null(), -2), hash(QString(), -2));

    // Non-ASCII text is hashed as UTF-8.
    EXPECT_EQ(
        TPN_Geral::GetCodigoHash(QStringLiteral("Ação"), QStringLiteral("1"), QStringLiteral("d"),
            QStringLiteral("h"), 0, QStringLiteral("d"), QStringLiteral("h"), 10, QStringLiteral("Coletor")),
        QStringLiteral("ff7366c79fa98f251cc09f781a2311176b8d72d8b58d62b51e22d02f6e339d36"));
}

TEST(TPN_Geral_Ponto, Crc16KermitOfRecordLines)
{
    const struct {
        AnsiString Registro;
        QString Crc;
    } cases[] = {
        { AnsiString(), QStringLiteral("0000") }, { "123456789", QStringLiteral("2189") },
        { "A", QStringLiteral("538D") }, { "0000000011", QStringLiteral("1BA5") },
        { Rtl::ToAnsi(QStringLiteral("ação")), QStringLiteral("58FB") }, // over the code-page bytes
    };
    for (const auto &test : cases)
        EXPECT_EQ(TPN_Geral::GetCRC16Registro(test.Registro), test.Crc) << test.Registro.constData();
}

class PunchFileTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (const QString &file : FFiles)
            QFile::remove(file);
    }
    QString Create(const nlohmann::ordered_json &pJson)
    {
        FFiles << TPN_Geral::GetArquivoBatida(pJson);
        return FFiles.last();
    }
    static QByteArray Content(const QString &pFile)
    {
        QFile file(pFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QStringList FFiles;
};

TEST_F(PunchFileTest, FileHoldsBase64OfTheCompactAnsiJson)
{
    const nlohmann::ordered_json punches = nlohmann::ordered_json::parse(
        R"([ {"nsr": 1, "nome": "José", "hora": "08:00"}, {"nsr": 2, "nome": "Ana", "ok": true} ])");
    const QString first = Create(punches);
    const QString second = Create(punches);

    const QRegularExpression name(QStringLiteral(
        "^batidas_\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}\\.repn$"));
    for (const QString &file : { first, second }) {
        EXPECT_EQ(QFileInfo(file).absolutePath(), QDir(QDir::tempPath()).absolutePath());
        EXPECT_TRUE(name.match(QFileInfo(file).fileName()).hasMatch()) << file.toStdString();
    }
    EXPECT_NE(first, second);
    // [{"nsr":1,"nome":"José","hora":"08:00"},{"nsr":2,"nome":"Ana","ok":true}] in Windows-1252
    const QByteArray expected
        = "W3sibnNyIjoxLCJub21lIjoiSm9z6SIsImhvcmEiOiIwODowMCJ9LHsibnNyIjoyLCJub21lIjoiQW5hIiwib2si"
          "OnRydWV9XQ==";
    EXPECT_EQ(Content(first), expected);
    EXPECT_EQ(Content(second), expected);
}

TEST_F(PunchFileTest, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    const nlohmann::ordered_json punches = nlohmann::ordered_json::array({ "Erdős", "€" });
    EXPECT_EQ(
        QByteArray::fromBase64(Content(Create(punches))), Rtl::ToAnsi(QStringLiteral("[\"Erd?s\",\"€\"]")));
}

TEST(TPN_Geral_Ponto, PunchFileCreationFailureIsRaised)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A plain file where the folder should be: creation fails even with full rights.
    const QString notAFolder = dir.filePath(QStringLiteral("file"));
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const QString &folder : { notAFolder, dir.filePath(QStringLiteral("missing")) }) {
        ScopedEnv temp("TMPDIR", QFile::encodeName(folder));
        EXPECT_THROW(TPN_Geral::GetArquivoBatida(nlohmann::ordered_json::array()), EFCreateError)
            << folder.toStdString();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("file") });
}

} // namespace
