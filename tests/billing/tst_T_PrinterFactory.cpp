#include "billing/printers/T_AcBrPosPrinterModelPrinter.h"
#include "billing/printers/T_PrinterFactory.h"
#include "billing/printers/T_VDOPrinterModelPrinter.h"
#include "core/TExceptions.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(PrinterFactory, TheSameObjectUntilItIsFreedAndThenAFreshOne)
{
    TPrinter *primeira = T_PrinterFactory::getPrinter(TPrinterModelo::TPrMd_AcBrPosPrinter, false);
    QPointer<TPrinter> vigia(primeira);
    EXPECT_EQ(T_PrinterFactory::getPrinter(TPrinterModelo::TPrMd_AcBrPosPrinter, true), primeira);
    // The second request's dialog switch changes nothing.
    EXPECT_FALSE(primeira->ShowDialog());
    EXPECT_EQ(primeira->parent(), QCoreApplication::instance());
    EXPECT_EQ(primeira->objectName(), QStringLiteral("T_AcBrPosPrinterModelPrinter"));
    delete primeira;
    EXPECT_TRUE(vigia.isNull());
    const std::unique_ptr<TPrinter> nova(
        T_PrinterFactory::getPrinter(TPrinterModelo::TPrMd_AcBrPosPrinter, true));
    EXPECT_TRUE(nova->ShowDialog());
    EXPECT_NE(dynamic_cast<T_AcBrPosPrinterModelPrinter *>(nova.get()), nullptr);
}

TEST(PrinterFactory, RDPrintAndVdoShareTheCharacterGridPrinter)
{
    const std::unique_ptr<TPrinter> rdprint(
        T_PrinterFactory::getPrinter(TPrinterModelo::TPrMd_RDPrint, true));
    EXPECT_EQ(T_PrinterFactory::getPrinter(TPrinterModelo::TPrMd_VdoPrinter, false), rdprint.get());
    EXPECT_NE(dynamic_cast<T_VDOPrinterModelPrinter *>(rdprint.get()), nullptr);
    // Each family is a singleton of its own.
    const std::unique_ptr<TPrinter> pos(
        T_PrinterFactory::getPrinter(TPrinterModelo::TPrMd_AcBrPosPrinter, true));
    EXPECT_NE(pos.get(), rdprint.get());
}

TEST(PrinterFactory, ASecondConstructionIsASingletonViolation)
{
    const std::unique_ptr<TPrinter> vdo(T_VDOPrinterModelPrinter::getInstance(false));
    const std::unique_ptr<TPrinter> pos(T_AcBrPosPrinterModelPrinter::getInstance(false));
    for (const auto &construir : { std::function<void()>([] { T_VDOPrinterModelPrinter outra(false); }),
             std::function<void()>([] { T_AcBrPosPrinterModelPrinter outra(false); }) }) {
        try {
            construir();
            ADD_FAILURE() << "a second printer was built";
        } catch (const TExceptionErroInterno &E) {
            EXPECT_EQ(E.Message(), QStringLiteral("Violação de singleton"));
        }
    }
    EXPECT_EQ(T_VDOPrinterModelPrinter::getInstance(true), vdo.get());
}

TEST(PrinterFactory, ModelTextsAndTheFixedAnswersOfBothPrinters)
{
    EXPECT_EQ(PrinterModeloTipoTexto(TPrinterModeloTipo::Bobina), QStringLiteral("Bobina (Padrão)"));
    EXPECT_EQ(PrinterModeloTipoTexto(TPrinterModeloTipo::Acbr_Texto), QStringLiteral("Texto"));
    EXPECT_EQ(PrinterModeloTipoTexto(TPrinterModeloTipo::Acbr_EscSunmi), QStringLiteral("Sunmi"));
    EXPECT_TRUE(PrinterModeloTipoTexto(TPrinterModeloTipo(20)).isEmpty());
    for (TPrinterModelo modelo : { TPrinterModelo::TPrMd_VdoPrinter, TPrinterModelo::TPrMd_AcBrPosPrinter }) {
        const std::unique_ptr<TPrinter> impressora(T_PrinterFactory::getPrinter(modelo, false));
        EXPECT_TRUE(impressora->setup());
        EXPECT_EQ(impressora->FonteTamanhoPadrao(), TTamanhoFonte::S10cpp);
        EXPECT_EQ(impressora->Impressora(), TPrinterModeloTipo::Grafico);
        impressora->SetNumerodeCopias(3);
        impressora->SetTamanhoQteColunas(48);
        impressora->SetTamanhoQteLinhas(20);
        EXPECT_EQ(impressora->NumerodeCopias(), 3);
        EXPECT_EQ(impressora->TamanhoQteColunas(), 48);
        EXPECT_EQ(impressora->TamanhoQteLinhas(), 20);
        EXPECT_FALSE(impressora->EstaAberto());
    }
}

TEST(PrinterFactory, FontSetsHoldTheirMembersByBit)
{
    const TGenericofonte fonte { TGenericoTipoFonte::negrito, TGenericoTipoFonte::acbr_extragrande };
    EXPECT_TRUE(fonte.Contem(TGenericoTipoFonte::negrito));
    EXPECT_TRUE(fonte.Contem(TGenericoTipoFonte::acbr_extragrande));
    EXPECT_FALSE(fonte.Contem(TGenericoTipoFonte::acbr_grande));
    EXPECT_EQ(fonte.Bits(), quint16(1u | (1u << 13)));
}

} // namespace
