#pragma once
// Base of every record class: edits rows of one table in memory and writes them on request.
// A record object holds the definition of its table, a record set whose rows carry their own
// pending state, and the data source screens bind to. Screens drive it with Incluir, Editar,
// Excluir, Gravar and Cancelar, load it with LoadFromDB and write it with SendToDB.
//
// Master and detail are ownership: a record object owned by another record object is its
// detail, shares its transaction and follows its operations; any other owner makes a root.
// A root opened for editing on the main thread is entered in the edit registry, so a second
// screen cannot edit the same record at the same time.
//
// Construction runs virtual steps (CreateBefore, CreateDtSet, CreateAfter), which a C++
// constructor cannot dispatch to a subclass: record objects are made only through Create.
// Subclasses inherit the constructor (using TBaseSistema::TBaseSistema) and keep Q_OBJECT,
// since their class name is the edit-registry key.

#include "core/Rtl_Variant.h"
#include "core/TTipoComum.h"
#include "data/TAbsDefTabela.h"
#include "data/TBase.h"

#include <QByteArray>
#include <QList>
#include <functional>
#include <memory>
#include <type_traits>

class TAbsDtSet;
class TAbsDtSrc;
class TAbsMemDataSet;
class TDataSet;

// A data object that is no record object but takes part in its owner record's operations and
// write as an owned detail (the configured extra fields of a record). The record base finds
// such objects among its owned components and runs them in its cascades.
class IBaseSistemaDinamica {
public:
    virtual TDataSet *DtSet() const = 0;
    virtual void Incluir() = 0;
    virtual void Editar() = 0;
    virtual void Excluir() = 0;
    virtual void Gravar() = 0;
    virtual void Cancelar() = 0;
    virtual void SendToDB() = 0;

protected:
    ~IBaseSistemaDinamica() = default;
};

class TBaseSistema : public TBase {
    Q_OBJECT

public:
    using TNotifyEvent = std::function<void(TBaseSistema *Sender)>;

    // A ready record object with an empty record set, owned by AOwner (with no owner the
    // caller frees it). Raises TExceptionErroInterno "Erro na definição de relacionamento
    // Mestre / Detalhe" when the definition links to a master but AOwner is no data object;
    // nothing is left behind then.
    template <class TRegistro> static TRegistro *Create(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    // Only for Create, which completes the object.
    explicit TBaseSistema(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TBaseSistema() override;

    TAbsDtSrc *DataSource() const { return FDtSrc; }
    TAbsDtSet *DtSet() const { return FDtSet; }
    const TAbsDefTabela &DefTabela() const { return FDefTabela; }
    const TNotifyEvent &OnAfterSendDB() const { return FOnAfterSendDB; }
    void SetOnAfterSendDB(TNotifyEvent pEvent) { FOnAfterSendDB = std::move(pEvent); }
    const TNotifyEvent &OnBeforeSendDB() const { return FOnBeforeSendDB; }
    void SetOnBeforeSendDB(TNotifyEvent pEvent) { FOnBeforeSendDB = std::move(pEvent); }

    // Raises TExceptionErroInterno "Não foi encontrado o Campo: <name> em: <class>" when the
    // record set has no such field.
    TField *Campo(const QString &pFieldName) override;

    // A root first empties its own record set and, after appending, those of all its
    // descendants.
    void Incluir();
    // Raises TExceptionErroInterno "Registro em edição em outra tela", changing nothing, when
    // another root of the same class edits the same record.
    void Editar();
    // A detail first deletes all rows of its own details.
    void Excluir();
    // Posts in memory, details first; a failing check raises with that row still pending.
    void Gravar();
    void Cancelar();
    bool EmEdicao() const; // edit or insert

    // Rows of the key values, bound by position to the select text's parameters; nothing
    // happens while a row is in edit or insert.
    virtual void LoadFromDB(const QList<Variant> &pKeyValue);
    // This object and then each directly owned record object, with the same key values.
    virtual void LoadFromDBChildrens(const QList<Variant> &pKeyValue);
    // Every pending row of this object and its details in one transaction. On failure the
    // transaction is rolled back and a root puts back the rows and pending states of every
    // record set as they were before, so the same write can be repeated; once committed,
    // nothing is put back. A row another user changed or removed meanwhile fails the whole
    // write (TAbsDtSet::MensagemRegistroAlterado).
    virtual void SendToDB();
    // The pending rows of several roots that share one transaction, written in that one
    // transaction in the order given: on failure every root, also one already written inside
    // it, is put back as before, so the same write can be repeated. Roots on different
    // transactions raise TExceptionErroInterno before anything is written.
    static void SendToDB(const QList<TBaseSistema *> &pRaizes);
    // Several writes of this root (SendToDB of it or of its details, with edits between them)
    // in one transaction: on failure nothing of them is kept and every record set is put back
    // as it was before the first, so the same steps can be repeated.
    //
    // A commit cut off with the connection, of this write or of a joint write of several roots,
    // leaves its outcome unknown: the next write reads back first what the database holds and
    // sends nothing. It arrived: the rows become what was sent and TExceptionRegistroAlterado
    // says the person's own write is stored. It did not: TExceptionValidacao says so, and the
    // write after sends it.
    void SendToDBEmPassos(const std::function<void()> &pPassos);
    // Whether a root's last write had its commit cut off and is not read back yet: its next
    // SendToDB only reads back and tells the outcome, and an Incluir forgets it.
    bool GravacaoIncerta() const { return FGravacaoIncerta; }

    // The display columns of every lookup keyed by pFieldName (trimmed, any case), in lookup
    // order.
    TDynamicStringArray CamposLoockups(const QString &pFieldName) const;

protected:
    // Subclasses call the inherited step first. CreateBefore sets up the definition: keys
    // and lookups through FDefTabela's own operations (SetPrimaryKeys, AddLookup,
    // RemoveLookup), table, generator, select text and the master/detail link.
    virtual void CreateBefore();
    // Creates the data source and the record set; subclasses add field definitions of their
    // own to the record set afterwards.
    virtual void CreateDtSet();
    // Completes the definition and creates the record set's fields; subclasses bind their
    // handlers afterwards.
    virtual void CreateAfter();
    // The change handler subclasses attach to chosen fields.
    virtual void FieldOnChange(TField *Sender);
    virtual void LoadDefault();
    virtual void LoadsDefault();

    // The columns of the table by role, from the connection's column cache.
    void LoadDefTabela();

    // Each recursive over the owned record objects.
    void SaveSnapshot();
    void RestoreSnapshot();
    void ClearSnapshot();

    TAbsDefTabela FDefTabela;
    TAbsDtSet *FDtSet = nullptr; // owned
    TAbsDtSrc *FDtSrc = nullptr; // owned
    TAbsMemDataSet *FMemoryDados = nullptr; // owned
    QByteArray FStream;
    // The rows as a send left them, kept while its commit's outcome is unknown.
    QByteArray FEnviado;
    TNotifyEvent FOnAfterSendDB;
    TNotifyEvent FOnBeforeSendDB;

private:
    void Construir();
    // The class name a subclass answers; a destructor that has reached this base sees only
    // the base's.
    const QString &NomeClasse() const { return FNomeClasse; }
    bool EhRaiz() const;
    QList<TBaseSistema *> Detalhes() const;
    // A send whose commit was cut off with the connection: what it wrote, to be read back
    // before the same save can be sent again. Roots written in one transaction share the
    // outcome: the first one read back tells it for all.
    struct TEscritasEmPassos;
    void GuardarGravacaoIncerta(std::unique_ptr<TEscritasEmPassos> pEscritas = {});
    static void ConferirGravacaoIncerta(const QList<TBaseSistema *> &pRaizes);
    bool GravacaoIncertaChegou();
    // This record set's writes of the send just made, to the root's write in steps, if one runs.
    void AnotarEscritas();
    void GuardarEnviado();
    void AplicarEnviado();
    bool FGravacaoIncerta = false;
    qint64 FConexaoIncerta = 0; // the server's number of the connection that sent it
    // Every write of a write in steps, gathered while its steps run, since each send of a record
    // set remembers only its own; kept while its outcome is unknown.
    std::unique_ptr<TEscritasEmPassos> FEscritasEmPassos;
    QList<IBaseSistemaDinamica *> Dinamicos() const;
    // Key text of the current row in the edit registry, and its value; a class without keys
    // raises TExceptionErroInterno.
    QString ChaveRegistro() const;
    Variant ValorRegistro() const;
    bool UsaRegistro() const; // a root on the main thread with the registry in place
    // Only the entry this object put in the registry: a record refused for edit must not
    // free the record of the screen that holds it.
    void LiberarRegistro();
    void EsvaziarDescendentes(QObject &pDono) const;
    void EsvaziarDetalhesPorExclusao() const;

    QString FNomeClasse;
    // The registry entry this object holds while it edits, empty when none.
    QString FChaveRegistrada;
    Variant FValorRegistrado;
    // Set while a joint write of several roots holds this root's snapshot.
    bool FEmEscritaConjunta = false;
};

template <class TRegistro> TRegistro *TBaseSistema::Create(QObject *AOwner, TAbsDataBase *pBase)
{
    static_assert(std::is_base_of_v<TBaseSistema, TRegistro>);
    std::unique_ptr<TRegistro> registro(new TRegistro(AOwner, pBase));
    static_cast<TBaseSistema *>(registro.get())->Construir();
    return registro.release();
}
