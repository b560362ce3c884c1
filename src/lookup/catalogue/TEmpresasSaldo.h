#pragma once
// The own companies whose stock balance a product lookup shows, one grid column each. The
// stock lookups of both catalogues (the shared one and its report-filter copy) scan the
// companies here and write the balance items of their selects from the result:
//   - a plain select appends ColunasSaldo();
//   - a union of products and grades appends ColunasSaldo() to its product half,
//     ColunasZero() to its grade half and Nomes() to the select over the union.
// The setting EstoqueSaldoConsultar is read at every call.

#include <QList>
#include <QString>

class TConsultaGenerica;

class TEmpresasSaldo {
public:
    struct TEmpresa {
        int ID = 0;
        QString Fantasia;
    };

    // With a setting that shows no balance nothing is read and no company is listed; otherwise
    // the active own companies in the database's order: only pEmpresaSaldo when it is not 0,
    // unless the setting asks for every company. The scan runs in a transaction of its own on
    // the default connection; a failure rolls it back and reaches the caller.
    static TEmpresasSaldo Ler(int pEmpresaSaldo);

    // The statement the scan runs.
    static QString SQLEmpresas(int pEmpresaSaldo, bool pTodas);
    // The setting shows balance columns (with every product, only those in stock, or every
    // company's).
    static bool ExibeSaldo();
    // Under the rule "only products with stock": a new line and the condition that the
    // product Pr has a positive balance in pEmpresaSaldo; otherwise the empty text.
    static QString CondicaoComEstoque(int pEmpresaSaldo);
    // The condition, without parentheses, that the product Pr has a positive balance in
    // pEmpresaSaldo.
    static QString SaldoPositivo(int pEmpresaSaldo);
    // pWhere, pBase and, under the rule "only products with stock", the positive balance in
    // pEmpresaSaldo, each in parentheses and joined with and by the filter builder.
    static QString CondicaoEstoque(const QString &pWhere, const QString &pBase, int pEmpresaSaldo);
    // "SaldoEmpresa" and the company's identifier.
    static QString Coluna(int pEmpresa);

    const QList<TEmpresa> &Empresas() const { return FEmpresas; }
    // Caption the trade name, field Coluna(), width 100, in the companies' order.
    void AdicionarColunas(TConsultaGenerica &pConsulta) const;
    // Each on a new line: ",(select SALDO from SP_GET_PRODUTO_SALDO(<id> , Pr.ID)) SaldoEmpresa<id>".
    QString ColunasSaldo() const;
    // Each on a new line: ",(0) SaldoEmpresa<id>".
    QString ColunasZero() const;
    // ",SaldoEmpresa<id>" for each company, on one line.
    QString Nomes() const;

private:
    QList<TEmpresa> FEmpresas;
};
