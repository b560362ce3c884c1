// Printing a screen as a new user does it: "Imprimir" in the options of a screen of the classic
// main window opens the one-page screen report as a tab, in compatibility mode, from where it
// is saved as PDF and as JPEG.

#include "tst_RelatorioTeste.h"

#include "core/TColorTypes.h"
#include "reportengine/TRptViewer.h"
#include "reports/TDMRel_ImpressaoTela.h"
#include "shell/TDM_LoadImages.h"
#include "shell/TOtr_MainController.h"
#include "shell/TfMain.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/layout/T_ControlOptionsFormLink.h"

#include <QFile>
#include <QImage>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace TestSupport;

namespace {

class TDMRel_ImpressaoTelaTest : public TRelatorioTeste {
protected:
    void SetUp() override
    {
        TRelatorioTeste::SetUp();
        if (!TDM_LoadImages::Instancia())
            TDM_LoadImages::INICIALIZAR();
        TOtr_MainController::INICIALIZAR();
        CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
        FServicosAntes = ServicosOpcoesForm();
        ServicosOpcoesForm().ImprimirTela = &TDMRel_ImpressaoTela::Imprimir;
        FMain = std::make_unique<TfMain>();
        FMain->resize(1200, 800);
        FMain->show();
    }
    void TearDown() override
    {
        FecharJanelas();
        delete FTela.data();
        FMain.reset();
        ServicosOpcoesForm() = FServicosAntes;
        TDialogoArquivo::Instalar({});
        TRelatorioTeste::TearDown();
    }

    // A screen of the main window, with the options menu its set-up gives it.
    TOptionsFormLink *AbrirTela(const QString &pCaption)
    {
        FTela = new TPNForm;
        FTela->SetFormStyle(TFormStyle::fsMDIChild);
        FTela->SetCaption(pCaption);
        FTela->resize(600, 400);
        TPN_Interface::CreateFormInstance([this] { return FTela.data(); }, nullptr, [](TPNForm *) {},
            Qt::WindowNoState, TFormShow::FSw_Normal, nullptr);
        if (QMdiSubWindow *moldura = FTela->MdiSubWindow())
            moldura->showMaximized();
        EXPECT_FALSE(FTela->grab().isNull()) << FTela->width() << "x" << FTela->height();
        return FTela->findChild<TOptionsFormLink *>();
    }
    QStringList Abas() const
    {
        QStringList abas;
        for (int i = 0; i < FMain->getTbCtrl()->count(); ++i)
            abas << FMain->getTbCtrl()->tabText(i);
        return abas;
    }

    std::unique_ptr<TfMain> FMain;
    QPointer<TPNForm> FTela;
    TServicosOpcoesForm FServicosAntes;
};

TEST_F(TDMRel_ImpressaoTelaTest, PrintingAScreenOpensItsReportAsATabThatSavesAsPdfAndJpeg)
{
    TOptionsFormLink *opcoes = AbrirTela(QStringLiteral("Agenda"));
    ASSERT_NE(opcoes, nullptr);
    opcoes->FMnItImprimir->trigger();
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
    TfRel_Visualizador *janela = Ultima();
    ASSERT_NE(janela, nullptr);
    ASSERT_TRUE(Concluida(janela));
    EXPECT_EQ(janela->Caption(), QStringLiteral("Relatório: Tela :Agenda #1"));
    EXPECT_TRUE(Abas().contains(janela->Caption())) << Abas().join(u'|').toStdString();
    EXPECT_TRUE(janela->pnlStatusBar->text().endsWith(QStringLiteral(" (Modo de Compatibilidade)")))
        << janela->pnlStatusBar->text().toStdString();
    EXPECT_EQ(janela->ppViewer->PageCount(), 1) << "the detail band prints once";
    EXPECT_FALSE(janela->FSegundoPlano);

    QTemporaryDir pasta;
    const struct {
        int Formato;
        QString Digitado;
        QString Escrito;
    } casos[] = {
        { int(TExportarRel::ExpRel_Pdf), QStringLiteral("tela.PDF"), QStringLiteral("tela.pdf") },
        { int(TExportarRel::ExpRel_BMP), QStringLiteral("tela.jpg"), QStringLiteral("tela_1.jpg") },
    };
    for (const auto &caso : casos) {
        TDialogoArquivo::Instalar([&](const QString &, const QString &, const QString &, const QString &) {
            return pasta.filePath(caso.Digitado);
        });
        janela->Cmb_Tipo->setCurrentIndex(caso.Formato);
        QTest::mouseClick(janela->spbGeraArquivo, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(pasta.filePath(caso.Escrito)); }, 20000))
            << caso.Escrito.toStdString();
    }
    QFile pdf(pasta.filePath(QStringLiteral("tela.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    const QImage pagina(pasta.filePath(QStringLiteral("tela_1.jpg")));
    ASSERT_FALSE(pagina.isNull());
    EXPECT_GT(pagina.width(), pagina.height()) << "a landscape page";

    QPointer<TfRel_Visualizador> viva = janela;
    janela->close();
    ASSERT_TRUE(QTest::qWaitFor([&viva] { return viva.isNull(); }, 10000));
    EXPECT_FALSE(Abas().contains(QStringLiteral("Relatório: Tela :Agenda #1")));
}

TEST_F(TDMRel_ImpressaoTelaTest, AnUnreadableImageIsRefusedAndOpensNothing)
{
    EXPECT_THROW(TDMRel_ImpressaoTela::Imprimir(
                     QStringLiteral("Agenda"), QStringLiteral("NORVIA"), QStringLiteral("/nao/existe.jpg")),
        EFOpenError);
    EXPECT_EQ(Ultima(), nullptr);
}

} // namespace
