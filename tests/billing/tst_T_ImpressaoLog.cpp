#include "billing/printers/T_ImpressaoLog.h"

#include "access/Tf_Log.h"
#include "widgets/TPNControles.h"
#include "support/TRespostasModais.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QToolButton *BotaoDaAcao(QWidget &pJanela, const QString &pTexto)
{
    for (QToolButton *botao : pJanela.findChildren<QToolButton *>())
        if (botao->defaultAction() && botao->defaultAction()->text().remove(u'&') == pTexto)
            return botao;
    return nullptr;
}

QStringList LinhasDoPdf(const QString &pPdftotext, const QString &pPdf)
{
    QProcess leitor;
    leitor.start(pPdftotext, { QStringLiteral("-layout"), pPdf, QStringLiteral("-") });
    if (!leitor.waitForFinished(30000))
        return {};
    QStringList linhas;
    for (const QString &linha : QString::fromUtf8(leitor.readAllStandardOutput())
                                    .split(QRegularExpression(QStringLiteral("[\n\f]")), Qt::SkipEmptyParts))
        linhas << linha.trimmed();
    return linhas;
}

// The log window as the program sets it up, with no print queue on the machine: "Imprimir"
// previews the lines on the character grid and the preview's print button writes a PDF.
class ImpressaoLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("CUPS_SERVER", FPasta.filePath(QStringLiteral("sem-cups.sock")).toUtf8());
        Tf_Log::InstalarImpressao(&T_ImpressaoLog::Imprimir);
    }
    void TearDown() override
    {
        Tf_Log::InstalarImpressao({});
        qunsetenv("CUPS_SERVER");
    }

    QTemporaryDir FPasta;
};

TEST_F(ImpressaoLog, ImprimirPreviewsTheLinesAndPrintsThemToPdf)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QStringList texto;
    for (int i = 1; i <= 120; ++i)
        texto << QStringLiteral("Linha %1 do log de conferência").arg(i);
    auto *log = new Tf_Log(nullptr, texto.join(QStringLiteral("\r\n")));
    log->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(log));
    const QString pdf = FPasta.filePath(QStringLiteral("log.pdf"));

    TestSupport::TRespostasModais respostas;
    int paginasNaPrevia = 0;
    respostas.Adicionar([&](QWidget &pJanela) {
        ASSERT_NE(qobject_cast<QPrintPreviewDialog *>(&pJanela), nullptr)
            << pJanela.metaObject()->className();
        paginasNaPrevia = pJanela.findChild<QPrintPreviewWidget *>()->pageCount();
        QToolButton *imprimir = BotaoDaAcao(pJanela, QStringLiteral("Print"));
        ASSERT_NE(imprimir, nullptr);
        // Clicked once this answer returns: the click opens the next dialog, which the answers
        // watch for from the event loop.
        QTimer::singleShot(0, imprimir, [imprimir] { QTest::mouseClick(imprimir, Qt::LeftButton); });
    });
    // The print dialog: the last printer of the list prints to a file, named by hand.
    respostas.Adicionar([&](QWidget &pJanela) {
        ASSERT_NE(qobject_cast<QPrintDialog *>(&pJanela), nullptr) << pJanela.metaObject()->className();
        auto *impressoras = pJanela.findChild<QComboBox *>(QStringLiteral("printers"));
        ASSERT_NE(impressoras, nullptr);
        impressoras->setFocus();
        QTest::keyClick(impressoras, Qt::Key_End);
        auto *arquivo = pJanela.findChild<QLineEdit *>(QStringLiteral("filename"));
        ASSERT_NE(arquivo, nullptr);
        arquivo->selectAll();
        QTest::keyClicks(arquivo, pdf);
        auto *botoes = pJanela.findChild<QDialogButtonBox *>();
        ASSERT_NE(botoes, nullptr);
        QTest::mouseClick(botoes->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(log->findChild<TPNButton *>(QStringLiteral("Btn_Imprimir")), Qt::LeftButton);

    EXPECT_TRUE(respostas.Esgotadas());
    EXPECT_EQ(respostas.Inesperados, 0);
    EXPECT_GE(paginasNaPrevia, 2) << "120 lines take more than one sheet";
    EXPECT_EQ(LinhasDoPdf(pdftotext, pdf), texto);
    delete log;
}

} // namespace
