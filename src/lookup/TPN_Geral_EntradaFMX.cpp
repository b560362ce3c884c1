// The general toolbox's full-screen touch input, defined beside the modal base it is built on.

#include "core/TPN_Geral.h"
#include "lookup/T_InputQueryFMX.h"

bool TPN_Geral::InputQueryStayOnTopTouchNew(const QString &ACaption, const QString &APrompt, QString &Value,
    bool pUpperCase, bool pNumeric, const QString &pButtonOK, const QString &pButtonCancel,
    int AMaxInputLength)
{
    return T_InputQueryFMX::Execute(
        ACaption, APrompt, Value, pUpperCase, pNumeric, pButtonOK, pButtonCancel, AMaxInputLength);
}

QString TPN_Geral::InputBoxStayOnTopFMX(
    const QString &ACaption, const QString &APrompt, const QString &ADefault, bool pUpperCase)
{
    QString valor = ADefault;
    InputQueryStayOnTopTouchNew(ACaption, APrompt, valor, pUpperCase, false, QString(), QString(), 0);
    return valor;
}
