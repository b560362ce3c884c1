// A stored layout run from the report explorer of the program itself on the demonstration
// database: Mariana (SUPORTE) logs in, opens "Desenvolvimento" > "Relatórios Dinâmicos" >
// "Gerenciar Layouts Modo Administrativo", chooses the layout of "Usuários do Sistema", the one
// report she may open, types its values, sees it in the viewer window and saves it as a PDF
// file that is read back; the layout of "Clientes por Cidade", whose report she may not open,
// is refused before anything runs.

#include "../reports/tst_RelatorioDinamicoTela.h"
#include "../support/TTextoPdf.h"
#include "DemonstracaoTeste.h"

#include "reportengine/TRptViewer.h"
#include "widgets/TPNControles.h"
#include "reports/TfRel_VisualizadorDinamico.h"
#include "reports/designer/TRelExplorador.h"
#include "support/TRespostasModais.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"

#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

class VisualizadorRelatorioDemonstracao : public TDemonstracaoTeste {
protected:
    void SetUp() override
    {
        TDemonstracaoTeste::SetUp();
        TDialogoArquivo::Instalar(
            [this](const QString &, const QString &, const QString &, const QString &) { return FPdf; });
    }
    void TearDown() override
    {
        TDialogoArquivo::Instalar({});
        TDemonstracaoTeste::TearDown();
    }

    // The explorer from its menu entry with the demonstration's layout pLayout chosen; pAcao
    // works in it while it runs modally, then Escape closes it.
    void NoExplorador(const QString &pLayout, const std::function<void(TRelExplorador &)> &pAcao)
    {
        TDemonstracaoTeste::NoExplorador(FModais, [&](TRelExplorador &pExplorador) {
            Escolher(pExplorador, pLayout);
            pAcao(pExplorador);
        });
    }
    static void Escolher(TRelExplorador &pExplorador, const QString &pLayout)
    {
        auto *arvore = pExplorador.findChild<QTreeWidget *>(u"Tvw_Pastas"_s);
        auto *itens = pExplorador.findChild<QTableWidget *>(u"Grd_Itens"_s);
        ASSERT_TRUE(arvore && itens);
        const QList<QTreeWidgetItem *> pastas
            = arvore->findItems(u"Relatório Dinamico"_s, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(pastas.isEmpty());
        QTest::mouseClick(
            arvore->viewport(), Qt::LeftButton, {}, arvore->visualItemRect(pastas.first()).center());
        const QList<QTableWidgetItem *> linhas = itens->findItems(pLayout, Qt::MatchExactly);
        ASSERT_FALSE(linhas.isEmpty()) << pLayout.toStdString();
        QTest::mouseClick(itens->viewport(), Qt::LeftButton, {}, itens->visualItemRect(linhas.first()).center());
        ASSERT_NE(pExplorador.ItemAtual(), 0);
    }
    static void Clicar(QWidget &pJanela, const QString &pBotao)
    {
        auto *botao = pJanela.findChild<TPNButton *>(pBotao);
        ASSERT_TRUE(botao) << pBotao.toStdString();
        QTest::mouseClick(botao, Qt::LeftButton);
    }
    // Each parameter's prompt answered with its value of pValores, typed, then its OK.
    void Responder(const QMap<QString, QString> &pValores)
    {
        for (int i = 0; i < pValores.size(); ++i)
            FModais.Adicionar([this, pValores](QWidget &pDialogo) {
                auto *rotulo = pDialogo.findChild<TPNLabel *>(u"Lbl_Prompt"_s);
                auto *edit = pDialogo.findChild<TPNEdit *>(u"Edt_Valor"_s);
                ASSERT_TRUE(rotulo && edit) << pDialogo.metaObject()->className();
                Perguntas << rotulo->text();
                QTest::keyClicks(edit, pValores.value(rotulo->text()));
                Clicar(pDialogo, u"Btn_OK"_s);
            });
    }

    TestSupport::TRespostasModais FModais;
    QString FPdf;
    QStringList Perguntas;
};

TEST_F(VisualizadorRelatorioDemonstracao, TheSupportUserViewsHerReportsLayoutAndSavesItAsAPdf)
{
    QTemporaryDir pasta;
    FPdf = pasta.filePath(u"usuarios.pdf"_s);
    Entrar(u"SUPORTE"_s);
    const QString suporte = Valor(u"select ID from SYS_USUARIO where NOME = 'SUPORTE'"_s).AsString();
    bool janelaPropria = false;
    int paginas = 0;
    NoExplorador(u"USUARIOS DO SISTEMA"_s, [&](TRelExplorador &pExplorador) {
        Responder({ { u"ATIVA_USUARIO"_s, u"S"_s }, { u"USUARIO"_s, suporte } });
        FModais.Adicionar([&](QWidget &pJanela) {
            auto *janela = qobject_cast<TfRel_VisualizadorDinamico *>(&pJanela);
            ASSERT_TRUE(janela) << pJanela.metaObject()->className();
            ASSERT_TRUE(QTest::qWaitFor([janela] { return !janela->ppViewer->Busy(); }, 30000));
            janelaPropria = janela->isWindow() && !janela->MdiSubWindow() && janela->isVisible()
                && janela->windowTitle() == u"USUARIOS DO SISTEMA"_s;
            paginas = janela->ppViewer->PageCount();
            ASSERT_EQ(janela->Cmb_Tipo->currentText(), u"PDF"_s);
            QTest::mouseClick(janela->spbGeraArquivo, Qt::LeftButton);
            janela->close();
        });
        Clicar(pExplorador, u"Btn_Visualizar"_s);
    });
    EXPECT_EQ(Perguntas.size(), 2) << Perguntas.join(u'|').toStdString();
    EXPECT_TRUE(janelaPropria);
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
    const QString texto = TestSupport::TextoDoPdf(FPdf);
    EXPECT_TRUE(texto.contains(u"SUPORTE"_s)) << texto.toStdString();
    EXPECT_FALSE(texto.contains(u"ADMIN"_s)) << texto.toStdString();
}

TEST_F(VisualizadorRelatorioDemonstracao, ALayoutOfAReportTheUserMayNotOpenIsRefusedBeforeItRuns)
{
    QTemporaryDir pasta;
    FPdf = pasta.filePath(u"clientes.pdf"_s);
    Entrar(u"SUPORTE"_s);
    NoExplorador(u"CLIENTES POR CIDADE"_s, [&](TRelExplorador &pExplorador) {
        Clicar(pExplorador, u"Btn_Visualizar"_s);
        Clicar(pExplorador, u"Btn_SalvarArquivo"_s);
    });
    EXPECT_EQ(Mensagens, QStringList(2, u"ACESSO RESTRITO!"_s));
    EXPECT_TRUE(Perguntas.isEmpty());
    EXPECT_FALSE(QFile::exists(FPdf));
}

} // namespace
