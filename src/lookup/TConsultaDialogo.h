#pragma once
// What the three lookup dialogs (classic, touch, touch list) share of the runner's side: the
// copy of the definition they are built with, the display hook run after each opening, and
// their own query object with the statement of the last search.

#include "lookup/IConsultaGenericaDialogo.h"

class IConsultaGenerica;
class QObject;
class TBasePesquisaCursor;

class TConsultaDialogo : public IConsultaGenericaDialogo {
public:
    void Configurar(const TConsultaDialogoDados &pDados) override;
    void SetAfterOpen(TDataSet::TDataSetNotifyEvent pAfterOpen) override;
    void SetBancoDados(TAbsDataBase *pBanco) override;
    TDataSet *GetConsultaDataSet() override;
    TAbsTransaction *GetConsultaTransaction() override;

    TBasePesquisaCursor *Consulta() const { return FCnsConsulta; }
    // The statement of the last search.
    const QString &SQL() const { return vSQL; }

protected:
    // The query object, owned by the dialog pDono; with pPaginada the rows come in pages of
    // 100 (pPaginadaOnFiltroDinamico drops rows as they load), otherwise all at once.
    void CriarConsulta(
        QObject *pDono, bool pPaginada, const TAbsDataSetFiltroDinamico &pPaginadaOnFiltroDinamico);
    // The filter at pIndice of the filter choice, or none for an index out of range.
    const TConsultaFiltro *FiltroDoIndice(int pIndice) const;

    TConsultaDialogoDados FDados;
    TDataSet::TDataSetNotifyEvent FAfterOpen;
    TBasePesquisaCursor *FCnsConsulta = nullptr;
    IConsultaGenerica *FCnsConsultaInterface = nullptr;
    QString vSQL;
};
