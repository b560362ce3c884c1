#pragma once
// The interface mode the message families choose by, read on every call: the login and the
// form toolkit may change it at any time. Before the session exists the classic mode holds.

#include "core/TDadosGerais.h"
#include "core/TTipoComum.h"

namespace TModoInterface {

inline bool SistemaTouch()
{
    try {
        return TDadosGerais::getInstance().SistemaTouch();
    } catch (const Exception &) {
        return false;
    }
}

inline bool SistemaTouchNew()
{
    try {
        return TDadosGerais::getInstance().SistemaTouchNew();
    } catch (const Exception &) {
        return false;
    }
}

inline bool Dashboard()
{
    return CoresSistema().Tipo == TSysTheme::TSysTheme_Dashboard2;
}

} // namespace TModoInterface
