#include "core/TIniFile.h"

#include "core/TExceptions.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TIniFileTest : public ::testing::Test {
protected:
    QString Escrever(const QByteArray &pConteudo)
    {
        return TestSupport::WriteFile(FPasta.filePath(QStringLiteral("teste.ini")), pConteudo);
    }
    QByteArray Ler(const QString &pArquivo)
    {
        QFile arquivo(pArquivo);
        arquivo.open(QIODevice::ReadOnly);
        return arquivo.readAll();
    }
    QTemporaryDir FPasta;
};

TEST_F(TIniFileTest, NamesIgnoreCaseValuesAreTrimmedAndTheFirstWins)
{
    const TIniFile ini(Escrever("; comentario\r\n"
                                "solta=fora\r\n"
                                "[ Geral ]\r\n"
                                "  Chave  =   valor com espaços   \r\n"
                                "vazia=\r\n"
                                "dupla=primeira\r\n"
                                "dupla=segunda\r\n"
                                ";comentada=1\r\n"
                                "[GERAL]\r\n"
                                "outra=na segunda secao\r\n"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("geral"), QStringLiteral("CHAVE"), QStringLiteral("x")),
        QStringLiteral("valor com espaços"));
    EXPECT_EQ(
        ini.ReadString(QStringLiteral("GERAL"), QStringLiteral("vazia"), QStringLiteral("x")), QString());
    EXPECT_EQ(
        ini.ReadString(QStringLiteral("GERAL"), QStringLiteral("dupla"), {}), QStringLiteral("primeira"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("GERAL"), QStringLiteral("ausente"), QStringLiteral("padrão")),
        QStringLiteral("padrão"));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("GERAL"), QStringLiteral(";comentada")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("GERAL"), QStringLiteral("outra")));
    EXPECT_FALSE(ini.ValueExists(QString(), QStringLiteral("solta")));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("geral")),
        QStringList({ QStringLiteral("Chave"), QStringLiteral("vazia"), QStringLiteral("dupla"),
            QStringLiteral("dupla") }));
    EXPECT_EQ(ini.ReadSections(), QStringList({ QStringLiteral("Geral"), QStringLiteral("GERAL") }));
}

TEST_F(TIniFileTest, MissingFileReadsAsEmpty)
{
    const TIniFile ini(FPasta.filePath(QStringLiteral("nao_existe.ini")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("GERAL")));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("GERAL"), QStringLiteral("N"), 7), 7);
}

TEST_F(TIniFileTest, IntegersAndBooleansFallBackToTheDefaultWhenNotANumber)
{
    const struct {
        const char *Valor;
        int Inteiro;
        bool Booleano;
    } casos[] = {
        { "12", 12, true },
        { " -3 ", -3, true },
        { "0", 0, false },
        { "$1F", 31, true },
        { "abc", 99, true },
        { "1.5", 99, true },
        { "", 99, true },
    };
    for (const auto &caso : casos) {
        const TIniFile ini(Escrever(QByteArray("[S]\nK=") + caso.Valor + '\n'));
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("K"), 99), caso.Inteiro) << caso.Valor;
        EXPECT_EQ(ini.ReadBool(QStringLiteral("S"), QStringLiteral("K"), true), caso.Booleano) << caso.Valor;
    }
}

TEST_F(TIniFileTest, SwitchIsTrueOnlyForExactUpperCaseS)
{
    const TIniFile ini(Escrever("[S]\nA=S\nB=s\nC=N\nD=SIM\nE= S \n"));
    const struct {
        const char *Chave;
        bool Padrao;
        bool Esperado;
    } casos[] = {
        { "A", false, true },
        { "B", true, false },
        { "C", true, false },
        { "D", true, false },
        { "E", false, true },
        { "AUSENTE", false, false },
        { "AUSENTE", true, true },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(
            ini.ReadSimNao(QStringLiteral("S"), QString::fromLatin1(caso.Chave), caso.Padrao), caso.Esperado)
            << caso.Chave;
}

TEST_F(TIniFileTest, WritesKeepLinesAndOrderAndPlaceNewKeysAfterTheLastKey)
{
    const QString arquivo = Escrever("; topo\n[A]\nx = 1\n; nota\ny=2\n\n[B]\nz=3\n");
    TIniFile ini(arquivo);
    ini.WriteString(QStringLiteral("a"), QStringLiteral("X"), QStringLiteral("10"));
    ini.WriteInteger(QStringLiteral("A"), QStringLiteral("nova"), 5);
    ini.WriteBool(QStringLiteral("C"), QStringLiteral("ligado"), true);
    ini.DeleteKey(QStringLiteral("B"), QStringLiteral("Z"));
    ini.UpdateFile();
    EXPECT_EQ(Ler(arquivo), QByteArray("; topo\n[A]\nx=10\n; nota\ny=2\nnova=5\n\n[B]\n[C]\nligado=1\n"));

    ini.EraseSection(QStringLiteral("b"));
    ini.UpdateFile();
    const TIniFile relido(arquivo);
    EXPECT_EQ(relido.ReadSections(), QStringList({ QStringLiteral("A"), QStringLiteral("C") }));
    EXPECT_TRUE(relido.ReadBool(QStringLiteral("C"), QStringLiteral("ligado"), false));
}

TEST_F(TIniFileTest, LineBreaksInsideAValueCannotStartNewKeys)
{
    const QString arquivo = FPasta.filePath(QStringLiteral("novo.ini"));
    TIniFile ini(arquivo);
    ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("a\r\n[X]\nB=1"));
    ini.UpdateFile();
    const TIniFile relido(arquivo);
    EXPECT_EQ(relido.ReadString(QStringLiteral("S"), QStringLiteral("K"), {}), QStringLiteral("a [X] B=1"));
    EXPECT_FALSE(relido.SectionExists(QStringLiteral("X")));
}

TEST_F(TIniFileTest, ReadsAndWritesBackInTheFileEncoding)
{
    const struct {
        QByteArray Conteudo;
        QByteArray Gravado;
    } casos[] = {
        { QByteArray("[S]\r\nNome=Jo\xE3o\r\n"),
            QByteArray("[S]\r\nNome=Jo\xE3o\r\nCidade=S\xE3o Paulo\r\n") },
        { QByteArray("[S]\nNome=Jo\xC3\xA3o\n"),
            QByteArray("[S]\nNome=Jo\xC3\xA3o\nCidade=S\xC3\xA3o Paulo\n") },
        { QByteArray("\xEF\xBB\xBF[S]\nNome=Jo\xC3\xA3o\n"),
            QByteArray("\xEF\xBB\xBF[S]\nNome=Jo\xC3\xA3o\nCidade=S\xC3\xA3o Paulo\n") },
    };
    for (const auto &caso : casos) {
        const QString arquivo = Escrever(caso.Conteudo);
        TIniFile ini(arquivo);
        EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("Nome"), {}), QStringLiteral("João"));
        ini.WriteString(QStringLiteral("S"), QStringLiteral("Cidade"), QStringLiteral("São Paulo"));
        ini.UpdateFile();
        EXPECT_EQ(Ler(arquivo), caso.Gravado);
    }
}

TEST_F(TIniFileTest, WindowsFormatAppliesToNewFilesOnlyExistingOnesKeepTheirs)
{
    const QString novo = FPasta.filePath(QStringLiteral("novo.ini"));
    TIniFile ini(novo);
    ini.SetFormatoWindowsNovoArquivo();
    ini.WriteString(QStringLiteral("Seção"), QStringLiteral("TITULO"), QStringLiteral("Descrição"));
    ini.WriteString(QStringLiteral("Outra"), QStringLiteral("A"), QStringLiteral("1"));
    ini.UpdateFile();
    EXPECT_EQ(Ler(novo), QByteArray("[Se\xE7\xE3o]\r\nTITULO=Descri\xE7\xE3o\r\n[Outra]\r\nA=1\r\n"));

    const QString existente = Escrever("[S]\nA=ç\n");
    TIniFile utf8(existente);
    utf8.SetFormatoWindowsNovoArquivo();
    utf8.WriteString(QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("ã"));
    utf8.UpdateFile();
    EXPECT_EQ(Ler(existente), QByteArray("[S]\nA=ç\nB=ã\n"));
}

TEST_F(TIniFileTest, UpdateFileRaisesWhenTheFileCannotBeWritten)
{
    TIniFile ini(FPasta.filePath(QStringLiteral("sem_pasta/arquivo.ini")));
    ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
    EXPECT_THROW(ini.UpdateFile(), EFCreateError);
}

// The one-key path must leave the same file the whole-file path leaves, and read the same.
TEST_F(TIniFileTest, OneKeyReadsAndWritesMatchTheWholeFile)
{
    const QList<QByteArray> arquivos {
        QByteArray(),
        "; comentario\r\n[Geral]\r\nChave = valor \r\n\r\n[Outra]\r\nA=1\r\n",
        "antes\n[geral]\n; nota\nchave=1\nlivre\n[GERAL]\nchave=2\nnova=x",
        "\xEF\xBB\xBF[Geral]\nChave=a\xC3\xA7\xC3\xA3o\n",
        "[Geral]\nChave=a\xE7\xE3o\n[Vazia]\n",
        "[ Geral ]\n  chave  =  com  blancos  \n[Outra\nx=y\n",
    };
    const QList<std::pair<QString, QString>> chaves {
        { QStringLiteral("GERAL"), QStringLiteral("chave") },
        { QStringLiteral("Geral"), QStringLiteral(" NOVA ") },
        { QStringLiteral("Vazia"), QStringLiteral("K") },
        { QStringLiteral("Outra"), QStringLiteral("x") },
        { QStringLiteral("Nova Seção"), QStringLiteral("K") },
        { QStringLiteral("Geral"), QStringLiteral("   ") },
    };
    const QString valor = QStringLiteral(" linha\r\nquebrada ação ");
    for (qsizetype a = 0; a < arquivos.size(); ++a)
        for (const auto &[secao, chave] : chaves) {
            const QString inteiro
                = TestSupport::WriteFile(FPasta.filePath(QStringLiteral("inteiro.ini")), arquivos[a]);
            const QString umaChave
                = TestSupport::WriteFile(FPasta.filePath(QStringLiteral("chave.ini")), arquivos[a]);
            EXPECT_EQ(TIniFile::ReadValue(umaChave, secao, chave, QStringLiteral("padrao")),
                TIniFile(inteiro).ReadString(secao, chave, QStringLiteral("padrao")))
                << "file " << a << " [" << secao.toStdString() << "] " << chave.toStdString();
            TIniFile ini(inteiro);
            ini.WriteString(secao, chave, valor);
            ini.UpdateFile();
            TIniFile::WriteValue(umaChave, secao, chave, valor);
            EXPECT_EQ(Ler(umaChave), Ler(inteiro))
                << "file " << a << " [" << secao.toStdString() << "] " << chave.toStdString();
        }
    EXPECT_EQ(TIniFile::ReadValue(FPasta.filePath(QStringLiteral("falta.ini")), QStringLiteral("S"),
                  QStringLiteral("K"), QStringLiteral("d")),
        QStringLiteral("d"));
    EXPECT_THROW(TIniFile::WriteValue(FPasta.filePath(QStringLiteral("falta/x.ini")), QStringLiteral("S"),
                     QStringLiteral("K"), QStringLiteral("v")),
        EFCreateError);
}

} // namespace
