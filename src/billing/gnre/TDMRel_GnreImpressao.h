#pragma once
// The print of accepted tax guides in the house's own layout: one A4 page per guide holding
// three identical copies (bank, taxpayer, taxpayer/tax office), each with the issuer, the
// recipient, the values, the typed line and the Interleaved 2 of 5 bar code.

#include "billing/gnre/TGNRETipos.h"
#include "core/TTipoComumEnums.h"
#include "reports/TDMRel_.h"

class TDtSetTemp;
class TRptPipeline;
class TRptReport;

class TDMRel_GnreImpressao : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_GnreImpressao(QObject *AOwner = nullptr);
    ~TDMRel_GnreImpressao() override;

    // The guides into the record set and the report to the preview, captioned pTitulo, else
    // "GNRE REf:" and the last guide's document number; pPreparar gets the window before it is
    // shown. The preview owns this module from then on.
    void Gerar(const TGNRELista<TGNREResultadoProcessado> &pListResultado, const QString &pTitulo = QString(),
        const TRelPrepararJanela &pPreparar = {});
    // The same report written to pPasta; this module is freed before it returns.
    QString GerarArquivo(const TGNRELista<TGNREResultadoProcessado> &pListResultado, const QString &pPasta,
        TExportarRel pFormato = TExportarRel::ExpRel_Pdf);

    // The limit date's text: empty when there is none.
    static QString TextoDataLimite(TDate pData);
    // The 48 digits of the typed line in the groups the banks print.
    static QString TextoRepresentacaoNumerica(const QString &pDigitos);

    TDtSetTemp *FDataSet;
    TRptPipeline *DBPipe;
    TRptReport *ppRep_GNRE;

private:
    QString Preencher(const TGNRELista<TGNREResultadoProcessado> &pListResultado);
    void MontarLayout();
    void MontarVia(double pTopo, const QString &pVia);
};
