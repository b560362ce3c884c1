#pragma once
// The text of a PDF file as poppler's pdftotext reads it, its runs of white space made single
// spaces, so that a test reads back what a report wrote.

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace TestSupport {

inline QString TextoDoPdf(const QString &pArquivo)
{
    QProcess leitor;
    leitor.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pArquivo, QStringLiteral("-") });
    EXPECT_TRUE(leitor.waitForFinished(30000)) << pArquivo.toStdString();
    EXPECT_EQ(leitor.exitCode(), 0) << QString::fromUtf8(leitor.readAllStandardError()).toStdString();
    return QString::fromUtf8(leitor.readAllStandardOutput()).simplified();
}

} // namespace TestSupport
