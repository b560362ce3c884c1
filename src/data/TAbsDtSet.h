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
//
// Several workstations edit the same rows, so an update is optimistic: the set remembers a
// row's values as they were before its first edit (by the row's identity in "RegSt_UUID",
// which the snapshot carries), sets only the columns changed since, and finds the row by its
// key's and those columns' remembered values. A column that already holds the value being
// written is no conflict (another workstation wrote the same), and a column the record stamps
// on every save (TField::SemConflito, e.g. the last user who saved) is not compared at all. A
// changed blob is compared like any other column (the server compares blob contents); a date
// and time within the millisecond it was read as. An update or delete that finds no row raises
// TExceptionRegistroAlterado with MensagemRegistroAlterado(): another user changed or removed it.

#include "core/TNotifyEvent.h"
#include "data/TAbsDefTabela.h"
#include "data/TDtSetTemp.h"

#include <QHash>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

class TAbsDataBase;
class TAbsQuery;
class TAbsTransaction;

class TAbsDtSet : public TDtSetTemp {
    Q_OBJECT

public:
    // The values rows had before their first edit, by row identity: a caller that puts the
    // rows back after several writes of one transaction puts these back with them.
    using TValoresCarregados = QHash<QString, QList<Variant>>;
    const TValoresCarregados &ValoresCarregados() const { return FValoresCarregados; }
    void RestaurarValoresCarregados(TValoresCarregados pValores) { FValoresCarregados = std::move(pValores); }

    explicit TAbsDtSet(QObject *AOwner = nullptr);
    ~TAbsDtSet() override;

    // One row the last SendToDB sent: its state, its key in the order of the primary keys and,
    // for an update, the columns it set with their values. A commit cut off by a lost connection
    // leaves its outcome unknown; these tell whether the database holds it.
    struct TEscrita {
        TRegStatus Estado = RegSt_Browsing;
        QList<Variant> Chave;
        QStringList Colunas;
        QList<Variant> Valores;
    };
    // Made when asked from what the write kept, which is far less: a read-back is rare, a save
    // is not. Kept until the commit is acknowledged.
    QList<TEscrita> UltimasEscritas() const;
    // Whether the database, read in pTransacao, holds pEscrita: the inserted row is there, the
    // deleted one is gone, the updated one has the values set.
    bool EscritaGravada(const TEscrita &pEscrita, TAbsTransaction &pTransacao) const;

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
    void EmptyDataSet() override;

    // The refusal of a save whose row another user changed or removed meanwhile.
    static QString MensagemRegistroAlterado();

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
    // A loaded row's first edit remembers its values for the optimistic update.
    void DoAfterEdit() override;
    void DoAfterClose() override;

private:
    struct TFilaEscrita;
    struct TAtualizacao;
    struct TFilaAtualizacao;
    struct TEscritas;
    struct TColuna {
        int Campo; // index of the set's field
        QString Nome;
        bool Chave;
        bool TemHora; // a date and time or a time of day
        bool SemConflito; // stamped on every save: written, never compared
    };

    // Raises TExceptionErroInterno for a definition without a transaction.
    TAbsTransaction &TransacaoDaDefinicao() const;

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
    void EnviarLinha(TFilaEscrita &pInsert, TFilaAtualizacao &pUpdate, TFilaEscrita &pDelete);
    void MarcarComoEnviada();
    void ReceberChaveDoMestre();
    void ReceberChaveDoGerador();
    void Enfileirar(TFilaEscrita &pFila);
    void EnfileirarAtualizacao(TFilaAtualizacao &pFila);
    void ExecutarAtualizacoes(TFilaAtualizacao &pFila);
    // pAtuais are the row's values of the table's columns; pValores is the buffer of the
    // placeholders' values, reused from one row to the next.
    void ExecutarAtualizacao(const TAtualizacao &pUpdate, const Variant *pAtuais, QList<Variant> &pValores);
    TAbsQuery &ExecutarForma(const QByteArray &pForma, const TAtualizacao &pUpdate, const Variant *pAtuais,
        QList<Variant> &pValores);
    // What the update does with each column, given the row's current and loaded values.
    QByteArray FormaDaAtualizacao(const Variant *pAtuais, const QList<Variant> *pCarregados);
    TAbsQuery &ConsultaDeAtualizacao(const QByteArray &pForma);
    void LembrarValoresCarregados();
    QList<Variant> ValoresDaLinha() const;
    const std::vector<TColuna> &ColunasDaTabela();
    bool EnvioImediato() const { return FOnBeforeSendReg || FOnAfterSendReg; }

    TAbsDefTabela FDefTabela;
    std::unique_ptr<TAbsQuery> FQr_Select;
    std::unique_ptr<TAbsQuery> FQr_Insert;
    // One update per set of changed and compared columns, by what it does with each column.
    std::map<QByteArray, std::unique_ptr<TAbsQuery>> FQr_Update;
    std::unique_ptr<TAbsQuery> FQr_Delete;
    // Values of every field before a row's first edit, by its "RegSt_UUID".
    QHash<QString, QList<Variant>> FValoresCarregados;
    // What the last write sent, one entry per statement, for the read-back of a commit in doubt.
    std::vector<TEscritas> FUltimasEscritas;
    void RegistrarEscritas(TFilaEscrita &pInsert, TFilaAtualizacao &pUpdate, TFilaEscrita &pDelete);
    void EsquecerEscritasAoConfirmar();
    std::vector<TColuna> FColunas; // the table's columns among the fields, made at the first save
    TSendRegEvent FOnAfterSendReg;
    TSendRegEvent FOnBeforeSendReg;
    TNotifyEvent FOnBeforeCreateFields;
};
