#include "dashboards/TfOtr_Dashboard.h"

#include "core/TTipoComum.h"
#include "shell/TMainDashboard.h"
#include "ui/vcl/toolkit/TPN_Interface.h"
#include "ui/vcl/toolkit/TPN_InterfaceTema.h"

QPointer<TfOtr_Dashboard> TfOtr_Dashboard::FInstancia;

TfOtr_Dashboard::TfOtr_Dashboard(QWidget *AOwner)
    : TPNForm(AOwner)
{
    // The close rule and "Finalizar" tell the home panels apart by this name.
    setObjectName(QStringLiteral("fOtr_Dashboard"));
    SetCaption(QStringLiteral("Dashboard"));
    SetFormStyle(TFormStyle::fsMDIChild);
    TPN_Tema::Pintar(this, CoresSistema().CorFundo);
}

TfOtr_Dashboard::~TfOtr_Dashboard() = default;

TfOtr_Dashboard *TfOtr_Dashboard::GetInstance()
{
    if (!FInstancia)
        TPN_Interface::CreateForm(FInstancia, Qt::WindowMaximized);
    return FInstancia;
}

void TfOtr_Dashboard::INICIALIZAR()
{
    TMainDashboard::InstalarPainelInicial([]() -> IDashboard * { return GetInstance(); });
}
