#pragma once
// The bases of the read-only queries. A query class supplies its SELECT text and its filter;
// the base opens the text inside the object's transaction (its own or its owner's), runs the
// executar_antes block first, gives the decimal columns their display masks and closes
// everything again. Filter criteria are one-shot: every Abrir clears them, also when it fails.
//
// Query objects are made through Create, which runs AfterConstruction once the object is
// complete (it calls the subclass's LimpaFiltro).

#include "data/TAbsDtSrc.h"
#include "data/TBase.h"

#include <QPointer>
#include <QString>
#include <functional>

class TAbsQuery;
class TDataSet;

// The levels of a transaction that one object started, so that it ends only those: a
// borrowed transaction's other levels are its owner's unfinished work.
class TNiveisTransacao {
public:
    explicit TNiveisTransacao(TAbsTransaction *pTransacao);

    // False once a borrowed transaction was freed before the borrower.
    bool Viva() const { return !FTransacao.isNull(); }
    int Abertos() const { return FAbertos; }
    void Iniciar();
    void Confirmar();
    void Desfazer();
    // Every level this object opened; with pAteOFim, while the transaction is active.
    void ConfirmarTodos(bool pAteOFim);
    // After a lost connection: the levels are dropped without reaching the server.
    void Abandonar();

private:
    QPointer<TAbsTransaction> FTransacao;
    int FAbertos = 0;
};

class TBasePesquisaCursor : public TBase {
    Q_OBJECT

public:
    TBasePesquisaCursor(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    // Commits the levels this object opened; a lost connection is only reported.
    ~TBasePesquisaCursor() override;

    template <class TPesquisa, class... TArgs> static TPesquisa *Create(QObject *AOwner, TArgs &&...pArgs);

    virtual TDataSet *DtSet() const;
    TAbsDtSrc *DataSource() const { return FDtSrc; }
    bool InLoading() const { return FInLoading; }

    // EDatabaseError for a field the query lacks.
    TField *Campo(const QString &pFieldName) override;
    // The whole SELECT text, with "where " and RetornaFiltro when that is not empty.
    virtual QString RetornaSQL() = 0;
    // The WHERE condition without the word, empty without criteria.
    virtual QString RetornaFiltro() = 0;
    virtual void LimpaFiltro() = 0;
    // Decimal columns get the mask of their origin column's decimal places, else ",0.00".
    virtual void AfterOpenDtSet();
    virtual void Abrir();
    // Closes the query and commits the transaction levels this object opened: an owned
    // transaction to its end, a borrowed one only as far as Abrir started it, so that the
    // owner's unfinished work stays the owner's.
    virtual void Fechar(bool pLimpaFiltro);
    // Fetches every row; the current row stays where it was.
    virtual int QuantidadeRegistros();

protected:
    virtual void AfterConstruction();
    // Binds the values of the parameters RetornaSQL wrote into the text, just before it opens;
    // queries that splice nothing typed into their text keep this empty default.
    virtual void AtribuirParametros(TAbsQuery &pQuery);

    // Lists that may be long and are seen from their top: the query stores a first rowset as
    // it opens and the rest as the grid scrolls or the dataset needs it.
    void LerSobDemanda();
    bool TransacaoPropria() const;
    // The executar_antes block of pSQL, in the object's transaction.
    // A subclass that carries its block apart from the text runs that one instead.
    virtual void ExecutarBlocoAntes(const QString &pSQL);
    // Masks from the query's columns, set on the field of the same name in pDestino.
    void AplicarMascaras(TDataSet &pDestino);
    // The lost-connection rule: with an owned transaction a dropped connection is no error.
    void SobRegraConexaoPerdida(const std::function<void()> &pPasso);
    void FecharConsulta();
    void EncerrarNiveis();

    TAbsQuery *FQuery = nullptr;
    TAbsDtSrc *FDtSrc = nullptr;
    bool FInLoading = false;
    TNiveisTransacao FNiveis;
};

class TBasePesquisa : public TBasePesquisaCursor {
    Q_OBJECT

public:
    using TBasePesquisaCursor::TBasePesquisaCursor;
};

// For the few queries that build and open their statement themselves: Abrir only closes
// and starts the transaction; the subclass reads its criteria before calling it (it clears
// them), then sets the text and opens DtSet.
class TBaseConsulta : public TBase {
    Q_OBJECT

public:
    TBaseConsulta(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TBaseConsulta() override;

    template <class TConsulta, class... TArgs> static TConsulta *Create(QObject *AOwner, TArgs &&...pArgs);

    TAbsQuery *DtSet() const { return FQuery; }
    TAbsDtSrc *DataSource() const { return FDtSrc; }

    TField *Campo(const QString &pFieldName) override;
    virtual void Abrir();
    virtual void Fechar();
    virtual void LimpaFiltro() = 0;

protected:
    virtual void AfterConstruction();

    TAbsQuery *FQuery = nullptr;
    TAbsDtSrc *FDtSrc = nullptr;
    TNiveisTransacao FNiveis;
};

template <class TPesquisa, class... TArgs>
TPesquisa *TBasePesquisaCursor::Create(QObject *AOwner, TArgs &&...pArgs)
{
    auto *objeto = new TPesquisa(AOwner, std::forward<TArgs>(pArgs)...);
    try {
        static_cast<TBasePesquisaCursor *>(objeto)->AfterConstruction();
    } catch (...) {
        delete objeto;
        throw;
    }
    return objeto;
}

template <class TConsulta, class... TArgs> TConsulta *TBaseConsulta::Create(QObject *AOwner, TArgs &&...pArgs)
{
    auto *objeto = new TConsulta(AOwner, std::forward<TArgs>(pArgs)...);
    try {
        static_cast<TBaseConsulta *>(objeto)->AfterConstruction();
    } catch (...) {
        delete objeto;
        throw;
    }
    return objeto;
}
