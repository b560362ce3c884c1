#pragma once
// The start-up of the framework's singletons, registries, locks and caches, in one fixed
// order: several depend on earlier ones (the session needs the install folder, the form
// toolkit needs the session, the start-up hooks need the controller). Nothing here reads
// "Norvia.ini" or opens a database.

#include <QList>

struct TPassoInicializacao {
    const char *Nome;
    void (*Executar)();
};

// The steps in the order they run.
const QList<TPassoInicializacao> &PassosInicializacao();

// Runs every step once, on the main thread, before the program block; a second call does
// nothing. No step is guarded: an exception stops the start-up where it happened.
void InicializarFramework();

// The screens this build can open, registered by original class name, and the dashboard
// layout's home panel (InicializarFramework calls it after the steps, once the main
// controller exists).
void RegistrarTelas();

// Hands the options menu of the screens its sending, printing and duplicating services
// (InicializarFramework calls it after registering the screens).
void InstalarServicosOpcoesForm();
