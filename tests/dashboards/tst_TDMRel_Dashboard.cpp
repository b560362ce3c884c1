// Printing the shown card dashboard as the programmer does it: refused while cards load,
// otherwise one long page in the report preview, saved as a one-page PDF; the picture's
// temporary folder is gone and the page's layout restored afterwards, also when the print fails.

#include "tst_PainelDashboard.h"

#include "dashboards/TDMRel_Dashboard.h"
#include "reportengine/TRptReport.h"
#include "reportengine/TRptViewer.h"
#include "reports/TfRel_Visualizador.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

using namespace TestDashboard;
using namespace Qt::StringLiterals;

namespace {

class ImpressaoDashboard : public TPainelDashboardTeste {
protected:
    void TearDown() override
    {
        for (TPNForm *form : TPNForm::Forms())
            if (auto *janela = qobject_cast<TfRel_Visualizador *>(form)) {
                QPointer<TfRel_Visualizador> viva = janela;
                EXPECT_TRUE(QTest::qWaitFor([janela] { return janela->FCanClose; }, 30000));
                janela->close();
                EXPECT_TRUE(QTest::qWaitFor([&viva] { return viva.isNull(); }, 10000));
            }
        TDialogoArquivo::Instalar({});
        TPainelDashboardTeste::TearDown();
    }

    static QList<TfRel_Visualizador *> Janelas()
    {
        QList<TfRel_Visualizador *> janelas;
        for (TPNForm *form : TPNForm::Forms())
            if (auto *janela = qobject_cast<TfRel_Visualizador *>(form))
                janelas << janela;
        return janelas;
    }
    // What the prints left in the temporary folder.
    static QStringList Sobras()
    {
        QStringList sobras;
        QDirIterator item(TPN_Sistema::GetTempDir(), { u"print_*"_s },
            QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (item.hasNext())
            sobras << item.next();
        return sobras;
    }
    // The programming page of the programmer, loaded.
    TfOtr_Dashboard &Programacao(int pLargura = 1400)
    {
        Entrar(u"PROGRAMADOR"_s);
        TfOtr_Dashboard &painel = Abrir(pLargura, 700);
        EXPECT_TRUE(Carregou());
        EXPECT_EQ(Titulo(), u"Dashboard - Programação"_s);
        return painel;
    }
    static void LayoutRestaurado(const QScrollArea &pRolagem, QSize pAntes)
    {
        EXPECT_TRUE(pRolagem.widgetResizable());
        EXPECT_EQ(pRolagem.widget()->size(), pAntes);
    }
};

TEST_F(ImpressaoDashboard, PrintIsRefusedWhileCardsLoad)
{
    TfOtr_Dashboard &painel = Programacao();
    TPortao portao;
    TCardTeste retido(TDashboardItem::TDshbdIt_VendasGeral);
    retido.Portao = &portao;
    Carregador().Add(&retido);
    QTest::mouseClick(painel.Frm_DashboardFiltros1->Btn_Recarregar, Qt::LeftButton);
    ASSERT_TRUE(Carregador().isLoading());
    QTest::mouseClick(painel.Frm_DashboardFiltros1->Btn_Print, Qt::LeftButton);
    EXPECT_EQ(
        FDialogos->Dialogos.filter(u"Aguarde o termino do carregamento para imprimir o dashboard!"_s).size(),
        1)
        << FDialogos->Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Janelas().isEmpty());
    portao.Abrir();
    ASSERT_TRUE(Carregou());
    Carregador().clearFrames();
}

TEST_F(ImpressaoDashboard, TheWholePagePrintsOnOneLongPageSavedAsAOnePagePdf)
{
    TfOtr_Dashboard &painel = Programacao();
    QScrollArea *rolagem = painel.Form()->Scrl_Prog;
    const int alturaJanela = rolagem->viewport()->height();
    const QSize antes = rolagem->widget()->size();
    QTest::mouseClick(painel.Frm_DashboardFiltros1->Btn_Print, Qt::LeftButton);
    EXPECT_TRUE(FDialogos->Dialogos.isEmpty()) << FDialogos->Dialogos.join(u'\n').toStdString();
    ASSERT_EQ(Janelas().size(), 1);
    TfRel_Visualizador *janela = Janelas().first();
    ASSERT_TRUE(QTest::qWaitFor([janela] { return janela->FCanClose && !janela->ppViewer->Busy(); }, 30000));
    EXPECT_EQ(janela->ppViewer->PageCount(), 1);
    EXPECT_TRUE(Sobras().isEmpty()) << Sobras().join(u'\n').toStdString();
    LayoutRestaurado(*rolagem, antes);

    auto *modulo = qobject_cast<TDMRel_Dashboard *>(janela->FDataModule.data());
    ASSERT_NE(modulo, nullptr);
    EXPECT_EQ(modulo->ppLbl_TituloDashboard->Caption, u"Dashboard Programação"_s);
    EXPECT_TRUE(modulo->GetTextEmpresa().isEmpty());
    const QImage foto = QImage::fromData(modulo->ppPrintDashboard->Bytes);
    ASSERT_FALSE(foto.isNull());
    EXPECT_GT(foto.height(), alturaJanela) << "every card of the page is on the picture";
    EXPECT_EQ(foto.width(), antes.width());
    const double caixa = std::trunc(foto.height() * TDMRel_Dashboard::kLarguraImagemMm / foto.width());
    EXPECT_DOUBLE_EQ(modulo->ppPrintDashboard->GeometryMm().height(), caixa);
    const double banda
        = std::trunc(TDMRel_Dashboard::kTopoImagemMm + caixa + TDMRel_Dashboard::kFolgaBandaMm);
    EXPECT_DOUBLE_EQ(modulo->ppDashboard->Detail()->HeightMm, banda);
    EXPECT_DOUBLE_EQ(modulo->ppDashboard->PageSetup.PaperMm.height(), banda + 10);
    EXPECT_DOUBLE_EQ(modulo->ppDashboard->PageSetup.PaperMm.width(), 210);

    QTemporaryDir pasta;
    TDialogoArquivo::Instalar([&](const QString &, const QString &, const QString &, const QString &) {
        return pasta.filePath(u"dashboard.pdf"_s);
    });
    janela->Cmb_Tipo->setCurrentIndex(int(TExportarRel::ExpRel_Pdf));
    QTest::mouseClick(janela->spbGeraArquivo, Qt::LeftButton);
    const QString pdf = pasta.filePath(u"dashboard.pdf"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(pdf).size() > 0; }, 20000));
    QTest::qWait(100);
    QProcess pdfinfo;
    pdfinfo.start(u"pdfinfo"_s, { pdf });
    ASSERT_TRUE(pdfinfo.waitForFinished(20000));
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s))) << info.toStdString();
    const QRegularExpressionMatch tamanho
        = QRegularExpression(u"Page size:\\s+([\\d.]+) x ([\\d.]+) pts"_s).match(info);
    ASSERT_TRUE(tamanho.hasMatch()) << info.toStdString();
    EXPECT_NEAR(tamanho.captured(1).toDouble(), 210 / 25.4 * 72, 1.5);
    EXPECT_NEAR(tamanho.captured(2).toDouble(), (banda + 10) / 25.4 * 72, 1.5);
}

// A page too tall for a JPEG picture fails to print: the user is told, no preview opens, the
// temporary folder is gone and the page scrolls again.
TEST_F(ImpressaoDashboard, AFailedPrintLeavesNoFileAndTheLayoutRestored)
{
    TfOtr_Dashboard &painel = Programacao(400);
    painel.Form()->Cartao(u"Frm_DashRequisicoesFMX"_s)->setMinimumHeight(70000);
    QScrollArea *rolagem = painel.Form()->Scrl_Prog;
    ASSERT_TRUE(QTest::qWaitFor([rolagem] { return rolagem->widget()->height() > 70000; }, 5000));
    const QSize antes = rolagem->widget()->size();
    QTest::mouseClick(painel.Frm_DashboardFiltros1->Btn_Print, Qt::LeftButton);
    EXPECT_EQ(FDialogos->Dialogos.filter(u"Não foi possível gravar a imagem do dashboard."_s).size(), 1)
        << FDialogos->Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Janelas().isEmpty());
    EXPECT_TRUE(Sobras().isEmpty()) << Sobras().join(u'\n').toStdString();
    LayoutRestaurado(*rolagem, antes);
}

TEST_F(ImpressaoDashboard, AnUnreadablePictureIsRefusedAndTheScreenTabGoesToTheScreenReport)
{
    EXPECT_THROW((new TDMRel_Dashboard)
                     ->ImprimirDashboard(u"Dashboard Testes"_s, QString(), u"/nao/existe.jpg"_s, 100, 100),
        EFOpenError);
    EXPECT_THROW(
        (new TDMRel_Dashboard)->ImprimirAba(u"Agenda"_s, u"NORVIA"_s, u"/nao/existe.jpg"_s), EFOpenError);
    EXPECT_TRUE(Janelas().isEmpty());

    QTemporaryDir pasta;
    QImage tela(300, 200, QImage::Format_RGB32);
    tela.fill(Qt::darkCyan);
    ASSERT_TRUE(tela.save(pasta.filePath(u"tela.jpg"_s)));
    (new TDMRel_Dashboard)->ImprimirAba(u"Agenda"_s, u"NORVIA"_s, pasta.filePath(u"tela.jpg"_s));
    ASSERT_EQ(Janelas().size(), 1);
    EXPECT_EQ(Janelas().first()->Caption(), u"Relatório: Tela :Agenda #1"_s);
    EXPECT_EQ(Janelas().first()->FDataModule->metaObject()->className(), QByteArray("TDMRel_ImpressaoTela"));
}

// The three card layouts put each picture in its own box of one A4 page, in the order given.
TEST_F(ImpressaoDashboard, TheCardLayoutsPrintOnePicturePerCardOnOnePage)
{
    const auto cor = [](int pIndice) { return QColor::fromHsv(pIndice * 25 % 360, 200, 200); };
    const auto imagem = [&](int pIndice) {
        QPixmap cartao(120, 80);
        cartao.fill(cor(pIndice));
        return cartao;
    };
    const struct {
        const char *Relatorio;
        int Caixas;
        std::function<void(TDMRel_Dashboard &)> Imprimir;
    } casos[] = {
        { "ppReportProgramacao", 10,
            [&](TDMRel_Dashboard &pModulo) {
                pModulo.ImprimirGraficosProgramacao(imagem(0), imagem(1), imagem(2), imagem(3), imagem(4),
                    imagem(5), imagem(6), imagem(7), imagem(8), imagem(9));
            } },
        { "ppReportTeste", 13,
            [&](TDMRel_Dashboard &pModulo) {
                pModulo.ImprimirGraficosTeste(imagem(0), imagem(1), imagem(2), imagem(3), imagem(4),
                    imagem(5), imagem(6), imagem(7), imagem(8), imagem(9), imagem(10), imagem(11),
                    imagem(12));
            } },
        { "ppReportGerenciamentoTeste", 5,
            [&](TDMRel_Dashboard &pModulo) {
                pModulo.ImprimirGraficosGerenciamentoTeste(
                    imagem(0), imagem(1), imagem(2), imagem(3), imagem(4));
            } },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Relatorio);
        auto *modulo = new TDMRel_Dashboard;
        caso.Imprimir(*modulo);
        ASSERT_EQ(Janelas().size(), 1);
        TfRel_Visualizador *janela = Janelas().first();
        ASSERT_TRUE(
            QTest::qWaitFor([janela] { return janela->FCanClose && !janela->ppViewer->Busy(); }, 30000));
        EXPECT_EQ(janela->ppViewer->PageCount(), 1);
        EXPECT_EQ(janela->Caption(), u"Relatório: Impressão de Dashboard #1"_s);
        auto *relatorio = modulo->findChild<TRptReport *>(QString::fromLatin1(caso.Relatorio));
        ASSERT_NE(relatorio, nullptr);
        int caixas = 0;
        for (TRptComponent *componente : relatorio->AllComponents())
            if (auto *caixa = qobject_cast<TRptImage *>(componente)) {
                const QImage foto = QImage::fromData(caixa->Bytes);
                ASSERT_FALSE(foto.isNull()) << caixa->objectName().toStdString();
                EXPECT_EQ(foto.pixel(10, 10), cor(caixas).rgb());
                EXPECT_LE(caixa->GeometryMm().bottom(), relatorio->Detail()->HeightMm);
                ++caixas;
            }
        EXPECT_EQ(caixas, caso.Caixas);
        QPointer<TfRel_Visualizador> viva = janela;
        janela->close();
        ASSERT_TRUE(QTest::qWaitFor([&viva] { return viva.isNull(); }, 10000));
    }
    EXPECT_TRUE(FDialogos->Dialogos.isEmpty()) << FDialogos->Dialogos.join(u'\n').toStdString();
}

} // namespace
