// A dynamic report from its definition to its run, as the people involved meet it on the
// demonstration database in the classic main window: a developer opens "Relatório Dinamico"
// from the menu, defines a customer's report with a period and an enumerated filter, files it
// under a menu path in the tree, makes its layout in the designer when asked after the save;
// at the customer's next login the report is in the menu, its filter screen opens and "Gerar"
// hands the layout and the filters' parameters to the runner.

#include "../data/tst_TAbsHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"
#include "support/TRespostasModais.h"
#include "tst_RelatorioDinamicoTela.h"

#include "access/TPN_ControleUsuario.h"
#include "access/T_ModulosSistema.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TInstallSettings.h"
#include "data/TAbsDtSet.h"
#include "widgets/TPNControles.h"
#include "reports/TCad_RelatorioDinamico.h"
#include "reports/TOtr_RelatorioDinamico.h"
#include "reports/TfCad_RelatorioDinamico.h"
#include "reports/TfCns_LogLayoutDinamico.h"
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
    return TestSupport::AguardarTela(pCondicao);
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
        TRegistroTelas::Registrar(fCns_LogLayoutDinamico);
    }

    void SetUp() override
    {
        QFile::remove(ArquivoPesquisaIni);
        FCaminho = TestSupport::NovoBancoDemonstracao();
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
        delete fCns_LogLayoutDinamico.data();
        delete fCad_RelatorioDinamico.data();
        FClassica.reset();
        TPN_Mensagem::InstalarExibicao({});
        TInstallSettings::Clear();
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    // Every question is answered yes; the messages are kept.
    void Responder(TPNForm &pDialogo) { FDialogos << TestSupport::Responder(pDialogo, true); }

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

    template <class T> static T *Controle(QWidget *pTela, const QString &pNome)
    {
        T *controle = pTela->findChild<T *>(pNome);
        EXPECT_NE(controle, nullptr) << pNome.toStdString();
        return controle;
    }

    template <class T> T *Campo(const QString &pNome) const
    {
        return Controle<T>(fCad_RelatorioDinamico, pNome);
    }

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
        TestSupport::Escolher(Campo<QComboBox>(pCombo), pTexto);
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
            // Down on the last row, once its label is typed, opens the next one.
            if (i / 2 == grade->rowCount()) {
                grade->setFocus(Qt::TabFocusReason);
                QTest::keyClick(grade, Qt::Key_Down);
            }
            TestSupport::DigitarCelula(grade, i / 2, i % 2, pOpcoes[i]);
        }
        Clicar(u"Btn_FiltroGravar"_s);
    }

    // Each element of the path as a node under the one before, through the tree's pop-up.
    void Menu(const QStringList &pElementos)
    {
        for (const QString &elemento : pElementos)
            TestSupport::AdicionarNo(Campo<QTreeWidget>(u"TreView_Menu"_s), elemento);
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
        = FObservador
              ->Valor(u"select first 1 ID from CADASTRO where CHK_CLIENTE = 'S' and ID <> 1 order by ID"_s)
              .AsString();
    ASSERT_FALSE(cliente.isEmpty());
    Entrar();
    TestSupport::ClicarMenu(FClassica->getMainMenu(),
        { u"Desenvolvimento"_s, u"Relatórios Dinâmicos"_s, u"Relatório Dinamico"_s });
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
    EXPECT_TRUE(FDialogos.contains(u"Deseja inserir um novo layout de Relatório?"_s))
        << FDialogos.join(u'\n').toStdString();
    const QString relatorio = u"(select ID from SYS_RELATORIO where DESCRICAO = 'VENDAS DO MES')"_s;
    layout = FObservador->Valor(u"select FK_RELATORIO_ITEM from SYS_RELATORIO where ID = "_s + relatorio)
                 .AsInteger();
    ASSERT_NE(layout, 0);
    EXPECT_EQ(
        FObservador->Valor(u"select NAVEGACAO_MENU from SYS_RELATORIO where ID = "_s + relatorio).AsString(),
        u"Relatórios>Vendas>Vendas do Mês"_s);
    EXPECT_EQ(FObservador
                  ->Valor(u"select list(TIPO_DADO || ' ' || coalesce(TIPO_ENUMERADO, '-'), '|') from "
                          "(select * from SYS_RELATORIO_FILTROS where FK_SYS_RELATORIO = "_s
                      + relatorio + u" order by POSICAO)"_s)
                  .AsString(),
        u"2 -|3 {[Aberto:0,Faturado:1]}"_s);
    // The screen shows the report again with its layout.
    EXPECT_EQ(Campo<QLabel>(u"DBLbl_RelatorioItem"_s)->text(), u"VENDAS DO MES"_s);
    // Its history opens as a tab of its own on that layout, with the version just saved.
    Clicar(u"Btn_HistoricoLayout"_s);
    ASSERT_TRUE(Aguardar([] { return fCns_LogLayoutDinamico && fCns_LogLayoutDinamico->isVisible(); }));
    EXPECT_EQ(fCns_LogLayoutDinamico->BtnEd_Layout->text(), QString::number(layout));
    EXPECT_TRUE(Aguardar([] {
        return fCns_LogLayoutDinamico->DBGrd->model()
            && fCns_LogLayoutDinamico->DBGrd->model()->rowCount() >= 1;
    }));

    // At the customer's installation, after the next login.
    delete fCns_LogLayoutDinamico.data();
    delete fCad_RelatorioDinamico.data();
    TInstallSettings::Set(u"CODIGO_CLIENTE_NORVIA"_s, cliente);
    Entrar();
    const int id = FObservador->Valor(relatorio.mid(1, relatorio.size() - 2)).AsInteger();
    TestSupport::ClicarMenu(FClassica->getMainMenu(), { u"Relatórios"_s, u"Vendas"_s, u"Vendas do Mês"_s });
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
        EXPECT_TRUE(FGeracoes.first().Nomes.contains(nome))
            << FGeracoes.first().Nomes.join(u',').toStdString();
}

} // namespace
