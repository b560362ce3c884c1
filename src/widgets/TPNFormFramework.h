#pragma once
// Which toolkit a form belongs to. Both families are Qt widgets here, so the touch and
// dashboard (FMX) forms mark themselves; every other form is a classic one.

#include "core/TPN_Sistema.h"

#include <QList>

class QWidget;

void SetFrameworkForm(QWidget &pForm, TFrameworkAtivo pFramework);
// fwVCL unless the form marked itself otherwise.
TFrameworkAtivo FrameworkForm(const QWidget &pForm);

// Every live form in creation order, for TPN_Sistema::ObterFrameworkAtivo.
QList<TFormAberto> FormsAbertos();
