#pragma once
// A selection loaded in pages, as the paged query does, but the pages are appended to the
// selection's own set. Ticking every row first loads every page, so that it ticks the whole
// result. The loading notice over a form is the screen layer's (InstalarToast).

#include "data/TBasePesquisaPaginada.h"
#include "data/TBaseSelecao.h"

class TBaseSelecaoPaginada : public TBaseSelecaoCursor {
    Q_OBJECT

public:
    using TCriarToast = std::function<void(QObject *pForm, TBaseSelecaoPaginada *pSelecao)>;

    TBaseSelecaoPaginada(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TBaseSelecaoPaginada() override;

    static void InstalarToast(TCriarToast pCriarToast);

    TAbsQuery *Query() const { return FQuery; }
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

    // During a load a row that arrives ticked is counted; nothing is subtracted.
    void SelecionadoChange(TField *pField) override;
    void LoadFromDB() override;
    // The transaction is not touched.
    void Fechar() override;
    void MarcaDesmarcaTodos(bool pEnabled) override;

    virtual QString RetornaSQLPaginado(const QString &pSQL, int pTamanho, int pOffset);
    // The whole text inside "SELECT COUNT(*) FROM (" ... ") PAGINACAO", without the
    // executar_antes block and without a final ORDER BY.
    virtual QString RetornaSQLContagem(const QString &pSQL);
    // Only a block whose opening marker stands before its closing one runs.
    virtual void ExecutarAntes(const QString &pSQL);
    virtual void AdicionarRegistros(int &pQuantidade);
    // True when the last page came.
    virtual bool AtualizarOffset(int pQuantidade);
    virtual void CarregarTodos();
    virtual void CarregarProximaPagina();
    virtual void AfterScrollPaginado(TDataSet *pDataSet);
    virtual void CarregarTodasPaginas();
    virtual int QuantidadeRegistros();

private:
    TAbsQuery *FQuery = nullptr;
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
