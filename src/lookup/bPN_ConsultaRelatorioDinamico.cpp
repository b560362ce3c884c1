#include "lookup/bPN_ConsultaRelatorioDinamico.h"

namespace bPN_ConsultaRelatorioDinamico {

bool TPN_Consulta::FOcultarMarca = false;

void TPN_Consulta::INICIALIZAR()
{
    FOcultarMarca = false;
}

} // namespace bPN_ConsultaRelatorioDinamico
