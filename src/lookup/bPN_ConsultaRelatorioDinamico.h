#pragma once
// The copy of the lookup catalogue that report filters use. For now it holds only its switch
// that would leave the brand column out of its product lookups, off after start-up; the
// lookups come with the catalogue.

namespace bPN_ConsultaRelatorioDinamico {

class TPN_Consulta {
public:
    TPN_Consulta() = delete;

    // Switches the brand column back on.
    static void INICIALIZAR();
    static bool OcultarMarca() { return FOcultarMarca; }

private:
    static bool FOcultarMarca;
};

} // namespace bPN_ConsultaRelatorioDinamico
