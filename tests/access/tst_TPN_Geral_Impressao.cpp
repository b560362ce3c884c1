#include "core/TPN_Geral.h"

#include "core/TExceptions.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(TPN_Geral_Impressao, AMissingFileOrPrinterRaises)
{
    EXPECT_THROW(
        TPN_Geral::PrintPDF(QStringLiteral("/nao/existe.pdf"), QStringLiteral("Qualquer")), EFOpenError);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("a.pdf"));
    QFile pdf(arquivo);
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4\n");
    pdf.close();
    try {
        TPN_Geral::PrintPDF(arquivo, QStringLiteral("Impressora Que Nao Existe"));
        ADD_FAILURE() << "printed";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Impressora não encontrada: Impressora Que Nao Existe"));
    }
}
