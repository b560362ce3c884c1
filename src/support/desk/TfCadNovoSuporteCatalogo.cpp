#include "support/desk/TfCadNovoSuporteCatalogo.h"

#include "core/TInstallSettings.h"
#include "core/TPN_Sistema.h"

using namespace Qt::StringLiterals;

QString TfCadNovoSuporteCatalogo::Endereco()
{
    return TInstallSettings::Get(u"SUPORTE_CATALOGO_ERROS_URL"_s, u"https://catalogo.norvia.com.br/erros"_s);
}

void TfCadNovoSuporteCatalogo::Abrir()
{
    TPN_Sistema::LinkTo(Endereco());
}
