#pragma once
// The analytic registration sheet of the customers ("Relatórios" > "Relatórios de Clientes" >
// "Dados Cadastrais"): a page per customer with its registration data, main address and
// contact, company group, seller and data-centre flag, its systems one per line, and ruled
// lines for handwritten notes. Narrowed by customer, seller, company group, city and a part of
// the main address.

#include "reports/TDMRel_.h"

class TRptGroup;

class TDMRel_ClienteDadoCadastral : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_ClienteDadoCadastral(QObject *AOwner = nullptr);
    ~TDMRel_ClienteDadoCadastral() override;

    // Filters; 0 or empty means none.
    int Cadastro = 0;
    int Vendedor = 0;
    int Cidade = 0;
    int Grupo = 0;
    QString Endereco;

    QString GerarFiltro() const;
    QString Sql() const;
    // The statement, its parameters, the company label and the transaction started, without the
    // hand-over.
    void Preparar();
    // Preparar and the hand-over to the preview window, which from then on owns this module.
    void Gerar();
    // Preparar and the report written into pPasta in pFormato; this module is freed before it
    // returns. Returns the file's path.
    QString GerarArquivo(const QString &pPasta, TExportarRel pFormato);

    // The notes footer's height at the start of every customer; each system line printed takes
    // kReducaoRodape from it.
    static constexpr double kAlturaRodape = 132;
    static constexpr double kReducaoRodape = 0.3;

    TAbsQuery *FQuery;
    TRptPipeline *Pipeline;
    TRptReport *ppRep_Geral;
    TRptLabel *ppLbl_Empresa_Fantasia;
    TRptGroup *ppGroup_Cliente;

private:
    void MontarLayout();
    void MontarCabecalho(TRptBand &pBanda);
    void MontarRodape(TRptBand &pBanda);
};
