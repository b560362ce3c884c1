#include "reportengine/TRptLayout.h"

#include "reportengine/TRptChart.h"
#include "reportengine/TRptCodes.h"
#include "reportengine/TRptPipeline.h"

#include <QBuffer>
#include <QFile>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

using TJson = nlohmann::ordered_json;

namespace {

const QString MensagemLegado = QStringLiteral(
    "Este layout foi gravado pelo gerador de relatórios anterior e não pode ser aberto. Ele foi mantido sem "
    "alteração; refaça-o no formato atual.");

[[noreturn]] void Corrompido(const QString &pDetalhe)
{
    throw ERptError(QStringLiteral("O layout está corrompido: %1").arg(pDetalhe));
}

// Limits that no sane layout reaches; past them a blob is treated as corrupt.
constexpr double MaxMm = 10000;
constexpr qsizetype MaxText = 4 * 1024 * 1024;

template <typename TEnum> struct TNames {
    std::vector<std::pair<TEnum, const char *>> Items;
    const char *Name(TEnum pValue) const
    {
        for (const auto &[value, name] : Items)
            if (value == pValue)
                return name;
        return Items.front().second;
    }
    TEnum Value(const std::string &pName, const char *pKey) const
    {
        for (const auto &[value, name] : Items)
            if (pName == name)
                return value;
        Corrompido(
            QStringLiteral("valor \"%1\" inválido em \"%2\".").arg(QString::fromStdString(pName), pKey));
    }
};

const TNames<TRptBandKind> BandKinds { { { TRptBandKind::Title, "title" },
    { TRptBandKind::PageHeader, "pageHeader" }, { TRptBandKind::GroupHeader, "groupHeader" },
    { TRptBandKind::Detail, "detail" }, { TRptBandKind::GroupFooter, "groupFooter" },
    { TRptBandKind::Summary, "summary" }, { TRptBandKind::PageFooter, "pageFooter" } } };
const TNames<QPageLayout::Orientation> Orientations { { { QPageLayout::Portrait, "portrait" },
    { QPageLayout::Landscape, "landscape" } } };
const TNames<TRptColumnOrder> ColumnOrders { { { TRptColumnOrder::Across, "across" },
    { TRptColumnOrder::Down, "down" } } };
const TNames<TRptSystemVariableKind> SystemKinds { { { TRptSystemVariableKind::PageNumber, "pageNumber" },
    { TRptSystemVariableKind::PageCount, "pageCount" },
    { TRptSystemVariableKind::PageSetDesc, "pageSetDesc" },
    { TRptSystemVariableKind::PrintDate, "printDate" }, { TRptSystemVariableKind::PrintTime, "printTime" },
    { TRptSystemVariableKind::PrintDateTime, "printDateTime" } } };
const TNames<TRptCalcFunction> Functions { { { TRptCalcFunction::Sum, "sum" },
    { TRptCalcFunction::Count, "count" }, { TRptCalcFunction::Min, "min" }, { TRptCalcFunction::Max, "max" },
    { TRptCalcFunction::Average, "average" } } };
const TNames<TRptResetOn> Resets { { { TRptResetOn::Report, "report" }, { TRptResetOn::Page, "page" },
    { TRptResetOn::Group, "group" } } };
const TNames<TRptShapeKind> Shapes { { { TRptShapeKind::Rectangle, "rectangle" },
    { TRptShapeKind::RoundRect, "roundRect" }, { TRptShapeKind::Ellipse, "ellipse" } } };
const TNames<TRptBarcodeType> BarcodeTypes { { { TRptBarcodeType::EAN13, "ean13" },
    { TRptBarcodeType::Code39, "code39" }, { TRptBarcodeType::Code128, "code128" },
    { TRptBarcodeType::Interleaved2of5, "interleaved2of5" } } };
const TNames<TRptSeriesKind> SeriesKinds { { { TRptSeriesKind::Bar, "bar" },
    { TRptSeriesKind::Line, "line" } } };
const TNames<TRptSubReportKind> SubKinds { { { TRptSubReportKind::Child, "child" },
    { TRptSubReportKind::Section, "section" } } };

const std::vector<std::pair<Qt::AlignmentFlag, const char *>> AlignmentNames { { Qt::AlignLeft, "left" },
    { Qt::AlignRight, "right" }, { Qt::AlignHCenter, "hcenter" }, { Qt::AlignJustify, "justify" },
    { Qt::AlignTop, "top" }, { Qt::AlignBottom, "bottom" }, { Qt::AlignVCenter, "vcenter" } };

// Reads or writes each member through the same code, so that both directions list the same
// members in the same order. Writing sets members in place (new ones go last); reading leaves a
// missing member at its default.
class TIo {
public:
    explicit TIo(bool pSaving)
        : FSaving(pSaving)
    {
    }
    bool Saving() const { return FSaving; }

    TJson &Object(TJson &pParent, const char *pKey)
    {
        if (FSaving && (!pParent.contains(pKey) || !pParent[pKey].is_object()))
            pParent[pKey] = TJson::object();
        if (!FSaving && pParent.contains(pKey) && !pParent[pKey].is_object())
            Corrompido(QStringLiteral("\"%1\" não é um objeto.").arg(QLatin1String(pKey)));
        return FSaving || pParent.contains(pKey) ? pParent[pKey] : Empty();
    }
    // An array member sized pCount when writing (extra elements go, missing ones are added).
    TJson &Array(TJson &pParent, const char *pKey, size_t pCount)
    {
        if (FSaving) {
            if (!pParent.contains(pKey) || !pParent[pKey].is_array())
                pParent[pKey] = TJson::array();
            TJson &array = pParent[pKey];
            while (array.size() > pCount)
                array.erase(array.size() - 1);
            while (array.size() < pCount)
                array.push_back(TJson::object());
            return array;
        }
        if (!pParent.contains(pKey))
            return Empty();
        if (!pParent[pKey].is_array())
            Corrompido(QStringLiteral("\"%1\" não é uma lista.").arg(QLatin1String(pKey)));
        for (const TJson &element : pParent[pKey])
            if (!element.is_object())
                Corrompido(QStringLiteral("um elemento de \"%1\" não é um objeto.").arg(QLatin1String(pKey)));
        return pParent[pKey];
    }

    void Value(TJson &pJson, const char *pKey, bool &pValue) { Simple(pJson, pKey, pValue); }
    void Value(TJson &pJson, const char *pKey, int &pValue, int pMin, int pMax)
    {
        Simple(pJson, pKey, pValue);
        if (pValue < pMin || pValue > pMax)
            Corrompido(QStringLiteral("\"%1\" fora dos limites (%2).").arg(QLatin1String(pKey)).arg(pValue));
    }
    void Mm(TJson &pJson, const char *pKey, double &pValue, double pMin = 0)
    {
        Simple(pJson, pKey, pValue);
        CheckMm(pKey, pValue, pMin);
    }
    void Value(TJson &pJson, const char *pKey, QString &pValue)
    {
        if (FSaving) {
            pJson[pKey] = pValue.toStdString();
            return;
        }
        if (!pJson.contains(pKey))
            return;
        const std::string &text = pJson[pKey].get_ref<const std::string &>();
        if (qsizetype(text.size()) > MaxText)
            Corrompido(QStringLiteral("texto de \"%1\" grande demais.").arg(QLatin1String(pKey)));
        pValue = QString::fromStdString(text);
    }
    void Value(TJson &pJson, const char *pKey, QColor &pValue)
    {
        QString text = pValue.isValid() ? pValue.name(QColor::HexArgb) : QString();
        Value(pJson, pKey, text);
        if (!FSaving && pJson.contains(pKey)) {
            pValue = text.isEmpty() ? QColor() : QColor::fromString(text);
            if (!text.isEmpty() && !pValue.isValid())
                Corrompido(QStringLiteral("cor \"%1\" inválida.").arg(text));
        }
    }
    void Value(TJson &pJson, const char *pKey, QRectF &pValue)
    {
        if (FSaving) {
            pJson[pKey] = { pValue.left(), pValue.top(), pValue.width(), pValue.height() };
            return;
        }
        if (!pJson.contains(pKey))
            return;
        const TJson &array = pJson[pKey];
        if (!array.is_array() || array.size() != 4)
            Corrompido(QStringLiteral("\"%1\" precisa de quatro números.").arg(QLatin1String(pKey)));
        double values[4];
        for (int i = 0; i < 4; ++i) {
            values[i] = array[i].get<double>();
            CheckMm(pKey, values[i], i < 2 ? -MaxMm : 0);
        }
        pValue = QRectF(values[0], values[1], values[2], values[3]);
    }
    void Value(TJson &pJson, const char *pKey, QByteArray &pValue)
    {
        QString text = FSaving ? QString::fromLatin1(pValue.toBase64()) : QString();
        Value(pJson, pKey, text);
        if (!FSaving && pJson.contains(pKey)) {
            auto decoded
                = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                Corrompido(QStringLiteral("\"%1\" não está em base64.").arg(QLatin1String(pKey)));
            pValue = *decoded;
        }
    }
    void Value(TJson &pJson, const char *pKey, Qt::Alignment &pValue)
    {
        QStringList names;
        for (const auto &[flag, name] : AlignmentNames)
            if (pValue.testFlag(flag))
                names << QLatin1String(name);
        QString text = names.join(QLatin1Char(' '));
        Value(pJson, pKey, text);
        if (FSaving || !pJson.contains(pKey))
            return;
        pValue = {};
        for (const QString &name : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            auto found = std::find_if(AlignmentNames.begin(), AlignmentNames.end(),
                [&](const auto &pEntry) { return name == QLatin1String(pEntry.second); });
            if (found == AlignmentNames.end())
                Corrompido(QStringLiteral("alinhamento \"%1\" inválido.").arg(name));
            pValue |= found->first;
        }
    }
    template <typename TEnum>
    void Enum(TJson &pJson, const char *pKey, TEnum &pValue, const TNames<TEnum> &pNames)
    {
        if (FSaving)
            pJson[pKey] = pNames.Name(pValue);
        else if (pJson.contains(pKey))
            pValue = pNames.Value(pJson[pKey].get<std::string>(), pKey);
    }

private:
    template <typename T> void Simple(TJson &pJson, const char *pKey, T &pValue)
    {
        if (FSaving)
            pJson[pKey] = pValue;
        else if (pJson.contains(pKey))
            pValue = pJson[pKey].get<T>();
    }
    static void CheckMm(const char *pKey, double pValue, double pMin)
    {
        if (!std::isfinite(pValue) || pValue < pMin || pValue > MaxMm)
            Corrompido(QStringLiteral("\"%1\" fora dos limites (%2).").arg(QLatin1String(pKey)).arg(pValue));
    }
    static TJson &Empty()
    {
        static TJson empty;
        empty = TJson::object();
        return empty;
    }
    bool FSaving;
};

// Pipelines and groups are written as names.
struct TNamed {
    std::map<QString, TRptPipeline *> Pipelines;
};

} // namespace

struct TRptLayout::TState {
    TJson Document = TJson::object();
    std::map<const TRptPipeline *, TRptDataView> Views;
};

namespace {

class TLayoutIo : public TIo {
public:
    TLayoutIo(bool pSaving, TRptLayout &pLayout, std::map<const TRptPipeline *, TRptDataView> &pViews)
        : TIo(pSaving)
        , FLayout(pLayout)
        , FViews(pViews)
    {
    }

    void Document(TJson &pRoot)
    {
        Pipelines(Array(pRoot, "pipelines", FLayout.Pipelines().size()));
        Report(Object(pRoot, "report"), FLayout.Report());
    }

private:
    void PipelineRef(TJson &pJson, const char *pKey, QPointer<TRptPipeline> &pPipeline)
    {
        QString name = pPipeline ? pPipeline->objectName() : QString();
        Value(pJson, pKey, name);
        if (!Saving() && pJson.contains(pKey))
            pPipeline = FindPipeline(name, pKey);
    }
    TRptPipeline *FindPipeline(const QString &pName, const char *pKey)
    {
        if (pName.isEmpty())
            return nullptr;
        TRptPipeline *pipeline = FLayout.FindPipeline(pName);
        if (!pipeline)
            Corrompido(QStringLiteral("\"%1\" cita o pipeline \"%2\", que não existe.")
                           .arg(QLatin1String(pKey), pName));
        return pipeline;
    }

    void Pipelines(TJson &pArray)
    {
        if (!Saving())
            for (TJson &json : pArray) {
                QString name;
                Value(json, "name", name);
                if (name.isEmpty() || FLayout.FindPipeline(name))
                    Corrompido(QStringLiteral("pipeline sem nome ou repetido (\"%1\").").arg(name));
                FLayout.AddPipeline(name);
            }
        for (size_t i = 0; i < pArray.size() && i < FLayout.Pipelines().size(); ++i)
            Pipeline(pArray[i], *FLayout.Pipelines()[i]);
    }

    void Pipeline(TJson &pJson, TRptPipeline &pPipeline)
    {
        TRptDataView &view = FViews[&pPipeline];
        QString name = pPipeline.objectName();
        Value(pJson, "name", name);
        Value(pJson, "sql", view.Sql);
        TJson &parameters = Array(pJson, "parameters", view.Parameters.size());
        if (!Saving())
            view.Parameters.resize(parameters.size());
        for (size_t i = 0; i < parameters.size(); ++i) {
            Value(parameters[i], "name", view.Parameters[i].Name);
            Value(parameters[i], "type", view.Parameters[i].Type);
        }
        QString master = pPipeline.Master() ? pPipeline.Master()->objectName() : QString();
        QString detailFields = pPipeline.DetailFields().join(QLatin1Char(';'));
        QString masterFields = pPipeline.MasterFields().join(QLatin1Char(';'));
        Value(pJson, "master", master);
        Value(pJson, "detailFields", detailFields);
        Value(pJson, "masterFields", masterFields);
        Value(pJson, "openDataSource", pPipeline.OpenDataSource);
        Value(pJson, "closeDataSource", pPipeline.CloseDataSource);
        if (!Saving() && !master.isEmpty()) {
            try {
                pPipeline.SetMaster(FindPipeline(master, "master"), detailFields, masterFields);
            } catch (const ERptError &erro) {
                Corrompido(erro.Message());
            }
        }
    }

    void Page(TJson &pJson, TRptPageSetup &pPage)
    {
        double width = pPage.PaperMm.width(), height = pPage.PaperMm.height();
        Mm(pJson, "paperWidth", width, 1);
        Mm(pJson, "paperHeight", height, 1);
        pPage.PaperMm = QSizeF(width, height);
        Enum(pJson, "orientation", pPage.Orientation, Orientations);
        QRectF margins(
            pPage.MarginsMm.left(), pPage.MarginsMm.top(), pPage.MarginsMm.right(), pPage.MarginsMm.bottom());
        Value(pJson, "margins", margins);
        pPage.MarginsMm = QMarginsF(margins.left(), margins.top(), margins.width(), margins.height());
        Value(pJson, "columns", pPage.Columns, 1, 100);
        Mm(pJson, "columnGap", pPage.ColumnGapMm);
        Enum(pJson, "columnOrder", pPage.ColumnOrder, ColumnOrders);
    }

    void Report(TJson &pJson, TRptReport &pReport)
    {
        QString name = pReport.objectName();
        Value(pJson, "name", name);
        pReport.setObjectName(name);
        Page(Object(pJson, "page"), pReport.PageSetup);
        QPointer<TRptPipeline> pipeline = pReport.DataPipeline();
        PipelineRef(pJson, "pipeline", pipeline);
        pReport.SetDataPipeline(pipeline);
        // Groups exist before the bands, whose calcs may reset on them. (No reference into pJson is
        // kept across the insertion of another member: members live in one vector.)
        if (!Saving())
            for (TJson &group : Array(pJson, "groups", 0)) {
                QString groupName;
                Value(group, "name", groupName);
                pReport.AddGroup(groupName);
            }
        std::vector<TRptBand *> bands;
        for (TRptBandKind kind : { TRptBandKind::Title, TRptBandKind::PageHeader, TRptBandKind::Detail,
                 TRptBandKind::Summary, TRptBandKind::PageFooter })
            if (TRptBand *band = pReport.FindBand(kind))
                bands.push_back(band);
        TJson &bandArray = Array(pJson, "bands", bands.size());
        for (size_t i = 0; i < bandArray.size(); ++i) {
            TRptBandKind kind = Saving() ? bands[i]->Kind() : TRptBandKind::Detail;
            Enum(bandArray[i], "kind", kind, BandKinds);
            if (!Saving() && (kind == TRptBandKind::GroupHeader || kind == TRptBandKind::GroupFooter))
                Corrompido(QStringLiteral("banda de grupo fora de um grupo."));
            if (!Saving() && pReport.FindBand(kind))
                Corrompido(QStringLiteral("banda \"%1\" repetida.").arg(QLatin1String(BandKinds.Name(kind))));
            Band(bandArray[i], Saving() ? *bands[i] : *pReport.Band(kind));
        }
        TJson &groups = Array(pJson, "groups", pReport.Groups().size());
        for (size_t i = 0; i < groups.size(); ++i)
            Group(groups[i], *pReport.Groups()[i]);
    }

    void Group(TJson &pJson, TRptGroup &pGroup)
    {
        QString name = pGroup.objectName();
        Value(pJson, "name", name);
        Value(pJson, "breakField", pGroup.BreakField);
        Value(pJson, "keepTogether", pGroup.KeepTogether);
        Value(pJson, "newPage", pGroup.NewPage);
        Value(pJson, "reprintHeader", pGroup.ReprintHeader);
        Band(Object(pJson, "header"), *pGroup.Header());
        Band(Object(pJson, "footer"), *pGroup.Footer());
    }

    void Band(TJson &pJson, TRptBand &pBand)
    {
        Mm(pJson, "height", pBand.HeightMm);
        Value(pJson, "stretch", pBand.Stretch);
        Value(pJson, "visible", pBand.Visible);
        Value(pJson, "printOnFirstPage", pBand.PrintOnFirstPage);
        Value(pJson, "printOnLastPage", pBand.PrintOnLastPage);
        Value(pJson, "alternateColor1", pBand.AlternateColor1);
        Value(pJson, "alternateColor2", pBand.AlternateColor2);
        TJson &components = Array(pJson, "components", pBand.Components().size());
        for (size_t i = 0; i < components.size(); ++i)
            Component(components[i], pBand, i);
    }

    void Component(TJson &pJson, TRptBand &pBand, size_t pIndex)
    {
        QString type;
        if (Saving())
            type = TypeOf(*pBand.Components()[pIndex]);
        Value(pJson, "type", type);
        QString name = Saving() ? pBand.Components()[pIndex]->objectName() : QString();
        Value(pJson, "name", name);
        TRptComponent *component = Saving() ? pBand.Components()[pIndex] : Create(pBand, type, name);
        QRectF rect = component->GeometryMm();
        Value(pJson, "rect", rect);
        component->SetGeometryMm(rect);
        Value(pJson, "visible", component->Visible);
        if (auto *text = qobject_cast<TRptText *>(component))
            Text(pJson, *text);
        if (auto *label = qobject_cast<TRptLabel *>(component)) {
            Value(pJson, "caption", label->Caption);
        } else if (auto *db = qobject_cast<TRptDBText *>(component)) {
            PipelineRef(pJson, "pipeline", db->Pipeline);
            Value(pJson, "field", db->FieldName);
            Value(pJson, "displayFormat", db->DisplayFormat);
        } else if (auto *memo = qobject_cast<TRptMemo *>(component)) {
            Value(pJson, "lines", memo->Lines);
            PipelineRef(pJson, "pipeline", memo->Pipeline);
            Value(pJson, "field", memo->FieldName);
        } else if (auto *variable = qobject_cast<TRptVariable *>(component)) {
            Value(pJson, "displayFormat", variable->DisplayFormat);
        } else if (auto *system = qobject_cast<TRptSystemVariable *>(component)) {
            Enum(pJson, "kind", system->Kind, SystemKinds);
            Value(pJson, "displayFormat", system->DisplayFormat);
        } else if (auto *calc = qobject_cast<TRptDBCalc *>(component)) {
            Calc(pJson, *calc);
        } else if (auto *shape = qobject_cast<TRptShape *>(component)) {
            Enum(pJson, "shape", shape->Kind, Shapes);
            Value(pJson, "penColor", shape->PenColor);
            Mm(pJson, "penWidth", shape->PenWidthMm);
            Value(pJson, "brushColor", shape->BrushColor);
        } else if (auto *line = qobject_cast<TRptLine *>(component)) {
            Value(pJson, "vertical", line->Vertical);
            Value(pJson, "color", line->Color);
            Mm(pJson, "weight", line->WeightMm);
        } else if (auto *image = qobject_cast<TRptImage *>(component)) {
            Image(pJson, *image);
        } else if (auto *barcode = qobject_cast<TRptBarcode *>(component)) {
            Enum(pJson, "symbology", barcode->Type, BarcodeTypes);
            Value(pJson, "data", barcode->Data);
            PipelineRef(pJson, "pipeline", barcode->Pipeline);
            Value(pJson, "field", barcode->FieldName);
            Value(pJson, "color", barcode->Color);
        } else if (auto *qr = qobject_cast<TRptQRCode *>(component)) {
            Value(pJson, "data", qr->Data);
            PipelineRef(pJson, "pipeline", qr->Pipeline);
            Value(pJson, "field", qr->FieldName);
            Value(pJson, "color", qr->Color);
        } else if (auto *chart = qobject_cast<TRptChart *>(component)) {
            Chart(pJson, *chart);
        } else if (auto *sub = qobject_cast<TRptSubReport *>(component)) {
            Enum(pJson, "kind", sub->Kind, SubKinds);
            Report(Object(pJson, "report"), sub->Child());
        }
    }

    void Text(TJson &pJson, TRptText &pText)
    {
        TJson &font = Object(pJson, "font");
        Value(font, "family", pText.Font.Family);
        Simple(font, "size", pText.Font.SizePt, 1, 500);
        Value(font, "bold", pText.Font.Bold);
        Value(font, "italic", pText.Font.Italic);
        Value(font, "underline", pText.Font.Underline);
        Value(pJson, "color", pText.FontColor);
        Value(pJson, "backColor", pText.BackColor);
        Value(pJson, "alignment", pText.Alignment);
        Value(pJson, "wordWrap", pText.WordWrap);
        Value(pJson, "stretch", pText.Stretch);
    }

    void Chart(TJson &pJson, TRptChart &pChart)
    {
        Value(pJson, "title", pChart.Title);
        Value(pJson, "showLegend", pChart.ShowLegend);
        Value(pJson, "axisXTitle", pChart.AxisXTitle);
        Value(pJson, "axisYTitle", pChart.AxisYTitle);
        Value(pJson, "axisXLabelsAngle", pChart.AxisXLabelsAngle, -90, 90);
        Simple(pJson, "axisYIncrement", pChart.AxisYIncrement, 0, 1e9);
        TJson &series = Array(pJson, "series", pChart.Series.size());
        if (!Saving())
            pChart.Series.resize(series.size());
        for (size_t i = 0; i < series.size(); ++i) {
            TRptSeries &one = pChart.Series[i];
            Value(series[i], "title", one.Title);
            Enum(series[i], "kind", one.Kind, SeriesKinds);
            Value(series[i], "color", one.Color);
            Simple(series[i], "lineWidth", one.LineWidth, 0, 20);
            Value(series[i], "squarePoints", one.SquarePoints);
            PipelineRef(series[i], "pipeline", one.Pipeline);
            Value(series[i], "labelField", one.LabelField);
            Value(series[i], "valueField", one.ValueField);
            TJson &points = Array(series[i], "points", one.Points.size());
            if (!Saving())
                one.Points.resize(points.size());
            for (size_t p = 0; p < points.size(); ++p) {
                Value(points[p], "label", one.Points[p].first);
                Simple(points[p], "value", one.Points[p].second, -1e15, 1e15);
            }
        }
    }

    void Calc(TJson &pJson, TRptDBCalc &pCalc)
    {
        PipelineRef(pJson, "pipeline", pCalc.Pipeline);
        Value(pJson, "field", pCalc.FieldName);
        Enum(pJson, "function", pCalc.Function, Functions);
        Enum(pJson, "resetOn", pCalc.ResetOn, Resets);
        QString group = pCalc.ResetGroup ? pCalc.ResetGroup->objectName() : QString();
        Value(pJson, "resetGroup", group);
        Value(pJson, "displayFormat", pCalc.DisplayFormat);
        if (Saving() || group.isEmpty())
            return;
        for (TRptGroup *candidate : pCalc.Report()->Groups())
            if (candidate->objectName() == group)
                pCalc.ResetGroup = candidate;
        if (!pCalc.ResetGroup)
            Corrompido(QStringLiteral("\"resetGroup\" cita o grupo \"%1\", que não existe.").arg(group));
    }

    void Image(TJson &pJson, TRptImage &pImage)
    {
        PipelineRef(pJson, "pipeline", pImage.Pipeline);
        Value(pJson, "field", pImage.FieldName);
        // Stored layouts carry their pictures: a file of a layout made in code is embedded.
        QByteArray bytes = pImage.Bytes;
        if (Saving() && bytes.isEmpty() && !pImage.FileName.isEmpty()) {
            QFile file(pImage.FileName);
            if (file.open(QIODevice::ReadOnly))
                bytes = file.readAll();
        }
        Value(pJson, "image", bytes);
        pImage.Bytes = bytes;
        Value(pJson, "stretch", pImage.Stretch);
        Value(pJson, "keepRatio", pImage.KeepRatio);
        Value(pJson, "center", pImage.Center);
    }

    void Simple(TJson &pJson, const char *pKey, double &pValue, double pMin, double pMax)
    {
        if (Saving()) {
            pJson[pKey] = pValue;
            return;
        }
        if (!pJson.contains(pKey))
            return;
        pValue = pJson[pKey].get<double>();
        if (!std::isfinite(pValue) || pValue < pMin || pValue > pMax)
            Corrompido(QStringLiteral("\"%1\" fora dos limites (%2).").arg(QLatin1String(pKey)).arg(pValue));
    }

    static QString TypeOf(const TRptComponent &pComponent)
    {
        return QString::fromLatin1(pComponent.metaObject()->className()).mid(4); // after "TRpt"
    }
    static TRptComponent *Create(TRptBand &pBand, const QString &pType, const QString &pName)
    {
        static const std::map<QString, std::function<TRptComponent *(TRptBand &, const QString &)>> makers = {
            { QStringLiteral("Label"), Maker<TRptLabel>() },
            { QStringLiteral("DBText"), Maker<TRptDBText>() },
            { QStringLiteral("Memo"), Maker<TRptMemo>() },
            { QStringLiteral("Variable"), Maker<TRptVariable>() },
            { QStringLiteral("SystemVariable"), Maker<TRptSystemVariable>() },
            { QStringLiteral("DBCalc"), Maker<TRptDBCalc>() },
            { QStringLiteral("Shape"), Maker<TRptShape>() },
            { QStringLiteral("Line"), Maker<TRptLine>() },
            { QStringLiteral("Image"), Maker<TRptImage>() },
            { QStringLiteral("SubReport"), Maker<TRptSubReport>() },
            { QStringLiteral("Barcode"), Maker<TRptBarcode>() },
            { QStringLiteral("QRCode"), Maker<TRptQRCode>() },
            { QStringLiteral("Chart"), Maker<TRptChart>() },
        };
        const auto maker = makers.find(pType);
        if (maker == makers.end())
            Corrompido(QStringLiteral("componente de tipo \"%1\" desconhecido.").arg(pType));
        return maker->second(pBand, pName);
    }
    template <typename T> static std::function<TRptComponent *(TRptBand &, const QString &)> Maker()
    {
        return [](TRptBand &pBand, const QString &pName) { return pBand.Add<T>(pName, 0, 0, 0, 0); };
    }

    TRptLayout &FLayout;
    std::map<const TRptPipeline *, TRptDataView> &FViews;
};

} // namespace

TRptLayout::TRptLayout()
    : FState(std::make_unique<TState>())
    , FReport(std::make_unique<TRptReport>())
{
}

TRptLayout::~TRptLayout() = default;

TRptPipeline *TRptLayout::AddPipeline(const QString &pName, TRptDataView pView)
{
    auto *pipeline = new TRptPipeline(FReport.get(), pName);
    FPipelines.push_back(pipeline);
    FState->Views[pipeline] = std::move(pView);
    return pipeline;
}

TRptPipeline *TRptLayout::FindPipeline(const QString &pName) const
{
    for (TRptPipeline *pipeline : FPipelines)
        if (pipeline->objectName() == pName)
            return pipeline;
    return nullptr;
}

TRptDataView &TRptLayout::DataView(const TRptPipeline &pPipeline)
{
    return FState->Views[&pPipeline];
}

namespace {

// The stored members of the element at pIndex go with it, so that the ones after it keep theirs.
void ApagarGuardado(TJson &pParent, const char *pKey, size_t pIndex)
{
    if (pParent.is_object() && pParent.contains(pKey) && pParent[pKey].is_array()
        && pIndex < pParent[pKey].size())
        pParent[pKey].erase(pIndex);
}

} // namespace

void TRptLayout::RemovePipeline(TRptPipeline *pPipeline)
{
    const auto posicao = std::find(FPipelines.begin(), FPipelines.end(), pPipeline);
    if (posicao == FPipelines.end())
        return;
    ApagarGuardado(FState->Document, "pipelines", static_cast<size_t>(posicao - FPipelines.begin()));
    FState->Views.erase(pPipeline);
    FPipelines.erase(posicao);
    delete pPipeline;
}

void TRptLayout::RemoveGroup(TRptGroup *pGroup)
{
    const std::vector<TRptGroup *> &grupos = FReport->Groups();
    const auto posicao = std::find(grupos.begin(), grupos.end(), pGroup);
    if (posicao == grupos.end())
        return;
    if (FState->Document.contains("report"))
        ApagarGuardado(FState->Document["report"], "groups", static_cast<size_t>(posicao - grupos.begin()));
    FReport->RemoveGroup(pGroup);
}

TRptLayoutKind TRptLayout::Identify(const QByteArray &pBlob)
{
    const QByteArray prefix = QByteArrayLiteral("CALDRIX-LAYOUT/");
    if (pBlob.startsWith(QByteArray(QByteArray(Magic) + '\n')))
        return TRptLayoutKind::Current;
    if (pBlob.startsWith(prefix)) {
        const qsizetype end = pBlob.indexOf('\n');
        bool number = false;
        const int version
            = end > prefix.size() ? pBlob.mid(prefix.size(), end - prefix.size()).toInt(&number) : 0;
        return number && version > 1 ? TRptLayoutKind::Newer : TRptLayoutKind::Unknown;
    }
    if (pBlob.startsWith("TPF0"))
        return TRptLayoutKind::LegacyBinary;
    QByteArray start = pBlob.left(64);
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    start = start.trimmed();
    if (start.startsWith("object ") || start.startsWith("inherited "))
        return TRptLayoutKind::LegacyText;
    return TRptLayoutKind::Unknown;
}

void TRptLayout::CheckLoadable(const QByteArray &pBlob)
{
    if (pBlob.size() > MaxBytes)
        Corrompido(QStringLiteral("tamanho de %1 bytes acima do limite.").arg(pBlob.size()));
    switch (Identify(pBlob)) {
    case TRptLayoutKind::Current:
        return;
    case TRptLayoutKind::LegacyBinary:
    case TRptLayoutKind::LegacyText:
        throw ERptError(MensagemLegado);
    case TRptLayoutKind::Newer: {
        const QByteArray version = pBlob.left(pBlob.indexOf('\n'));
        throw ERptError(QStringLiteral("Este layout foi gravado em um formato mais novo (%1) e não pode ser "
                                       "aberto nesta versão do sistema.")
                            .arg(QString::fromLatin1(version)));
    }
    case TRptLayoutKind::Unknown:
        break;
    }
    Corrompido(QStringLiteral("o conteúdo não começa por \"%1\".").arg(QLatin1String(Magic)));
}

std::unique_ptr<TRptLayout> TRptLayout::Load(const QByteArray &pBlob)
{
    CheckLoadable(pBlob);
    auto layout = std::make_unique<TRptLayout>();
    try {
        const QByteArray body = pBlob.mid(int(sizeof(Magic)));
        layout->FState->Document = TJson::parse(body.constData(), body.constData() + body.size());
        if (!layout->FState->Document.is_object())
            Corrompido(QStringLiteral("o conteúdo não é um objeto JSON."));
        TLayoutIo(false, *layout, layout->FState->Views).Document(layout->FState->Document);
    } catch (const TJson::exception &erro) {
        Corrompido(QString::fromUtf8(erro.what()));
    }
    return layout;
}

QByteArray TRptLayout::Save() const
{
    TJson document = FState->Document;
    TLayoutIo(true, const_cast<TRptLayout &>(*this), FState->Views).Document(document);
    return QByteArray(Magic) + '\n' + QByteArray::fromStdString(document.dump(2)) + '\n';
}
