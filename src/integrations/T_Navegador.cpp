#include "integrations/T_Navegador.h"

#include "core/TPN_Sistema.h"

void T_Navegador::INICIALIZAR() { }

void T_Navegador::SetBrowserForm(const QString &, const QString &pEndereco, const QString &)
{
    TPN_Sistema::LinkTo(pEndereco);
}

void T_Navegador::SetBrowserFormShowModal(
    const QString &pCaption, const QString &pEndereco, const QString &pDestacar)
{
    SetBrowserForm(pCaption, pEndereco, pDestacar);
}

void T_NavSuporteTecnico::SetBrowserMobileShow(const QString &pEndereco)
{
    TPN_Sistema::LinkTo(pEndereco);
}

TFrm_Navegador::TFrm_Navegador(QWidget *AOwner)
    : TPNFrame(AOwner)
{
    setObjectName(QStringLiteral("Frm_Navegador"));
}

void TFrm_Navegador::Abrir(const QString &pEndereco)
{
    TPN_Sistema::LinkTo(pEndereco);
}

void T_BrowserFactory::Create(const QString &) { }

void T_BrowserFactory::DeleteCache() { }

void T_BrowserFactory::Destroy() { }

T_UnifiedBrowser::T_UnifiedBrowser(QObject *AOwner, QWidget *, bool)
    : QObject(AOwner)
{
}

void T_UnifiedBrowser::InitBrowser() { }

void T_UnifiedBrowser::LoadURL(const QString &) { }
