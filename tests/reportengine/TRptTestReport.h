#pragma once
// A small report over an in-memory table for the engine's tests: ID, GRUPO, VALOR, TEXTO, DATA;
// pages of 100 x 100 mm with 10 mm margins (an 80 mm body), so that band heights in tens of
// millimetres make page breaks easy to count.

#include "data/dataset/TAbsMemDataSet.h"
#include "reportengine/TRptBuilder.h"
#include "reportengine/TRptDevices.h"
#include "reportengine/TRptPipeline.h"

#include <QStringList>

class TRptTestReport {
public:
    TRptTestReport()
        : Pipeline(nullptr, QStringLiteral("ppDBPipeline"))
        , ItensPipeline(nullptr, QStringLiteral("ppDBPipeline_Itens"))
        , Report(nullptr, QStringLiteral("ppRep_Teste"))
    {
        Dados.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        Dados.FieldDefs().Add(QStringLiteral("GRUPO"), ftString, 20);
        Dados.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
        Dados.FieldDefs().Add(QStringLiteral("TEXTO"), ftMemo);
        Dados.FieldDefs().Add(QStringLiteral("DATA"), ftDate);
        Dados.CreateDataSet();
        Pipeline.SetDataSet(&Dados);
        Report.SetDataPipeline(&Pipeline);
        Report.PageSetup.PaperMm = QSizeF(100, 100);
        Report.PageSetup.MarginsMm = QMarginsF(10, 10, 10, 10);
    }

    void AddRow(
        int pId, const QString &pGrupo = QString(), double pValor = 0, const QString &pTexto = QString())
    {
        Dados.Append();
        Dados.FieldByName(QStringLiteral("ID")).SetAsInteger(pId);
        Dados.FieldByName(QStringLiteral("GRUPO")).SetAsString(pGrupo);
        Dados.FieldByName(QStringLiteral("VALOR")).SetAsFloat(pValor);
        Dados.FieldByName(QStringLiteral("TEXTO")).SetAsString(pTexto);
        Dados.Post();
    }
    // pCount rows numbered from pFirst in group pGrupo.
    void AddRows(int pFirst, int pCount, const QString &pGrupo = QString(), double pValor = 1)
    {
        for (int i = 0; i < pCount; ++i)
            AddRow(pFirst + i, pGrupo, pValor);
    }

    // The detail band pHeightMm high with the ID text "ppDBText_ID".
    TRptDBText *DetailId(double pHeightMm = 10)
    {
        Report.Detail()->HeightMm = pHeightMm;
        return Builder().DBText(Report.Detail(), QStringLiteral("ppDBText_ID"), &Pipeline,
            QStringLiteral("ID"), QRectF(0, 0, 20, qMin(5.0, pHeightMm)));
    }
    TRptGroup *GroupOnGrupo(double pHeaderMm = 10)
    {
        TRptGroup *group = Report.AddGroup(QStringLiteral("ppGroup_Grupo"));
        group->BreakField = QStringLiteral("GRUPO");
        group->Header()->HeightMm = pHeaderMm;
        Builder().DBText(group->Header(), QStringLiteral("ppDBText_Grupo"), &Pipeline,
            QStringLiteral("GRUPO"), QRectF(0, 0, 40, qMin(5.0, pHeaderMm)));
        return group;
    }
    TRptBuilder Builder() { return TRptBuilder(Report); }

    // Generates into a fresh page cache.
    std::unique_ptr<TRptPageCache> Generate()
    {
        auto pages = std::make_unique<TRptPageCache>();
        Report.Print(*pages);
        return pages;
    }

    TAbsMemDataSet Dados;
    TRptPipeline Pipeline;
    // A second table for details and sub-reports, set up by the tests that use it.
    TAbsMemDataSet Itens;
    TRptPipeline ItensPipeline;
    TRptReport Report;
};

// The zebra's two colours.
inline constexpr QRgb Cinza = 0xFFE4E4E4;
inline constexpr QRgb Branco = 0xFFFFFFFF;

// Groups A (3 x 1.5) and B (12 x 2): three pages with a page footer "Página n de m", group
// totals in the group footers and the grand total in the summary; a zebra shape in the flag form
// behind the detail. Page 1 holds A and the first two rows of B. pLinhas keeps the first rows
// only: the rows a report has while the rest is still coming.
struct TRelatorioTotais : TRptTestReport {
    explicit TRelatorioTotais(int pLinhas = 15)
    {
        AddRows(1, qMin(3, pLinhas), QStringLiteral("A"), 1.5);
        AddRows(4, qBound(0, pLinhas - 3, 12), QStringLiteral("B"), 2);
        Report.PageFooter()->HeightMm = 10;
        Builder().SystemVariable(Report.PageFooter(), QStringLiteral("ppSystemVariable_Pagina"),
            TRptSystemVariableKind::PageSetDesc, QRectF(0, 0, 60, 5));
        Report.Detail()->HeightMm = 10;
        auto *zebra = Report.Detail()->Add<TRptShape>(QStringLiteral("ppShape_Zebra"), 0, 0, 80, 10);
        zebra->PenColor = QColor();
        zebra->OnPrint = [this](TRptComponent &pShape) {
            static_cast<TRptShape &>(pShape).BrushColor = QColor::fromRgb(FZebrado ? Cinza : Branco);
            FZebrado = !FZebrado;
        };
        Report.OnStartPass = [this](TRptReport &) { FZebrado = false; };
        DetailId();
        TRptGroup *grupo = GroupOnGrupo(5);
        grupo->Footer()->HeightMm = 5;
        Builder().DBCalc(grupo->Footer(), QStringLiteral("ppDBCalc_Grupo"), &Pipeline,
            QStringLiteral("VALOR"), TRptCalcFunction::Sum, QRectF(40, 0, 30, 5), grupo);
        Report.Summary()->HeightMm = 5;
        Builder().DBCalc(Report.Summary(), QStringLiteral("ppDBCalc_Total"), &Pipeline,
            QStringLiteral("VALOR"), TRptCalcFunction::Sum, QRectF(40, 0, 30, 5));
        auto *contagem = Builder().DBCalc(Report.Summary(), QStringLiteral("ppDBCalc_Contagem"), &Pipeline,
            QString(), TRptCalcFunction::Count, QRectF(0, 0, 30, 5));
        contagem->DisplayFormat = QStringLiteral("0 linhas");
    }
    bool FZebrado = false;
};

// The texts of the components named pObjectName on each page.
inline std::vector<QStringList> TextsPerPage(const TRptPageCache &pPages, const QString &pObjectName)
{
    std::vector<QStringList> pages;
    for (int i = 0; i < pPages.Count(); ++i)
        pages.push_back(pPages.Page(i)->TextsOf(pObjectName));
    return pages;
}

// "a..b" as texts.
inline QStringList Numbers(int pFirst, int pLast)
{
    QStringList numbers;
    for (int i = pFirst; i <= pLast; ++i)
        numbers << QString::number(i);
    return numbers;
}
