// The screen-print page: header, title and the screen's image scaled into the rest.

#include "core/TExceptions.h"
#include "reports/TDMRel_ImpressaoTela.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

TEST(TDMRel_ImpressaoTela, TheImageFillsThePageWidthBelowTheTitleKeepingItsProportions)
{
    QImage tela(200, 100, QImage::Format_RGB32);
    tela.fill(Qt::red);
    QImage pagina(1000, 1400, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    {
        QPainter pintor(&pagina);
        TDMRel_ImpressaoTela::Pintar(
            pintor, pagina.rect(), QStringLiteral("Agenda"), QStringLiteral("NORVIA"), tela);
    }
    const int inicio = 84 + 70 + 2; // header 6 %, title 5 %
    EXPECT_EQ(pagina.pixel(500, inicio + 10), qRgb(255, 0, 0));
    EXPECT_EQ(pagina.pixel(5, inicio + 490), qRgb(255, 0, 0)) << "1000 wide, so 500 high";
    EXPECT_EQ(pagina.pixel(500, inicio + 520), qRgb(255, 255, 255));
    EXPECT_EQ(pagina.pixel(500, 30), qRgb(255, 255, 255)) << "no image over the header";
}

TEST(TDMRel_ImpressaoTela, AnImageThatCannotBeReadIsRefused)
{
    EXPECT_THROW(TDMRel_ImpressaoTela().ImprimirAba(
                     QStringLiteral("Agenda"), QStringLiteral("NORVIA"), QStringLiteral("/nao/existe.jpg")),
        EFOpenError);
}

} // namespace
