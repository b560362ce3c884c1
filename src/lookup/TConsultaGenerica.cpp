#include "lookup/TConsultaGenerica.h"

#include "lookup/TfCns_Generica.h"

TConsultaGenerica::TPoolDialogos TConsultaGenerica::FPoolGenerica;
TConsultaGenerica::TPoolDialogos TConsultaGenerica::FPoolGenericaTouch;
TConsultaGenerica::TPoolDialogos TConsultaGenerica::FPoolGenericaTouchFMX;

TConsultaGenerica::TConsultaGenerica(QObject *AOwner)
    : QObject(AOwner)
{
}

void TConsultaGenerica::INICIALIZAR()
{
    FPoolGenerica = TPoolDialogos();
    FPoolGenericaTouch = TPoolDialogos();
    FPoolGenericaTouchFMX = TPoolDialogos();
}

void TConsultaGenerica::AddColuna(const QString &pCaption, const QString &pField, int pWidth)
{
    vColuna.append({ pCaption, pField, pWidth });
}

void TConsultaGenerica::AddGetText(const QString &pCampo, TField::TFieldGetTextEvent pFieldGetTextEvent)
{
    vGetText.append({ pCampo, std::move(pFieldGetTextEvent) });
}

Variant TConsultaGenerica::Execute(TAbsTransaction *)
{
    TfCns_Generica dialogo(*this);
    dialogo.ExecutarConsulta();
    if (dialogo.ShowModal() != mrOk)
        return Variant();
    return dialogo.Resultado();
}
