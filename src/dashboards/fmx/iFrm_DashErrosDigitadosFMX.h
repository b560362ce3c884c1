#pragma once
// "Erros Digitados": the errors, critical errors and check lists the user typed in the selected
// version's release window, as a donut by type. A task counts once, whatever its requests.

#include "dashboards/fmx/TFrm_DashUsuarioFMX.h"

class TFrm_DashErrosDigitadosFMX final : public TFrm_DashTiposDigitadosFMX {
    Q_OBJECT

public:
    explicit TFrm_DashErrosDigitadosFMX(QWidget *AOwner = nullptr);

protected:
    void onSetup() override;
    QString Juncoes() const override;
    QString Tipos() const override { return QStringLiteral("0, 3, 6"); }
};
