#include "lookup/TfCad_CadastroInfoSimplificado.h"

TfCad_CadastroInfoSimplificado *TfCad_CadastroInfoSimplificado::FInstancia = nullptr;

void TfCad_CadastroInfoSimplificado::INICIALIZAR()
{
    FInstancia = nullptr;
}
