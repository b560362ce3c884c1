#include "customers/tokens/TFonteToken.h"

#include "customers/tokens/TOtr_GeraToken.h"

TFonteToken::TFonte &TFonteToken::Atual()
{
    static TFonte fonte = [] { return TOtr_GeraToken::getToken(); };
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
