#pragma once
// What record classes need before a test uses them: an install folder of the test's own, the
// session and the edit registry.

#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "data/T_ControleTBaseRegistro.h"

#include <QDir>
#include <QTemporaryDir>

#include <utility>

namespace TestSupport {

// Once per test program.
inline void IniciarSessaoRegistros()
{
    static bool iniciada = false;
    if (std::exchange(iniciada, true))
        return;
    static QTemporaryDir raiz;
    qputenv("CALDRIX_ROOT", raiz.path().toUtf8());
    TConstanteInitialization::INICIALIZAR();
    QDir().mkpath(PastaBase);
    TDadosGerais::INICIALIZAR();
    if (!T_ControleTBaseRegistro::Instancia())
        T_ControleTBaseRegistro::INICIALIZAR();
}

} // namespace TestSupport
