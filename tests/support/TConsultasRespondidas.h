#pragma once
// The catalogue lookups answered with scripted values instead of their dialog, for cases whose
// subject is what follows the choice.

#include "core/Rtl_Variant.h"
#include "lookup/catalogue/TExecutorConsulta.h"

#include <deque>

namespace TestSupport {

// Answers the lookups of the catalogues with the scripted values, unassigned once they run out.
class TConsultasRespondidas {
public:
    explicit TConsultasRespondidas(std::deque<Variant> pRespostas)
        : FRespostas(std::move(pRespostas))
        , FSubstituto([this](TConsultaGenerica &, TAbsTransaction *) {
            if (FRespostas.empty())
                return Variant();
            Variant resposta = FRespostas.front();
            FRespostas.pop_front();
            return resposta;
        })
    {
    }

private:
    std::deque<Variant> FRespostas;
    TExecutorConsulta::TSubstituto FSubstituto;
};

} // namespace TestSupport

using TestSupport::TConsultasRespondidas;
