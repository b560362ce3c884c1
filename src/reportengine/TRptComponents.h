#pragma once
// The components a band holds. Each prepares its drawing for one print of its band: it runs its
// events, reads its data and records display-list items relative to the band's top-left corner.
// Geometry is designed in millimetres inside the band.

#include "core/Rtl_Variant.h"
#include "reportengine/TRptPage.h"
#include "reportengine/TRptPipeline.h"

#include <QFontMetricsF>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class TRptBand;
class TRptGroup;

class TRptReport;
class TRptComponent;
class TRptText;
class TRptVariable;

// The width in reference dots of pText on one line at pFont, as the engine lays texts out.
double TRptTextWidth(const QString &pText, const QFont &pFont);

// Whether one-line texts at one font are wider than their boxes, as TRptTextWidth would say,
// without laying out every text a report prints: the sum of the characters' advances, each
// measured once, answers for a text well inside its box; only a text near its box's width, or
// one with characters whose shaping may change their widths, is laid out in full.
class TRptTextMeter {
public:
    explicit TRptTextMeter(const QFont &pFont);
    bool Wider(const QString &pText, double pWidth);

private:
    QFontMetricsF FMetrics;
    QHash<char16_t, double> FAdvances;
};

using TRptPrintEvent = std::function<void(TRptComponent &)>;
using TRptGetTextEvent = std::function<void(TRptText &, QString &)>;
using TRptCalcEvent = std::function<void(TRptVariable &, Variant &)>;

// What a run keeps of each print.
enum class TRptKeep {
    Items, // a page is drawn from it
    Texts, // a device of records reads each text and draws nothing
    Extent, // the pass that counts pages needs only where each component ends
};

// What one print of a component records.
struct TRptOutput {
    std::vector<TRptItem> Items; // dots, relative to the band's top-left corner
    double Bottom = 0; // dots from the band's top where the component ends once stretched
    double LineHeight = 0; // > 0: Items are text lines of this height that may split across pages
    double DesignBottom = 0;
    // Short of Items, a text records no items unless it stretches its band (its lines decide
    // where the rest goes).
    TRptKeep Keep = TRptKeep::Items;
};

class TRptComponent : public QObject {
    Q_OBJECT

public:
    explicit TRptComponent(TRptBand *pBand);

    TRptBand *Band() const;
    TRptReport *Report() const;
    QRectF GeometryMm() const { return FGeometryMm; }
    void SetGeometryMm(const QRectF &pGeometry) { FGeometryMm = pGeometry; }
    QRectF GeometryDots() const;
    bool Visible = true;
    // Runs before the component records its print (in both passes).
    TRptPrintEvent OnPrint;

    // Records one print; the base runs OnPrint and then Record when still visible.
    void Prepare(TRptOutput &pOut);
    // The height in dots this component would take, without running any event (keep-together
    // look-ahead).
    virtual double MeasureHeight() const;
    // Called by the engine at the start of every pass.
    virtual void StartPass() { }
    // The pipelines the component reads, which generation opens and indexes.
    virtual std::vector<TRptPipeline *> Pipelines() const { return {}; }

protected:
    virtual void Record(TRptOutput &pOut) = 0;

private:
    QRectF FGeometryMm;
};

// Text components: one text, formatted, optionally word-wrapped and stretching its band.
class TRptText : public TRptComponent {
    Q_OBJECT

public:
    explicit TRptText(TRptBand *pBand);

    TRptFont Font;
    QColor FontColor = Qt::black;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor BackColor; // invalid: transparent
    bool WordWrap = false;
    bool Stretch = false; // grows the band with its wrapped lines
    // Last chance to change the text about to print.
    TRptGetTextEvent OnGetText;

    // The text of the last print (after OnGetText).
    const QString &Text() const { return FText; }
    double MeasureHeight() const override;

protected:
    // The text before OnGetText.
    virtual QString RawText() const = 0;
    void Record(TRptOutput &pOut) override;

private:
    // pText broken into the lines of the box, in the font they print in (pFont, when given);
    // pWordCut, when given, gets for each line whether it ends inside a word.
    QStringList Lines(const QString &pText, double *pLineHeight, QFont *pFont = nullptr,
        std::vector<bool> *pWordCut = nullptr) const;
    QFont FittedFont(const QString &pText) const;
    // One QFont per component while its font stays the same, shared by every item it records.
    struct TFonteQt {
        TRptFont Font;
        QFont Qt;
        TRptTextMeter Meter;
    };
    TFonteQt &FonteQt() const;
    const QFont &QtFont() const { return FonteQt().Qt; }
    QString FText;
    mutable std::optional<TFonteQt> FQtFont;
};

class TRptLabel : public TRptText {
    Q_OBJECT
public:
    explicit TRptLabel(TRptBand *pBand);
    QString Caption;

protected:
    QString RawText() const override { return Caption; }
};

// Display formats: FormatFloat masks for numbers, FormatDateTime formats for dates; without one,
// the field's own display text.
class TRptDBText : public TRptText {
    Q_OBJECT
public:
    explicit TRptDBText(TRptBand *pBand);
    QPointer<TRptPipeline> Pipeline;
    std::vector<TRptPipeline *> Pipelines() const override { return { Pipeline }; }
    QString FieldName;
    QString DisplayFormat;

protected:
    QString RawText() const override;
};

// Word-wrapped text that stretches its band and splits across pages; from Lines or a field.
class TRptMemo : public TRptText {
    Q_OBJECT
public:
    explicit TRptMemo(TRptBand *pBand);
    QString Lines;
    QPointer<TRptPipeline> Pipeline;
    std::vector<TRptPipeline *> Pipelines() const override { return { Pipeline }; }
    QString FieldName;

protected:
    QString RawText() const override;
};

// A value computed by code on each print (OnCalc), kept between prints, reset every pass.
class TRptVariable : public TRptText {
    Q_OBJECT
public:
    explicit TRptVariable(TRptBand *pBand);
    Variant Value;
    QString DisplayFormat;
    TRptCalcEvent OnCalc;
    void StartPass() override { Value = Variant(); }

protected:
    void Record(TRptOutput &pOut) override;
    QString RawText() const override;
};

enum class TRptSystemVariableKind : quint8 {
    PageNumber,
    PageCount,
    PageSetDesc,
    PrintDate,
    PrintTime,
    PrintDateTime
};

// Page numbers from the running pass; date and time fixed when generation started.
class TRptSystemVariable : public TRptText {
    Q_OBJECT
public:
    explicit TRptSystemVariable(TRptBand *pBand);
    TRptSystemVariableKind Kind = TRptSystemVariableKind::PageSetDesc;
    QString DisplayFormat; // dates and times; empty for the Brazilian defaults

protected:
    QString RawText() const override;
};

enum class TRptCalcFunction : quint8 { Sum, Count, Min, Max, Average };
enum class TRptResetOn : quint8 { Report, Page, Group };

// A running aggregate of a field over the detail rows of its pipeline.
class TRptDBCalc : public TRptText {
    Q_OBJECT
public:
    explicit TRptDBCalc(TRptBand *pBand);
    QPointer<TRptPipeline> Pipeline;
    std::vector<TRptPipeline *> Pipelines() const override { return { Pipeline }; }
    QString FieldName; // not needed for Count
    TRptCalcFunction Function = TRptCalcFunction::Sum;
    TRptResetOn ResetOn = TRptResetOn::Report;
    QPointer<TRptGroup> ResetGroup; // with ResetOn Group
    QString DisplayFormat;

    Variant Value() const;
    void Accumulate();
    void Reset();
    void StartPass() override { Reset(); }

protected:
    QString RawText() const override;

private:
    double FSum = 0;
    qint64 FCount = 0;
    Variant FMin, FMax;
};

class TRptShape : public TRptComponent {
    Q_OBJECT
public:
    explicit TRptShape(TRptBand *pBand);
    TRptShapeKind Kind = TRptShapeKind::Rectangle;
    QColor PenColor = Qt::black; // invalid: no outline
    double PenWidthMm = 0.2;
    QColor BrushColor = Qt::white; // invalid: no fill

protected:
    void Record(TRptOutput &pOut) override;
};

// A line along the top edge (horizontal) or the left edge (vertical) of its rectangle.
class TRptLine : public TRptComponent {
    Q_OBJECT
public:
    explicit TRptLine(TRptBand *pBand);
    bool Vertical = false;
    QColor Color = Qt::black;
    double WeightMm = 0.3;

protected:
    void Record(TRptOutput &pOut) override;
};

// A picture from a field, from embedded bytes or, for layouts written in code only, a file.
class TRptImage : public TRptComponent {
    Q_OBJECT
public:
    explicit TRptImage(TRptBand *pBand);
    QPointer<TRptPipeline> Pipeline;
    std::vector<TRptPipeline *> Pipelines() const override { return { Pipeline }; }
    QString FieldName;
    QByteArray Bytes;
    QString FileName;
    bool Stretch = true; // fill the rectangle; off: natural size at the reference resolution
    bool KeepRatio = true;
    bool Center = true;

protected:
    void Record(TRptOutput &pOut) override;

private:
    QImage Load() const;
};

enum class TRptSubReportKind : quint8 { Child, Section };

// A report inside a band: a child prints in its band's flow on its own pipeline, a section on
// pages of its own.
class TRptSubReport : public TRptComponent {
    Q_OBJECT
public:
    explicit TRptSubReport(TRptBand *pBand);
    TRptSubReportKind Kind = TRptSubReportKind::Child;
    TRptReport &Child() const { return *FChild; }

protected:
    void Record(TRptOutput &) override { }

private:
    TRptReport *FChild; // owned as a Qt child
};
