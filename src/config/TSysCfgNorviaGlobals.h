#pragma once
// The process-wide house-profile configuration and its loader, shared by every thread.

class TSysCfgNorvia;
class TSysCfgNorviaLoader;

class TSysCfgNorviaGlobals {
public:
    TSysCfgNorviaGlobals() = delete;

    // Creates the object and its loader; reads nothing.
    static void INICIALIZAR();
};

// Both raise TExceptionErroInterno before INICIALIZAR.
TSysCfgNorvia &GSysCfgNorvia();
TSysCfgNorviaLoader &GSysCfgNorviaLoader();
