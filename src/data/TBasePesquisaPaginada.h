#pragma once
// A query for results too large to fetch at once. The subclass's SELECT is asked for one
// page at a time (Firebird FIRST/SKIP), each page appended to an in-memory set that the grid
// shows; the next page loads by itself when the current row comes within the margin of the
// last loaded row. The total comes from a separate COUNT statement.
//
// Paging is on exactly when the owner is a form (a widget); any other owner gets every row
// at Abrir. The loading notice over a form is the screen layer's: it installs a toast maker
// (InstalarToast) that receives every paged query made for a form and binds itself to the
// two page events; a handler assigned later replaces it.
//
// AtribuirParametros runs before every page, the full read and the count, after the filter
// was cleared: a subclass that binds values keeps those of its last RetornaSQL.

#include "data/TBasePesquisa.h"
#include "data/TPaginacao.h"

#include <functional>

class TAbsDataSetPaginado;

using TAbsDataSetFiltroDinamico = std::function<bool(TDataSet *pDataSet)>;

class TBasePesquisaPaginada : public TBasePesquisaCursor, public TPaginacao {
    Q_OBJECT

public:
    using TCriarToast = std::function<void(QObject *pForm, TBasePesquisaPaginada *pPesquisa)>;

    TBasePesquisaPaginada(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TBasePesquisaPaginada() override;

    static void InstalarToast(TCriarToast pCriarToast);

    // The paged set, not the query.
    TDataSet *DtSet() const override;
    TAbsDataSetPaginado *DtSetPaginado() const { return FDtSetPaginado; }
    TAbsQuery *Query() const { return FQuery; }
    const TAbsDataSetFiltroDinamico &OnFiltroDinamico() const { return FOnFiltroDinamico; }
    void SetOnFiltroDinamico(TAbsDataSetFiltroDinamico pEvent) { FOnFiltroDinamico = std::move(pEvent); }

    // The paged set's field; EDatabaseError when it has none of that name.
    TField *Campo(const QString &pFieldName) override;
    void AfterOpenDtSet() override;
    void Abrir() override;
    void Fechar(bool pLimpaFiltro) override;
    // From a COUNT statement on the object's transaction, left as it was found.
    int QuantidadeRegistros() override;

    // "FIRST n SKIP m" after the first SELECT behind the executar_antes block; an existing
    // FIRST (and SKIP) is replaced.
    virtual QString RetornaSQLPaginado(const QString &pSQL, int pTamanho, int pOffset);
    // The text with "SELECT COUNT(*) " for its top-level select list and without its
    // top-level ORDER BY; strings, comments and sub-selects are skipped.
    virtual QString RetornaSQLContagem(const QString &pSQL);
    virtual void ExecutarAntes(const QString &pSQL);
    virtual void CriarCamposPaginado();
    virtual void CarregarTodos();
    virtual void CarregarProximaPagina();
    virtual void AfterScrollPaginado(TDataSet *pDataSet);
    // The same as Abrir with pSQL as the base text (a grid's new ORDER BY).
    virtual void ReOpenOnTitleClick(const QString &pSQL);

    static QString SQLPaginado(const QString &pSQL, int pTamanho, int pOffset);
    static QString SQLContagem(const QString &pSQL);
    // Where the main select's own ORDER BY begins (not one of a sub-select, a string or a
    // comment); -1 when it has none.
    static qsizetype PosicaoOrderBy(const QString &pSQL);
    using TAtribuirParametros = std::function<void(TAbsQuery &pQuery)>;
    // The first column of the count's first row (0 without rows), on pTransacao; a level is
    // started and committed only when it was not active. pParametros binds the values of the
    // text's parameters.
    static int ExecutarContagem(TAbsTransaction *pTransacao, const QString &pSQLContagem,
        const TAtribuirParametros &pParametros = {});

Q_SIGNALS:
    // A page load started by scrolling failed: the rows loaded so far stay.
    void PaginaNaoCarregada(const QString &pMensagem);

protected:
    void AfterConstruction() override;

private:
    void AbrirComBase(const QString *pSQL);
    void CarregarPagina();
    int CopiarLinhas();

    TAbsDataSetPaginado *FDtSetPaginado = nullptr;
    TAbsDataSetFiltroDinamico FOnFiltroDinamico;
    int FRecontagem = 0;
};
