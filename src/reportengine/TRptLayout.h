#pragma once
// The stored-layout format: the line "CALDRIX-LAYOUT/1", a line feed, then UTF-8 JSON with the page,
// the data views (SQL, typed parameters and master links, kept as data for whoever runs them), the
// bands, groups and components (docs/report-layout-format.md). Members keep their order, and
// members this version does not know survive a rewrite. Images are embedded; the format has no
// file references. Blobs of the former report platform are recognised and refused, never rewritten.

#include "reportengine/TRptReport.h"

#include <memory>

enum class TRptLayoutKind : quint8 { Current, LegacyBinary, LegacyText, Newer, Unknown };

struct TRptDataViewParameter {
    QString Name;
    QString Type; // "string", "integer", "float", "date", "datetime", "boolean"
    bool operator==(const TRptDataViewParameter &) const = default;
};

// A pipeline of a stored layout with the query that fills it.
struct TRptDataView {
    QString Sql;
    std::vector<TRptDataViewParameter> Parameters; // in order
};

class TRptLayout {
public:
    static constexpr char Magic[] = "CALDRIX-LAYOUT/1";

    TRptLayout();
    ~TRptLayout();

    // ERptError with a clear message for a legacy, newer, corrupt or oversized blob.
    static std::unique_ptr<TRptLayout> Load(const QByteArray &pBlob);
    static TRptLayoutKind Identify(const QByteArray &pBlob);
    // Throws the message of a blob that is not a current layout; nothing for a current one.
    static void CheckLoadable(const QByteArray &pBlob);
    // The layout as stored: the members read keep their place, unknown ones included.
    QByteArray Save() const;

    TRptReport &Report() { return *FReport; }
    // The layout's pipelines (owned by the report) with their data views, in stored order.
    TRptPipeline *AddPipeline(const QString &pName, TRptDataView pView = {});
    const std::vector<TRptPipeline *> &Pipelines() const { return FPipelines; }
    TRptPipeline *FindPipeline(const QString &pName) const;
    TRptDataView &DataView(const TRptPipeline &pPipeline);
    // Deletes the pipeline with its data view; what read it (components, the report, detail
    // pipelines) is left without a pipeline.
    void RemovePipeline(TRptPipeline *pPipeline);
    // Deletes the report's group (TRptReport::RemoveGroup) with what was stored of it.
    void RemoveGroup(TRptGroup *pGroup);

    // Largest blob accepted.
    static constexpr qsizetype MaxBytes = 64 * 1024 * 1024;

private:
    struct TState;
    std::unique_ptr<TState> FState;
    std::unique_ptr<TRptReport> FReport;
    std::vector<TRptPipeline *> FPipelines;
};
