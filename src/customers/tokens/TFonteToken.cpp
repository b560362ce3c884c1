#include "customers/tokens/TFonteToken.h"

#include "core/TPN_Geral.h"

TFonteToken::TFonte &TFonteToken::Atual()
{
    static TFonte fonte = [] { return TPN_Geral::GerarToken(); };
    return fonte;
}

QString TFonteToken::Novo()
{
    return Atual()();
}

TFonteToken::TSubstituto::TSubstituto(TFonte pFonte)
    : FAnterior(std::exchange(Atual(), std::move(pFonte)))
{
}

TFonteToken::TSubstituto::~TSubstituto()
{
    Atual() = std::move(FAnterior);
}
