#include "widgets/TPNFormFramework.h"

#include "widgets/TPNForm.h"

#include <QVariant>

namespace {

constexpr const char *kPropriedade = "caldrixFramework";

} // namespace

void SetFrameworkForm(QWidget &pForm, TFrameworkAtivo pFramework)
{
    pForm.setProperty(kPropriedade, static_cast<int>(pFramework));
}

TFrameworkAtivo FrameworkForm(const QWidget &pForm)
{
    const QVariant marca = pForm.property(kPropriedade);
    return marca.isValid() ? static_cast<TFrameworkAtivo>(marca.toInt()) : TFrameworkAtivo::fwVCL;
}

QList<TFormAberto> FormsAbertos()
{
    QList<TFormAberto> abertos;
    for (TPNForm *form : TPNForm::Forms())
        abertos << TFormAberto { form, form->windowHandle(), FrameworkForm(*form) };
    return abertos;
}
