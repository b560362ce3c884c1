#pragma once
// Binds the controls of a touch screen, owned by the screen:
// - input kinds (SetInputKind): upper-case or free text, or numeric; on focus the screen's
//   on-screen keyboard frame shows the matching layout, prediction is off for passwords, the
//   keyboard follows the text while typing and learns the word on exit;
// - field links (SetField): control <-> field both ways, field -> a property of a component,
//   and a dataset -> a list view through a dataset adapter. Date, time and date-time fields
//   get a typing mask and numeric fields a decimal filter and fixed decimals; the control's
//   value reaches the field on exit, before the control's own exit handler runs;
// - every handler it replaced is put back by Clear and on destruction.
//
// The keyboard frame is reached through the three interfaces below, else through methods of
// the same role invoked by name ("ShowNumericLayout", "ShowTextLayout", "LearnActiveWord",
// "SetPredictionEnabled", "SetText"); a missing one is skipped.

#include "data/TAbsDtSrc.h"
#include "data/dataset/TDataSetTypes.h"
#include "ui_fmx/controls/TAdapterListViewExDataSet.h"
#include "ui_fmx/toolkit/TFmxControles.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

class TField;

enum class TPN_FMXInputKind : quint8 { fmxikDefault, fmxikNumeric, fmxikText, fmxikTextLower };
using enum TPN_FMXInputKind;

class IPN_FMXKeyboardFrame {
public:
    virtual ~IPN_FMXKeyboardFrame() = default;
    virtual void ShowNumericLayout() = 0;
    virtual void ShowLettersLayout() = 0;
    virtual void LearnActiveWord() = 0;
};

class IPN_FMXKeyboardPredictionFrame {
public:
    virtual ~IPN_FMXKeyboardPredictionFrame() = default;
    virtual void SetPredictionEnabled(bool pEnabled) = 0;
};

class IPN_FMXKeyboardTextFrame {
public:
    virtual ~IPN_FMXKeyboardTextFrame() = default;
    virtual void SetText(const QString &pText) = 0;
};

// A link between a field of a data source's dataset and a component: the field's value is
// shown again whenever the dataset moves or changes.
class TFmxBindLink {
public:
    TFmxBindLink(TAbsDtSrc *pDataSource, const QString &pFieldName, QObject *pComponent);
    virtual ~TFmxBindLink();

    TAbsDtSrc *DataSource() const { return FDataSource; }
    const QString &FieldName() const { return FFieldName; }
    QObject *Component() const { return FComponent; }
    TField *Field() const;
    void Activate();
    // Field to component.
    virtual void Fill() = 0;

protected:
    bool FUpdating = false;

private:
    QPointer<TAbsDtSrc> FDataSource;
    QString FFieldName;
    QPointer<QObject> FComponent;
    QList<QMetaObject::Connection> FLigacoes;
};

class TLinkControlToField : public TFmxBindLink {
public:
    // pToControl: the field's value goes to the control; pValue is the text either way. A
    // handler that sets pHandled has done the assignment itself.
    using TAssigningValueEvent
        = std::function<void(TLinkControlToField *pLink, bool pToControl, QString &pValue, bool &pHandled)>;

    using TFmxBindLink::TFmxBindLink;

    TAssigningValueEvent OnAssigningValue;
    void Fill() override;
    // Control to field: the dataset goes into edit when browsing.
    void UpdateRecord();
};

class TLinkPropertyToField : public TFmxBindLink {
public:
    TLinkPropertyToField(
        TAbsDtSrc *pDataSource, const QString &pFieldName, QObject *pComponent, const QString &pProperty);

    const QString &ComponentProperty() const { return FProperty; }
    void Fill() override;

private:
    QString FProperty;
};

struct TPN_FMXBindControlInfo {
    QPointer<QObject> Component;
    TLinkControlToField *BindLink = nullptr;
    TPN_FMXInputKind InputKind = fmxikDefault;
    TFieldType DateTimeFieldType = ftUnknown;
    bool DateTimeControlConfigured = false;
    bool UpdatingDateTimeText = false;
    bool PendingDateTimeCaret = false;
    QString PendingDateTimeRawText;
    bool NumericControlConfigured = false;
    bool UpdatingNumericText = false;
    int NumericScale = 0;
    bool UseFieldEditMask = false;
    bool UpdatingEditMaskText = false;
    int OldMaxLength = 0;
    Qt::InputMethodHints OldKeyboardType;
    TNotifyEvent OldOnEnter;
    TNotifyEvent OldOnExit;
    TFmxKeyEvent OldOnKeyDown;
    TNotifyEvent OldOnTyping;
    TNotifyEvent OldOnChangeTracking;
};

struct TPN_FMXListViewBindInfo {
    ~TPN_FMXListViewBindInfo();

    QPointer<TNorviaFMXListView> ListView;
    std::unique_ptr<TAdapterListViewExDataSet> Adapter;
    TItemClickEvent OldOnItemClick;
    TItemClickEvent OldOnItemClickEx;
};

class TPN_FMXBindContext : public QObject {
    Q_OBJECT
public:
    explicit TPN_FMXBindContext(QObject *AOwner = nullptr);
    ~TPN_FMXBindContext() override;

    QObject *KeyboardFrame() const { return FKeyboardFrame; }
    void SetKeyboardFrame(QObject *pFrame) { FKeyboardFrame = pFrame; }

    void Clear();
    void SetInputKind(QObject *pComponent, TPN_FMXInputKind pInputKind);
    TLinkControlToField *SetField(
        TAbsDtSrc *pDtSrc, const QStringList &pFields, QObject *pComponent, bool pUseFieldEditMask);
    TLinkPropertyToField *SetField(TAbsDtSrc *pDtSrc, const QStringList &pFields, QObject *pComponent,
        const QString &pComponentProperty);
    TAdapterListViewExDataSet *SetField(TAbsDtSrc *pDtSrc, const QStringList &pFields,
        TNorviaFMXListView *pListView, const QStringList &pComponentNames,
        const TListViewExDataSetFrameClass &pFrameClass, float pItemHeight,
        const TListViewExDataSetBindEvent &pOnBindView);

    // The info of a control given an input kind; nullptr when none.
    TPN_FMXBindControlInfo *Info(const QObject *pComponent) const;

    // The number in the text, in any of the two decimal notations ("1.234,5", "1,234.5").
    static bool ParseNumber(const QString &pText, double &pValue);

private:
    void HandleEnter(TPN_FMXBindControlInfo &pInfo);
    void HandleExit(TPN_FMXBindControlInfo &pInfo);
    void HandleChangeTracking(TPN_FMXBindControlInfo &pInfo);
    void HandleKeyDown(
        TPN_FMXBindControlInfo &pInfo, quint16 &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift);
    void HandleTyping(TPN_FMXBindControlInfo &pInfo);
    void HandleAssigningValue(TLinkControlToField *pLink, bool pToControl, QString &pValue, bool &pHandled);
    void ExitSteps(TPN_FMXBindControlInfo &pInfo);
    TField *BoundField(const TPN_FMXBindControlInfo &pInfo) const;
    void ConfigureDateTime(TPN_FMXBindControlInfo &pInfo, TFieldType pType);
    void ConfigureNumeric(TPN_FMXBindControlInfo &pInfo, TField *pField);
    void FormatNumber(TPN_FMXBindControlInfo &pInfo);
    void ApplyFieldEditMask(TPN_FMXBindControlInfo &pInfo, const TField *pCampo);
    void ApplyDateTimeMask(TPN_FMXBindControlInfo &pInfo, TFmxEdit &pEdit);
    void SwitchPrediction(QObject *pComponent);
    void SyncKeyboardText(QObject *pComponent);
    void ShowLayout(TPN_FMXInputKind pKind);
    void LearnWord();
    void RestoreHandlers();
    void ItemClick(QObject *Sender, int AIndex, QWidget *AView, bool pEx);

    QPointer<QObject> FKeyboardFrame;
    std::vector<std::unique_ptr<TFmxBindLink>> FBindLinks;
    std::vector<std::unique_ptr<TPN_FMXBindControlInfo>> FControlInfos;
    std::vector<std::unique_ptr<TPN_FMXListViewBindInfo>> FListViewBindings;
};
