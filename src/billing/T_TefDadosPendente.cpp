#include "billing/T_TefDadosPendente.h"

#include "core/TExceptions.h"
#include "core/TPN_Numeric.h"

namespace {

std::unique_ptr<T_TefDadosPendente> &InstanciaUnica()
{
    static std::unique_ptr<T_TefDadosPendente> instancia;
    return instancia;
}

double Centavos(double pValor)
{
    return TPN_Numeric::Arredondar(pValor, 2, true);
}

bool JaEncontrado(const TDadosPendente &pDados, const QString &pRelacaoUUIDEncotrada)
{
    // A transaction without a UUID cannot have been matched before.
    return !pDados.UUID.isEmpty() && !pRelacaoUUIDEncotrada.trimmed().isEmpty()
        && pRelacaoUUIDEncotrada.contains(pDados.UUID);
}

} // namespace

T_TefDadosPendente::T_TefDadosPendente()
    : FDadosPendente(std::make_unique<TListaDadosPendentes>())
{
}

T_TefDadosPendente::~T_TefDadosPendente() = default;

void T_TefDadosPendente::INICIALIZAR()
{
    GetInstance().FDadosPendente = std::make_unique<TListaDadosPendentes>();
}

T_TefDadosPendente &T_TefDadosPendente::GetInstance()
{
    if (!InstanciaUnica())
        InstanciaUnica() = std::make_unique<T_TefDadosPendente>();
    return *InstanciaUnica();
}

TDadosPendente &T_TefDadosPendente::GetDadosPendentes(
    const QString &pPgto, double pValor, const QString &pRelacaoUUIDEncotrada)
{
    for (const std::unique_ptr<TDadosPendente> &dados : *FDadosPendente) {
        if (dados->DescricaoPagto.trimmed() == pPgto && Centavos(dados->ValorTotal) == Centavos(pValor)
            && !JaEncontrado(*dados, pRelacaoUUIDEncotrada))
            return *dados;
    }
    throw TExceptionValidacao(QStringLiteral("Dados Pendentes não encontrado !"));
}
