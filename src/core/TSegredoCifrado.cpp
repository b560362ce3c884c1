#include "core/TSegredoCifrado.h"

#include "core/TInstallSettings.h"
#include "core/TPN_Criptografia.h"

namespace {

const QString kPrefixoCifrado = QStringLiteral("{AES256}");

AnsiString Chave(const QString &pChave, const QString &pChavePadrao)
{
    return TInstallSettings::Get(pChave, pChavePadrao).toUtf8();
}

} // namespace

QString TSegredoCifrado::Cifrar(const QString &pTexto, const QString &pChave, const QString &pChavePadrao)
{
    if (pTexto.isEmpty())
        return QString();
    return kPrefixoCifrado
        + QString::fromLatin1(
            TPN_Criptografia::CriptografarAES256(pTexto.toUtf8(), Chave(pChave, pChavePadrao)));
}

QString TSegredoCifrado::Decifrar(const QString &pGravado, const QString &pChave, const QString &pChavePadrao)
{
    if (!pGravado.startsWith(kPrefixoCifrado))
        return pGravado;
    return QString::fromUtf8(TPN_Criptografia::DescriptografarAES256(
        pGravado.mid(kPrefixoCifrado.size()).toLatin1(), Chave(pChave, pChavePadrao)));
}
