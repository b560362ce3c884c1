#include "AmbienteToolkit.h"

#include "access/T_ExceptionForm.h"
#include "core/TTextoCSV.h"
#include "data/TAbsDtSrc.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/grids/TOtr_ExportarDados.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Ler(const QString &pArquivo)
{
    QFile arquivo(pArquivo);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// Values with quotes, separators, accents, markup and formula starts.
struct TGradeExportada {
    TGradeExportada()
    {
        dados.FieldDefs().Add(QStringLiteral("NOME"), ftString, 60);
        dados.FieldDefs().Add(QStringLiteral("OBS"), ftString, 60);
        dados.FieldDefs().Add(QStringLiteral("OCULTO"), ftString, 10);
        dados.CreateDataSet();
        dados.FieldByName(QStringLiteral("NOME")).SetDisplayLabel(QStringLiteral("Razão \"Social\""));
        const char *linhas[][2] = { { "Ana \"Zé\"", "a;b" }, { "Ação & Cia", "<b>negrito</b>" },
            { "=SOMA(A1:A9)", "+55 11" }, { "-2+3", "@cmd" }, { "-1.234,50", "" } };
        for (const auto &linha : linhas) {
            dados.Append();
            dados.Fields(0)->SetAsString(QString::fromUtf8(linha[0]));
            dados.Fields(1)->SetAsString(QString::fromUtf8(linha[1]));
            dados.Fields(2)->SetAsString(QStringLiteral("x"));
            dados.Post();
        }
        fonte.SetDataSet(&dados);
        TPN_Interface::SetField(&fonte, { QStringLiteral("NOME"), QStringLiteral("OBS") }, &grade);
        dados.First();
        dados.Next();
    }
    TAbsMemDataSet dados;
    TAbsDtSrc fonte;
    TPNGrid grade;
};

class ExportarDados : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }
    void TearDown() override
    {
        TOtr_ExportarDados::InstalarEnvioEmail({});
        TOtr_ExportarDados::InstalarEnvioWhatsApp({});
        TDialogoArquivo::Instalar({});
    }
    QTemporaryDir FPasta;
};

TEST_F(ExportarDados, CsvQuotesEveryValueDoublesQuotesAndDefusesFormulas)
{
    TGradeExportada g;
    const QByteArray esperado = QByteArray("\xEF\xBB\xBF")
        + QStringLiteral("\"Razão \"\"Social\"\"\";\"OBS\"\r\n"
                         "\"Ana \"\"Zé\"\"\";\"a;b\"\r\n"
                         "\"Ação & Cia\";\"<b>negrito</b>\"\r\n"
                         "\"'=SOMA(A1:A9)\";\"'+55 11\"\r\n"
                         "\"'-2+3\";\"'@cmd\"\r\n"
                         "\"-1.234,50\";\r\n")
              .toUtf8();
    EXPECT_EQ(TOtr_ExportarDadosDBGrid::TextoCSV(g.grade), esperado);
    EXPECT_EQ(g.dados.RecNo(), 2) << "the cursor stays where it was";
}

TEST_F(ExportarDados, FormulaGuardOfTheSharedCsvCell)
{
    struct TCaso {
        const char *Valor;
        const char *Celula;
    };
    const TCaso casos[] = { { "=1+1", "'=1+1" }, { "+1", "'+1" }, { "-A1", "'-A1" },
        { "@SUM(1)", "'@SUM(1)" }, { "\tx", "'\tx" }, { "a;b", "\"a;b\"" }, { "-5", "-5" },
        { "-1.234,56", "-1.234,56" }, { "a=b", "a=b" }, { "", "" } };
    for (const TCaso &caso : casos)
        EXPECT_EQ(TTextoCSV::Celula(QString::fromUtf8(caso.Valor), false), QString::fromUtf8(caso.Celula))
            << caso.Valor;
}

TEST_F(ExportarDados, HtmlEscapesTitlesAndValues)
{
    TGradeExportada g;
    const QString html = QString::fromUtf8(TOtr_ExportarDadosDBGrid::TextoHTML(g.grade));
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("<th class=\"c0\">Razão &quot;Social&quot;</th>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td class=\"c0\">Ação &amp; Cia</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td class=\"c1\">&lt;b&gt;negrito&lt;/b&gt;</td>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>")));
    EXPECT_FALSE(html.contains(QStringLiteral("OCULTO"))) << "only the grid's columns";
    EXPECT_EQ(html.count(QStringLiteral("<tr>")), 6);
}

TEST_F(ExportarDados, SaveWritesTheChosenFileAndReportsWhatFails)
{
    TGradeExportada g;
    TOtr_ExportarDadosDBGrid exportador;
    exportador.FGrid = &g.grade;
    const QString arquivo = FPasta.filePath(QStringLiteral("saida.html"));
    EXPECT_TRUE(exportador.Salvar(TTipoArquivo::TTpArq_HTML, arquivo));
    EXPECT_EQ(Ler(arquivo), TOtr_ExportarDadosDBGrid::TextoHTML(g.grade));

    EXPECT_THROW(exportador.Salvar(TTipoArquivo::TTpArq_CSV, FPasta.filePath(QStringLiteral("falta/x.csv"))),
        EFCreateError);

    QString filtro;
    TDialogoArquivo::Instalar([&](const QString &, const QString &, const QString &, const QString &pFiltro) {
        filtro = pFiltro;
        return QString();
    });
    EXPECT_FALSE(exportador.Salvar(TTipoArquivo::TTpArq_CSV, QStringLiteral("  "))) << "cancelled";
    EXPECT_EQ(filtro, QStringLiteral("csv (*.csv)"));
}

TEST_F(ExportarDados, SendingRemovesItsTemporaryFileAfterTheSender)
{
    TGradeExportada g;
    TOtr_ExportarDadosDBGrid exportador;
    exportador.FGrid = &g.grade;
    QStringList enviados;
    QList<QByteArray> conteudos;
    TOtr_ExportarDados::InstalarEnvioEmail([&](const QStringList &pArquivos) {
        enviados << pArquivos;
        conteudos << Ler(pArquivos.value(0));
    });
    exportador.Email(TTipoArquivo::TTpArq_CSV);
    exportador.Email(TTipoArquivo::TTpArq_CSV);
    ASSERT_EQ(enviados.size(), 2);
    EXPECT_NE(enviados[0], enviados[1]) << "a new name for every send";
    EXPECT_TRUE(enviados[0].contains(QRegularExpression(QStringLiteral("/Dados\\{[0-9A-F-]{36}\\}\\.CSV$"))));
    EXPECT_EQ(conteudos[0], TOtr_ExportarDadosDBGrid::TextoCSV(g.grade));
    for (const QString &arquivo : enviados)
        EXPECT_FALSE(QFile::exists(arquivo));

    QString falhou;
    TOtr_ExportarDados::InstalarEnvioWhatsApp([&](const QStringList &pArquivos) {
        falhou = pArquivos.value(0);
        throw Exception(QStringLiteral("sem conexão"));
    });
    EXPECT_THROW(exportador.WhatsApp(TTipoArquivo::TTpArq_HTML), Exception);
    EXPECT_TRUE(falhou.endsWith(QStringLiteral(".HTML")));
    EXPECT_FALSE(QFile::exists(falhou)) << "removed also when sending fails";
}

TEST_F(ExportarDados, WithoutASenderNothingIsWrittenAndTheUserIsTold)
{
    TGradeExportada g;
    TOtr_ExportarDadosDBGrid exportador;
    exportador.FGrid = &g.grade;
    EXPECT_THROW(exportador.Email(TTipoArquivo::TTpArq_CSV), TExceptionRecursoNaoDisponivel);
}

TEST_F(ExportarDados, DialogClosesOnlyWhenTheFileWasSavedFailuresAreShownAndEmptyGridsAreRefused)
{
    TGradeExportada g;
    QStringList dialogos;
    TModalResult aposCancelar = -1;
    TModalResult aposFalha = -1;
    TModalResult aposSalvar = -1;
    QString escolha;
    TDialogoArquivo::Instalar([&](auto &&...) { return escolha; });
    TPN_Mensagem::InstalarExibicao([&](TPNForm &pDialogo) {
        auto *dialogo = qobject_cast<TfOtr_ExportarDados *>(&pDialogo);
        if (!dialogo) {
            const auto *mensagem = qobject_cast<T_ExceptionForm *>(&pDialogo);
            dialogos << (mensagem ? mensagem->Mensagem() : TestToolkit::TextosDashboard(pDialogo));
            return;
        }
        EXPECT_EQ(dialogo->CmbBox_Tipo->count(), 2);
        EXPECT_EQ(dialogo->CmbBox_Tipo->currentText(), QStringLiteral("CSV (Planilha)"));
        dialogo->Btn_Salvar->click();
        aposCancelar = dialogo->ModalResult();
        escolha = FPasta.filePath(QStringLiteral("falta/dados.csv"));
        dialogo->Btn_Salvar->click();
        aposFalha = dialogo->ModalResult();
        escolha = FPasta.filePath(QStringLiteral("dados.csv"));
        dialogo->Btn_Salvar->click();
        aposSalvar = dialogo->ModalResult();
    });
    TOtr_ExportarDadosClass::ExportarDados(&g.grade);
    EXPECT_EQ(aposCancelar, mrNone);
    EXPECT_EQ(aposFalha, mrNone) << "a file that cannot be written is an error, not a saved export";
    EXPECT_EQ(aposSalvar, mrOk);
    ASSERT_EQ(dialogos.size(), 1) << "the write error was shown";
    dialogos.clear();
    EXPECT_EQ(Ler(FPasta.filePath(QStringLiteral("dados.csv"))), TOtr_ExportarDadosDBGrid::TextoCSV(g.grade));

    g.dados.EmptyDataSet();
    TOtr_ExportarDadosClass::ExportarDados(&g.grade);
    TPN_Mensagem::InstalarExibicao({});
    ASSERT_EQ(dialogos.size(), 1);
    EXPECT_TRUE(dialogos[0].contains(QStringLiteral("Não há dados para exportar.")))
        << dialogos[0].toStdString();
}

} // namespace
