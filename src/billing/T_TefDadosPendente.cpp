#include "billing/T_TefDadosPendente.h"

#include <memory>

namespace {

std::unique_ptr<T_TefDadosPendente> &InstanciaUnica()
{
    static std::unique_ptr<T_TefDadosPendente> instancia;
    return instancia;
}

} // namespace

T_TefDadosPendente::T_TefDadosPendente(QObject *AOwner)
    : QObject(AOwner)
{
}

T_TefDadosPendente::~T_TefDadosPendente() = default;

void T_TefDadosPendente::INICIALIZAR()
{
    getInstance().DadosPendente() = QList<TDadosPendente>();
}

T_TefDadosPendente &T_TefDadosPendente::getInstance()
{
    if (!InstanciaUnica())
        InstanciaUnica() = std::make_unique<T_TefDadosPendente>();
    return *InstanciaUnica();
}
