// A dynamic report from its definition to its run, as the people involved meet it on the
// demonstration database in the classic main window: a developer opens "Relatório Dinamico"
// from the menu, defines a customer's report with a period and an enumerated filter, files it
// under a menu path in the tree, makes its layout in the designer when asked after the save;
// at the customer's next login the report is in the menu, its filter screen opens and "Gerar"
// hands the layout and the filters' parameters to the runner.

#include "../data/tst_TAbsHelpers.h"
#include "../ui/vcl/AmbienteToolkit.h"
#include "support/TTeclado.h"
#include "support/TRespostasModais.h"

#include "access/TPN_ControleUsuario.h"
#include "access/T_ModulosSistema.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TInstallSettings.h"
#include "data/TDbSchema.h"
#include "data/TAbsDtSet.h"
#include "reports/TCad_RelatorioDinamico.h"
#include "reports/TOtr_RelatorioDinamico.h"
#include "reports/TfCad_RelatorioDinamico.h"
#include "shell/TDM_LoadImages.h"
#include "shell/TOtr_MainController.h"
#include "shell/TRegistroTelas.h"
#include "shell/TfMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

bool Aguardar(const std::function<bool()> &pCondicao)
{
    return QTest::qWaitFor(pCondicao, 5000);
}

struct TGeracao {
    int Layout = 0;
    QStringList Nomes;
};

class RelatorioDinamicoDefinicao : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::IniciarParaCadastros();
        if (!TDM_LoadImages::Instancia())
            TDM_LoadImages::INICIALIZAR();
        TOtr_RelatorioDinamico::INICIALIZAR();
        TRegistroTelas::Registrar(fCad_RelatorioDinamico);
    }

    void SetUp() override
    {
        QFile::remove(ArquivoPesquisaIni);
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        {
            std::unique_ptr<TFbAttachment> anexo = TestSupport::TestDatabase::Connect(FCaminho);
            TDbSchema::ApplyFolder(*anexo, TestSupport::TestDatabase::SchemaDir() + u"/demo"_s);
            anexo->Detach();
        }
        FObservador = std::make_unique<TestSupport::TObservador>(FCaminho);
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) { Responder(pDialogo); });
        TOtr_RelatorioDinamico::SetExecutorRelatorio(
            [this](int pLayout, const QStringList &pNomes, const QVariantList &, const QString &) {
                FGeracoes.append({ pLayout, pNomes });
            });
    }

    void TearDown() override
    {
        TOtr_RelatorioDinamico::SetExecutorRelatorio({});
        delete fCad_RelatorioDinamico.data();
        FClassica.reset();
        TPN_Mensagem::InstalarExibicao({});
        TInstallSettings::Clear();
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    // Every question is answered yes; the messages are kept.
    void Responder(TPNForm &pDialogo)
    {
        for (const QLabel *rotulo : pDialogo.findChildren<QLabel *>())
            if (!rotulo->text().trimmed().isEmpty()) {
                FDialogos << rotulo->text();
                break;
            }
        // The classic box answers with Sim, the dashboard's with Confirmar.
        for (const QString &nome : { u"Btn_Sim"_s, u"Btn_Fechar"_s })
            if (auto *sim = pDialogo.findChild<QAbstractButton *>(nome)) {
                sim->click();
                return;
            }
    }

    // A login of ADMIN: the settings and the modules read again and the main window built.
    void Entrar()
    {
        FClassica.reset();
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader().Load(GSysCfg());
        TPN_ControleUsuario::VerificaModulos(T_ModulosSistema::Modulos(), false);
        TOtr_RelatorioDinamico::getInstance()->SetInternalName(u"2001"_s);
        TOtr_MainController::INICIALIZAR();
        TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
        usuario.ID = FObservador->Valor(u"select ID from SYS_USUARIO where NOME = 'ADMIN'"_s).AsInteger();
        usuario.Nome = u"ADMIN"_s;
        usuario.Tipo = TUsuarioTipo::UsTp_Administrador;
        usuario.Funcionario = Variant::Null();
        CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
        FClassica = std::make_unique<TfMain>();
        FClassica->show();
        TOtr_MainController::getInstance()->InicializaAfterShow();
    }

    // The menus of the path opened in turn and the last entry clicked.
    void ClicarMenu(const QStringList &pCaminho)
    {
        QWidget *atual = FClassica->getMainMenu();
        QList<QAction *> acoes = FClassica->getMainMenu()->actions();
        for (const QString &caption : pCaminho) {
            QAction *acao = nullptr;
            for (QAction *candidata : acoes)
                if (candidata->text() == caption)
                    acao = candidata;
            ASSERT_NE(acao, nullptr) << caption.toStdString();
            ASSERT_TRUE(acao->isEnabled()) << caption.toStdString();
            const auto *barra = qobject_cast<QMenuBar *>(atual);
            const QRect area
                = barra ? barra->actionGeometry(acao) : static_cast<QMenu *>(atual)->actionGeometry(acao);
            QTest::mouseClick(atual, Qt::LeftButton, {}, area.center());
            if (acao->menu()) {
                ASSERT_TRUE(Aguardar([acao] { return acao->menu()->isVisible(); })) << caption.toStdString();
                atual = acao->menu();
                acoes = acao->menu()->actions();
            }
        }
    }

    template <class T> static T *Controle(QWidget *pTela, const QString &pNome)
    {
        T *controle = pTela->findChild<T *>(pNome);
        EXPECT_NE(controle, nullptr) << pNome.toStdString();
        return controle;
    }

    template <class T> T *Campo(const QString &pNome) const { return Controle<T>(fCad_RelatorioDinamico, pNome); }

    void Clicar(const QString &pBotao) { QTest::mouseClick(Campo<QAbstractButton>(pBotao), Qt::LeftButton); }

    void Digitar(const QString &pEdit, const QString &pTexto)
    {
        auto *edit = Campo<QLineEdit>(pEdit);
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
        ASSERT_TRUE(Aguardar([edit] { return edit->hasFocus(); })) << pEdit.toStdString();
        TestSupport::Teclar(edit, pTexto);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    void Escolher(const QString &pCombo, const QString &pTexto)
    {
        auto *combo = Campo<QComboBox>(pCombo);
        const int alvo = combo->findText(pTexto);
        ASSERT_GE(alvo, 0) << pTexto.toStdString();
        combo->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(Aguardar([combo] { return combo->hasFocus(); }));
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < alvo; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentText(), pTexto);
    }

    void Filtro(const QString &pDescricao, const QString &pTipo, const QString &pParametro,
        const QString &pParametro2, const QString &pAtivacao, const QStringList &pOpcoes = {},
        const QStringList &pIniciais = {})
    {
        Clicar(u"Btn_FiltroNovo"_s);
        Digitar(u"DBEd_FiltroDescricao"_s, pDescricao);
        Escolher(u"DBCmbBox_FiltroTipoDado"_s, pTipo);
        Digitar(u"DBEd_ParametroFiltro"_s, pParametro);
        if (!pParametro2.isEmpty())
            Digitar(u"DBEd_ParametroFiltro2"_s, pParametro2);
        Digitar(u"DBEd_ParametroAtivaFiltro"_s, pAtivacao);
        if (!pIniciais.isEmpty()) {
            Digitar(u"DBEd_ValorInicial"_s, pIniciais.first());
            Digitar(u"DBEd_ValorInicial2"_s, pIniciais.last());
        }
        auto *grade = Campo<QTableWidget>(u"ValueList_TipoEnumerado"_s);
        for (int i = 0; i < pOpcoes.size(); ++i) {
            const int linha = i / 2;
            if (linha == grade->rowCount()) {
                grade->setFocus(Qt::TabFocusReason);
                QTest::keyClick(grade, Qt::Key_Down);
            }
            const QRect celula = grade->visualRect(grade->model()->index(linha, i % 2));
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
            QTest::keyClick(grade, Qt::Key_F2);
            QLineEdit *editor = nullptr;
            ASSERT_TRUE(Aguardar([&] {
                editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                return editor && grade->isAncestorOf(editor);
            }));
            TestSupport::Teclar(editor, pOpcoes[i]);
            QTest::keyClick(editor, Qt::Key_Return);
            ASSERT_TRUE(Aguardar([&] {
                return grade->item(linha, i % 2) && grade->item(linha, i % 2)->text() == pOpcoes[i];
            }));
        }
        Clicar(u"Btn_FiltroGravar"_s);
    }

    // Each element of the path as a node under the one before, through the tree's pop-up.
    void Menu(const QStringList &pElementos)
    {
        auto *arvore = Campo<QTreeWidget>(u"TreView_Menu"_s);
        auto *menu = arvore->findChild<QMenu *>(u"ppMnu_Menu"_s);
        for (const QString &elemento : pElementos) {
            const QPoint ponto = arvore->currentItem() ? arvore->visualItemRect(arvore->currentItem()).center()
                                                       : QPoint(5, 5);
            QContextMenuEvent clique(QContextMenuEvent::Mouse, ponto, arvore->viewport()->mapToGlobal(ponto));
            QApplication::sendEvent(arvore->viewport(), &clique);
            ASSERT_TRUE(Aguardar([menu] { return menu->isVisible(); }));
            QTest::mouseClick(
                menu, Qt::LeftButton, {}, menu->actionGeometry(menu->findChild<QAction *>(u"ppmnu_Add"_s)).center());
            QLineEdit *editor = nullptr;
            ASSERT_TRUE(Aguardar([&] {
                editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                return editor && arvore->isAncestorOf(editor);
            }));
            editor->selectAll();
            TestSupport::Teclar(editor, elemento);
            QTest::keyClick(editor, Qt::Key_Return);
        }
    }

    QString FCaminho;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    std::unique_ptr<TfMain> FClassica;
    TestSupport::TRespostasModais FRespostas;
    QStringList FDialogos;
    QList<TGeracao> FGeracoes;
};

TEST_F(RelatorioDinamicoDefinicao, ADefinedReportWithItsLayoutRunsFromTheMenuAfterTheCustomersNextLogin)
{
    const QString cliente
        = FObservador->Valor(u"select first 1 ID from CADASTRO where CHK_CLIENTE = 'S' and ID <> 1 order by ID"_s)
              .AsString();
    ASSERT_FALSE(cliente.isEmpty());
    Entrar();
    ClicarMenu({ u"Desenvolvimento"_s, u"Relatórios Dinâmicos"_s, u"Relatório Dinamico"_s });
    ASSERT_TRUE(Aguardar([] { return fCad_RelatorioDinamico && fCad_RelatorioDinamico->isVisible(); }));
    FClassica->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FClassica.get()));

    // The controls are quiet for a moment after their binding, as the toolkit batches it.
    ASSERT_TRUE(Aguardar([] {
        TCad_RelatorioDinamico *relatorio = fCad_RelatorioDinamico->Cad_RelatorioDinamico();
        return !relatorio->DtSet()->ControlsDisabled() && !relatorio->Filtros()->DtSet()->ControlsDisabled();
    }));
    Clicar(u"Btn_Novo"_s);
    // The customer first: the report's permission module is named after both as the title is typed.
    Digitar(u"DBBtnEd_Cliente"_s, cliente);
    EXPECT_FALSE(Campo<QLabel>(u"DBLbl_Cliente"_s)->text().isEmpty());
    Digitar(u"DBEd_Descricao"_s, u"vendas do mes"_s);
    Escolher(u"DBCmbBox_SistemaModulo"_s, TextosSistemaModulo().at(13));
    Filtro(u"EMITIDOS ENTRE"_s, u"Data Periodo"_s, u"DATA_INICIAL"_s, u"DATA_FINAL"_s, u"ATIVA_DATA"_s, {},
        { u"[DATA]-30"_s, u"[DATA]"_s });
    Filtro(u"SITUACAO"_s, u"Enumerado"_s, u"SITUACAO"_s, QString(), u"ATIVA_SITUACAO"_s,
        { u"Aberto"_s, u"0"_s, u"Faturado"_s, u"1"_s });
    Menu({ u"Relatórios"_s, u"Vendas"_s, u"Vendas do Mês"_s });

    // After the save the screen offers the layout: folder, connection left alone, designer.
    int layout = 0;
    FRespostas.Adicionar([](QWidget &pJanela) {
        auto *empresa = Controle<QComboBox>(&pJanela, u"CmbBox_Empresa"_s);
        empresa->lineEdit()->selectAll();
        TestSupport::Teclar(empresa->lineEdit(), u"MERCADO"_s);
        QTest::mouseClick(Controle<QAbstractButton>(&pJanela, u"Btn_GeraLayout"_s), Qt::LeftButton);
    });
    FRespostas.Adicionar([](QWidget &pJanela) { QTest::keyClick(&pJanela, Qt::Key_Escape); });
    FRespostas.Adicionar([](QWidget &pJanela) {
        TestSupport::Teclar(Controle<QLineEdit>(&pJanela, u"Edt_Nome"_s), u"VENDAS DO MES"_s);
        QTest::mouseClick(Controle<QAbstractButton>(&pJanela, u"Btn_Gravar"_s), Qt::LeftButton);
        QTest::mouseClick(Controle<QAbstractButton>(&pJanela, u"Btn_Fechar"_s), Qt::LeftButton);
    });
    Clicar(u"Btn_Gravar"_s);
    EXPECT_EQ(FRespostas.Inesperados, 0);
    EXPECT_TRUE(FRespostas.Esgotadas());
    EXPECT_TRUE(FDialogos.contains(u"Deseja inserir um novo layout de Relatório?"_s)) << FDialogos.join(u'\n').toStdString();
    const QString relatorio = u"(select ID from SYS_RELATORIO where DESCRICAO = 'VENDAS DO MES')"_s;
    layout = FObservador->Valor(u"select FK_RELATORIO_ITEM from SYS_RELATORIO where ID = "_s + relatorio).AsInteger();
    ASSERT_NE(layout, 0);
    EXPECT_EQ(FObservador->Valor(u"select NAVEGACAO_MENU from SYS_RELATORIO where ID = "_s + relatorio).AsString(),
        u"Relatórios>Vendas>Vendas do Mês"_s);
    EXPECT_EQ(FObservador
                  ->Valor(u"select list(TIPO_DADO || ' ' || coalesce(TIPO_ENUMERADO, '-'), '|') from "
                          "(select * from SYS_RELATORIO_FILTROS where FK_SYS_RELATORIO = "_s
                      + relatorio + u" order by POSICAO)"_s)
                  .AsString(),
        u"2 -|3 {[Aberto:0,Faturado:1]}"_s);
    // The screen shows the report again with its layout.
    EXPECT_EQ(Campo<QLabel>(u"DBLbl_RelatorioItem"_s)->text(), u"VENDAS DO MES"_s);

    // At the customer's installation, after the next login.
    delete fCad_RelatorioDinamico.data();
    TInstallSettings::Set(u"CODIGO_CLIENTE_NORVIA"_s, cliente);
    Entrar();
    const int id = FObservador->Valor(relatorio.mid(1, relatorio.size() - 2)).AsInteger();
    ClicarMenu({ u"Relatórios"_s, u"Vendas"_s, u"Vendas do Mês"_s });
    TPNForm *filtros = nullptr;
    ASSERT_TRUE(Aguardar([&] {
        for (TPNForm *form : TPNForm::Forms())
            if (form->objectName() == u"ifSysRelatorio_%1"_s.arg(id) && form->isVisible())
                filtros = form;
        return filtros != nullptr;
    })) << FDialogos.join(u'\n').toStdString();
    QTest::mouseClick(Controle<QAbstractButton>(filtros, u"Btn_Gerar"_s), Qt::LeftButton);
    ASSERT_TRUE(Aguardar([this] { return !FGeracoes.isEmpty(); })) << FDialogos.join(u'\n').toStdString();
    EXPECT_EQ(FGeracoes.first().Layout, layout);
    for (const QString &nome :
        { u"DATA_INICIAL"_s, u"DATA_FINAL"_s, u"ATIVA_DATA"_s, u"SITUACAO"_s, u"ATIVA_SITUACAO"_s })
        EXPECT_TRUE(FGeracoes.first().Nomes.contains(nome)) << FGeracoes.first().Nomes.join(u',').toStdString();
}

} // namespace
