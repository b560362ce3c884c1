#pragma once
// The in-memory record set whose rows remember what they still owe the database. Every row
// carries its pending state in the hidden column "RegSt" (a TRegStatus) and an optional
// identity in "RegSt_UUID". What the set is doing (Status) decides what a new row, an edit
// and a delete mean, and which rows are visible: rows pending deletion stay in the table,
// hidden, until they are written; while sending only pending rows are visible.

#include "core/Rtl_Variant.h"
#include "data/dataset/TAbsMemDataSet.h"

#include <QList>
#include <functional>
#include <vector>

class QIODevice;
class TAbsDtSet;

enum class TDtSetStatus : quint8 { DtSetSt_Browsing, DtSetSt_Loading, DtSetSt_Sending, DtSetSt_Handling };
using enum TDtSetStatus;

// Stored in "RegSt" as 0 to 3.
enum class TRegStatus : quint8 { RegSt_Browsing, RegSt_Inserting, RegSt_Editing, RegSt_Deleting };
using enum TRegStatus;

enum class TPostEventTipo : quint8 { TPostEvent_Atualizacao, TPostEvent_Delete };
using enum TPostEventTipo;

enum class TOperadorMatematico : quint8 { Soma, Subtrai };
using enum TOperadorMatematico;

using TSendRegEvent = std::function<void(TAbsDtSet *Sender, TRegStatus pRegstatus)>;
using TCalcRegEvent = std::function<void(TOperadorMatematico pOperador)>;
using TPostRegEvent
    = std::function<void(TDataSet *pDataSet, const QString &pUUID, TPostEventTipo pRegStatus)>;
using TRegEvent = std::function<void(TDataSet *pDataSet)>;

class TDtSetTemp : public TAbsMemDataSet {
    Q_OBJECT

public:
    static const QString RegSt; // "RegSt"
    static const QString RegSt_UUID; // "RegSt_UUID"

    explicit TDtSetTemp(QObject *AOwner = nullptr);
    ~TDtSetTemp() override;

    TDtSetStatus Status() const { return FStatus; }
    void SetStatus(TDtSetStatus pStatus);

    // Empty events are kept too and skipped when called.
    void AddAfterScrollListener(const TDataSetNotifyEvent &pAfterScroll);
    // The after-scroll step now: the AfterScroll event, then every listener.
    void ExecuteAfterScroll() { DoAfterScroll(); }
    void EmptyDataSet() override;
    void LoadFromStreamEspecial(QIODevice &Stream);
    virtual void LoadOfDB(const QList<Variant> &pKeyValue);
    virtual int GetCasaDecimaisCampo(const QString &pFieldName);

    const TCalcRegEvent &OnCalcReg() const { return FOnCalcReg; }
    void SetOnCalcReg(TCalcRegEvent pEvent) { FOnCalcReg = std::move(pEvent); }
    const TPostRegEvent &OnPostReg() const { return FOnPostReg; }
    void SetOnPostReg(TPostRegEvent pEvent) { FOnPostReg = std::move(pEvent); }
    const TRegEvent &OnEmptyDataSet() const { return FOnEmptyDataSet; }
    void SetOnEmptyDataSet(TRegEvent pEvent) { FOnEmptyDataSet = std::move(pEvent); }
    const TRegEvent &OnLoadDataSet() const { return FOnLoadDataSet; }
    void SetOnLoadDataSet(TRegEvent pEvent) { FOnLoadDataSet = std::move(pEvent); }

protected:
    void DoAfterCancel() override;
    void DoAfterEdit() override;
    void DoAfterOpen() override;
    void DoAfterPost() override;
    void DoBeforePost() override;
    void DoAfterScroll() override;
    void DoBeforeCancel() override;
    void DoBeforeDelete() override;
    void DoBeforeEdit() override;
    void DoOnNewRecord() override;
    // Browsing or handling: the row is marked RegSt_Deleting and hidden by the filter;
    // loading or sending: it is removed.
    void InternalDelete() override;
    // While tracking, an edit marks the row and a post is reported; a post reporter also
    // gives every new row its own identity.
    bool HearsRowChanges() const override;
    bool HearsScrolls() const override;

    TRegStatus RegStatus() const; // of the current row
    void SetRegStatus(TRegStatus pRegStatus);
    bool Tracking() const { return FStatus == DtSetSt_Browsing || FStatus == DtSetSt_Handling; }

private:
    void CalcReg(TOperadorMatematico pOperador) const;
    int CasasDecimaisExibidas(const QString &pFieldName);
    void AplicarFormatos();
    // A text a record writes comes by many paths (boxes, imports, services, the record API):
    // control characters are dropped before the owner's checks see it, and a text longer than
    // its column is refused after them, with the field and its limit, instead of being cut.
    void TirarControlesDosTextos();
    void RecusarTextosLongos() const;

    TCalcRegEvent FOnCalcReg;
    TDtSetStatus FStatus = DtSetSt_Browsing;
    QList<TDataSetNotifyEvent> FAfterScrollListener;
    TPostRegEvent FOnPostReg;
    TRegEvent FOnEmptyDataSet;
    TRegEvent FOnLoadDataSet;
    TDataSetState vDtSetStatusBeforeCancel = dsBrowse;
    // The posted row's identity and state: a row the post hides is no longer current after it.
    QString vUUIDPostado;
    TRegStatus vRegStPostado = RegSt_Browsing;
    // The text columns a record writes (TFieldDef::GuardaTexto), found at each opening.
    std::vector<int> FTextosGuardados;
};
