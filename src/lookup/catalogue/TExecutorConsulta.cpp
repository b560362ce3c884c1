#include "lookup/catalogue/TExecutorConsulta.h"

#include "lookup/TConsultaGenerica.h"

TExecutorConsulta::TExecutor &TExecutorConsulta::Atual()
{
    static TExecutor atual;
    return atual;
}

Variant TExecutorConsulta::Executar(TConsultaGenerica &pConsulta, TAbsTransaction *pTransacao)
{
    if (const TExecutor &substituto = Atual())
        return substituto(pConsulta, pTransacao);
    return pConsulta.Execute(pTransacao);
}

TExecutorConsulta::TSubstituto::TSubstituto(TExecutor pExecutor)
    : FAnterior(std::exchange(Atual(), std::move(pExecutor)))
{
}

TExecutorConsulta::TSubstituto::~TSubstituto()
{
    Atual() = std::move(FAnterior);
}
