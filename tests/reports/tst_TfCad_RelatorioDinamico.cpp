// The report definition screen offscreen on a real embedded database, used as a developer
// would: the minimum-version gates of the composite-period and month/year filters, the menu
// tree and its path in both directions, the tree's pop-up menu, the filter controls a manual
// or non-manual filter enables, the initial value checked on exit, the options grid and when
// it is written, and the edit states with the close refused while a report is typed.

#include "../data/tst_TAbsHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"
#include "tst_RelatorioDinamicoTela.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "data/TAbsDtSet.h"
#include "widgets/TPNControles.h"
#include "reports/TCad_RelatorioDinamico.h"
#include "reports/TfCad_RelatorioDinamico.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kUsuario = 1;

bool Aguardar(const std::function<bool()> &pCondicao)
{
    return TestSupport::AguardarTela(pCondicao);
}

class TelaRelatorioDinamico : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::IniciarParaCadastros(); }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TestSupport::TObservador>(FCaminho);
        for (const QString &sql :
            {
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (1234, 'MERCADO SOL', 'S', 1)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (77, 'FORNECEDOR X', 'N', 1)"_s,
                u"insert into VERSAO (ID, DESCRICAO, STATUS) values (8200, '2017.11.10', 1)"_s,
                u"insert into VERSAO (ID, DESCRICAO, STATUS) values (8201, '2017.11.20', 1)"_s,
                u"insert into VERSAO (ID, DESCRICAO, STATUS) values (8301, '2018.01.05', 1)"_s,
                u"insert into SYS_RELATORIO_ITEM (ID, DESCRICAO, MODELO) values (5, 'VENDAS', 17)"_s,
                u"insert into SYS_RELATORIO (ID, UUID, DESCRICAO, FK_CLIENTE, FK_RELATORIO_ITEM, "
                u"NAVEGACAO_MENU, PERMICAO_MODULO, "
                "PERMICAO_TIPO, PERMICAO_GRUPO, PERMICAO_SUBGRUPO, PERMICAO_SISTEMA, PADRAO, STATUS, "
                "DESENVOLVIMENTO) "
                "values (1, '{A}', 'VENDAS', 1234, 5, '  Relatórios > Vendas  ', 'RelDin_1234_VENDAS', 1, 4, "
                "0, 0, 'N', "
                "0, 0)"_s,
                u"insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, TIPO_DADO, "
                u"TIPO_ENUMERADO, "
                "FILTRO_MANUAL, FILTRO_MANUAL_PARAMETRO, FILTRO_MANUAL_ATIVA, OBRIGATORIO, POSICAO) values "
                "(1, 1, 'SITUACAO', 3, '{[Aberto:0,Fechado:1]}', 'S', 'STATUS', 'ATIVA_STATUS', 'N', 1)"_s,
                u"set generator GEN_SYS_RELATORIO to 10"_s,
                u"set generator GEN_SYS_RELATORIO_FILTROS to 10"_s,
            })
            FObservador->Executar(sql);
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        TSysCfgGlobals::INICIALIZAR();
        TDadosGerais::getInstance().UsuarioAtual().ID = kUsuario;
        GSysCfg().Usuario(kUsuario).UsuarioTipo = TUsuarioTipo::UsTp_Administrador;
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) { Responder(pDialogo); });
        AbrirTela();
    }

    // The controls are quiet for a moment after their binding, as the toolkit batches it.
    void AbrirTela()
    {
        FTela = std::make_unique<TfCad_RelatorioDinamico>();
        FTela->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FTela.get()));
        TCad_RelatorioDinamico *relatorio = FTela->Cad_RelatorioDinamico();
        ASSERT_TRUE(Aguardar([relatorio] {
            return !relatorio->DtSet()->ControlsDisabled()
                && !relatorio->Filtros()->DtSet()->ControlsDisabled();
        }));
    }

    void TearDown() override
    {
        FTela.reset();
        TPN_Mensagem::InstalarExibicao({});
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    // Each dialog's message is kept; questions get FSim.
    void Responder(TPNForm &pDialogo) { FDialogos << TestSupport::Responder(pDialogo, FSim); }

    template <class T> T *Controle(const QString &pNome) const
    {
        T *controle = FTela->findChild<T *>(pNome);
        EXPECT_NE(controle, nullptr) << pNome.toStdString();
        return controle;
    }

    // A key pressed where the focus is, as the screen's shortcuts are.
    void Tecla(Qt::Key pTecla)
    {
        QWidget *foco = QApplication::focusWidget();
        QTest::keyClick(foco && FTela->isAncestorOf(foco) ? foco : FTela.get(), pTecla);
    }

    void Clicar(const QString &pBotao)
    {
        QTest::mouseClick(Controle<QAbstractButton>(pBotao), Qt::LeftButton);
    }

    // Into the edit, all of its text replaced by pTexto, then Tab to leave it.
    void Digitar(const QString &pEdit, const QString &pTexto, bool pSair = true)
    {
        auto *edit = Controle<QLineEdit>(pEdit);
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
        ASSERT_TRUE(Aguardar([edit] { return edit->hasFocus(); })) << pEdit.toStdString();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        TestSupport::Teclar(edit, pTexto);
        if (pSair)
            QTest::keyClick(edit, Qt::Key_Tab);
    }

    void Escolher(const QString &pCombo, const QString &pTexto)
    {
        TestSupport::Escolher(Controle<QComboBox>(pCombo), pTexto);
    }

    // "Pesquisar" with the code typed, then a double click on the report's row.
    void AbrirRelatorio(int pID)
    {
        Digitar(u"Ed_Codigo"_s, QString::number(pID), false);
        Clicar(u"Btn_Pesquisar"_s);
        auto *grade = Controle<QTableView>(u"DBGrid_Consulta"_s);
        ASSERT_TRUE(Aguardar([grade] { return grade->model() && grade->model()->rowCount() == 1; }));
        const QRect celula = grade->visualRect(grade->model()->index(0, 0));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
        ASSERT_EQ(Controle<QTabWidget>(u"PgCtrl_RelatorioDinamico"_s)->currentIndex(), 1);
    }

    void EditarRelatorio(int pID)
    {
        AbrirRelatorio(pID);
        Tecla(Qt::Key_F3);
        ASSERT_TRUE(FTela->EmEdicao());
    }

    QTreeWidget *Arvore() const { return Controle<QTreeWidget>(u"TreView_Menu"_s); }

    // The nodes as a person reads the tree: depth, then text.
    QStringList Nos() const
    {
        QStringList nos;
        for (QTreeWidgetItemIterator item(Arvore()); *item; ++item) {
            int nivel = 0;
            for (QTreeWidgetItem *pai = (*item)->parent(); pai; pai = pai->parent())
                ++nivel;
            nos << QString::number(nivel) + u':' + (*item)->text(0);
        }
        return nos;
    }

    void SelecionarNo(QTreeWidgetItem *pItem)
    {
        QTest::mouseClick(Arvore()->viewport(), Qt::LeftButton, {}, Arvore()->visualItemRect(pItem).center());
        ASSERT_EQ(Arvore()->currentItem(), pItem);
    }

    void MenuDaArvore(const QString &pAcao) { TestSupport::MenuDaArvore(Arvore(), pAcao); }

    void AdicionarNo(const QString &pTexto)
    {
        QString sugerido;
        TestSupport::AdicionarNo(Arvore(), pTexto, &sugerido);
        EXPECT_EQ(sugerido, u"Clique e digite o nome do Menu"_s);
    }

    // A new filter with its title, data type and parameters, saved.
    void NovoFiltro(const QString &pDescricao, const QString &pTipo, const QString &pParametro,
        const QString &pParametro2, const QString &pAtivacao)
    {
        Clicar(u"Btn_FiltroNovo"_s);
        Digitar(u"DBEd_FiltroDescricao"_s, pDescricao);
        Escolher(u"DBCmbBox_FiltroTipoDado"_s, pTipo);
        Digitar(u"DBEd_ParametroFiltro"_s, pParametro);
        if (!pParametro2.isEmpty())
            Digitar(u"DBEd_ParametroFiltro2"_s, pParametro2);
        Digitar(u"DBEd_ParametroAtivaFiltro"_s, pAtivacao);
        Clicar(u"Btn_FiltroGravar"_s);
    }

    void DigitarOpcao(int pLinha, const QString &pDescricao, const QString &pValor)
    {
        auto *grade = Controle<QTableWidget>(u"ValueList_TipoEnumerado"_s);
        TestSupport::DigitarCelula(grade, pLinha, 0, pDescricao);
        TestSupport::DigitarCelula(grade, pLinha, 1, pValor);
    }

    Variant Valor(const QString &pSql) { return FObservador->Valor(pSql); }

    QString FCaminho;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    std::unique_ptr<TfCad_RelatorioDinamico> FTela;
    QStringList FDialogos;
    bool FSim = true;
};

// Composite periods came with version 8201 and month/year filters with 8301; an older minimum
// version would let older programs meet a filter they cannot show.
TEST_F(TelaRelatorioDinamico, APeriodKindNeedsItsMinimumVersionBeforeTheReportIsSaved)
{
    const struct {
        const char16_t *Tipo;
        const char16_t *Parametro2;
        const char16_t *Recusada; // typed version refused, empty for none
        int Aceita;
        const char16_t *Mensagem;
    } casos[] = {
        { u"Data Periodo Composto", u"FIM", u"", 8201,
            u"Para cadastrar um relatório com filtro do tipo Data Periodo Composta, a versão mínima do "
            u"relatório "
            "deve ser 2017.11.20 ou maior." },
        { u"Data Mês/Ano", u"", u"8201", 8301,
            u"Para cadastrar um relatório com filtro do tipo Data Mês/Ano, a versão mínima do relatório deve "
            u"ser "
            "2018.01.XX ou maior." },
    };
    for (const auto &caso : casos) {
        FObservador->Executar(u"delete from SYS_RELATORIO_FILTROS where ID > 1"_s);
        FObservador->Executar(
            u"update SYS_RELATORIO set FK_VERSAO_MINIMA = null, FK_RELATORIO_ITEM = null where ID = 1"_s);
        AbrirTela();
        EditarRelatorio(1);
        NovoFiltro(u"PERIODO"_s, QString::fromUtf16(caso.Tipo), u"INICIO"_s,
            QString::fromUtf16(caso.Parametro2), u"ATIVA_PERIODO"_s);
        if (*caso.Recusada)
            Digitar(u"DBBtnED_VersaoMinima"_s, QString::fromUtf16(caso.Recusada));
        FDialogos.clear();
        Clicar(u"Btn_Gravar"_s);
        EXPECT_EQ(FDialogos, QStringList { QString::fromUtf16(caso.Mensagem) });
        EXPECT_TRUE(FTela->EmEdicao());
        EXPECT_EQ(Valor(u"select count(*) from SYS_RELATORIO_FILTROS"_s).AsInteger(), 1);

        Digitar(u"DBBtnED_VersaoMinima"_s, QString::number(caso.Aceita));
        FSim = false; // no layout yet
        FDialogos.clear();
        Clicar(u"Btn_Gravar"_s);
        FSim = true;
        EXPECT_EQ(FDialogos, QStringList { u"Deseja inserir um novo layout de Relatório?"_s });
        EXPECT_FALSE(FTela->EmEdicao());
        EXPECT_EQ(
            Valor(u"select FK_VERSAO_MINIMA from SYS_RELATORIO where ID = 1"_s).AsInteger(), caso.Aceita);
        EXPECT_EQ(
            Valor(u"select count(*) from SYS_RELATORIO_FILTROS where DESCRICAO = 'PERIODO'"_s).AsInteger(),
            1);
    }
}

TEST_F(TelaRelatorioDinamico, TheMenuPathLoadsTrimmedOnlyAtItsEndsAndTheTreeSavesItBack)
{
    AbrirRelatorio(1);
    EXPECT_EQ(Nos(), (QStringList { u"0:Relatórios "_s, u"1: Vendas"_s }));
    Tecla(Qt::Key_F3);
    Clicar(u"Btn_Gravar"_s);
    EXPECT_EQ(Valor(u"select NAVEGACAO_MENU from SYS_RELATORIO where ID = 1"_s).AsString(),
        u"Relatórios > Vendas"_s);

    Tecla(Qt::Key_F3);
    MenuDaArvore(u"clearMnu"_s);
    EXPECT_TRUE(Nos().isEmpty());
    AdicionarNo(u"Relatórios"_s);
    AdicionarNo(u"Vendas"_s);
    EXPECT_EQ(Nos(), (QStringList { u"0:Relatórios"_s, u"1:Vendas"_s }));
    Clicar(u"Btn_Gravar"_s);
    EXPECT_EQ(
        Valor(u"select NAVEGACAO_MENU from SYS_RELATORIO where ID = 1"_s).AsString(), u"Relatórios>Vendas"_s);
}

TEST_F(TelaRelatorioDinamico, RemovingANodeThatHasChildrenDoesNothing)
{
    EditarRelatorio(1);
    SelecionarNo(Arvore()->topLevelItem(0));
    MenuDaArvore(u"ppMnu_Rem"_s);
    EXPECT_EQ(Nos(), (QStringList { u"0:Relatórios "_s, u"1: Vendas"_s }));
    SelecionarNo(Arvore()->topLevelItem(0)->child(0));
    MenuDaArvore(u"ppMnu_Rem"_s);
    EXPECT_EQ(Nos(), (QStringList { u"0:Relatórios "_s }));
}

TEST_F(TelaRelatorioDinamico, AFilterThatIsNotManualKeepsOnlyItsActivationParameterOpen)
{
    EditarRelatorio(1);
    Clicar(u"Btn_FiltroNovo"_s);
    Escolher(u"DBCmbBox_FiltroTipoDado"_s, u"Lookup"_s);
    const QStringList valores { u"DBCmbBox_FiltroTipoDado"_s, u"DBEd_ParametroFiltro"_s,
        u"DBEd_ValorInicial"_s, u"DBCmbBox_FiltroTipoLookup"_s, u"DBChkBox_Obrigatorio"_s };
    for (const QString &nome : valores)
        EXPECT_TRUE(Controle<QWidget>(nome)->isEnabled()) << nome.toStdString();
    // Two parameters belong to the periods and the options to the enumerations.
    for (const QString &nome :
        { u"DBEd_ParametroFiltro2"_s, u"DBEd_ValorInicial2"_s, u"ValueList_TipoEnumerado"_s })
        EXPECT_FALSE(Controle<QWidget>(nome)->isEnabled()) << nome.toStdString();

    Escolher(u"DBCmbBox_FiltroManual"_s, u"Não"_s);
    for (const QString &nome : valores
            + QStringList {
                u"DBEd_ParametroFiltro2"_s, u"DBEd_ValorInicial2"_s, u"ValueList_TipoEnumerado"_s })
        EXPECT_FALSE(Controle<QWidget>(nome)->isEnabled()) << nome.toStdString();
    EXPECT_TRUE(Controle<QWidget>(u"DBEd_ParametroAtivaFiltro"_s)->isEnabled());
}

TEST_F(TelaRelatorioDinamico, ANumberFilterClearsATypedTextOnExitButKeepsAMacro)
{
    EditarRelatorio(1);
    Clicar(u"Btn_FiltroNovo"_s);
    Escolher(u"DBCmbBox_FiltroTipoDado"_s, u"Integer"_s);
    const struct {
        const char16_t *Digitado;
        const char16_t *Fica;
    } casos[] = { { u"12A", u"" }, { u"[EMPRESA]", u"[EMPRESA]" }, { u"15", u"15" } };
    for (const auto &caso : casos) {
        Digitar(u"DBEd_ValorInicial"_s, QString::fromUtf16(caso.Digitado));
        EXPECT_EQ(Controle<QLineEdit>(u"DBEd_ValorInicial"_s)->text(), QString::fromUtf16(caso.Fica));
        EXPECT_EQ(FTela->Cad_RelatorioDinamico()->Filtros()->Campo(u"VALOR_INICIAL"_s)->AsString(),
            QString::fromUtf16(caso.Fica));
    }
    // A date filter keeps the focus on a date it cannot read.
    Escolher(u"DBCmbBox_FiltroTipoDado"_s, u"Data"_s);
    FDialogos.clear();
    Digitar(u"DBEd_ValorInicial"_s, u"31/02/2024"_s);
    EXPECT_EQ(FDialogos, QStringList { u"Data invalida!"_s });
    EXPECT_TRUE(Aguardar([this] { return Controle<QWidget>(u"DBEd_ValorInicial"_s)->hasFocus(); }));
}

// The options are written only for the kinds that have them; another kind keeps what it had.
TEST_F(TelaRelatorioDinamico, TheOptionsGridWritesTheEnumerationOnlyForItsKinds)
{
    EditarRelatorio(1);
    auto *grade = Controle<QTableWidget>(u"ValueList_TipoEnumerado"_s);
    EXPECT_EQ(grade->item(0, 0)->text(), u"Aberto"_s);
    EXPECT_EQ(grade->item(1, 1)->text(), u"1"_s);

    Clicar(u"Btn_FiltroNovo"_s);
    Digitar(u"DBEd_FiltroDescricao"_s, u"TIPO"_s);
    Escolher(u"DBCmbBox_FiltroTipoDado"_s, u"Enumerado"_s);
    Digitar(u"DBEd_ParametroFiltro"_s, u"TIPO"_s);
    Digitar(u"DBEd_ParametroAtivaFiltro"_s, u"ATIVA_TIPO"_s);
    DigitarOpcao(0, u"Venda"_s, u"V"_s);
    // Down on the last row, once its label is typed, opens the next one.
    QTest::keyClick(grade, Qt::Key_Down);
    ASSERT_EQ(grade->rowCount(), 2);
    DigitarOpcao(1, u"Troca"_s, u"T"_s);
    Clicar(u"Btn_FiltroGravar"_s);
    Clicar(u"Btn_Gravar"_s);
    EXPECT_EQ(
        Valor(u"select TIPO_ENUMERADO from SYS_RELATORIO_FILTROS where DESCRICAO = 'TIPO'"_s).AsString(),
        u"{[Venda:V,Troca:T]}"_s);

    // The stored options of a filter turned into text stay as they were.
    EditarRelatorio(1);
    auto *filtros = Controle<QTableView>(u"DBGrid_Filtros"_s);
    int linha = 0;
    while (linha < filtros->model()->rowCount()
        && filtros->model()->index(linha, 1).data().toString() != u"SITUACAO"_s)
        ++linha;
    QTest::mouseClick(filtros->viewport(), Qt::LeftButton, {},
        filtros->visualRect(filtros->model()->index(linha, 0)).center());
    Clicar(u"Btn_FiltroEditar"_s);
    Escolher(u"DBCmbBox_FiltroTipoDado"_s, u"String"_s);
    EXPECT_FALSE(grade->isEnabled());
    Clicar(u"Btn_FiltroGravar"_s);
    Clicar(u"Btn_Gravar"_s);
    EXPECT_EQ(Valor(u"select TIPO_DADO || ' ' || TIPO_ENUMERADO from SYS_RELATORIO_FILTROS where ID = 1"_s)
                  .AsString(),
        u"1 {[Aberto:0,Fechado:1]}"_s);
}

// The filter's controls follow its rows: the loaded one, then a new one after one was saved.
TEST_F(TelaRelatorioDinamico, ANewFilterStartsBlankAfterAnotherWasSaved)
{
    EditarRelatorio(1);
    EXPECT_EQ(Controle<QLineEdit>(u"DBEd_FiltroDescricao"_s)->text(), u"SITUACAO"_s);
    NovoFiltro(u"PERIODO"_s, u"Data Periodo"_s, u"INICIO"_s, u"FIM"_s, u"ATIVA_PERIODO"_s);
    ASSERT_TRUE(Controle<QWidget>(u"Btn_FiltroNovo"_s)->isEnabled()) << FDialogos.join(u'|').toStdString();
    Clicar(u"Btn_FiltroNovo"_s);
    for (const QString &nome : { u"DBEd_FiltroDescricao"_s, u"DBEd_ParametroFiltro"_s,
             u"DBEd_ParametroFiltro2"_s, u"DBEd_ParametroAtivaFiltro"_s })
        EXPECT_TRUE(Controle<QLineEdit>(nome)->text().isEmpty()) << nome.toStdString();
    EXPECT_EQ(Controle<QLineEdit>(u"DBEd_FiltroPosicao"_s)->text(), u"3"_s);
}

TEST_F(TelaRelatorioDinamico, EditStatesFollowTheReportAndItsFilterAndClosingWaitsForTheReport)
{
    const auto habilitados = [this](const QStringList &pNomes) {
        QStringList ligados;
        for (const QString &nome : pNomes)
            if (Controle<QWidget>(nome)->isEnabled())
                ligados << nome;
        return ligados;
    };
    const QStringList botoes { u"Btn_Novo"_s, u"Btn_Editar"_s, u"Btn_Excluir"_s, u"Btn_GerarLayout"_s,
        u"Btn_Gravar"_s, u"Btn_Cancelar"_s, u"Btn_FiltroNovo"_s, u"Btn_FiltroEditar"_s,
        u"Btn_FiltroExcluir"_s, u"Btn_FiltroGravar"_s, u"Btn_FiltroCancelar"_s, u"DBEd_Descricao"_s,
        u"TreView_Menu"_s, u"DBCmbBox_TipoModulo"_s, u"DBCmbBox_GrupoModulo"_s, u"DBCmbBox_SubGrupoModulo"_s,
        u"DBEd_FiltroDescricao"_s };
    auto *paginas = Controle<QTabWidget>(u"PgCtrl_RelatorioDinamico"_s);

    FDialogos.clear();
    Clicar(u"Btn_Editar"_s);
    Clicar(u"Btn_GerarLayout"_s);
    Clicar(u"Btn_HistoricoLayout"_s);
    EXPECT_EQ(FDialogos,
        (QStringList { u"Não há registros para editar!"_s,
            u"Não há registro selecionado para gerar o Layout!"_s,
            u"Não há layout selecionado para abrir o histórico!"_s }));
    EXPECT_EQ(habilitados(botoes),
        (QStringList { u"Btn_Novo"_s, u"Btn_Editar"_s, u"Btn_Excluir"_s, u"Btn_GerarLayout"_s }));
    EXPECT_TRUE(paginas->isTabEnabled(0));

    Tecla(Qt::Key_F2);
    EXPECT_EQ(paginas->currentIndex(), 1);
    EXPECT_FALSE(paginas->isTabEnabled(0));
    EXPECT_TRUE(Aguardar([this] { return Controle<QWidget>(u"DBEd_Descricao"_s)->hasFocus(); }));
    EXPECT_EQ(habilitados(botoes),
        (QStringList { u"Btn_Gravar"_s, u"Btn_Cancelar"_s, u"Btn_FiltroNovo"_s, u"Btn_FiltroEditar"_s,
            u"Btn_FiltroExcluir"_s, u"DBEd_Descricao"_s, u"TreView_Menu"_s, u"DBCmbBox_SubGrupoModulo"_s }));
    TestSupport::Teclar(Controle<QWidget>(u"DBEd_Descricao"_s), u"novo"_s);
    EXPECT_EQ(Controle<QLineEdit>(u"DBEd_Descricao"_s)->text(), u"NOVO"_s);

    Clicar(u"Btn_FiltroNovo"_s);
    EXPECT_EQ(habilitados(botoes),
        (QStringList { u"Btn_Gravar"_s, u"Btn_Cancelar"_s, u"Btn_FiltroGravar"_s, u"Btn_FiltroCancelar"_s,
            u"DBEd_Descricao"_s, u"TreView_Menu"_s, u"DBCmbBox_SubGrupoModulo"_s,
            u"DBEd_FiltroDescricao"_s }));
    Clicar(u"Btn_FiltroCancelar"_s);
    EXPECT_TRUE(Controle<QWidget>(u"Btn_FiltroNovo"_s)->isEnabled());

    // Closing while the new report is typed is refused without a word.
    FDialogos.clear();
    FTela->close();
    EXPECT_TRUE(FTela->isVisible());
    EXPECT_TRUE(FDialogos.isEmpty());

    // Cancelling asks first; after it nothing was written and the screen closes.
    FSim = false;
    Tecla(Qt::Key_F9);
    EXPECT_TRUE(FTela->EmEdicao());
    FSim = true;
    Tecla(Qt::Key_F9);
    EXPECT_FALSE(FTela->EmEdicao()) << FDialogos.join(u'|').toStdString();
    EXPECT_EQ(paginas->currentIndex(), 0);
    EXPECT_EQ(Valor(u"select count(*) from SYS_RELATORIO"_s).AsInteger(), 1);
    FTela->close();
    EXPECT_FALSE(FTela->isVisible());
}

TEST_F(TelaRelatorioDinamico, DeletingAReportAsksFirstAndTakesItsFiltersAlong)
{
    const QString contagem = u"select (select count(*) from SYS_RELATORIO) || '/' || "
                             "(select count(*) from SYS_RELATORIO_FILTROS) from RDB$DATABASE"_s;
    FDialogos.clear();
    Clicar(u"Btn_Excluir"_s);
    EXPECT_TRUE(FDialogos.isEmpty());
    AbrirRelatorio(1);
    Controle<QTabWidget>(u"PgCtrl_RelatorioDinamico"_s)->setCurrentIndex(0);
    FSim = false;
    Clicar(u"Btn_Excluir"_s);
    EXPECT_EQ(FDialogos, QStringList { u"Deseja realmente excluir o registro selecionado?"_s });
    EXPECT_EQ(Valor(contagem).AsString(), u"1/1"_s);
    FSim = true;
    Clicar(u"Btn_Excluir"_s);
    EXPECT_EQ(Valor(contagem).AsString(), u"0/0"_s);
    EXPECT_EQ(Controle<QTabWidget>(u"PgCtrl_RelatorioDinamico"_s)->currentIndex(), 0);
}

TEST_F(TelaRelatorioDinamico, TheSearchFindsByCodeCustomerAndTitleAndTheCustomerEditNamesOnlyCustomers)
{
    FObservador->Executar(u"insert into SYS_RELATORIO (ID, DESCRICAO, FK_CLIENTE, PERMICAO_MODULO, STATUS) "
                          "values (2, 'COMPRAS', 1234, 'RelDin_1234_COMPRAS', 1)"_s);
    auto *grade = Controle<QTableView>(u"DBGrid_Consulta"_s);
    const auto linhas = [grade] { return grade->model() ? grade->model()->rowCount() : 0; };
    Digitar(u"BtnEd_Cliente"_s, u"1234"_s);
    EXPECT_EQ(Controle<QLabel>(u"Lbl_Cliente"_s)->text(), u"MERCADO SOL"_s);
    Clicar(u"Btn_Pesquisar"_s);
    EXPECT_TRUE(Aguardar([&] { return linhas() == 2; }));
    Digitar(u"Ed_Descricao"_s, u"comp"_s);
    Clicar(u"Btn_Pesquisar"_s);
    ASSERT_TRUE(Aguardar([&] { return linhas() == 1; }));
    EXPECT_EQ(grade->model()->index(0, 1).data().toString(), u"COMPRAS"_s);

    Tecla(Qt::Key_F4);
    EXPECT_TRUE(Controle<QLineEdit>(u"Ed_Descricao"_s)->text().isEmpty());
    EXPECT_TRUE(Controle<QLabel>(u"Lbl_Cliente"_s)->text().isEmpty());
    EXPECT_TRUE(Aguardar([this] { return Controle<QWidget>(u"Ed_Codigo"_s)->hasFocus(); }));

    // A party that is no customer is no customer of a report.
    Digitar(u"BtnEd_Cliente"_s, u"77"_s);
    EXPECT_TRUE(Controle<QLineEdit>(u"BtnEd_Cliente"_s)->text().isEmpty());
    EXPECT_TRUE(Controle<QLabel>(u"Lbl_Cliente"_s)->text().isEmpty());
}

} // namespace
