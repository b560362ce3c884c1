#pragma once
// The paging state shared by paged queries and paged selections: the page size, the margin
// before the last loaded row that asks for the next page, how far the result was read, and
// the page events. Each owner decides what a page load does; this holds when one may run.

#include "core/TNotifyEvent.h"
#include "data/dataset/TDataSet.h"

#include <QObject>
#include <QString>

#include <functional>

using TAbsNotifyEvent = std::function<void(QObject *pObject)>;

class TPaginacao {
public:
    int PaginacaoTamanho() const { return FPaginacaoTamanho; }
    void SetPaginacaoTamanho(int pValue) { FPaginacaoTamanho = pValue; }
    int PaginacaoMargem() const { return FPaginacaoMargem; }
    void SetPaginacaoMargem(int pValue) { FPaginacaoMargem = pValue; }
    bool PaginacaoCarregando() const { return FPaginacaoCarregando; }
    bool PaginacaoUltimaPagina() const { return FPaginacaoUltimaPagina; }
    int PaginacaoOffset() const { return FPaginacaoOffset; }
    bool PaginacaoAtiva() const { return FPaginacaoAtiva; }
    const QString &SQLPaginacaoBase() const { return FSQLPaginacaoBase; }
    bool OnPrimeiraPagina() const { return FPaginacaoOffset == 0; }

    const TNotifyEvent &OnBeforeCarregarProximaPagina() const { return FOnBeforeCarregarProximaPagina; }
    void SetOnBeforeCarregarProximaPagina(TNotifyEvent pEvent)
    {
        FOnBeforeCarregarProximaPagina = std::move(pEvent);
    }
    const TNotifyEvent &OnAfterCarregarProximaPagina() const { return FOnAfterCarregarProximaPagina; }
    void SetOnAfterCarregarProximaPagina(TNotifyEvent pEvent)
    {
        FOnAfterCarregarProximaPagina = std::move(pEvent);
    }
    const TAbsNotifyEvent &OnAfterFirstOpen() const { return FOnAfterFirstOpen; }
    void SetOnAfterFirstOpen(TAbsNotifyEvent pEvent) { FOnAfterFirstOpen = std::move(pEvent); }

protected:
    // Paging is on exactly when the owner is a form; any other owner reads every row at once.
    explicit TPaginacao(const QObject *pOwner)
        : FPaginacaoAtiva(pOwner && pOwner->isWidgetType())
    {
    }

    // A new base text: reading starts again from its first row.
    void ReiniciarPaginacao(const QString &pSQL)
    {
        FSQLPaginacaoBase = pSQL;
        FPaginacaoOffset = 0;
        FPaginacaoUltimaPagina = false;
    }

    // Moves the position past a page of pLidas rows; a short page was the last one.
    void AvancarPagina(int pLidas)
    {
        FPaginacaoOffset += pLidas;
        FPaginacaoUltimaPagina = pLidas < FPaginacaoTamanho;
    }

    bool PodeCarregarPagina() const
    {
        return FPaginacaoAtiva && !FPaginacaoCarregando && !FPaginacaoUltimaPagina;
    }

    // Scrolling within the margin of the last loaded row asks for the next page.
    bool RolouAteAMargem(const TDataSet *pDataSet) const
    {
        return PodeCarregarPagina() && pDataSet && pDataSet->RecordCount() > 0
            && pDataSet->RecNo() >= pDataSet->RecordCount() - FPaginacaoMargem;
    }

    // Runs one page load when one may run, between the two page events; the after-page
    // event comes also when the load fails, so a loading notice never stays up.
    template <class TCarregar> void CarregarPaginaEntreEventos(QObject *pSender, TCarregar &&pCarregar)
    {
        if (!PodeCarregarPagina())
            return;
        FPaginacaoCarregando = true;
        const auto terminar = [this, pSender] {
            FPaginacaoCarregando = false;
            if (FOnAfterCarregarProximaPagina)
                FOnAfterCarregarProximaPagina(pSender);
        };
        try {
            if (FOnBeforeCarregarProximaPagina)
                FOnBeforeCarregarProximaPagina(pSender);
            pCarregar();
        } catch (...) {
            terminar();
            throw;
        }
        terminar();
    }

    int FPaginacaoTamanho = 100;
    int FPaginacaoMargem = 10;
    bool FPaginacaoCarregando = false;
    bool FPaginacaoUltimaPagina = false;
    int FPaginacaoOffset = 0;
    bool FPaginacaoAtiva = false;
    QString FSQLPaginacaoBase;
    TNotifyEvent FOnBeforeCarregarProximaPagina;
    TNotifyEvent FOnAfterCarregarProximaPagina;
    TAbsNotifyEvent FOnAfterFirstOpen;
};
