#include "reports/TRel_VisualizadorDinamico.h"

#include "reports/TfRel_VisualizadorDinamico.h"

void TRel_VisualizadorDinamico::GeradorLayout(const QString &pRelatorio, int pFolderID,
    TRelatorioDinamicoModelo pModelo, const QString &, const QString &, const QString &, const QString &, int)
{
    TfRel_VisualizadorDinamico designer;
    designer.Modelo = pModelo;
    designer.AbrirRelatorio(pRelatorio, pFolderID);
    designer.ShowModal();
}
