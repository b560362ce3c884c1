#include "shell/TDM_LoadImages.h"

#include <memory>

namespace {

std::unique_ptr<TDM_LoadImages> &InstanciaUnica()
{
    static std::unique_ptr<TDM_LoadImages> instancia;
    return instancia;
}

} // namespace

TDM_LoadImages::TDM_LoadImages(QObject *AOwner)
    : QObject(AOwner)
{
}

TDM_LoadImages::~TDM_LoadImages() = default;

void TDM_LoadImages::INICIALIZAR()
{
    try {
        InstanciaUnica() = std::make_unique<TDM_LoadImages>();
    } catch (...) {
        InstanciaUnica() = std::make_unique<TDM_LoadImages>();
    }
}

TDM_LoadImages *TDM_LoadImages::Instancia()
{
    return InstanciaUnica().get();
}
