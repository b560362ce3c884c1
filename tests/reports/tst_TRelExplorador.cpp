// The report explorer and the designer as a new user meets them, offscreen on the embedded
// database: a folder and a layout made from "Gerenciar Layouts Modo Administrativo"'s explorer,
// a title, a field bound to a data view and a group added and saved, the layout reopened and
// previewed, deleted to the recycle bin and restored.

#include "tst_RelatorioDinamicoTeste.h"

#include "../support/TRespostasModais.h"
#include "../ui/vcl/AmbienteToolkit.h"

#include "platform/widgets/TPNControles.h"
#include "reports/TRel_VisualizadorDinamico.h"
#include "reports/designer/TRelDesigner.h"
#include "reports/designer/TRelExplorador.h"

#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

class ExploradorLayouts : public TRelatorioTeste {
protected:
    void SetUp() override
    {
        TRelatorioTeste::SetUp();
        FDialogos = std::make_unique<TestToolkit::TDialogosGravados>();
    }
    void TearDown() override
    {
        FDialogos.reset();
        TRelatorioTeste::TearDown();
    }
    static Variant Valor(const QString &pSql)
    {
        return TBaseDadosPadrao::BD()->GetLookup(
            Variant(1), u"1"_s, u"(" + pSql + u") X"_s, u"X.V"_s, QString(), nullptr, false);
    }
    template <typename T> static T *Controle(QWidget &pJanela, const QString &pNome)
    {
        T *controle = pJanela.findChild<T *>(pNome);
        EXPECT_NE(controle, nullptr) << pNome.toStdString();
        return controle;
    }
    static void Clicar(QWidget &pJanela, const QString &pBotao)
    {
        QTest::mouseClick(Controle<TPNButton>(pJanela, pBotao), Qt::LeftButton);
    }
    // Key presses of pTexto; a letter outside ASCII comes as the text of a key Qt has no code for,
    // as a keyboard layout sends it.
    static void Teclar(QWidget *pControle, const QString &pTexto)
    {
        for (const QChar letra : pTexto)
            if (letra.unicode() < 0x80)
                QTest::keyClick(pControle, letra.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, pControle, Qt::Key_unknown, QString(letra), Qt::NoModifier);
    }
    static void Digitar(QWidget &pJanela, const QString &pEdit, const QString &pTexto)
    {
        auto *edit = Controle<TPNEdit>(pJanela, pEdit);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        Teclar(edit, pTexto);
    }
    static void ClicarNo(QTreeWidget *pArvore, const QString &pTexto)
    {
        const QList<QTreeWidgetItem *> nos
            = pArvore->findItems(pTexto, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(nos.isEmpty()) << pTexto.toStdString();
        QTest::mouseClick(
            pArvore->viewport(), Qt::LeftButton, {}, pArvore->visualItemRect(nos.first()).center());
    }
    static void ClicarLinha(QTableWidget *pGrade, int pLinha)
    {
        ASSERT_LT(pLinha, pGrade->rowCount());
        QTest::mouseClick(
            pGrade->viewport(), Qt::LeftButton, {}, pGrade->visualItemRect(pGrade->item(pLinha, 0)).center());
    }
    // Double-clicks the property's value and types pValor.
    static void Propriedade(QWidget &pDesigner, const QString &pNome, const QString &pValor)
    {
        auto *grade = Controle<QTableWidget>(pDesigner, u"Grd_Propriedades"_s);
        const QList<QTableWidgetItem *> itens = grade->findItems(pNome, Qt::MatchExactly);
        ASSERT_FALSE(itens.isEmpty()) << pNome.toStdString();
        QTableWidgetItem *valor = grade->item(itens.first()->row(), 1);
        const QPoint ponto = grade->visualItemRect(valor).center();
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, ponto);
        QWidget *editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        Teclar(editor, pValor);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // The answer runs once the answering has returned, so that the windows it opens in turn
    // are answered too.
    static TRespostasModais::TResposta Adiado(TRespostasModais::TResposta pResposta)
    {
        return [pResposta](QWidget &pJanela) {
            QTimer::singleShot(0, &pJanela, [pResposta, janela = &pJanela] { pResposta(*janela); });
        };
    }

    std::unique_ptr<TestToolkit::TDialogosGravados> FDialogos;
    TRespostasModais FRespostas;
};

TEST_F(ExploradorLayouts, ANewUserMakesAFolderAndALayoutSavesReopensPreviewsDeletesAndRestores)
{
    // The designer of the new layout: a view, a title, a field bound to it, a group; saved twice.
    const auto desenhar = [](QWidget &pJanela) {
        auto &designer = dynamic_cast<TRelDesigner &>(pJanela);
        QApplication::setActiveWindow(&designer);
        Digitar(designer, u"Edt_Nome"_s, u"Usuários"_s);
        auto *paginas = Controle<TPNPageControl>(designer, u"Pgc_Designer"_s);
        paginas->setCurrentIndex(1);
        Clicar(designer, u"Btn_NovaVisao"_s);
        auto *sql = Controle<TPNMemo>(designer, u"Memo_Sql"_s);
        QTest::keyClicks(sql, u"select NOME from SYS_USUARIO order by NOME"_s);
        paginas->setCurrentIndex(0);
        Clicar(designer, u"Btn_AddTitulo"_s);
        Clicar(designer, u"Btn_AddTexto"_s);
        Propriedade(designer, u"Texto"_s, u"USUÁRIOS"_s);
        Clicar(designer, u"Btn_AddDetalhe"_s);
        Clicar(designer, u"Btn_AddCampo"_s);
        Propriedade(designer, u"Visão"_s, u"ppDBPipeline"_s);
        Propriedade(designer, u"Campo"_s, u"NOME"_s);

        Clicar(designer, u"Btn_AddGrupo"_s);
        Propriedade(designer, u"Campo de quebra"_s, u"NOME"_s);
        // The field is dragged 10 mm to the right on the canvas.
        auto *canvas = Controle<TRelDesignerCanvas>(designer, u"Pnl_Canvas"_s);
        TRptComponent *campo = designer.Layout().Report().Detail()->Components().front();
        const QPoint inicio = canvas->RetanguloDe(*campo).center();
        QTest::mousePress(canvas, Qt::LeftButton, {}, inicio);
        QMouseEvent mover(QEvent::MouseMove, inicio + QPoint(40, 0),
            canvas->mapToGlobal(inicio + QPoint(40, 0)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &mover);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, inicio + QPoint(40, 0));
        EXPECT_NEAR(campo->GeometryMm().left(), 12.0, 0.01);
        Clicar(designer, u"Btn_Gravar"_s);
        Clicar(designer, u"Btn_Gravar"_s);
        QTest::keyClick(&designer, Qt::Key_Escape);
    };
    QStringList previa;
    // Reopened from the list: the field is there; the preview shows the users.
    const auto reabrir = [&previa, this](QWidget &pJanela) {
        auto &designer = dynamic_cast<TRelDesigner &>(pJanela);
        QStringList campos;
        for (TRptComponent *componente : designer.Layout().Report().AllComponents())
            if (auto *dado = qobject_cast<TRptDBText *>(componente))
                campos << dado->FieldName + u'@'
                        + (dado->Pipeline ? dado->Pipeline->objectName() : QString());
        previa << campos;
        const std::vector<TRptComponent *> titulo = designer.Layout().Report().Title()->Components();
        ASSERT_EQ(titulo.size(), 1u);
        EXPECT_EQ(qobject_cast<TRptLabel *>(titulo.front())->Caption, u"USUÁRIOS"_s);
        EXPECT_EQ(designer.Layout().Report().Groups().size(), 1u);
        FRespostas.Adicionar([&previa](QWidget &pPrevia) {
            previa << pPrevia.windowTitle();
            pPrevia.close();
        });
        Clicar(designer, u"Btn_Visualizar"_s);
        QTest::keyClick(&designer, Qt::Key_Escape);
    };
    FRespostas.Adicionar(Adiado([&](QWidget &pJanela) {
        auto &explorador = dynamic_cast<TRelExplorador &>(pJanela);
        auto *arvore = Controle<QTreeWidget>(explorador, u"Tvw_Pastas"_s);
        auto *itens = Controle<QTableWidget>(explorador, u"Grd_Itens"_s);
        Digitar(explorador, u"Edt_Nome"_s, u"Sistema"_s);
        Clicar(explorador, u"Btn_NovaPasta"_s);
        ClicarNo(arvore, u"Sistema"_s);
        FRespostas.Adicionar(Adiado(desenhar));
        Clicar(explorador, u"Btn_NovoLayout"_s);
        ASSERT_EQ(itens->rowCount(), 1);
        EXPECT_EQ(itens->item(0, 0)->text(), u"Usuários"_s);
        ClicarLinha(itens, 0);
        FRespostas.Adicionar(Adiado(reabrir));
        Clicar(explorador, u"Btn_Editar"_s);
        ClicarLinha(itens, 0);
        Clicar(explorador, u"Btn_Excluir"_s);
        EXPECT_EQ(itens->rowCount(), 0);
        ClicarNo(arvore, u"Lixeira"_s);
        ASSERT_EQ(itens->rowCount(), 1);
        ClicarLinha(itens, 0);
        Clicar(explorador, u"Btn_Restaurar"_s);
        EXPECT_EQ(itens->rowCount(), 0);
        ClicarNo(arvore, u"Sistema"_s);
        EXPECT_EQ(itens->rowCount(), 1);
        QTest::keyClick(&explorador, Qt::Key_Escape);
    }));
    TRel_VisualizadorDinamico::GeradorLayout();
    EXPECT_EQ(FRespostas.Inesperados, 0) << FDialogos->Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(FDialogos->Dialogos.isEmpty()) << FDialogos->Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(previa, (QStringList { u"NOME@ppDBPipeline"_s, u"Relatório: Usuários"_s }));
    EXPECT_EQ(Valor(u"select count(*) V from SYS_RELATORIO_ITEM"_s).AsInteger(), 1);
    EXPECT_TRUE(Valor(u"select DELETADO V from SYS_RELATORIO_ITEM"_s).IsNullOrEmpty());
    EXPECT_EQ(Valor(u"select P.DESCRICAO V from SYS_RELATORIO_ITEM I join SYS_RELATORIO_PASTA P "
                    "on P.ID = I.FK_SYS_RELATORIO_PASTA"_s)
                  .AsString(),
        u"Sistema"_s);
}

} // namespace
