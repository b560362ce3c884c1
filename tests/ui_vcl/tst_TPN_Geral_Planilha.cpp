#include "core/TPN_Geral.h"

#include "AmbienteToolkit.h"
#include "core/TExceptions.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

namespace {

// One member of the .xlsx package, which is a zip of XML files.
QString Membro(const QString &pArquivo, const char *pNome)
{
    int erro = 0;
    zip_t *pacote = zip_open(QFile::encodeName(pArquivo).constData(), ZIP_RDONLY, &erro);
    if (!pacote)
        return QString();
    QByteArray conteudo;
    if (zip_file_t *membro = zip_fopen(pacote, pNome, 0)) {
        char bloco[4096];
        zip_int64_t lidos;
        while ((lidos = zip_fread(membro, bloco, sizeof bloco)) > 0)
            conteudo.append(bloco, int(lidos));
        zip_fclose(membro);
    }
    zip_close(pacote);
    return QString::fromUtf8(conteudo);
}

QStringList Textos(const QString &pXml, const char *pMarca)
{
    QStringList textos;
    const QRegularExpression marca(QStringLiteral("<%1[^>]*>([^<]*)</%1>").arg(QLatin1String(pMarca)));
    for (const QRegularExpressionMatch &m : marca.globalMatch(pXml))
        textos << m.captured(1);
    return textos;
}

class Planilha : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    void SetUp() override
    {
        FDados.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        FDados.FieldDefs().Add(QStringLiteral("NOME"), ftString, 40);
        FDados.FieldDefs().Add(QStringLiteral("CIDADE"), ftString, 40);
        FDados.FieldDefs().Add(QStringLiteral("UF"), ftString, 2);
        FDados.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
        FDados.CreateDataSet();
    }

    void TearDown() override { TDialogoArquivo::Instalar({}); }

    void Linha(int pId, const QString &pNome, double pValor)
    {
        FDados.Append();
        FDados.FieldByName(QStringLiteral("ID")).SetAsInteger(pId);
        FDados.FieldByName(QStringLiteral("NOME")).SetAsString(pNome);
        FDados.FieldByName(QStringLiteral("CIDADE")).SetAsString(QStringLiteral("Curitiba"));
        FDados.FieldByName(QStringLiteral("UF")).SetAsString(QStringLiteral("PR"));
        FDados.FieldByName(QStringLiteral("VALOR")).SetAsFloat(pValor);
        FDados.Post();
    }

    TAbsMemDataSet FDados;
    QTemporaryDir FPasta;
};

} // namespace

TEST_F(Planilha, TitlesGoToTheFirstRowAndRecordsBelow)
{
    Linha(1, QStringLiteral("Ana & Cia"), 10.5);
    Linha(2, QStringLiteral("José"), 3);
    const QString arquivo = FPasta.filePath(QStringLiteral("clientes"));
    TDialogoArquivo::Instalar([&](auto &&...) { return arquivo; });
    TPN_Geral::GerarPlanilha(FDados, { "Código", "Nome", "Cidade" }, QStringLiteral("Clientes"));

    const QString xlsx = arquivo + QStringLiteral(".xlsx");
    const QString folha = Membro(xlsx, "xl/worksheets/sheet1.xml");
    ASSERT_FALSE(folha.isEmpty());
    EXPECT_EQ(Textos(Membro(xlsx, "xl/sharedStrings.xml"), "t"),
        QStringList({ "Código", "Nome", "Cidade", "Ana &amp; Cia", "Curitiba", "PR", "José" }));
    EXPECT_EQ(Textos(folha, "v"),
        QStringList({ "0", "1", "2", "1", "3", "4", "5", "10.5", "2", "6", "4", "5", "3" }));
    for (const char *celula : { "A1", "C1", "A2", "E2", "E3" })
        EXPECT_TRUE(folha.contains(QStringLiteral("r=\"%1\"").arg(QLatin1String(celula)))) << celula;
    EXPECT_FALSE(folha.contains(QStringLiteral("r=\"D1\"")));
    EXPECT_TRUE(folha.contains(QStringLiteral("<cols>"))) << "columns fitted to their contents";
    EXPECT_TRUE(Membro(xlsx, "xl/workbook.xml").contains(QStringLiteral("name=\"Clientes\"")));
}

TEST_F(Planilha, EmptyRecordSetWritesOnlyTheTitlesAndCancelWritesNothing)
{
    const QString arquivo = FPasta.filePath(QStringLiteral("vazia.xlsx"));
    TPN_Geral::GravarPlanilha(FDados, { "A", "B" }, QStringLiteral("Vazia"), arquivo);
    EXPECT_FALSE(Membro(arquivo, "xl/worksheets/sheet1.xml").contains(QStringLiteral("r=\"A2\"")));
    EXPECT_EQ(Textos(Membro(arquivo, "xl/sharedStrings.xml"), "t"), QStringList({ "A", "B" }));

    TDialogoArquivo::Instalar([](auto &&...) { return QString(); });
    TPN_Geral::GerarPlanilha(FDados, { "A" }, QStringLiteral("Nada"));
    EXPECT_EQ(QDir(FPasta.path()).entryList(QDir::Files), QStringList({ "vazia.xlsx" }));
}

TEST_F(Planilha, AFileThatCannotBeWrittenRaises)
{
    EXPECT_THROW(TPN_Geral::GravarPlanilha(
                     FDados, { "A" }, QStringLiteral("X"), FPasta.filePath(QStringLiteral("falta/x.xlsx"))),
        EFCreateError);
}
