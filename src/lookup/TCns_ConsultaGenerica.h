#pragma once
// The query objects of the classic lookup dialog: they carry the statement the dialog builds
// to the query bases, one reading every row, one reading pages of 100.
//
// The executar_antes block of a lookup comes only from the definition's select text: the
// dialog asks SepararExecutarAntes for it before the user's condition is joined, hands it
// over apart, and the object runs exactly that block before opening. The statement it then
// opens is never searched for a block, so nothing typed into a filter can run a statement.

#include "data/TBasePesquisa.h"
#include "data/TBasePesquisaPaginada.h"

#include <QString>

class TAbsDataBase;
class TAbsTransaction;
class TDataSet;

class IConsultaGenerica {
public:
    virtual ~IConsultaGenerica() = default;

    QString GetSQL() const { return FSQL; }
    void SetSQL(const QString &pSQL) { FSQL = pSQL; }
    QString GetFiltro() const { return FFiltro; }
    void SetFiltro(const QString &pFiltro) { FFiltro = pFiltro; }
    // The content of the definition's block, run before the next opening.
    QString GetExecutarAntes() const { return FExecutarAntes; }
    void SetExecutarAntes(const QString &pExecutarAntes) { FExecutarAntes = pExecutarAntes; }

    // The dataset the grid shows and the object's own transaction.
    virtual TDataSet *ConsultaDataSet() const = 0;
    virtual TAbsTransaction *ConsultaTransaction() const = 0;
    // The connection the object queries on; only while its transaction does not run.
    virtual void SetBancoDados(TAbsDataBase *pBanco) = 0;

    struct TSelectSeparado {
        QString ExecutarAntes; // the block's content; empty without a closed block
        QString Select; // the text with the block taken out
    };
    static TSelectSeparado SepararExecutarAntes(const QString &pSQLSelect);

protected:
    void Limpar();
    void ExecutarBlocoProprio(TAbsTransaction &pTransacao) const;

    QString FSQL;
    QString FFiltro;
    QString FExecutarAntes;
};

class TCns_ConsultaGenerica : public TBasePesquisa, public IConsultaGenerica {
    Q_OBJECT

public:
    // Reads on demand: a lookup lists its first rows while the rest are still unread.
    TCns_ConsultaGenerica(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    QString RetornaSQL() override { return FSQL; }
    QString RetornaFiltro() override { return FFiltro; }
    void LimpaFiltro() override { Limpar(); }

    TDataSet *ConsultaDataSet() const override;
    TAbsTransaction *ConsultaTransaction() const override { return Transaction(); }
    void SetBancoDados(TAbsDataBase *pBanco) override;

protected:
    void ExecutarBlocoAntes(const QString &pSQL) override;
};

class TCns_ConsultaGenericaPaginada : public TBasePesquisaPaginada, public IConsultaGenerica {
    Q_OBJECT

public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;

    QString RetornaSQL() override { return FSQL; }
    QString RetornaFiltro() override { return FFiltro; }
    void LimpaFiltro() override { Limpar(); }

    TDataSet *ConsultaDataSet() const override;
    TAbsTransaction *ConsultaTransaction() const override { return Transaction(); }
    void SetBancoDados(TAbsDataBase *pBanco) override;

protected:
    void ExecutarBlocoAntes(const QString &pSQL) override;
};

// The query object of a lookup dialog, owned by pDono: the paged one (pages of 100, with
// pOnFiltroDinamico dropping rows as they load) when pPaginada, else the one reading all rows.
TBasePesquisaCursor *CriarConsultaGenerica(
    QObject *pDono, bool pPaginada, const TAbsDataSetFiltroDinamico &pOnFiltroDinamico);
