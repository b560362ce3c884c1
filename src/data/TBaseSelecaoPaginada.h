#pragma once
// A selection loaded in pages, as the paged query does, but the pages are appended to the
// selection's own set. Ticking every row first loads every page, so that it ticks the whole
// result. The loading notice over a form is the screen layer's (InstalarToast).

#include "data/TBasePesquisaPaginada.h"
#include "data/TBaseSelecao.h"
#include "data/TPaginacao.h"

class TBaseSelecaoPaginada : public TBaseSelecaoCursor, public TPaginacao {
    Q_OBJECT

public:
    using TCriarToast = std::function<void(QObject *pForm, TBaseSelecaoPaginada *pSelecao)>;

    TBaseSelecaoPaginada(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TBaseSelecaoPaginada() override;

    static void InstalarToast(TCriarToast pCriarToast);

    TAbsQuery *Query() const { return FQuery; }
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
};
