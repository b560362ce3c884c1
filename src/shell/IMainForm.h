#pragma once
// The main-window contracts (core/IMainForm.h) with the darkening one, and the look-up of the
// application's main window as IMainForm.

#include "core/IMainForm.h"
// IMainFormEscurecer, the darkening contract, belongs to the dialogs that ask for it.
#include "ui_vcl/dialogs/TModalEscurecer.h"

// The application's main window as IMainForm; nullptr when there is none or it does not
// implement it.
IMainForm *MainFormInterface();
// The same check, raising TExceptionRecursoNaoDisponivel as the callers that need it do.
IMainForm &MainFormObrigatorio();
