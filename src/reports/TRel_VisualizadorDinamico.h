#pragma once
// The designer entry points of the dynamic reports. For now only the one that opens a stored
// layout by its name within its folder (TfRel_VisualizadorDinamico); the report explorer, the
// new-layout designer and the runners come with the dynamic reports.

#include "core/TTipoComumEnums.h"

#include <QString>

class TRel_VisualizadorDinamico {
public:
    TRel_VisualizadorDinamico() = delete;

    // Opens the designer modally on the layout named pRelatorio of folder pFolderID, from the
    // default database; a save stamps pModelo on it unless it is TRDinTp_Todos. The four
    // connection texts name the database of the layout's data views, which this designer does
    // not have yet, and pClienteId the customer stamp, which the layout table does not carry:
    // both are accepted and not used. Returns when the designer closes.
    static void GeradorLayout(const QString &pRelatorio, int pFolderID, TRelatorioDinamicoModelo pModelo,
        const QString &pIP, const QString &pAlias, const QString &pUser, const QString &pSenha, int pClienteId);
};
