// The shared pictures: their sizes and formats, and the range of the advertising index.

#include "shell/TDM_LoadImages.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(TDM_LoadImages, GettersReturnPicturesOfTheirSizeAndFormat)
{
    TDM_LoadImages::INICIALIZAR();
    const TDM_LoadImages *imagens = TDM_LoadImages::Instancia();
    ASSERT_NE(imagens, nullptr);
    EXPECT_EQ(imagens->objectName(), QStringLiteral("DM_LoadImages"));

    const struct {
        const QImage &Imagem;
        QSize Tamanho;
        QImage::Format Formato;
    } casos[] = {
        { imagens->getImagemAdd(), QSize(15, 15), QImage::Format_ARGB32 },
        { imagens->getImagemLupaDashboard2(), QSize(17, 13), QImage::Format_RGB888 },
        { imagens->getImagemLupaGrandeDashboard2(), QSize(22, 22), QImage::Format_RGB888 },
        { imagens->getNoImageGuest(), QSize(900, 900), QImage::Format_RGB32 },
        { imagens->getPropagandaVertical(0), QSize(360, 525), QImage::Format_RGB32 },
        { imagens->getPropagandaVertical(3), QSize(360, 525), QImage::Format_RGB32 },
    };
    for (const auto &caso : casos) {
        EXPECT_EQ(caso.Imagem.size(), caso.Tamanho);
        EXPECT_EQ(caso.Imagem.format(), caso.Formato);
    }
    EXPECT_NE(imagens->getPropagandaVertical(0), imagens->getPropagandaVertical(1));
}

TEST(TDM_LoadImages, AdvertisingIndexOutsideTheFourPicturesThrows)
{
    TDM_LoadImages::INICIALIZAR();
    for (int indice : { -1, 4 })
        EXPECT_THROW(TDM_LoadImages::Instancia()->getPropagandaVertical(indice), std::out_of_range);
}

} // namespace
