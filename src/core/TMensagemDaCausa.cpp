#include "core/TMensagemDaCausa.h"

#include "core/TExceptions.h"

namespace {

TTraducaoDaCausa &TraducaoDaCausa()
{
    static TTraducaoDaCausa traducao;
    return traducao;
}

} // namespace

void InstalarTraducaoDaCausa(TTraducaoDaCausa pTraducao)
{
    TraducaoDaCausa() = std::move(pTraducao);
}

QString MensagemDaCausa(const std::exception &E)
{
    if (const TTraducaoDaCausa &traducao = TraducaoDaCausa())
        if (std::optional<QString> frase = traducao(E))
            return *frase;
    return ExceptionMessage(E);
}
