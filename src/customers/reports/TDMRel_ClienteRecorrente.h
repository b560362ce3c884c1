#pragma once
// The customers ranked by the support tickets they opened ("Relatórios" > "Relatórios do
// Suporte" > "Clientes - Mais Recorrentes"), with the minutes spent on them, in a period and
// for chosen departments: "Resumido" ranks the customers, "Por Grupo de Empresa" ranks the
// company groups by their tickets and the customers inside each. Only tickets of status 0 to 3
// count. Customers without a company group are listed under "SEM GRUPO".

#include "reports/TDMRel_.h"

#include <QList>

class TDMRel_ClienteRecorrente : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_ClienteRecorrente(QObject *AOwner = nullptr);
    ~TDMRel_ClienteRecorrente() override;

    enum class TOrdem : quint8 { Resumido, GrupoEmpresa };

    // The period counts only when both ends are set and the start is not after the end.
    TDate DataIni = 0;
    TDate DataFim = 0;
    // CADASTRO_DEPARTAMENTO ids; none means every department.
    QList<int> Departamento;

    QString GerarFiltro() const;
    QString Sql(TOrdem pOrdem) const;
    // The statement, the company labels and the transaction started, without the hand-over.
    void Preparar(TOrdem pOrdem);
    // Preparar and the hand-over of the matching layout to the preview window, which from then
    // on owns this module.
    void GerarResumido();
    void GerarGrupoEmpresa();

    TAbsQuery *Query;
    TRptPipeline *Pipeline;
    TRptReport *ppRep_ClienteRecorrenteGrpEmpresa;
    TRptReport *ppRep_ClienteRecorrenteResumido;
    TRptLabel *ppLbl_Empresa_Fantasia;
    TRptLabel *ppLbl_Empresa_Fantasia_Resumido;

private:
    TRptLabel *MontarCabecalho(TRptReport &pRelatorio, const QString &pTitulo, const QString &pEmpresa);
    void MontarResumido();
    void MontarGrupoEmpresa();
};
