// The preview window driven as a person does, offscreen, on a report of several pages loaded
// in the background: zoom, pages and keys, the search panel and its remembered place, saving
// with the format's extension, e-mail of the pages to an SMTP server on 127.0.0.1, and the
// WhatsApp and Google Drive dialogs.

#include "tst_RelatorioTeste.h"

#include "../support/TRespostasModais.h"
#include "../support/TestSmtpServer.h"
#include "../support/TestSupport.h"

#include "access/TOtr_Consulta.h"
#include "core/TPN_Sistema.h"
#include "core/TPN_String.h"
#include "core/TZipArquivo.h"
#include "integrations/TOtr_WhatsAppSendClass.h"
#include "integrations/T_EMail.h"
#include "integrations/TfOtr_GoogleDriveSendClass.h"
#include "reportengine/TExportarRelFormatos.h"
#include "reportengine/TRptViewer.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace TestSupport;

namespace {

class TfRel_VisualizadorTest : public TRelatorioTeste {
protected:
    void TearDown() override
    {
        TDialogoArquivo::Instalar({});
        TRelatorioTeste::TearDown();
    }

    // A listing of pLinhas rows, loaded in the background and shown.
    TfRel_Visualizador *Abrir(int pLinhas = 200)
    {
        TDMRel_Teste *modulo = Modulo(SqlLinhas(pLinhas));
        TRel_Visualisador::SetReportForm(*modulo->Report, modulo, QStringLiteral("Relatório de Vendas"));
        TfRel_Visualizador *janela = Ultima();
        EXPECT_TRUE(Concluida(janela));
        return janela;
    }
    static void Tecla(
        TfRel_Visualizador *pJanela, Qt::Key pTecla, Qt::KeyboardModifiers pMods = Qt::NoModifier)
    {
        QTest::keyClick(pJanela->pnlPreviewBar, pTecla, pMods);
    }
};

TEST_F(TfRel_VisualizadorTest, PagesAndZoomFollowTheToolbarTheKeysAndThePercentageField)
{
    TfRel_Visualizador *janela = Abrir();
    ASSERT_GE(janela->ppViewer->PageCount(), 3);
    EXPECT_EQ(janela->mskPreviewPage->text(), QStringLiteral("1"));
    Tecla(janela, Qt::Key_PageDown);
    EXPECT_EQ(janela->ppViewer->AbsolutePageNo(), 2);
    EXPECT_EQ(janela->mskPreviewPage->text(), QStringLiteral("2"));
    Tecla(janela, Qt::Key_End);
    EXPECT_EQ(janela->ppViewer->AbsolutePageNo(), janela->ppViewer->PageCount());
    QTest::mouseClick(janela->spbPreviewFirst, Qt::LeftButton);
    EXPECT_EQ(janela->ppViewer->AbsolutePageNo(), 1);
    janela->mskPreviewPage->clear();
    QTest::keyClicks(janela->mskPreviewPage, QStringLiteral("3"));
    QTest::keyClick(janela->mskPreviewPage, Qt::Key_Return);
    EXPECT_EQ(janela->ppViewer->AbsolutePageNo(), 3);

    QTest::mouseClick(janela->spbPreviewWhole, Qt::LeftButton);
    EXPECT_EQ(janela->ppViewer->ZoomMode(), TRptViewer::TZoomMode::WholePage);
    EXPECT_EQ(janela->mskPreviewPercentage->TextoMascarado().toInt(), janela->ppViewer->ZoomPercentage());
    const struct {
        QString Digitado;
        int Zoom;
    } casos[] = { { QStringLiteral("150"), 150 }, { QStringLiteral("abc"), 100 } };
    for (const auto &caso : casos) {
        janela->mskPreviewPercentage->selectAll();
        janela->mskPreviewPercentage->del();
        QTest::keyClicks(janela->mskPreviewPercentage, caso.Digitado);
        QTest::keyClick(janela->mskPreviewPercentage, Qt::Key_Return);
        EXPECT_EQ(janela->ppViewer->ZoomPercentage(), caso.Zoom) << caso.Digitado.toStdString();
        EXPECT_FALSE(janela->spbPreviewWhole->isChecked());
    }
}

TEST_F(TfRel_VisualizadorTest, TheSearchPanelOpensWithCtrlFFindsAndRemembersWhereItWas)
{
    const int larguraTela = QGuiApplication::primaryScreen()->availableGeometry().width();
    TOtr_Consulta::SetIniStr(
        QStringLiteral("Localizar"), QStringLiteral("Left"), QString::number(larguraTela + 500));
    TOtr_Consulta::SetIniStr(QStringLiteral("Localizar"), QStringLiteral("Top"), QStringLiteral("-20"));
    TfRel_Visualizador *janela = Abrir();
    ASSERT_NE(janela->FPanelSearch, nullptr);
    EXPECT_FALSE(janela->FPanelSearch->isVisible());
    Tecla(janela, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(janela->FPanelSearch->isVisible());
    EXPECT_TRUE(janela->spbSearch->isChecked());
    EXPECT_EQ(janela->FPanelSearch->x() + janela->FPanelSearch->width(), larguraTela) << "kept on the screen";
    EXPECT_EQ(janela->FPanelSearch->y(), 0);

    auto *texto = janela->FFrameSearch->findChild<QLineEdit *>(QStringLiteral("edtLocalizar"));
    ASSERT_NE(texto, nullptr);
    QTest::keyClicks(texto, QStringLiteral("15"));
    QTest::keyClick(texto, Qt::Key_Return);
    const std::pair<int, int> primeiro = janela->ppViewer->Hit();
    EXPECT_EQ(primeiro.first, 1) << "row 15";
    Tecla(janela, Qt::Key_F3);
    EXPECT_NE(janela->ppViewer->Hit(), primeiro) << "F3 goes on to row 115";
    EXPECT_GT(janela->ppViewer->Hit().first, 1);

    janela->FPanelSearch->move(40, 30);
    Tecla(janela, Qt::Key_Escape);
    EXPECT_FALSE(janela->FPanelSearch->isVisible());
    EXPECT_FALSE(janela->spbSearch->isChecked());
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("Localizar"), QStringLiteral("Left"), QString()),
        QStringLiteral("40"));
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("Localizar"), QStringLiteral("Top"), QString()),
        QStringLiteral("30"));
}

TEST_F(TfRel_VisualizadorTest, SavingReplacesTheExtensionByTheFormats)
{
    TfRel_Visualizador *janela = Abrir(3);
    TRptBand *listagem = janela->ppViewer->Report()->Detail();
    listagem->AlternateColor1 = Qt::yellow;
    listagem->AlternateColor2 = Qt::cyan;
    QTemporaryDir pasta;
    const struct {
        TExportarRel Formato;
        QString Digitado;
        QString Escrito;
    } casos[] = {
        { TExportarRel::ExpRel_Pdf, QStringLiteral("report.PDF"), QStringLiteral("report.pdf") },
        { TExportarRel::ExpRel_Pdf, QStringLiteral("report.txt"), QStringLiteral("report.pdf") },
        { TExportarRel::ExpRel_Text, QStringLiteral("dados"), QStringLiteral("dados.txt") },
        { TExportarRel::ExpRel_RTF, QStringLiteral("texto.rtf"), QStringLiteral("texto.RTF") },
        { TExportarRel::ExpRel_ExcelData, QStringLiteral("planilha"), QStringLiteral("planilha.xlsx") },
    };
    for (const auto &caso : casos) {
        QString filtro;
        QString inicio;
        TDialogoArquivo::Instalar(
            [&](const QString &, const QString &pPasta, const QString &, const QString &pFiltro) {
                filtro = pFiltro;
                inicio = pPasta;
                return pasta.filePath(caso.Digitado);
            });
        janela->Cmb_Tipo->setCurrentIndex(int(caso.Formato));
        QTest::mouseClick(janela->spbGeraArquivo, Qt::LeftButton);
        EXPECT_TRUE(QFile::exists(pasta.filePath(caso.Escrito))) << caso.Digitado.toStdString();
        EXPECT_EQ(filtro, ExportarRelFormato(caso.Formato).Filtro.section(u'|', 0, 0));
        // The question starts in the user's documents, not in the folder the program runs in.
        EXPECT_EQ(inicio, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QFile::remove(pasta.filePath(caso.Escrito));
    }
    EXPECT_TRUE(janela->ppViewer->Report()->ShowPrintDialog) << "the print dialog comes back";
    const TRptBand *detalhe = janela->ppViewer->Report()->FindBand(TRptBandKind::Detail);
    EXPECT_EQ(detalhe->AlternateColor1, QColor(Qt::white)) << "a spreadsheet export drops the row colours";
    EXPECT_EQ(detalhe->AlternateColor2, QColor(Qt::white));
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

// The JPEG pages go as one zip of exactly the files this export wrote, though an older export
// left pages of the same name in the temporary folder.
TEST_F(TfRel_VisualizadorTest, EmailSendsTheJpegPagesAsOneZipToTheSmtpServer)
{
    TestSmtpServer servidor;
    Executar(QStringLiteral("insert into EMAIL (ID, NOME, EMAIL, PROVEDOR, PORTA, TIPO_AUTENTICACAO, "
                            "COM_AUTENTICACAO, FORMATO, FK_SYS_USUARIO) values (1, 'Ana', 'ana@casa.com', "
                            "'127.0.0.1', %1, 0, 'N', 1, %2)")
                 .arg(servidor.Porta())
                 .arg(kUsuario));
    TfRel_Visualizador *janela = Abrir();
    const int paginas = janela->ppViewer->PageCount();
    ASSERT_GE(paginas, 3);
    QStringList antigos;
    const QString nome = TPN_String::SemCaracteresEspeciais(janela->FRelatorioName);
    for (int segundos = 0; segundos <= 3; ++segundos) {
        const QString momento
            = QDateTime::currentDateTime().addSecs(segundos).toString(QStringLiteral("dd_MM_yyyy_hh_mm_ss"));
        antigos << TestSupport::WriteFile(
            TPN_Sistema::GetTempDir() + nome + QStringLiteral(" (") + momento + QStringLiteral(")_99.jpg"),
            "antiga");
    }

    TRespostasModais respostas;
    respostas.Adicionar([](QWidget &pDialogo) {
        auto *para = pDialogo.findChild<QLineEdit *>(QStringLiteral("edtPara"));
        auto *enviar = pDialogo.findChild<QPushButton *>(QStringLiteral("btnEnviar"));
        ASSERT_NE(para, nullptr);
        ASSERT_NE(enviar, nullptr);
        QTest::keyClicks(para, QStringLiteral("cliente@casa.com"));
        QTest::mouseClick(enviar, Qt::LeftButton);
    });
    janela->Cmb_Tipo->setCurrentIndex(int(TExportarRel::ExpRel_BMP));
    QTest::mouseClick(janela->Btn_EnviarViaEMail, Qt::LeftButton);
    EXPECT_TRUE(respostas.Esgotadas());
    EXPECT_EQ(respostas.Inesperados, 0);
    ASSERT_TRUE(servidor.EsperarMensagens(1));
    const TestSmtpMessage mensagem = servidor.Mensagens().constFirst();
    EXPECT_EQ(mensagem.To, QStringList { QStringLiteral("cliente@casa.com") });
    const int zips = QString::fromUtf8(mensagem.Data).count(QStringLiteral(".zip\""));
    EXPECT_GE(zips, 1) << mensagem.Data.left(2000).toStdString();
    EXPECT_FALSE(mensagem.Data.contains(".jpg\"")) << "no loose page goes";

    const QStringList arquivos
        = QDir(TPN_Sistema::GetTempDir()).entryList({ nome + QStringLiteral(" (*).zip") });
    ASSERT_EQ(arquivos.size(), 1);
    QTemporaryDir extraido;
    ASSERT_EQ(TZipArquivo::Extrair(TPN_Sistema::GetTempDir() + arquivos.constFirst(), extraido.path(), {}),
        TZipArquivo::TResultado::Extraido);
    const QStringList entradas = QDir(extraido.path()).entryList(QDir::Files);
    EXPECT_EQ(entradas.size(), paginas) << entradas.join(u'|').toStdString();
    for (const QString &entrada : entradas)
        EXPECT_FALSE(entrada.endsWith(QStringLiteral("_99.jpg"))) << entrada.toStdString();
    for (const QString &antigo : antigos)
        QFile::remove(antigo);
    QFile::remove(TPN_Sistema::GetTempDir() + arquivos.constFirst());
}

// WhatsApp gets a PDF of the viewed report, removed once its dialog closes; Google Drive the
// file written in the chosen format.
TEST_F(TfRel_VisualizadorTest, WhatsAppAndGoogleDriveOpenTheirDialogsWithTheReport)
{
    TfRel_Visualizador *janela = Abrir(3);
    const QString nome = TPN_String::SemCaracteresEspeciais(janela->FRelatorioName);
    const auto pdfs = [&nome] {
        return QDir(TPN_Sistema::GetTempDir()).entryList({ nome + QStringLiteral(" (*).pdf") });
    };
    for (const QString &antigo : pdfs())
        QFile::remove(TPN_Sistema::GetTempDir() + antigo);
    TRespostasModais respostas;
    QString mensagem;
    QString anexos;
    QStringList pdfsNoDialogo;
    respostas.Adicionar([&](QWidget &pDialogo) {
        auto &whatsapp = static_cast<TfOtr_WhatsAppSend &>(pDialogo);
        mensagem = whatsapp.memMensagem->toPlainText();
        anexos = whatsapp.lblAnexos->text();
        pdfsNoDialogo = pdfs();
        QTest::mouseClick(whatsapp.btnCancelar, Qt::LeftButton);
    });
    QString arquivoDrive;
    respostas.Adicionar([&](QWidget &pDialogo) {
        auto &drive = static_cast<TfOtr_GoogleDriveSendClass &>(pDialogo);
        arquivoDrive = drive.Lbl_Arquivo->text();
        EXPECT_FALSE(drive.Pnl_Link->isVisible());
        QTest::mouseClick(drive.Btn_Fechar, Qt::LeftButton);
    });
    QTest::mouseClick(janela->Btn_EnviarViaWhatsapp, Qt::LeftButton);
    EXPECT_EQ(mensagem, QStringLiteral("Visualize o relatório: ") + janela->FRelatorioName);
    EXPECT_EQ(pdfsNoDialogo.size(), 1);
    EXPECT_TRUE(anexos.endsWith(QStringLiteral(".pdf"))) << anexos.toStdString();
    EXPECT_TRUE(pdfs().isEmpty()) << "the PDF is removed with the dialog";

    janela->Cmb_Tipo->setCurrentIndex(int(TExportarRel::ExpRel_Pdf));
    QTest::mouseClick(janela->RzLabel2, Qt::LeftButton);
    // A caller's extra text follows the report's line.
    respostas.Adicionar([&](QWidget &pDialogo) {
        auto &whatsapp = static_cast<TfOtr_WhatsAppSend &>(pDialogo);
        mensagem = whatsapp.memMensagem->toPlainText();
        QTest::mouseClick(whatsapp.btnCancelar, Qt::LeftButton);
    });
    TOtr_WhatsAppSendClass::SendWhatsapp(
        *janela->ppViewer, QStringLiteral("Vendas"), QStringLiteral("Pedido 12"));
    EXPECT_EQ(mensagem, QStringLiteral("Visualize o relatório: Vendas\nPedido 12"));
    EXPECT_TRUE(respostas.Esgotadas());
    EXPECT_EQ(respostas.Inesperados, 0);
    EXPECT_TRUE(arquivoDrive.startsWith(QStringLiteral("Arquivo: ") + nome)) << arquivoDrive.toStdString();
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'|').toStdString();
    for (const QString &escrito : pdfs())
        QFile::remove(TPN_Sistema::GetTempDir() + escrito);
}

} // namespace
