#include "tst_TAbsHelpers.h"

#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TIniFile.h"
#include "data/TBaseDadosPadrao.h"
#include "data/T_TerminalCfgIni.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

using TestSupport::ConectarTeste;
using TestSupport::TestDatabase;

namespace {

class TerminalCfgIni : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TConstanteInitialization::INICIALIZAR();
        TDadosGerais::INICIALIZAR();
    }

    void SetUp() override
    {
        FBanco = TestDatabase::NewDatabase();
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FBanco));
        Executar(QStringLiteral("insert into TERMINAL (ID, COD_TERMINAL) values (3, '7')"));
        TDadosGerais::getInstance().SetPathTerminalIni(
            FPasta.path() + QStringLiteral("/terminal/TERMINAL.INI"));
    }

    void TearDown() override { TBaseDadosPadrao::BD()->Desconectar(true); }

    void Executar(const QString &pSql) { TBaseDadosPadrao::BD()->ExecuteSQL(nullptr, pSql, {}); }

    static QString Ini() { return TDadosGerais::getInstance().PathTerminalIni(); }
    static int IdGravado()
    {
        return TIniFile(Ini()).ReadInteger(QStringLiteral("TERMINAL"), QStringLiteral("TERMINAL_ID"), -1);
    }

    QTemporaryDir FPasta;
    QString FBanco;
};

} // namespace

TEST_F(TerminalCfgIni, AnOldTerminalCodeIsResolvedOnceAndThenKeptAsTheId)
{
    TestSupport::WriteFile(Ini(), "[TERMINAL]\nTERMINAL_ID=0\nTERMINAL=7\n");
    EXPECT_EQ(T_TerminalCfgIni::GetIniCodigo(), 3);
    EXPECT_EQ(IdGravado(), 3);
    // The id now comes from the file alone: the row may even be gone.
    Executar(QStringLiteral("delete from TERMINAL"));
    EXPECT_EQ(T_TerminalCfgIni::GetIniCodigo(), 3);
    EXPECT_FALSE(T_TerminalCfgIni::VerificaExistenciaArquivo(true));
    EXPECT_TRUE(T_TerminalCfgIni::VerificaExistenciaArquivo(false));
}

TEST_F(TerminalCfgIni, AnUnknownCodeGivesNoTerminalAndWritesNothing)
{
    TestSupport::WriteFile(Ini(), "[TERMINAL]\nTERMINAL_ID=0\nTERMINAL=8\n");
    EXPECT_EQ(T_TerminalCfgIni::GetIniCodigo(), 0);
    EXPECT_EQ(IdGravado(), 0);
}

TEST_F(TerminalCfgIni, AMissingFileIsNoTerminalUntilOneIsCreated)
{
    EXPECT_EQ(T_TerminalCfgIni::GetIniCodigo(), 0);
    EXPECT_FALSE(T_TerminalCfgIni::VerificaExistenciaArquivo(false));
    T_TerminalCfgIni::CriaTerminalIni(3);
    EXPECT_EQ(T_TerminalCfgIni::GetIniCodigo(), 3);
    EXPECT_TRUE(T_TerminalCfgIni::VerificaExistenciaArquivo(true));
    T_TerminalCfgIni::SetIniStr(
        QStringLiteral("IMPRESSORA"), QStringLiteral("PORTA"), QStringLiteral("USB1"));
    EXPECT_EQ(T_TerminalCfgIni::GetIniInt(QStringLiteral("IMPRESSORA"), QStringLiteral("VIAS"), 2), 2);
    EXPECT_EQ(TIniFile(Ini()).ReadString(QStringLiteral("IMPRESSORA"), QStringLiteral("PORTA"), {}),
        QStringLiteral("USB1"));
}
