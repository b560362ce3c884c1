#include "access/TOtr_NorviaRemoteUtils.h"

#include <memory>

namespace {

std::unique_ptr<TOtr_NorviaRemoteUtils> &InstanciaUnica()
{
    static std::unique_ptr<TOtr_NorviaRemoteUtils> instancia;
    return instancia;
}

} // namespace

TOtr_NorviaRemoteUtils::TOtr_NorviaRemoteUtils(QObject *AOwner)
    : QObject(AOwner)
{
}

void TOtr_NorviaRemoteUtils::INICIALIZAR()
{
    InstanciaUnica() = std::make_unique<TOtr_NorviaRemoteUtils>();
}

TOtr_NorviaRemoteUtils *TOtr_NorviaRemoteUtils::Instancia()
{
    return InstanciaUnica().get();
}

void TOtr_NorviaRemoteUtils::Substituir(std::unique_ptr<TOtr_NorviaRemoteUtils> pInstancia)
{
    InstanciaUnica() = std::move(pInstancia);
}
