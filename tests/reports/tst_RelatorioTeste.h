#pragma once
// A fixed report for the runner's and the preview's tests: a data module with its queries on
// the default connection, its pipelines and a listing report; and a fixture with a fresh
// database as the default connection, the logged administrator and the alert service, which
// closes every preview window a test leaves open.

#include "../services/TAlertaTeste.h"

#include "core/TPN_Sistema.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TDbSchema.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "reportengine/TRptDevices.h"
#include "reportengine/TRptPage.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "reportengine/TRptViewer.h"
#include "reports/TRel_Visualisador.h"
#include "reports/TfRel_Visualizador.h"

#include <QDir>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <memory>

namespace TestSupport {

class TDMRel_Teste : public QObject {
public:
    explicit TDMRel_Teste(const QString &pSql)
    {
        FTrans = new TAbsTransactionReadOnly(this);
        FTrans->SetAbsDataBase(TBaseDadosPadrao::BD());
        FTrans->StartTransaction();
        Query = Consulta(pSql);
        Principal = Pipeline(QStringLiteral("ppPrincipal"), Query);
        Report = new TRptReport(this, QStringLiteral("ppReport"));
        Report->SetDataPipeline(Principal);
        auto *texto = Report->Detail()->Add<TRptDBText>(QStringLiteral("ppDBText1"), 0, 0, 60, 5);
        texto->Pipeline = Principal;
        texto->FieldName = QStringLiteral("A");
    }
    ~TDMRel_Teste() override
    {
        while (FTrans->InTransaction())
            FTrans->Commit();
    }

    TAbsQuery *Consulta(const QString &pSql)
    {
        auto *query = new TAbsQuery(this);
        query->SetAbsTransaction(FTrans);
        query->SQL().SetText(pSql);
        return query;
    }
    TRptPipeline *Pipeline(const QString &pNome, TDataSet *pDados, TRptPipeline *pMestre = nullptr)
    {
        auto *pipeline = new TRptPipeline(this, pNome);
        pipeline->SetDataSet(pDados);
        if (pMestre)
            pipeline->SetMaster(pMestre, QStringLiteral("A"), QStringLiteral("A"));
        return pipeline;
    }
    // A table filled in code, with one column A.
    TAbsMemDataSet *Tabela(const QList<int> &pValores)
    {
        auto *tabela = new TAbsMemDataSet(this);
        tabela->FieldDefs().Add(QStringLiteral("A"), ftInteger);
        tabela->CreateDataSet();
        for (int valor : pValores) {
            tabela->Append();
            tabela->FieldByName(QStringLiteral("A")).SetAsInteger(valor);
            tabela->Post();
        }
        return tabela;
    }

    TAbsTransaction *FTrans;
    TAbsQuery *Query;
    TRptPipeline *Principal;
    TRptReport *Report;
};

// "select A from" a series of pLinhas numbers.
inline QString SqlLinhas(int pLinhas)
{
    return QStringLiteral(
        "with recursive N (A) as (select 1 from RDB$DATABASE union all select A + 1 from N where A < %1) "
        "select A from N")
        .arg(pLinhas);
}

class TRelatorioTeste : public TAlertaTeste {
protected:
    // A window closed as its loading thread ends leaves its module to that thread's end, which
    // the main loop learns of later: the modules go before the connection their levels are on.
    void TearDown() override
    {
        FecharJanelas();
        EXPECT_TRUE(QTest::qWaitFor(
            [this] {
                return std::all_of(
                    FModulos.cbegin(), FModulos.cend(), [](const auto &m) { return m.isNull(); });
            },
            30000))
            << "a report module the runner took over was never freed";
        TRel_Visualisador::InstalarRelogio({});
        TAlertaTeste::TearDown();
    }

    // The demonstration rows on the test database, with dates and numbers as a Brazilian user
    // sees them: what the demo reports print.
    void CarregarDemonstracao()
    {
        TPN_Sistema::SetFormatSettingPtBR();
        auto anexo = TestDatabase::Connect(FPath);
        TDbSchema::ApplyFolder(*anexo, QDir(TestDatabase::SchemaDir()).filePath(QStringLiteral("demo")));
    }

    static QList<TfRel_Visualizador *> Janelas()
    {
        QList<TfRel_Visualizador *> janelas;
        for (TPNForm *form : TPNForm::Forms())
            if (auto *janela = qobject_cast<TfRel_Visualizador *>(form);
                janela && !janela->property("fechada").toBool())
                janelas << janela;
        return janelas;
    }
    static TfRel_Visualizador *Ultima()
    {
        const QList<TfRel_Visualizador *> janelas = Janelas();
        return janelas.isEmpty() ? nullptr : janelas.constLast();
    }
    static bool Concluida(TfRel_Visualizador *pJanela)
    {
        return QTest::qWaitFor([pJanela] { return pJanela->FCanClose && !pJanela->ppViewer->Busy(); }, 30000);
    }
    // Closes as the user would and waits until the window is gone.
    static void Fechar(TfRel_Visualizador *pJanela)
    {
        QPointer<TfRel_Visualizador> viva = pJanela;
        ASSERT_TRUE(Concluida(pJanela));
        pJanela->close();
        ASSERT_TRUE(QTest::qWaitFor([&viva] { return viva.isNull(); }, 10000));
    }
    static void FecharJanelas()
    {
        for (TfRel_Visualizador *janela : Janelas())
            Fechar(janela);
    }
    // The pages pRelatorio makes, generated here.
    static std::unique_ptr<TRptPageCache> Paginas(TRptReport &pRelatorio)
    {
        auto paginas = std::make_unique<TRptPageCache>();
        EXPECT_TRUE(pRelatorio.Print(*paginas));
        return paginas;
    }
    // The texts the component pComponente printed, page after page.
    static QStringList Textos(const TRptPageCache &pPaginas, const QString &pComponente)
    {
        QStringList textos;
        for (int i = 0; i < pPaginas.Count(); ++i)
            textos << pPaginas.Page(i)->TextsOf(pComponente);
        return textos;
    }
    // The report's data module, made as the report screens make it: the runner takes it over.
    TDMRel_Teste *Modulo(const QString &pSql)
    {
        auto *modulo = new TDMRel_Teste(pSql);
        FModulos << modulo;
        return modulo;
    }

    // Dialogs are recorded, never run: a test that expects none checks this list.
    TestToolkit::TDialogosGravados FDialogos;
    QList<QPointer<TDMRel_Teste>> FModulos;
};

} // namespace TestSupport
