#pragma once
// "Tarefas Digitadas": the new functions and problem analyses the user typed in the selected
// version's release window, as a donut by type.

#include "dashboards/fmx/TFrm_DashUsuarioFMX.h"

class TFrm_DashTarefasDigitadasFMX final : public TFrm_DashTiposDigitadosFMX {
    Q_OBJECT

public:
    explicit TFrm_DashTarefasDigitadasFMX(QWidget *AOwner = nullptr);

protected:
    void onSetup() override;
    QString Juncoes() const override { return kJuncoesTarefa; }
    QString Tipos() const override { return QStringLiteral("1, 5"); }
};
