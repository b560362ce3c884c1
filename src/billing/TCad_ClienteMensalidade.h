#pragma once
// A customer's monthly fees (CADASTRO_MENSALIDADE), details of the customer record that follow
// its ID through FK_CADASTRO. The base reads every fee of the customer; each kind reads its own
// TIPO and adds its rules: open-ended fees (TIPO 0), card-terminal fees (TIPO 4) and
// credit-bureau consultation fees (TIPO 5). The rules check only rows a user posts (the set in
// DtSetSt_Browsing).
//
// The customer record reads these details through TMensalidadesClienteSink; billing installs
// the finder, the open-ended detail's maker and the reactivation of cancelled instalments at
// start-up with InstalarMensalidadesCliente.

#include "data/TBaseSistema.h"

#include <QStringList>

class TDataSet;

class TCad_ClienteMensalidade : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // The captions of TIPO_CLIENTE (0 to 10), STATUS and TIPO_CONSULTA_SERASA.
    static const QStringList &TextosTipoCliente();
    static const QStringList &TextosStatus();
    static const QStringList &TextosTipoConsultaSerasa();

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    virtual void DataSetNewRecord(TDataSet *pDataSet);
    virtual void DataSetBeforePost(TDataSet *pDataSet);
    virtual void DataSetBeforeDelete(TDataSet *pDataSet);
    void CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText);
    void CampoSetTexto(TField *Sender, const QString &pText);

    // The kind's TIPO; -1 for the base, which reads every fee.
    virtual int TipoMensalidade() const { return -1; }
    // The service lookups of the open-ended and terminal kinds, in place of the base's: only
    // monthly services; pFechamento closes the second condition as each kind writes it.
    void TrocarLookupServico(const QString &pFechamento);
    // Binds CampoGetTexto and CampoSetTexto to pCampo.
    void LigarTextos(const QString &pCampo);
    bool EmNavegacao() const;
    bool Excluindo() const;
    // The start-date limits: 01/01/2021 for a new row, 01/01/2006 for an edited one.
    void VerificarDataInicio();
    // Zero for null.
    double Valor(const QString &pCampo);
    // The fee's customer: FK_CADASTRO, or the owning customer's ID while a new row has none yet.
    Variant Cliente();
    // The owning party record's field pCampo; nullptr when the owner is none or lacks it.
    TField *Dono(const QString &pCampo) const;
};

class TCad_ClienteMensalidadeIndeterminado : public TCad_ClienteMensalidade {
    Q_OBJECT

public:
    using TCad_ClienteMensalidade::TCad_ClienteMensalidade;

    // The reseller's price of the fee's service (CADASTRO_REVENDA_VALOR); 0 when there is
    // none or the fee has no service.
    double ValorRevenda();
    // Refuse leaving arrangement 2 (or 4) while an active fee of another customer is billed
    // through this customer as arrangement 3 (or 4).
    void VerificaVinculoEmpresaCentral();
    void VerificaVinculoFaturaCentral();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    void DataSetNewRecord(TDataSet *pDataSet) override;
    void DataSetBeforePost(TDataSet *pDataSet) override;
    int TipoMensalidade() const override { return 0; }

private:
    void VerificarVinculo(int pTipoAnterior, int pTipoVinculado);
    void VerificarEmpresaCentral();
    void RepresentanteAlterado();
};

class TCad_ClienteMensalidadeTEF : public TCad_ClienteMensalidade {
    Q_OBJECT

public:
    using TCad_ClienteMensalidade::TCad_ClienteMensalidade;

    // The captions of INTEGRACAO: 0 "Pay&Go", 1 "SiTef".
    static const QStringList &TextosIntegracao();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    void DataSetNewRecord(TDataSet *pDataSet) override;
    void DataSetBeforePost(TDataSet *pDataSet) override;
    int TipoMensalidade() const override { return 4; }
};

class TCad_ClienteSerasa : public TCad_ClienteMensalidade {
    Q_OBJECT

public:
    using TCad_ClienteMensalidade::TCad_ClienteMensalidade;

protected:
    void DataSetNewRecord(TDataSet *pDataSet) override;
    void DataSetBeforePost(TDataSet *pDataSet) override;
    // Credit-bureau fees are not tied to the customer's systems.
    void DataSetBeforeDelete(TDataSet *) override { }
    int TipoMensalidade() const override { return 5; }
};

// Lets the customer record find the fee details among its children, make its open-ended
// detail and bring back cancelled instalments when its systems are switched on.
void InstalarMensalidadesCliente();
