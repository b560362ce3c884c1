#pragma once
// This program's own rows of the record links, put in front of the shared rows through the
// hooks of T_DynamicLabelOpEsp: the support screens by table and by lookup kind.

#include "core/TTipoComumEnums.h"

#include <QString>

class T_DynamicLinkEspecifico {
public:
    // Installs both handlers on the dispatcher (which must exist already).
    static void INICIALIZAR();

    // This program's product number and the generic edition.
    static bool VerificaEdicao(int pSistema, const QString &pCopyright);
    static void NorviaDinamicLink(TTipoLookup &pTipoLookup, QString &pTableLookup, int &pValue, QString &pResultTable);
    static void NorviaDinamic(
        TRelDinamicoTipoLkp &pTipoLookup, QString &pTableLookup, int &pValue, QString &pResultTable);
};
