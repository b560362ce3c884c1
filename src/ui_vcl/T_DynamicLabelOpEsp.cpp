#include "ui_vcl/T_DynamicLabelOpEsp.h"

std::unique_ptr<T_DynamicLabelOpEsp> T_DynamicLabelOpEsp::FInstancia;

void T_DynamicLabelOpEsp::INICIALIZAR()
{
    FInstancia = std::make_unique<T_DynamicLabelOpEsp>();
}

T_DynamicLabelOpEsp *T_DynamicLabelOpEsp::Instancia()
{
    return FInstancia.get();
}
