#include "core/TPN_CRC32.h"

#include <array>

namespace {

constexpr quint32 kPolynomial = 0xEDB88320u;

std::array<quint32, 256> ComputeTable()
{
    std::array<quint32, 256> table {};
    for (quint32 byte = 0; byte < table.size(); ++byte) {
        quint32 value = byte;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1u) ? (value >> 1) ^ kPolynomial : value >> 1;
        table[byte] = value;
    }
    return table;
}

// A function-local static is built exactly once even under concurrent first calls.
const std::array<quint32, 256> &Crc32Table()
{
    static const std::array<quint32, 256> table = ComputeTable();
    return table;
}

} // namespace

void BuildCrc32Table()
{
    Crc32Table();
}

quint32 UpdateCrc32(quint32 pValue, const void *pBuffer, qsizetype pCount)
{
    const std::array<quint32, 256> &table = Crc32Table();
    const auto *bytes = static_cast<const unsigned char *>(pBuffer);
    for (qsizetype i = 0; i < pCount; ++i)
        pValue = (pValue >> 8) ^ table[(pValue ^ bytes[i]) & 0xFFu];
    return pValue;
}

quint32 BufferCrc32(const void *pBuffer, qsizetype pCount)
{
    return ~UpdateCrc32(0xFFFFFFFFu, pBuffer, pCount);
}

qint32 StringCrc32(const AnsiString &pValue)
{
    return static_cast<qint32>(BufferCrc32(pValue.constData(), pValue.size()));
}

QString GetCodigoTela(const QString &pClassName)
{
    const quint32 crc = static_cast<quint32>(StringCrc32(Rtl::ToAnsi(pClassName.toUpper())));
    return QStringLiteral("%1").arg(crc, 8, 16, QLatin1Char('0')).toUpper();
}
