#pragma once
// The record set of a record class: the rows of one table with their pending states, built
// from the table definition. It gives new rows their defaults, fills the display columns of
// the lookups when a key column changes, loads the rows of given key values with the
// definition's select text, and writes every pending row with its insert, update and delete
// texts inside the definition's transaction.
//
// Writing without per-row events runs all inserts, then all updates, then all deletes, each
// statement prepared once for the save; with a per-row event each row's statement runs as
// the row is visited. A failed write rolls back, but the rows it visited are already back to
// browsing in memory: the record object restores its copy of the set (SaveToStream before,
// LoadFromStream after) so the write can be repeated.

#include "core/TNotifyEvent.h"
#include "data/TAbsDefTabela.h"
#include "data/TDtSetTemp.h"

#include <QStringList>
#include <memory>

class TAbsDataBase;
class TAbsQuery;

class TAbsDtSet : public TDtSetTemp {
    Q_OBJECT

public:

    explicit TAbsDtSet(QObject *AOwner = nullptr);
    ~TAbsDtSet() override;

    // Takes a copy of the definition and creates the set's fields from its table and lookups.
    void CreateDataSet(const TAbsDefTabela &pDefTabela);
    const TAbsDefTabela &DefTabela() const { return FDefTabela; }
    void ReloadSQLSelect(const QString &pSQL);
    // The change handler of lookup key columns.
    void FieldOnChangeDefault(TField *Sender);
    // A single key that is null, 0 or blank empties the set without reading.
    void LoadOfDB(const QList<Variant> &pKeyValue) override;
    // Merges the rows read for the key values by the column pKeyLocation: rows found are
    // updated, new ones added, rows not read any more removed. pSQlFieldReplace (may be
    // null) lists fragments cut out of the select text of a query created here.
    virtual void ReLoadOfDB(
        const QList<Variant> &pKeyValue, const QString &pKeyLocation, const QStringList *pSQlFieldReplace);
    void SendToDB();
    // From the connection's column cache; 2 when it knows none.
    int GetCasaDecimaisCampo(const QString &pFieldName) override;

    // Assigning either per-row event makes SendToDB run each row's statement at once.
    const TSendRegEvent &OnBeforeSendReg() const { return FOnBeforeSendReg; }
    void SetOnBeforeSendReg(TSendRegEvent pEvent) { FOnBeforeSendReg = std::move(pEvent); }
    const TSendRegEvent &OnAfterSendReg() const { return FOnAfterSendReg; }
    void SetOnAfterSendReg(TSendRegEvent pEvent) { FOnAfterSendReg = std::move(pEvent); }
    const TSendRegEvent &OnSendReg() const { return FOnAfterSendReg; }
    void SetOnSendReg(TSendRegEvent pEvent) { FOnAfterSendReg = std::move(pEvent); }
    // Called when the field definitions are complete, before the table is created.
    const TNotifyEvent &OnBeforeCreateFields() const { return FOnBeforeCreateFields; }
    void SetOnBeforeCreateFields(TNotifyEvent pEvent) { FOnBeforeCreateFields = std::move(pEvent); }

protected:
    // Defaults of the definition, then the row state.
    void DoOnNewRecord() override;

private:
    struct TFilaEscrita;

    TAbsDataBase *BancoDaDefinicao() const;
    std::unique_ptr<TAbsQuery> NovaConsulta(const QString &pSQL, bool pPorPosicao) const;
    void LiberarConsultas();
    void AdicionarCamposLookup();
    void LigarCampos();
    void PreencherLookup(const TAbsLookups &pLookup, TField &Sender);
    void LimparResultados(const QString &pFieldKey);
    void AtribuirParametrosCarga(const QList<Variant> &pKeyValue);
    void CopiarLinhaDaConsulta();
    void CarregarLinhas();
    void MesclarLinhas(const QString &pKeyLocation);
    void Escrever();
    void EnviarLinha(TFilaEscrita &pInsert, TFilaEscrita &pUpdate, TFilaEscrita &pDelete);
    void MarcarComoEnviada();
    void ReceberChaveDoMestre();
    void ReceberChaveDoGerador();
    void Enfileirar(TFilaEscrita &pFila);
    bool EnvioImediato() const { return FOnBeforeSendReg || FOnAfterSendReg; }

    TAbsDefTabela FDefTabela;
    std::unique_ptr<TAbsQuery> FQr_Select;
    std::unique_ptr<TAbsQuery> FQr_Insert;
    std::unique_ptr<TAbsQuery> FQr_Update;
    std::unique_ptr<TAbsQuery> FQr_Delete;
    TSendRegEvent FOnAfterSendReg;
    TSendRegEvent FOnBeforeSendReg;
    TNotifyEvent FOnBeforeCreateFields;
};
