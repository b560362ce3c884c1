#include "ui/fmx/TPN_InterfaceFMX.h"

#include "core/Rtl_Ansi.h"
#include "ui/fmx/TValueRefConverterFactory.h"

namespace {

const QString kUnidade = QStringLiteral("bPN_InterfaceFMX");

QVariant BlobParaTexto(const QVariant &pValor)
{
    return Rtl::FromAnsi(pValor.toByteArray());
}

QVariant TextoParaBlob(const QVariant &pValor)
{
    return Rtl::ToAnsi(pValor.toString());
}

void Registrar(const QString &pID, const QString &pDescricao,
    const std::function<QVariant(const QVariant &)> &pConversor)
{
    if (!TValueRefConverterFactory::HasConverter(pID))
        TValueRefConverterFactory::RegisterConversion({ pID, pDescricao, kUnidade, pConversor });
}

} // namespace

void TPN_InterfaceFMX::INICIALIZAR()
{
    Registrar(QStringLiteral("NorviaBlobFieldToString"),
        QStringLiteral("Converte campos TBlobField para string no LiveBindings FMX."), BlobParaTexto);
    Registrar(QStringLiteral("NorviaStringToBlobField"),
        QStringLiteral("Converte string para campos TBlobField no LiveBindings FMX."), TextoParaBlob);
}
