#include "access/TPN_Mensagem.h"
#include "access/Tf_Log.h"
#include "core/TExceptions.h"
#include "widgets/TPNControles.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kHifens(70, QLatin1Char('-'));

TEST(Tf_Log, InitialTextKeepsItsLinesAndErrorEntriesCount)
{
    Tf_Log log(nullptr, QStringLiteral("Conferência\r\nlinha 2\rlinha 3\nlinha 4"));
    EXPECT_EQ(log.Linhas(),
        (QStringList { QStringLiteral("Conferência"), QStringLiteral("linha 2"), QStringLiteral("linha 3"),
            QStringLiteral("linha 4") }));
    EXPECT_TRUE(log.Caption().isEmpty());
    EXPECT_EQ(log.NroErros(), 0);

    log.ShowError(nullptr, nullptr, QString());
    const TExceptionValidacao erro(QStringLiteral("Produto sem NCM"));
    log.ShowError(nullptr, &erro, QStringLiteral("Produto 12"));
    log.ShowResume(nullptr, QStringLiteral("ignorado"));
    EXPECT_EQ(log.NroErros(), 2);

    const QStringList linhas = log.Linhas().mid(4);
    ASSERT_EQ(linhas.size(), 7);
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("Data/Hora: ")));
    EXPECT_EQ(linhas[1], kHifens);
    EXPECT_TRUE(linhas[2].startsWith(QStringLiteral("Data/Hora: ")));
    EXPECT_EQ(linhas.mid(3),
        (QStringList { QStringLiteral("Ocorreu o seguinte erro: TExceptionValidacao"),
            QStringLiteral("Produto sem NCM"), QStringLiteral("Produto 12"), kHifens }));
}

TEST(Tf_Log, SavesTheLinesInTheEightBitCodePage)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("erros.log"));
    Tf_Log log(nullptr, QStringLiteral("Atenção\rfim"));
    log.SalvarEm(arquivo);
    QFile lido(arquivo);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    EXPECT_EQ(lido.readAll(), QByteArray("Aten\xe7\xe3o\r\nfim\r\n"));
    EXPECT_THROW(log.SalvarEm(pasta.filePath(QStringLiteral("nao/existe.log"))), Exception);
}

TEST(Tf_Log, PrintsEveryLineToAPdfThatReadsBack)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QStringList texto;
    for (int i = 1; i <= 150; ++i)
        texto << QStringLiteral("Linha %1 do log").arg(i);
    Tf_Log log(nullptr, texto.join(QLatin1Char('\r')));
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("log.pdf"));
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(pdf);
    log.ImprimirEm(impressora);

    QProcess leitor;
    leitor.start(pdftotext, { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    ASSERT_TRUE(leitor.waitForFinished(30000));
    const QString lido = QString::fromUtf8(leitor.readAllStandardOutput());
    const QStringList paginas = lido.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    EXPECT_GE(paginas.size(), 2) << "150 lines take more than one page";
    QStringList linhas;
    for (const QString &linha : lido.split(QRegularExpression(QStringLiteral("[\n\f]")), Qt::SkipEmptyParts))
        linhas << linha.trimmed();
    EXPECT_EQ(linhas, texto);
}

TEST(Tf_Log, EscapeAndTheSystemCloseFreeTheWindow)
{
    for (const bool escape : { true, false }) {
        auto *log = new Tf_Log(nullptr, QStringLiteral("x"));
        QSignalSpy destruido(log, &QObject::destroyed);
        log->show();
        if (escape)
            QTest::keyClick(log, Qt::Key_Escape);
        else
            log->close();
        EXPECT_TRUE(destruido.wait(2000)) << escape;
    }
}

TEST(Tf_Log, ShowLogRunsOneModalWindowWithTheText)
{
    QStringList vistos;
    TPN_Mensagem::InstalarExibicao([&](TPNForm &pDialogo) {
        vistos << pDialogo.objectName() + QLatin1Char('|')
                + static_cast<Tf_Log &>(pDialogo).Linhas().join(QLatin1Char('/'));
    });
    Tf_Log::ShowLog(QStringLiteral("a\r\nb"), nullptr);
    TPN_Mensagem::InstalarExibicao({});
    EXPECT_EQ(vistos, QStringList { QStringLiteral("f_Log|a/b") });
}

} // namespace
