#pragma once
// The fiscal profile of a party (CADASTRO_FISCAL, one row per party), a detail of its party
// record: line of business, tax regime codes, the codes of the digital bookkeeping, the fiscal
// and service groups, the accountant, the pharmacist, the CNAE and the CEI. Coded columns are
// shown and typed as captions or as rows of the built-in code tables (TTabelaCodigoFiscal),
// the stored value being the position. The six lines of business other than services are
// exclusive; a fiscal group shared with another own company must agree with its state, ICMS
// regime and lines of business.

#include "data/TBaseSistema.h"

class TDataSet;

class TCad_CadastroFiscal : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    // The change handler of the six exclusive flags and of the fiscal group.
    virtual void SetupFieldEvents(TField *Sender);
    virtual void CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText);
    virtual void CampoSetTexto(TField *Sender, const QString &pText);
    virtual void DataSetNewRecord(TDataSet *pDataSet);
    virtual void DataSetBeforePost(TDataSet *pDataSet);

private:
    bool EmEdicaoNormal() const;
    void VerificarGrupoFiscal();
    void RecusarGrupo(const QString &pMensagem);
    void VerificarSimplesNacional();
};
