// The fixed-report runner on the embedded database, offscreen: the choice between background
// and compatibility mode, the states of the preview window, captions, the printer of the
// search ini, file runs, the release of the data module and the alert of slow reports.

#include "tst_RelatorioTeste.h"

#include "../support/TRespostasModais.h"

#include "access/TOtr_Consulta.h"
#include "core/TPN_Sistema.h"
#include "reportengine/TRptViewer.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace TestSupport;

namespace {

class TRel_VisualisadorTest : public TRelatorioTeste { };

TEST(TRel_VisualisadorTitulo, TheTitleIsNormalisedToRelatorioColon)
{
    const struct {
        const char *Titulo;
        const char *Esperado;
    } casos[] = {
        { "Relatório de Tarefas", "Relatório: Tarefas" },
        { "RELATORIO - Tarefas", "Relatório: Tarefas" },
        { "Tarefa - Pontuação", "Relatório: Tarefa - Pontuação" },
        { "Relatorio: Suporte", "Relatório: Suporte" },
        { "Tela :Agenda", "Relatório: Tela :Agenda" },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(
            TRel_Visualisador::SetTitulo(QString::fromUtf8(caso.Titulo)), QString::fromUtf8(caso.Esperado))
            << caso.Titulo;
}

// Background mode moves the main query and its direct details; anything it cannot move sends
// the whole report to compatibility mode; a detail of a detail neither decides nor moves.
TEST_F(TRel_VisualisadorTest, TheModeFollowsTheMainDatasetAndItsDirectDetails)
{
    enum class TCaso { TudoFechado, PrincipalAberto, DetalheEmMemoria, DetalheDoDetalhe };
    const struct {
        TCaso Caso;
        bool SegundoPlano;
    } casos[] = {
        { TCaso::TudoFechado, true },
        { TCaso::PrincipalAberto, false },
        { TCaso::DetalheEmMemoria, false },
        { TCaso::DetalheDoDetalhe, true },
    };
    for (const auto &caso : casos) {
        TDMRel_Teste *modulo = Modulo(SqlLinhas(3));
        TRptPipeline *detalhe = nullptr;
        TRptPipeline *neto = nullptr;
        TDataSet *dadosNeto = nullptr;
        switch (caso.Caso) {
        case TCaso::TudoFechado:
            detalhe = modulo->Pipeline(
                QStringLiteral("ppDetalhe"), modulo->Consulta(SqlLinhas(2)), modulo->Principal);
            break;
        case TCaso::PrincipalAberto:
            modulo->Query->Open();
            break;
        case TCaso::DetalheEmMemoria:
            modulo->Pipeline(QStringLiteral("ppDetalhe"), modulo->Tabela({ 1, 2 }), modulo->Principal);
            break;
        case TCaso::DetalheDoDetalhe:
            detalhe = modulo->Pipeline(
                QStringLiteral("ppDetalhe"), modulo->Consulta(SqlLinhas(2)), modulo->Principal);
            dadosNeto = modulo->Tabela({ 1 });
            neto = modulo->Pipeline(QStringLiteral("ppNeto"), dadosNeto, detalhe);
            break;
        }
        TRel_Visualisador::SetReportForm(*modulo->Report, modulo, QStringLiteral("Modos"));
        TfRel_Visualizador *janela = Ultima();
        ASSERT_NE(janela, nullptr);
        EXPECT_EQ(janela->FSegundoPlano, caso.SegundoPlano) << int(caso.Caso);
        EXPECT_EQ(qobject_cast<TAbsRelDataset *>(modulo->Principal->DataSet()) != nullptr, caso.SegundoPlano);
        if (detalhe && caso.SegundoPlano) {
            EXPECT_NE(qobject_cast<TAbsRelDataset *>(detalhe->DataSet()), nullptr) << "direct details move";
        }
        if (neto) {
            EXPECT_EQ(neto->DataSet(), dadosNeto) << "a detail of a detail stays";
        }
        ASSERT_TRUE(Concluida(janela));
        EXPECT_FALSE(janela->FReportEmpty);
        EXPECT_GT(janela->ppViewer->PageCount(), 0) << int(caso.Caso);
        Fechar(janela);
    }
}

TEST_F(TRel_VisualisadorTest, ABackgroundRunWaitsThenShowsTheReportAndRefusesToCloseMeanwhile)
{
    TDMRel_Teste *modulo = Modulo(SqlLinhas(20));
    QPointer<TDMRel_Teste> vivo = modulo;
    TRel_Visualisador::SetReportForm(*modulo->Report, modulo, QStringLiteral("Relatório de Espera"));
    TfRel_Visualizador *janela = Ultima();
    ASSERT_NE(janela, nullptr);
    EXPECT_EQ(janela->Caption(), QStringLiteral("Relatório: Espera #1"));
    EXPECT_EQ(janela->FRelatorioName, QStringLiteral("Relatório: Espera"));
    EXPECT_EQ(janela->LabelEspera()->text(), QStringLiteral("Gerando relatório por favor aguarde"));
    EXPECT_NE(janela->Indicador(), nullptr);
    EXPECT_FALSE(janela->pnlPreviewBar->isVisible());
    janela->close();
    EXPECT_TRUE(janela->isVisible()) << "closing is refused while the data loads";

    ASSERT_TRUE(Concluida(janela));
    EXPECT_TRUE(janela->pnlPreviewBar->isVisible());
    EXPECT_FALSE(janela->LabelEspera()->isVisible());
    EXPECT_EQ(janela->Indicador(), nullptr);
    EXPECT_EQ(janela->ppViewer->PageCount(), 1);
    EXPECT_FALSE(janela->pnlStatusBar->text().endsWith(QStringLiteral("(Modo de Compatibilidade)")));
    Fechar(janela);
    EXPECT_TRUE(vivo.isNull()) << "the window frees the data module";
}

// With many rows the window shows a draft of page 1 while the thread still reads; it is still on
// view, the wait text gone, the toolbar hidden and closing refused, while the report counts its
// pages over every row; the report's own page 1, the same rows with the page total, takes its
// place. Few rows, or a detail query, show none.
TEST_F(TRel_VisualisadorTest, ManyRowsShowADraftOfThePageWhileTheRestLoads)
{
    const struct {
        int Linhas;
        bool ComDetalhe;
        bool Rascunho;
    } casos[] = { { 1000, false, true }, { 400, false, false }, { 1000, true, false } };
    for (const auto &caso : casos) {
        TDMRel_Teste *modulo = Modulo(SqlLinhas(caso.Linhas));
        auto *paginas = modulo->Report->PageHeader()->Add<TRptSystemVariable>(
            QStringLiteral("ppPaginas"), 100, 0, 60, 5);
        paginas->Kind = TRptSystemVariableKind::PageSetDesc;
        if (caso.ComDetalhe)
            modulo->Pipeline(QStringLiteral("ppDetalhe"), modulo->Consulta(SqlLinhas(2)), modulo->Principal);
        TRel_Visualisador::SetReportForm(*modulo->Report, modulo, QStringLiteral("Muitas linhas"));
        TfRel_Visualizador *janela = Ultima();
        ASSERT_NE(janela, nullptr);
        struct {
            bool Rascunho = false;
            bool Aguardando = false;
            QStringList Linhas;
            QStringList Paginas;
        } contando;
        QObject::connect(modulo->Report, &TRptReport::PageCountChanged, janela, [&contando, janela] {
            contando.Rascunho = janela->ppViewer->ShowsDraft();
            contando.Aguardando = !janela->FCanClose && !janela->pnlPreviewBar->isVisible()
                && !janela->LabelEspera()->isVisible() && janela->ppViewer->isVisible();
            if (janela->ppViewer->PageCount() == 0)
                return;
            const TRptPage &pagina = *janela->ppViewer->Pages().Page(0);
            contando.Linhas = pagina.TextsOf(QStringLiteral("ppDBText1"));
            contando.Paginas = pagina.TextsOf(QStringLiteral("ppPaginas"));
        });
        ASSERT_TRUE(Concluida(janela)) << caso.Linhas;
        EXPECT_EQ(contando.Rascunho, caso.Rascunho) << caso.Linhas << " " << caso.ComDetalhe;
        const TRptPageCache &final = janela->ppViewer->Pages();
        ASSERT_GT(final.Count(), 1);
        const QString total = QStringLiteral("Página 1 de %1").arg(final.Count());
        EXPECT_EQ(final.Page(0)->TextsOf(QStringLiteral("ppPaginas")), QStringList { total });
        if (caso.Rascunho) {
            EXPECT_TRUE(contando.Aguardando);
            EXPECT_EQ(contando.Paginas, QStringList { QStringLiteral("Página 1 de ?") });
            EXPECT_EQ(contando.Linhas, final.Page(0)->TextsOf(QStringLiteral("ppDBText1")));
        }
        Fechar(janela);
    }
}

// The thread cannot end before the main thread runs its callback, so the window goes first.
TEST_F(TRel_VisualisadorTest, AWindowDestroyedWhileLoadingLeavesTheModuleToTheThread)
{
    TDMRel_Teste *modulo = Modulo(SqlLinhas(20));
    QPointer<TDMRel_Teste> vivo = modulo;
    TRel_Visualisador::SetReportForm(*modulo->Report, modulo, QStringLiteral("Interrompido"));
    TfRel_Visualizador *janela = Ultima();
    ASSERT_NE(janela, nullptr);
    ASSERT_TRUE(janela->FTaskQuery && janela->FTaskQuery->isRunning());
    delete janela;
    EXPECT_FALSE(vivo.isNull()) << "the thread still reads into it";
    EXPECT_TRUE(QTest::qWaitFor([&vivo] { return vivo.isNull(); }, 20000));
}

TEST_F(TRel_VisualisadorTest, AnEmptyOrFailedBackgroundRunSaysSoAndCanBeClosed)
{
    const struct {
        QString Sql;
        QString Mensagem;
        QString Status;
    } casos[] = {
        { SqlLinhas(3) + QStringLiteral(" where A > 10"),
            QStringLiteral("O relatório nao retornou nenhuma informacao com os filtros selecionados."),
            QStringLiteral("Concluido em Segundo Plano") },
        { QStringLiteral("select A from TABELA_QUE_NAO_EXISTE"),
            QStringLiteral("O relatório gerou o seguinte erro:"), QString() },
    };
    for (const auto &caso : casos) {
        TDMRel_Teste *modulo = Modulo(caso.Sql);
        TRel_Visualisador::SetReportForm(*modulo->Report, modulo, QStringLiteral("Vazio"));
        TfRel_Visualizador *janela = Ultima();
        ASSERT_TRUE(Concluida(janela));
        EXPECT_TRUE(janela->LabelEspera()->text().startsWith(caso.Mensagem))
            << janela->LabelEspera()->text().toStdString();
        EXPECT_EQ(janela->pnlStatusBar->text(), caso.Status);
        EXPECT_FALSE(janela->pnlPreviewBar->isVisible());
        EXPECT_EQ(janela->Indicador(), nullptr);
        Fechar(janela);
    }
}

TEST_F(TRel_VisualisadorTest, AnEmptyCompatibilityRunDisablesTheWindowWithTheAccentedMessage)
{
    TDMRel_Teste *modulo = Modulo(SqlLinhas(2) + QStringLiteral(" where A > 10"));
    modulo->Query->Open();
    TRel_Visualisador::SetReportForm(*modulo->Report, modulo, QStringLiteral("Vazio"));
    TfRel_Visualizador *janela = Ultima();
    ASSERT_TRUE(Concluida(janela));
    EXPECT_EQ(janela->LabelEspera()->text(),
        QStringLiteral("O relatório não retornou nenhuma informação com os filtros selecionados."));
    EXPECT_EQ(janela->pnlStatusBar->text(), QStringLiteral("Concluido (modo compatibilidade)"));
    EXPECT_FALSE(janela->spbGeraArquivo->isEnabled());
    EXPECT_FALSE(janela->Cmb_Tipo->isEnabled());
    Fechar(janela);
}

TEST_F(TRel_VisualisadorTest, CaptionsTakeTheFirstFreeNumberAndAfterAHundredTheRandomForm)
{
    TDMRel_Teste *primeiro = Modulo(SqlLinhas(1));
    TRel_Visualisador::SetReportForm(*primeiro->Report, primeiro, QStringLiteral("Numeros"));
    TfRel_Visualizador *um = Ultima();
    TDMRel_Teste *segundo = Modulo(SqlLinhas(1));
    TRel_Visualisador::SetReportForm(*segundo->Report, segundo, QStringLiteral("Numeros"));
    TfRel_Visualizador *dois = Ultima();
    EXPECT_EQ(um->Caption(), QStringLiteral("Relatório: Numeros #1"));
    EXPECT_EQ(dois->Caption(), QStringLiteral("Relatório: Numeros #2"));
    Fechar(um);
    TDMRel_Teste *terceiro = Modulo(SqlLinhas(1));
    TRel_Visualisador::SetReportForm(*terceiro->Report, terceiro, QStringLiteral("Numeros"));
    EXPECT_EQ(Ultima()->Caption(), QStringLiteral("Relatório: Numeros #1")) << "1 is free again";

    std::vector<std::unique_ptr<TPNForm>> ocupadas;
    for (int n = 1; n <= 100; ++n) {
        ocupadas.push_back(std::make_unique<TPNForm>());
        ocupadas.back()->SetCaption(QStringLiteral("Cheio #%1").arg(n));
    }
    const QString caption = TRel_Visualisador::CaptionUnica(QStringLiteral("Cheio"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Cheio#E[A-W]#E\\d{1,8} #101$")).match(caption).hasMatch())
        << caption.toStdString();
}

TEST_F(TRel_VisualisadorTest, ThePrinterComesFromTheCallerOrElseFromTheSearchIni)
{
    TOtr_Consulta::SetIniStr(
        QStringLiteral("GERAL"), QStringLiteral("IMPRESSORA"), QStringLiteral(" Fila_Ini "));
    const struct {
        QString Impressora;
        QString Esperada;
    } casos[] = { { QString(), QStringLiteral("Fila_Ini") },
        { QStringLiteral("Fila_Dada"), QStringLiteral("Fila_Dada") } };
    for (const auto &caso : casos) {
        TDMRel_Teste *modulo = Modulo(SqlLinhas(1));
        QPointer<TRptReport> relatorio = modulo->Report;
        TRel_Visualisador::SetReportForm(
            *modulo->Report, modulo, QStringLiteral("Impressora"), caso.Impressora);
        EXPECT_EQ(relatorio->PrinterName, caso.Esperada);
        Fechar(Ultima());
    }
    TOtr_Consulta::SetIniStr(QStringLiteral("GERAL"), QStringLiteral("IMPRESSORA"), QString());
}

TEST_F(TRel_VisualisadorTest, AFileRunNamesTheFileByCaptionTimeAndFormatAndReleasesTheModule)
{
    QTemporaryDir pasta;
    const struct {
        TExportarRel Formato;
        QString Pasta;
        QString Extensao;
    } casos[] = {
        { TExportarRel::ExpRel_Pdf, QString(), QStringLiteral(".pdf") },
        { TExportarRel::ExpRel_BMP, pasta.path(), QStringLiteral(".jpg") },
        { TExportarRel::ExpRel_RTF, pasta.path() + QLatin1Char('/'), QStringLiteral(".RTF") },
    };
    for (const auto &caso : casos) {
        TDMRel_Teste *modulo = Modulo(SqlLinhas(2));
        QPointer<TDMRel_Teste> vivo = modulo;
        const QString arquivo = TRel_Visualisador::SetReportFile(
            modulo, *modulo->Report, QStringLiteral("Gerenciamento de Suporte"), caso.Pasta, caso.Formato);
        const QString esperada
            = caso.Pasta.isEmpty() ? TPN_Sistema::GetTempDir() : pasta.path() + QLatin1Char('/');
        EXPECT_EQ(QFileInfo(arquivo).absolutePath() + QLatin1Char('/'), esperada);
        EXPECT_TRUE(QRegularExpression(
            QStringLiteral("^Gerenciamento de Suporte\\d{12}\\") + caso.Extensao + QLatin1Char('$'))
                        .match(QFileInfo(arquivo).fileName())
                        .hasMatch())
            << arquivo.toStdString();
        const QString escrito = caso.Formato == TExportarRel::ExpRel_BMP
            ? arquivo.left(arquivo.size() - 4) + QStringLiteral("_1.jpg")
            : arquivo;
        EXPECT_TRUE(QFileInfo(escrito).size() > 0) << escrito.toStdString();
        EXPECT_TRUE(vivo.isNull());
    }
}

TEST_F(TRel_VisualisadorTest, TheModalPreviewKeepsTheCaptionAsGivenAndFreesTheModuleWhenClosed)
{
    TDMRel_Teste *modulo = Modulo(SqlLinhas(3));
    QPointer<TDMRel_Teste> vivo = modulo;
    TRespostasModais respostas;
    QString caption;
    int paginas = 0;
    respostas.Adicionar([&](QWidget &pJanela) {
        auto *janela = qobject_cast<TfRel_Visualizador *>(&pJanela);
        ASSERT_NE(janela, nullptr);
        caption = janela->Caption();
        paginas = janela->ppViewer->PageCount();
        QTest::keyClick(janela->pnlPreviewBar, Qt::Key_Escape);
    });
    TRel_Visualisador::SetReportFormShowModal(*modulo->Report, modulo, QStringLiteral("Relatório de Modal"));
    EXPECT_TRUE(respostas.Esgotadas());
    EXPECT_EQ(caption, QStringLiteral("Relatório de Modal"));
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(vivo.isNull());
}

// The clock is the runner's: the window's creation time and the end of the load.
TEST_F(TRel_VisualisadorTest, OnlyAReportLongerThanThreeMinutesRaisesItsAlert)
{
    TOtr_GlobalAlert::getInstance().RegistroId();
    TDateTime agora = Rtl::Now();
    TRel_Visualisador::InstalarRelogio([&agora] { return agora; });
    const auto alertas
        = [this] { return Contar(QStringLiteral("select count(*) from ALERTA where TIPO = 30")); };
    const struct {
        QString Sql;
        double Minutos;
        int Alertas;
    } casos[] = {
        { SqlLinhas(2), 2, 0 },
        { SqlLinhas(2) + QStringLiteral(" where A > 5"), 4, 0 },
        { QStringLiteral("select A from TABELA_QUE_NAO_EXISTE"), 4, 0 },
        { SqlLinhas(2), 4, 1 },
    };
    for (const auto &caso : casos) {
        TDMRel_Teste *modulo = Modulo(caso.Sql);
        TRel_Visualisador::SetReportForm(*modulo->Report, modulo, QStringLiteral("Lento \"aspas\""));
        TfRel_Visualizador *janela = Ultima();
        agora += caso.Minutos / (24 * 60);
        ASSERT_TRUE(Concluida(janela));
        EXPECT_EQ(alertas(), caso.Alertas) << caso.Sql.toStdString() << " " << caso.Minutos;
        Fechar(janela);
    }
    EXPECT_EQ(Valor(QStringLiteral("select ASSUNTO from ALERTA where TIPO = 30")).AsString(),
        QStringLiteral("Relatórios Concluído"));
    EXPECT_EQ(Valor(QStringLiteral("select MENSAGEM from ALERTA where TIPO = 30")).AsString(),
        QStringLiteral("Relatorio Relatório: Lento \"aspas\" #1 gerado com sucesso."));
    EXPECT_EQ(Valor(QStringLiteral("select METADATA from ALERTA where TIPO = 30")).AsString(),
        QStringLiteral("{\"relatorio\" : \"Relatório: Lento \\\"aspas\\\" #1\"}"));
}

// The alert of a slow report only tells that it is ready: when it cannot be written the report
// stays on the screen.
TEST_F(TRel_VisualisadorTest, AFailingSlowReportAlertKeepsTheReport)
{
    TOtr_GlobalAlert::getInstance().RegistroId();
    Executar(QStringLiteral("create exception E_ALERTA_TESTE 'alerta recusado'"));
    Executar(QStringLiteral(
        "create trigger ALERTA_RECUSADO for ALERTA before insert as begin exception E_ALERTA_TESTE; end"));
    TDateTime agora = Rtl::Now();
    TRel_Visualisador::InstalarRelogio([&agora] { return agora; });
    TDMRel_Teste *modulo = Modulo(SqlLinhas(2));
    TRel_Visualisador::SetReportForm(*modulo->Report, modulo, QStringLiteral("Lento"));
    TfRel_Visualizador *janela = Ultima();
    agora += 4.0 / (24 * 60);
    ASSERT_TRUE(Concluida(janela));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from ALERTA where TIPO = 30")), 0);
    EXPECT_TRUE(janela->ppViewer->isVisible());
    EXPECT_EQ(janela->ppViewer->PageCount(), 1);
    EXPECT_TRUE(janela->pnlPreviewBar->isVisible());
    EXPECT_NE(janela->pnlStatusBar->text(), QStringLiteral("Relatorio incompativel com o modo gerado!"));
    Fechar(janela);
}

} // namespace
