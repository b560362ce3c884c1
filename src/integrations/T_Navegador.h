#pragma once
// The embedded browser. Its start-up writes nothing: the browser-emulation registry value of
// the Windows browser control has no meaning where pages open in the desktop's browser.

class T_Navegador {
public:
    // Does nothing.
    static void INICIALIZAR();
};
