#pragma once
// Start-up of the background services: their start-up hooks handed to T_SysControlleds in
// registration order, the error tracker behind the lower layers' report hooks, the analytics
// sender behind the toolkit's screen visits, and the bounded wait for pending posts at
// program end. Runs before T_SysControlleds.INICIALIZAR.

class TServicosSegundoPlano {
public:
    static constexpr int kEsperaEnviosNoFimMs = 2000;

    static void INICIALIZAR();
};
