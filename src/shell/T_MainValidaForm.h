#pragma once
// Whether a closing working screen must really be freed, or may be kept for its next opening:
// freed when the application holds too many forms, for duplicated screens, the browser and
// report viewers, and for screens whose work leaves state behind (reports, imports, exports,
// background jobs).

#include <QString>

class TPNForm;

class T_MainValidaForm {
public:
    T_MainValidaForm() = delete;

    static bool FormObrigatorioFechamento(const TPNForm *vForm);
    // The same rule on the screen's facts: the number of live forms, caption, class name and
    // component name.
    static bool FormObrigatorioFechamento(
        int pQtdeForms, const QString &pCaption, const QString &pClassName, const QString &pName);
};
