// The report explorer and the designer as a new user meets them, offscreen on the embedded
// database: a folder and a layout made from "Gerenciar Layouts Modo Administrativo"'s explorer,
// a title, a field bound to a data view and a group added and saved, the layout reopened and
// previewed, deleted to the recycle bin and restored; two workstations saving one layout; groups
// and data views deleted in the designer; a new layout's data connection; a layout run from the
// explorer into the viewer window, a file and a printer, and refused to a user who may not open
// its report.

#include "tst_RelatorioDinamicoTeste.h"

#include "../support/TRespostasModais.h"
#include "../support/TServidorFirebirdTeste.h"
#include "../support/TTextoPdf.h"
#include "../support/TestDatabase.h"
#include "../ui_vcl/AmbienteToolkit.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TDadosGerais.h"
#include "widgets/TPNControles.h"
#include "reports/TRel_VisualizadorDinamico.h"
#include "reports/TfRel_VisualizadorDinamico.h"
#include "reports/designer/TRelDesigner.h"
#include "reports/designer/TRelExplorador.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/dialogs/TDialogoImpressora.h"

#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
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
        EXPECT_EQ(itens->rowCount(), 1) << "kept without a yes";
        // The dashboard's confirmation: "Confirmar".
        FDialogos->Botao = u"Btn_Fechar"_s;
        Clicar(explorador, u"Btn_Excluir"_s);
        FDialogos->Botao.clear();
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
    EXPECT_EQ(FDialogos->Dialogos,
        QStringList(2, u"Confirmação|Deseja enviar o layout \"Usuários\" para a lixeira?"_s));
    EXPECT_EQ(previa, (QStringList { u"NOME@ppDBPipeline"_s, u"Relatório: Usuários"_s }));
    EXPECT_EQ(Valor(u"select count(*) V from SYS_RELATORIO_ITEM"_s).AsInteger(), 1);
    EXPECT_TRUE(Valor(u"select DELETADO V from SYS_RELATORIO_ITEM"_s).IsNullOrEmpty());
    EXPECT_EQ(Valor(u"select P.DESCRICAO V from SYS_RELATORIO_ITEM I join SYS_RELATORIO_PASTA P "
                    "on P.ID = I.FK_SYS_RELATORIO_PASTA"_s)
                  .AsString(),
        u"Sistema"_s);
}

class DesignerAberto : public ExploradorLayouts {
protected:
    void SetUp() override
    {
        ExploradorLayouts::SetUp();
        Executar(u"insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (5, 'EMPRESA', 0)"_s);
    }
    static void Executar(const QString &pSql, const QList<Variant> &pValores = {})
    {
        TBaseDadosPadrao::BD()->ExecuteSQL(nullptr, pSql, pValores);
    }
    static void GravarItem(const QByteArray &pLayout)
    {
        Executar(
            u"insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, LAYOUT, MODIFICADO) "
            "values (3, 5, 'VENDAS', ?, 46000.5)"_s,
            { Variant(pLayout) });
    }
    // A workstation's designer host with the designer shown on layout 3.
    static std::unique_ptr<TfRel_VisualizadorDinamico> Estacao()
    {
        auto host = std::make_unique<TfRel_VisualizadorDinamico>(
            nullptr, false, QString(), QString(), QString(), QString(), false);
        host->Designer()->Abrir(host->Controller().Item(3));
        host->Designer()->show();
        QApplication::setActiveWindow(host->Designer());
        return host;
    }
};

// The second workstation's "Gravar" is refused while the first's save is still open and after
// it was committed; the layout keeps the first's name.
TEST_F(DesignerAberto, TwoWorkstationsSavingOneLayoutNeverOverwriteEachOther)
{
    GravarItem(TRptLayout().Save());
    auto estacaoA = Estacao();
    auto estacaoB = Estacao();
    Digitar(*estacaoA->Designer(), u"Edt_Nome"_s, u"VENDAS A"_s);
    Clicar(*estacaoA->Designer(), u"Btn_Gravar"_s);
    Digitar(*estacaoB->Designer(), u"Edt_Nome"_s, u"VENDAS B"_s);
    Clicar(*estacaoB->Designer(), u"Btn_Gravar"_s);
    estacaoA.reset();
    Clicar(*estacaoB->Designer(), u"Btn_Gravar"_s);
    estacaoB.reset();
    const QString recusa = TRelatorioDinamicoController::MensagemLayoutAlterado(u"VENDAS B"_s);
    ASSERT_EQ(FDialogos->Dialogos.size(), 2) << FDialogos->Dialogos.join(u'\n').toStdString();
    for (const QString &dialogo : FDialogos->Dialogos)
        EXPECT_TRUE(dialogo.contains(recusa)) << dialogo.toStdString();
    EXPECT_EQ(Valor(u"select DESCRICAO V from SYS_RELATORIO_ITEM where ID = 3"_s).AsString(), u"VENDAS A"_s);
}

// A group goes with its bands; a data view a field reads stays, with the reason, and one
// nothing reads goes.
TEST_F(DesignerAberto, GroupsAndDataViewsNothingReadsAreDeleted)
{
    TRptLayout layout;
    TRptPipeline *usuarios
        = layout.AddPipeline(u"ppDBPipeline"_s, { u"select NOME A from SYS_USUARIO"_s, {} });
    layout.AddPipeline(u"ppDBPipeline2"_s, { u"select 1 B from RDB$DATABASE"_s, {} });
    layout.Report().SetDataPipeline(usuarios);
    auto *texto = layout.Report().Detail()->Add<TRptDBText>(u"ppDBText1"_s, 0, 0, 60, 5);
    texto->Pipeline = usuarios;
    texto->FieldName = u"A"_s;
    TRptGroup *grupo = layout.Report().AddGroup(u"ppGroup1"_s);
    grupo->BreakField = u"A"_s;
    grupo->Header()->HeightMm = 5;
    GravarItem(layout.Save());

    auto estacao = Estacao();
    TRelDesigner &designer = *estacao->Designer();
    auto *arvore = Controle<QTreeWidget>(designer, u"Tvw_Estrutura"_s);
    ClicarNo(arvore, u"Grupo ppGroup1"_s);
    Clicar(designer, u"Btn_Excluir"_s);
    EXPECT_TRUE(designer.Layout().Report().Groups().empty());
    EXPECT_TRUE(
        arvore->findItems(u"Cabeçalho do grupo ppGroup1"_s, Qt::MatchExactly | Qt::MatchRecursive).isEmpty());

    auto *paginas = Controle<TPNPageControl>(designer, u"Pgc_Designer"_s);
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(1).center());
    auto *visoes = Controle<QListWidget>(designer, u"Lst_Visoes"_s);
    const auto excluirVisao = [&](int pLinha) {
        QTest::mouseClick(
            visoes->viewport(), Qt::LeftButton, {}, visoes->visualItemRect(visoes->item(pLinha)).center());
        Clicar(designer, u"Btn_ExcluirVisao"_s);
    };
    excluirVisao(0);
    EXPECT_EQ(designer.Layout().Pipelines().size(), 2u);
    ASSERT_EQ(FDialogos->Dialogos.size(), 1);
    EXPECT_TRUE(FDialogos->Dialogos.first().contains(
        u"A visão ppDBPipeline não pode ser excluída: é usada por ppDBText1."_s))
        << FDialogos->Dialogos.first().toStdString();
    excluirVisao(1);
    ASSERT_EQ(designer.Layout().Pipelines().size(), 1u);
    EXPECT_EQ(visoes->count(), 1);
    Clicar(designer, u"Btn_Gravar"_s);
    estacao.reset();

    TfRel_VisualizadorDinamico leitor(nullptr, false, QString(), QString(), QString(), QString(), false);
    const auto relido = TRptLayout::Load(leitor.Controller().Item(3).LAYOUT);
    ASSERT_EQ(relido->Pipelines().size(), 1u);
    EXPECT_EQ(relido->Pipelines().front()->objectName(), u"ppDBPipeline"_s);
    EXPECT_TRUE(relido->Report().Groups().empty());
}

// A data connection given to a new layout: the designer's views read the data database, on a
// server the program starts on 127.0.0.1, and the layout is filed in the default database.
class NovaConexaoDeDados : public DesignerAberto {
protected:
    static void TearDownTestSuite() { TServidorFirebirdTeste::Parar(); }
    // The server starts after the base set-up has attached the embedded engine: started
    // before it, that set-up's attachment failed ("Recurso não Disponível!").
    void SetUp() override
    {
        DesignerAberto::SetUp();
        const QString motivo = TServidorFirebirdTeste::Iniciar();
        if (!motivo.isEmpty())
            GTEST_SKIP() << motivo.toStdString();
    }
    // Runs pSql on the server's pBanco; pConsulta's first value when given.
    static Variant NoServidor(const QString &pBanco, const QString &pSql)
    {
        TAbsDataBase base(nullptr);
        EXPECT_TRUE(base.Conectar(TServidorFirebirdTeste::Porta(), u"127.0.0.1"_s, pBanco, u"SYSDBA"_s,
            TServidorFirebirdTeste::Senha(), u"WIN1252"_s, u"N"_s));
        Variant valor;
        if (pSql.startsWith(u"select"_s))
            valor = base.GetLookup(
                Variant(1), u"1"_s, u"(" + pSql + u") X"_s, u"X.V"_s, QString(), nullptr, false);
        else
            base.ExecuteSQL(nullptr, pSql, {});
        base.Desconectar(true);
        return valor;
    }
};

TEST_F(NovaConexaoDeDados, KeepsTheLayoutInTheDefaultDatabaseAndPreviewsTheDataDatabase)
{
    const QString dados = TServidorFirebirdTeste::Raiz() + u"/dados_layout.fdb"_s;
    QFile::remove(dados);
    ASSERT_TRUE(QFile::copy(TestDatabase::NewDatabase(), dados));
    NoServidor(dados, u"insert into SYS_USUARIO (ID, NOME) values (1, 'DA BASE DE DADOS')"_s);
    QString lido;
    const auto visualizado = [&lido](QWidget &pPrevia) {
        if (auto *previa = qobject_cast<TfRel_Visualizador *>(&pPrevia)) {
            TDataSet *tabela = previa->ppViewer->Report()->DataPipeline()->DataSet();
            tabela->First();
            lido = tabela->FieldByName(u"A"_s).AsString();
        }
        pPrevia.close();
    };
    FRespostas.Adicionar(Adiado([&](QWidget &pJanela) {
        auto &designer = dynamic_cast<TRelDesigner &>(pJanela);
        QApplication::setActiveWindow(&designer);
        Digitar(designer, u"Edt_Nome"_s, u"Externo"_s);
        auto *paginas = Controle<TPNPageControl>(designer, u"Pgc_Designer"_s);
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(1).center());
        Clicar(designer, u"Btn_NovaVisao"_s);
        QTest::keyClicks(Controle<TPNMemo>(designer, u"Memo_Sql"_s), u"select NOME A from SYS_USUARIO"_s);
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(0).center());
        Clicar(designer, u"Btn_AddCampo"_s);
        Propriedade(designer, u"Visão"_s, u"ppDBPipeline"_s);
        Propriedade(designer, u"Campo"_s, u"A"_s);
        FRespostas.Adicionar(visualizado);
        Clicar(designer, u"Btn_Visualizar"_s);
        Clicar(designer, u"Btn_Gravar"_s);
        QTest::keyClick(&designer, Qt::Key_Escape);
    }));
    TRel_VisualizadorDinamico::GeradorLayout(TRelatorioDinamicoModelo::TRDinTp_Todos, 5, QString(), 0,
        u"127.0.0.1/%1"_s.arg(TServidorFirebirdTeste::Porta()), dados, u"SYSDBA"_s,
        TServidorFirebirdTeste::Senha(), 0);
    EXPECT_EQ(FRespostas.Inesperados, 0);
    EXPECT_TRUE(FDialogos->Dialogos.isEmpty()) << FDialogos->Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(lido, u"DA BASE DE DADOS"_s);
    EXPECT_EQ(Valor(u"select count(*) V from SYS_RELATORIO_ITEM where DESCRICAO = 'Externo' "
                    "and FK_SYS_RELATORIO_PASTA = 5"_s)
                  .AsInteger(),
        1);
    EXPECT_EQ(NoServidor(dados, u"select count(*) V from SYS_RELATORIO_ITEM"_s).AsInteger(), 0);
    // The designer's data connection went with it.
    EXPECT_EQ(
        NoServidor(dados, u"select count(*) V from MON$ATTACHMENTS where MON$SYSTEM_FLAG = 0"_s).AsInteger(),
        1);
}

// Layout 920 "LISTA" of folder "RELATORIOS" lists the numbers from DE to ATE.
class ExecucaoNoExplorador : public ExploradorLayouts {
protected:
    static constexpr int kLayout = 920;
    static constexpr const char *kFila = "Fila do Teste";

    void SetUp() override
    {
        ExploradorLayouts::SetUp();
        GravarLayout(kLayout,
            LayoutListagem({ { SqlLinhas(9) + u" where A between :DE and :ATE"_s, { u"DE"_s, u"ATE"_s } } }),
            u"LISTA"_s);
        Executar(u"insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (7, 'RELATORIOS', 0)"_s);
        Executar(u"update SYS_RELATORIO_ITEM set FK_SYS_RELATORIO_PASTA = 7 where ID = ?"_s, { Variant(kLayout) });
        // The print system's queue of the test is a PDF file.
        TDialogoImpressora::InstalarLista([] { return QStringList { QString::fromLatin1(kFila) }; });
        TDialogoImpressora::Instalar([](const QString &, QWidget *) -> std::optional<QString> {
            return QString::fromLatin1(kFila);
        });
        TRptPrinterDevice::InstalarFilaEmArquivo([this](const QString &pImpressora) {
            return pImpressora == QLatin1String(kFila) ? Arquivo(u"impresso.pdf"_s) : QString();
        });
        TDialogoArquivo::Instalar(
            [this](const QString &, const QString &, const QString &, const QString &) { return FSalvarEm; });
    }
    void TearDown() override
    {
        TRptPrinterDevice::InstalarFilaEmArquivo({});
        TDialogoImpressora::Instalar({});
        TDialogoImpressora::InstalarLista({});
        TDialogoArquivo::Instalar({});
        GSysCfg().Usuario(kUsuario).UsuarioTipo = TUsuarioTipo::UsTp_Administrador;
        GSysCfg().Usuario(kUsuario).PermissaoLista.clear();
        ExploradorLayouts::TearDown();
    }
    static void Executar(const QString &pSql, const QList<Variant> &pValores = {})
    {
        TBaseDadosPadrao::BD()->ExecuteSQL(nullptr, pSql, pValores);
    }
    QString Arquivo(const QString &pNome) const { return FPasta.filePath(pNome); }

    // The prompt of a parameter answered by typing pValor and clicking its OK.
    TRespostasModais::TResposta Valor(const QString &pParametro, const QString &pValor)
    {
        return [this, pParametro, pValor](QWidget &pDialogo) {
            auto *rotulo = pDialogo.findChild<TPNLabel *>(u"Lbl_Prompt"_s);
            Perguntas << (rotulo ? rotulo->text() : QString());
            EXPECT_EQ(Perguntas.constLast(), pParametro);
            auto *edit = Controle<TPNEdit>(pDialogo, u"Edt_Valor"_s);
            QTest::keyClicks(edit, pValor);
            Clicar(pDialogo, u"Btn_OK"_s);
        };
    }
    // The explorer opened on the layout store with LISTA chosen; pAcao works in it, then Escape.
    void NoExplorador(const std::function<void(TRelExplorador &)> &pAcao)
    {
        FRespostas.Adicionar(Adiado([&](QWidget &pJanela) {
            auto &explorador = dynamic_cast<TRelExplorador &>(pJanela);
            ClicarNo(Controle<QTreeWidget>(explorador, u"Tvw_Pastas"_s), u"RELATORIOS"_s);
            ClicarLinha(Controle<QTableWidget>(explorador, u"Grd_Itens"_s), 0);
            pAcao(explorador);
            QTest::keyClick(&explorador, Qt::Key_Escape);
        }));
        TRel_VisualizadorDinamico::GeradorLayout();
        EXPECT_EQ(FRespostas.Inesperados, 0);
    }
    // What the viewer window showed when it opened: caption, a window of its own, its pages'
    // numbers.
    struct TVisto {
        QString Caption;
        bool JanelaPropria = false;
        int Paginas = 0;
        QStringList Numeros;
    };
    TRespostasModais::TResposta Ver(TVisto &pVisto)
    {
        return [&pVisto](QWidget &pJanela) {
            auto *janela = qobject_cast<TfRel_VisualizadorDinamico *>(&pJanela);
            ASSERT_NE(janela, nullptr) << pJanela.metaObject()->className();
            ASSERT_TRUE(QTest::qWaitFor([janela] { return !janela->ppViewer->Busy(); }, 30000));
            pVisto.Caption = janela->windowTitle();
            pVisto.JanelaPropria = janela->isWindow() && !janela->MdiSubWindow() && janela->isVisible();
            pVisto.Paginas = janela->ppViewer->PageCount();
            for (int i = 0; i < pVisto.Paginas; ++i)
                pVisto.Numeros << janela->ppViewer->Pages().Page(i)->TextsOf(u"ppDBText1"_s);
            janela->close();
        };
    }
    void NegarRelatorio(TSysPermicao pAcesso)
    {
        TSysCfgUsuarios &usuario = GSysCfg().Usuario(kUsuario);
        usuario.UsuarioTipo = TUsuarioTipo::UsTp_Usuario;
        usuario.PermissaoLista.insert(u"RELDIN_LISTA"_s,
            { pAcesso, TSysPermicao::SysPerc_Nao, TSysPermicao::SysPerc_Nao, TSysPermicao::SysPerc_Nao });
    }

    QTemporaryDir FPasta;
    QString FSalvarEm;
    QStringList Perguntas;
};

TEST_F(ExecucaoNoExplorador, TheChosenLayoutRunsInTheViewerWindowToAFileAndToAPrinter)
{
    FSalvarEm = Arquivo(u"lista.pdf"_s);
    TVisto visto;
    NoExplorador([&](TRelExplorador &pExplorador) {
        FRespostas.Adicionar(Valor(u"DE"_s, u"3"_s));
        FRespostas.Adicionar(Valor(u"ATE"_s, u"5"_s));
        FRespostas.Adicionar(Ver(visto));
        Clicar(pExplorador, u"Btn_Visualizar"_s);

        FRespostas.Adicionar(Valor(u"DE"_s, u"6"_s));
        FRespostas.Adicionar(Valor(u"ATE"_s, u"7"_s));
        Clicar(pExplorador, u"Btn_SalvarArquivo"_s);

        FRespostas.Adicionar(Valor(u"DE"_s, u"8"_s));
        FRespostas.Adicionar(Valor(u"ATE"_s, u"9"_s));
        Clicar(pExplorador, u"Btn_Imprimir"_s);
    });
    EXPECT_EQ(visto.Caption, u"LISTA"_s);
    EXPECT_TRUE(visto.JanelaPropria);
    EXPECT_EQ(visto.Paginas, 1);
    EXPECT_EQ(visto.Numeros, (QStringList { u"3"_s, u"4"_s, u"5"_s }));
    EXPECT_EQ(TextoDoPdf(FSalvarEm), u"6 7"_s);
    EXPECT_EQ(TextoDoPdf(Arquivo(u"impresso.pdf"_s)), u"8 9"_s);
    EXPECT_EQ(FDialogos->Dialogos, QStringList { u"Aviso||Arquivo gerado: "_s + FSalvarEm })
        << FDialogos->Dialogos.join(u'\n').toStdString();
}

// A value's prompt cancelled runs nothing.
TEST_F(ExecucaoNoExplorador, ACancelledValueRunsNothing)
{
    FSalvarEm = Arquivo(u"lista.pdf"_s);
    NoExplorador([&](TRelExplorador &pExplorador) {
        FRespostas.Adicionar(Valor(u"DE"_s, u"1"_s));
        FRespostas.Adicionar([](QWidget &pDialogo) { Clicar(pDialogo, u"Btn_Cancelar"_s); });
        Clicar(pExplorador, u"Btn_SalvarArquivo"_s);
    });
    EXPECT_FALSE(QFile::exists(FSalvarEm));
    EXPECT_TRUE(FDialogos->Dialogos.isEmpty()) << FDialogos->Dialogos.join(u'\n').toStdString();
}

// The layout of a dynamic report runs only for a user who may open that report: without the
// right each button is refused before a value is asked and nothing is shown, written or printed.
TEST_F(ExecucaoNoExplorador, ALayoutOfADynamicReportRunsOnlyWithTheReportsRight)
{
    Executar(u"insert into SYS_RELATORIO (ID, DESCRICAO, FK_RELATORIO_ITEM, PERMICAO_MODULO) "
             "values (40, 'Lista', ?, 'RelDin_Lista')"_s,
        { Variant(kLayout) });
    FSalvarEm = Arquivo(u"lista.pdf"_s);
    NegarRelatorio(TSysPermicao::SysPerc_Nao);
    NoExplorador([&](TRelExplorador &pExplorador) {
        for (const QString &botao : { u"Btn_Visualizar"_s, u"Btn_SalvarArquivo"_s, u"Btn_Imprimir"_s })
            Clicar(pExplorador, botao);
    });
    EXPECT_EQ(FDialogos->Dialogos, QStringList(3, u"Aviso||ACESSO RESTRITO!"_s))
        << FDialogos->Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Perguntas.isEmpty());
    EXPECT_FALSE(QFile::exists(FSalvarEm));
    EXPECT_FALSE(QFile::exists(Arquivo(u"impresso.pdf"_s)));

    FDialogos->Dialogos.clear();
    NegarRelatorio(TSysPermicao::SysPerc_Sim);
    TVisto visto;
    NoExplorador([&](TRelExplorador &pExplorador) {
        FRespostas.Adicionar(Valor(u"DE"_s, u"1"_s));
        FRespostas.Adicionar(Valor(u"ATE"_s, u"2"_s));
        FRespostas.Adicionar(Ver(visto));
        Clicar(pExplorador, u"Btn_Visualizar"_s);
    });
    EXPECT_TRUE(FDialogos->Dialogos.isEmpty()) << FDialogos->Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(visto.Numeros, (QStringList { u"1"_s, u"2"_s }));
}

} // namespace
