#include "ui/fmx/toolkit/TPN_InterfaceFMX.h"

#include "ui/fmx/TValueRefConverterFactory.h"

#include <gtest/gtest.h>

namespace {

TEST(TPN_InterfaceFMXTest, RegistersBothBlobConvertersOnce)
{
    TPN_InterfaceFMX::INICIALIZAR();
    TValueRefConverterFactory::RegisterConversion(
        { QStringLiteral("NorviaBlobFieldToString"), QStringLiteral("outro"), QStringLiteral("outra"), {} });
    TPN_InterfaceFMX::INICIALIZAR();

    const struct {
        const char *ID;
        const char *Descricao;
    } casos[] = {
        { "NorviaBlobFieldToString", "Converte campos TBlobField para string no LiveBindings FMX." },
        { "NorviaStringToBlobField", "Converte string para campos TBlobField no LiveBindings FMX." },
    };
    for (const auto &caso : casos) {
        const TConverterDescription *conversor
            = TValueRefConverterFactory::Converter(QString::fromUtf8(caso.ID));
        ASSERT_NE(conversor, nullptr) << caso.ID;
        EXPECT_EQ(conversor->Description, QString::fromUtf8(caso.Descricao));
        EXPECT_EQ(conversor->UnitName, QStringLiteral("bPN_InterfaceFMX"));
        EXPECT_TRUE(conversor->Converter) << caso.ID;
    }
}

TEST(TPN_InterfaceFMXTest, BlobBytesAndTextConvertAsWindows1252)
{
    TPN_InterfaceFMX::INICIALIZAR();
    const QByteArray bytes("A\xe7\xe3o");
    const QString texto = QStringLiteral("Ação");

    EXPECT_EQ(TValueRefConverterFactory::Converter(QStringLiteral("NorviaBlobFieldToString"))
                  ->Converter(bytes)
                  .toString(),
        texto);
    EXPECT_EQ(TValueRefConverterFactory::Converter(QStringLiteral("NorviaStringToBlobField"))
                  ->Converter(texto)
                  .toByteArray(),
        bytes);
}

} // namespace
