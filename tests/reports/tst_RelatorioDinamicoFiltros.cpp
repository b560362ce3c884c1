// The filter screen of a dynamic report as a user meets it in the classic main window on the
// demonstration database: the menu entry opens it, the user fills the controls of each data
// type and presses "Gerar", and the runner receives the parameter names and values.

#include "../data/tst_TAbsHelpers.h"
#include "../lookup/tst_ConsultaHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"
#include "support/TRespostasModais.h"
#include "tst_RelatorioDinamicoTela.h"

#include "access/TPN_ControleUsuario.h"
#include "access/T_ModulosSistema.h"
#include "access/Tf_Toast.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TInstallSettings.h"
#include "data/T_ControleTBaseRegistro.h"
#include "reportengine/TRptViewer.h"
#include "reports/TOtr_RelatorioDinamico.h"
#include "reports/TfRel_VisualizadorDinamicoBackground.h"
#include "shell/TDM_LoadImages.h"
#include "shell/TOtr_MainController.h"
#include "shell/TfMain.h"
#include "ui_vcl/grids/TMultiSelect.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

bool Aguardar(const std::function<bool()> &pCondicao)
{
    return QTest::qWaitFor(pCondicao, 3000);
}

// One generation as the runner received it.
struct TGeracao {
    int Layout = 0;
    QStringList Nomes;
    QVariantList Valores;
    QString Caption;
};

// One row of SYS_RELATORIO_FILTROS.
struct TFiltroLinha {
    int ID;
    QString Descricao;
    int TipoDado;
    QString Parametro = u"VALOR"_s;
    QString Parametro2 = {};
    QString Ativa = u"ATIVA"_s;
    QString Opcoes = {};
    bool Manual = true;
    bool Obrigatorio = false;
    int TipoLookup = 0;
    QString ValorInicial = {};
    QString ValorInicial2 = {};
};

QString Literal(const QString &pTexto)
{
    return pTexto.isNull() ? u"NULL"_s : u"'"_s + QString(pTexto).replace(u'\'', u"''"_s) + u"'"_s;
}

class RelatorioDinamicoFiltros : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::Iniciar();
        if (!T_ControleTBaseRegistro::Instancia())
            T_ControleTBaseRegistro::INICIALIZAR();
        if (!TDM_LoadImages::Instancia())
            TDM_LoadImages::INICIALIZAR();
        TOtr_RelatorioDinamico::INICIALIZAR();
    }

    void SetUp() override
    {
        QFile::remove(ArquivoPesquisaIni);
        FCaminho = TestSupport::NovoBancoDemonstracao();
        FObservador = std::make_unique<TestSupport::TObservador>(FCaminho);
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        TOtr_RelatorioDinamico::SetExecutorRelatorio(
            [this](int pLayout, const QStringList &pNomes, const QVariantList &pValores,
                const QString &pCaption) {
                FGeracoes.append({ pLayout, pNomes, pValores, pCaption });
            });
    }

    void TearDown() override
    {
        TOtr_RelatorioDinamico::SetExecutorRelatorio({});
        FClassica.reset();
        for (QWidget *janela : QApplication::topLevelWidgets())
            if (qobject_cast<Tf_Toast *>(janela))
                delete janela;
        TInstallSettings::Clear();
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    // A report of the house under "Relatórios" > "Filtros" with its module, before the window builds its
    // menu.
    void Relatorio(int pID, const QString &pTitulo, const QList<TFiltroLinha> &pFiltros)
    {
        const QString modulo = u"RelDin_1_Teste%1"_s.arg(pID);
        FObservador->Executar(
            u"insert into SYS_RELATORIO (ID, DESCRICAO, FK_CLIENTE, FK_RELATORIO_ITEM, NAVEGACAO_MENU, "
            "PERMICAO_MODULO, PERMICAO_DESCRICAO, PERMICAO_TIPO, PERMICAO_GRUPO, PERMICAO_SUBGRUPO, "
            "PERMICAO_SISTEMA, STATUS, DESENVOLVIMENTO) values (%1, %2, 1, 4, 'Relatórios>Filtros>%3', '%4', "
            "'TESTE %1', 1, 4, 0, 13, 0, 1)"_s.arg(pID)
                .arg(Literal(pTitulo), pTitulo, modulo));
        FObservador->Executar(
            u"insert into SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA) "
            "values (%1, '%2', 'TESTE %1', 1, 4, 0, '[13]')"_s.arg(9000 + pID)
                .arg(modulo));
        int posicao = 0;
        for (const TFiltroLinha &f : pFiltros)
            FObservador->Executar(
                u"insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, TIPO_DADO, "
                u"TIPO_LOOKUP, "
                "TIPO_ENUMERADO, FILTRO_MANUAL, FILTRO_MANUAL_PARAMETRO, FILTRO_MANUAL_PARAMETRO_2, "
                "FILTRO_MANUAL_ATIVA, OBRIGATORIO, POSICAO, VALOR_INICIAL, VALOR_INICIAL_2) values "
                "(%1, %2, %3, %4, %5, %6, '%7', %8, %9, %10, '%11', %12, %13, %14)"_s.arg(f.ID)
                    .arg(pID)
                    .arg(Literal(f.Descricao))
                    .arg(f.TipoDado)
                    .arg(f.TipoLookup)
                    .arg(Literal(f.Opcoes), f.Manual ? u"S"_s : u"N"_s, Literal(f.Parametro),
                        Literal(f.Parametro2), Literal(f.Ativa), f.Obrigatorio ? u"S"_s : u"N"_s)
                    .arg(++posicao)
                    .arg(Literal(f.ValorInicial), Literal(f.ValorInicial2)));
    }

    void AbrirJanela(const QString &pUsuario = u"ADMIN"_s)
    {
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader().Load(GSysCfg());
        TPN_ControleUsuario::VerificaModulos(T_ModulosSistema::Modulos(), false);
        TOtr_RelatorioDinamico::getInstance()->SetInternalName(u"2001"_s);
        TOtr_MainController::INICIALIZAR();
        TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
        usuario.ID
            = FObservador->Valor(u"select ID from SYS_USUARIO where NOME = '%1'"_s.arg(pUsuario)).AsInteger();
        usuario.Nome = pUsuario;
        usuario.Tipo = pUsuario == u"ADMIN"_s ? TUsuarioTipo::UsTp_Administrador : TUsuarioTipo::UsTp_Usuario;
        usuario.Funcionario = Variant::Null();
        CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
        FClassica = std::make_unique<TfMain>();
        FClassica->show();
        TOtr_MainController::getInstance()->InicializaAfterShow();
    }

    // A person opens each menu of the path in turn and clicks the last entry.
    void ClicarMenu(const QStringList &pCaminho)
    {
        TestSupport::ClicarMenu(FClassica->getMainMenu(), pCaminho);
    }

    static TPNForm *Tela(int pRelatorio)
    {
        for (TPNForm *form : TPNForm::Forms())
            if (form->objectName() == u"ifSysRelatorio_%1"_s.arg(pRelatorio))
                return form;
        return nullptr;
    }

    TPNForm *Abrir(int pRelatorio, const QString &pEntrada)
    {
        ClicarMenu({ u"Relatórios"_s, u"Filtros"_s, pEntrada });
        Aguardar([pRelatorio] { return Tela(pRelatorio) && Tela(pRelatorio)->isVisible(); });
        // The closed menu leaves no active window; focus moves, and the exit handlers they
        // run, happen only in the active one.
        FClassica->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(FClassica.get()));
        return Tela(pRelatorio);
    }

    template <class T> static T *Controle(TPNForm *pTela, const QString &pNome)
    {
        T *controle = pTela->findChild<T *>(pNome);
        EXPECT_NE(controle, nullptr) << pNome.toStdString();
        return controle;
    }

    // Clicks into the edit's left end and types.
    static void Digitar(QWidget *pEdit, const QString &pTexto)
    {
        QTest::mouseClick(pEdit, Qt::LeftButton, {}, QPoint(2, pEdit->height() / 2));
        QTest::keyClick(pEdit, Qt::Key_Home);
        QTest::keyClicks(pEdit, pTexto);
    }

    // With the focus on the combo box, the down arrow moves pVezes items on.
    static void Descer(QComboBox *pCombo, int pVezes)
    {
        pCombo->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < pVezes; ++i)
            QTest::keyClick(pCombo, Qt::Key_Down);
    }

    void Gerar(TPNForm *pTela)
    {
        auto *botao = Controle<QPushButton>(pTela, u"Btn_Gerar"_s);
        ASSERT_NE(botao, nullptr);
        QTest::mouseClick(botao, Qt::LeftButton);
    }

    QStringList Toasts() const
    {
        QStringList textos;
        for (QWidget *janela : QApplication::topLevelWidgets())
            if (auto *toast = qobject_cast<Tf_Toast *>(janela))
                textos << toast->Mensagem();
        return textos;
    }

    QString FCaminho;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    std::unique_ptr<TfMain> FClassica;
    TestToolkit::TDialogosGravados FDialogos;
    QList<TGeracao> FGeracoes;
};

const QVariant kNulo;

TEST_F(RelatorioDinamicoFiltros, TheParametersOfEachDataTypeReachTheRunnerInTheirOrder)
{
    const struct {
        int Relatorio;
        QList<TFiltroLinha> Filtros;
        std::function<void(TPNForm *)> Preencher;
        QStringList Nomes;
        QVariantList Valores;
    } casos[] = {
        { 101,
            { { .ID = 201,
                .Descricao = u"Situação"_s,
                .TipoDado = 3,
                .Opcoes = u"{[Aberto:0,Fechado:1]}"_s } },
            [](TPNForm *) {}, { u"VALOR"_s, u"ATIVA"_s }, { u"-1"_s, u"N"_s } },
        { 102,
            { { .ID = 202,
                .Descricao = u"Situação"_s,
                .TipoDado = 3,
                .Opcoes = u"{[Aberto:0,Fechado:1]}"_s } },
            [](TPNForm *pTela) { Descer(Controle<QComboBox>(pTela, u"CmbBox_202"_s), 2); },
            { u"VALOR"_s, u"ATIVA"_s }, { u"1"_s, u"S"_s } },
        { 103,
            { { .ID = 203,
                .Descricao = u"Emissão"_s,
                .TipoDado = 2,
                .Parametro = u"INICIO"_s,
                .Parametro2 = u"FIM"_s } },
            [](TPNForm *pTela) { Digitar(Controle<QLineEdit>(pTela, u"MskEd_DataIni203"_s), u"01022024"_s); },
            { u"INICIO"_s, u"ATIVA"_s }, { kNulo, u"N"_s } },
        { 104,
            { { .ID = 204,
                .Descricao = u"Data"_s,
                .TipoDado = 8,
                .Parametro = u"INICIO"_s,
                .Parametro2 = u"FIM"_s,
                .Opcoes = u"{[Emissão:1,Entrega:2]}"_s,
                .Obrigatorio = true } },
            [](TPNForm *pTela) {
                Descer(Controle<QComboBox>(pTela, u"CmbBox_Data204"_s), 1);
                Digitar(Controle<QLineEdit>(pTela, u"MskEd_DataIni204"_s), u"01022024"_s);
                Digitar(Controle<QLineEdit>(pTela, u"MskEd_DataFim204"_s), u"29022024"_s);
            },
            { u"FIM"_s, u"INICIO"_s, u"ATIVA"_s }, { u"29/02/2024"_s, u"01/02/2024"_s, u"2"_s } },
        { 105,
            { { .ID = 205,
                .Descricao = u"Competência"_s,
                .TipoDado = 9,
                .Parametro = u"MES"_s,
                .Parametro2 = u"ANO"_s } },
            [](TPNForm *pTela) {
                Descer(Controle<QComboBox>(pTela, u"CmbBox_Data205"_s), 2);
                auto *ano = Controle<QSpinBox>(pTela, u"SpinEd_205"_s);
                ano->setFocus(Qt::TabFocusReason);
                QTest::keyClick(ano, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(ano, u"2024"_s);
            },
            { u"ANO"_s, u"MES"_s, u"ATIVA"_s }, { u"2024"_s, u"3"_s, u"S"_s } },
        { 106, { { .ID = 206, .Descricao = u"Somente ativos"_s, .TipoDado = 1, .Manual = false } },
            [](TPNForm *pTela) { Descer(Controle<QComboBox>(pTela, u"CmbBox_SimNao206"_s), 1); },
            { u"ATIVA"_s }, { u"N"_s } },
        { 107,
            { { .ID = 207,
                .Descricao = u"Usuários"_s,
                .TipoDado = 6,
                .TipoLookup = 71,
                .ValorInicial = u"12, 15 ,999"_s } },
            [](TPNForm *) {}, { u"VALOR"_s, u"ATIVA"_s }, { u"12,15"_s, u"S"_s } },
        { 108, {}, [](TPNForm *) {}, {}, {} },
    };
    for (const int id : { 12, 15 })
        FObservador->Executar(u"update or insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (%1, "
                              "'USUARIO %1', 0, 0) matching (ID)"_s.arg(id));
    FObservador->Executar(u"delete from SYS_USUARIO where ID = 999"_s);
    for (const auto &caso : casos)
        Relatorio(caso.Relatorio, u"Caso %1"_s.arg(caso.Relatorio), caso.Filtros);
    AbrirJanela();
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Relatorio);
        FGeracoes.clear();
        TPNForm *tela = Abrir(caso.Relatorio, u"Caso %1"_s.arg(caso.Relatorio));
        ASSERT_NE(tela, nullptr);
        caso.Preencher(tela);
        Gerar(tela);
        ASSERT_TRUE(Aguardar([this] { return !FGeracoes.isEmpty(); }))
            << FDialogos.Dialogos.join(u'\n').toStdString();
        EXPECT_EQ(FGeracoes.first().Layout, 4);
        EXPECT_EQ(FGeracoes.first().Caption, u"Caso %1"_s.arg(caso.Relatorio));
        EXPECT_EQ(FGeracoes.first().Nomes, caso.Nomes);
        EXPECT_EQ(FGeracoes.first().Valores, caso.Valores);
        EXPECT_EQ(FGeracoes.first().Valores.size(), FGeracoes.first().Nomes.size());
    }
    // The lookup list took the two codes that exist, the report without filters shows only the button.
    EXPECT_EQ(Tela(107)->findChild<TMultiSelect *>(u"Multi_207"_s)->RetornarListaLookup(),
        (QStringList { u"USUARIO 12"_s, u"USUARIO 15"_s }));
    EXPECT_EQ(Tela(108)->findChild<QPushButton *>(u"Btn_Gerar"_s)->geometry(), QRect(10, 38, 90, 24));
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

TEST_F(RelatorioDinamicoFiltros, AMandatoryFilterLeftEmptyGetsTheFocusAndNothingRuns)
{
    Relatorio(111, u"Obrigatório"_s,
        { { .ID = 211, .Descricao = u"Código"_s, .TipoDado = 0 },
            { .ID = 212, .Descricao = u"DATA DE EMISSÃO"_s, .TipoDado = 5, .Obrigatorio = true } });
    AbrirJanela();
    TPNForm *tela = Abrir(111, u"Obrigatório"_s);
    ASSERT_NE(tela, nullptr);
    Gerar(tela);
    ASSERT_TRUE(Aguardar([this] { return !FDialogos.Dialogos.isEmpty(); }));
    EXPECT_TRUE(FDialogos.Dialogos.first().contains(u"O filtro 'Data de emissao' é obrigatório."_s))
        << FDialogos.Dialogos.first().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), tela->findChild<QWidget *>(u"MskEd_Data212"_s));
    EXPECT_TRUE(FGeracoes.isEmpty());

    Digitar(Controle<QLineEdit>(tela, u"MskEd_Data212"_s), u"05032024"_s);
    Digitar(Controle<QLineEdit>(tela, u"Ed_211"_s), u"4a2"_s);
    Gerar(tela);
    ASSERT_TRUE(Aguardar([this] { return !FGeracoes.isEmpty(); }));
    EXPECT_EQ(FGeracoes.first().Nomes, (QStringList { u"VALOR"_s, u"ATIVA"_s, u"VALOR"_s, u"ATIVA"_s }));
    // The code edit takes digits only.
    EXPECT_EQ(FGeracoes.first().Valores, (QVariantList { u"42"_s, u"S"_s, u"05/03/2024"_s, u"S"_s }));
}

TEST_F(RelatorioDinamicoFiltros, ALookupShowsTheDescriptionOfAnExistingCodeAndClearsAnyOther)
{
    Relatorio(
        121, u"Lookup"_s, { { .ID = 221, .Descricao = u"Usuário"_s, .TipoDado = 4, .TipoLookup = 71 } });
    AbrirJanela();
    TPNForm *tela = Abrir(121, u"Lookup"_s);
    ASSERT_NE(tela, nullptr);
    auto *codigo = Controle<QLineEdit>(tela, u"BtnEd_221"_s);
    auto *descricao = Controle<QLabel>(tela, u"Lkp_221"_s);
    const QString admin = FObservador->Valor(u"select ID from SYS_USUARIO where NOME = 'ADMIN'"_s).AsString();
    const struct {
        QString Digitado;
        QString Codigo;
        QString Descricao;
    } casos[] = {
        { admin, admin, u"ADMIN"_s },
        { u"0"_s, QString(), QString() },
        { u"99999"_s, QString(), QString() },
    };
    for (const auto &caso : casos) {
        codigo->clear();
        Digitar(codigo, caso.Digitado);
        QTest::keyClick(codigo, Qt::Key_Tab);
        EXPECT_EQ(codigo->text(), caso.Codigo)
            << caso.Digitado.toStdString() << FDialogos.Dialogos.join(u'\n').toStdString()
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "-");
        EXPECT_EQ(descricao->text(), caso.Descricao) << caso.Digitado.toStdString();
    }
}

// The company starts with the configuration's default company and can be changed only where
// the installation works with several companies.
TEST_F(RelatorioDinamicoFiltros, TheCompanyLookupStartsWithTheDefaultCompany)
{
    Relatorio(
        171, u"Empresa"_s, { { .ID = 271, .Descricao = u"Empresa"_s, .TipoDado = 4, .TipoLookup = 22 } });
    AbrirJanela();
    const QString fantasia
        = FObservador
              ->Valor(u"select coalesce(FANTASIA, RAZAO_SOCIAL) from CADASTRO where ID = 1 "
                      "and CHK_EMPRESA = 'S' and STATUS = 1"_s)
              .AsString();
    ASSERT_FALSE(fantasia.isEmpty());
    for (const bool multiEmpresa : { false, true }) {
        GSysCfg().Geral.MultiEmpresa = multiEmpresa;
        GSysCfg().Geral.CfgDefault().EmpresaId = 1;
        TPNForm *tela = Abrir(171, u"Empresa"_s);
        ASSERT_NE(tela, nullptr);
        EXPECT_EQ(Controle<QLineEdit>(tela, u"BtnEd_271"_s)->text(), u"1"_s);
        EXPECT_EQ(Controle<QLabel>(tela, u"Lkp_271"_s)->text(), fantasia);
        EXPECT_EQ(Controle<QLineEdit>(tela, u"BtnEd_271"_s)->isEnabled(), multiEmpresa);
        QPointer<TPNForm> fechada = tela;
        QTest::keyClick(tela, Qt::Key_Escape);
        ASSERT_TRUE(Aguardar([&fechada] { return fechada.isNull(); }));
    }
}

// The user picks a row of the lookup with Enter: F5 in the code edit fills code and name and
// moves on; the picker's button adds a chip; leaving the lookup adds nothing.
TEST_F(RelatorioDinamicoFiltros, TheLookupDialogFillsTheCodeEditAndThePicker)
{
    FObservador->Executar(u"update or insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (12, "
                          "'USUARIO 12', 0, 0) matching (ID)"_s);
    Relatorio(161, u"Consultas"_s,
        { { .ID = 261, .Descricao = u"Usuário"_s, .TipoDado = 4, .TipoLookup = 71 },
            { .ID = 262, .Descricao = u"Usuários"_s, .TipoDado = 6, .TipoLookup = 71 } });
    AbrirJanela();
    TPNForm *tela = Abrir(161, u"Consultas"_s);
    ASSERT_NE(tela, nullptr);
    TestSupport::TRespostasModais respostas;
    const auto escolher12 = [](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        TestConsulta::PesquisarTudo(dialogo);
        const int linha = TestConsulta::LinhaDoCodigo(dialogo, u"12"_s);
        EXPECT_GE(linha, 0) << TestConsulta::Linhas(dialogo).join(u'/').toStdString();
        TestConsulta::Confirmar(dialogo, linha);
    };
    respostas.Adicionar(escolher12);
    auto *codigo = Controle<QLineEdit>(tela, u"BtnEd_261"_s);
    QTest::mouseClick(codigo, Qt::LeftButton);
    QTest::keyClick(codigo, Qt::Key_F5);
    ASSERT_TRUE(Aguardar([codigo] { return codigo->text() == u"12"_s; }))
        << FDialogos.Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Controle<QLabel>(tela, u"Lkp_261"_s)->text(), u"USUARIO 12"_s);
    EXPECT_FALSE(codigo->hasFocus());

    auto *lista = Controle<TMultiSelect>(tela, u"Multi_262"_s);
    respostas.Adicionar(escolher12);
    QTest::mouseClick(lista->Button(), Qt::LeftButton);
    ASSERT_TRUE(Aguardar([lista] { return lista->Count() == 1; }));
    EXPECT_EQ(lista->RetornarListaLookup(), QStringList { u"USUARIO 12"_s });
    EXPECT_TRUE(lista->EditText().isEmpty());
    respostas.Adicionar(
        [](QWidget &pJanela) { TestConsulta::Confirmar(dynamic_cast<TfCns_Generica &>(pJanela), -1); });
    QTest::mouseClick(lista->Button(), Qt::LeftButton);
    ASSERT_TRUE(Aguardar([&respostas] { return respostas.Esgotadas(); }));
    EXPECT_EQ(lista->Count(), 1);
    // F5 in the picker's search edit opens the lookup too; a key already picked is not added twice.
    respostas.Adicionar(escolher12);
    QTest::mouseClick(lista->EdPesquisa(), Qt::LeftButton);
    QTest::keyClick(lista->EdPesquisa(), Qt::Key_F5);
    ASSERT_TRUE(Aguardar([&respostas] { return respostas.Esgotadas(); }));
    EXPECT_EQ(lista->Count(), 1);
    EXPECT_TRUE(lista->EditText().isEmpty());
    EXPECT_EQ(respostas.Inesperados, 0);
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

TEST_F(RelatorioDinamicoFiltros, InitialValuesFillTheControlsAndABadDateIsLeftEmptyWithAToast)
{
    Relatorio(131, u"Iniciais"_s,
        { { .ID = 231,
              .Descricao = u"Período"_s,
              .TipoDado = 2,
              .Parametro = u"INICIO"_s,
              .Parametro2 = u"FIM"_s,
              .ValorInicial = u"10/01/2024"_s,
              .ValorInicial2 = u"31/02/2024"_s },
            { .ID = 232,
                .Descricao = u"Situação"_s,
                .TipoDado = 10,
                .Opcoes = u"{[Aberto:0,Fechado:1]}"_s,
                .ValorInicial = u"1"_s },
            { .ID = 233, .Descricao = u"Ativo"_s, .TipoDado = 7, .ValorInicial = u"1"_s },
            { .ID = 234,
                .Descricao = u"Mês"_s,
                .TipoDado = 9,
                .Parametro2 = u"ANO"_s,
                .ValorInicial = u"11"_s,
                .ValorInicial2 = u"2023"_s } });
    AbrirJanela();
    TPNForm *tela = Abrir(131, u"Iniciais"_s);
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(Controle<QLineEdit>(tela, u"MskEd_DataIni231"_s)->text(), u"10/01/2024"_s);
    EXPECT_EQ(Controle<TPNMaskEdit>(tela, u"MskEd_DataFim231"_s)->TextoMascarado(), u"  /  /    "_s);
    EXPECT_TRUE(Toasts().join(u'\n').contains(u"31/02/2024"_s)) << Toasts().join(u'\n').toStdString();
    EXPECT_EQ(Controle<QComboBox>(tela, u"CmbBox_232"_s)->currentText(), u"Fechado"_s);
    EXPECT_EQ(Controle<QComboBox>(tela, u"CmbBox_SimNao233"_s)->currentText(), u"Não"_s);
    EXPECT_EQ(Controle<QComboBox>(tela, u"CmbBox_Data234"_s)->currentText(), u"Dezembro"_s);
    EXPECT_EQ(Controle<QSpinBox>(tela, u"SpinEd_234"_s)->value(), 2023);
    // Rows 28 apart, two more after a row with a combo box.
    EXPECT_EQ(Controle<QLabel>(tela, u"Lbl_Descricao231"_s)->geometry(), QRect(10, 10, 130, 21));
    EXPECT_EQ(Controle<QLabel>(tela, u"Lbl_Descricao232"_s)->y(), 38);
    EXPECT_EQ(Controle<QLabel>(tela, u"Lbl_Descricao233"_s)->y(), 68);
    EXPECT_EQ(tela->Caption(), u"Iniciais"_s);
}

TEST_F(RelatorioDinamicoFiltros, AnOpenScreenIsShownAgainAsLeftAndAClosedOneIsBuiltAfresh)
{
    Relatorio(
        141, u"Reuso"_s, { { .ID = 241, .Descricao = u"Nome"_s, .TipoDado = 1, .ValorInicial = u"ANA"_s } });
    AbrirJanela();
    TPNForm *tela = Abrir(141, u"Reuso"_s);
    ASSERT_NE(tela, nullptr);
    auto *nome = Controle<QLineEdit>(tela, u"Ed_241"_s);
    EXPECT_EQ(nome->text(), u"ANA"_s);
    QTest::keyClick(nome, Qt::Key_End);
    QTest::keyClicks(nome, u" maria"_s);
    EXPECT_EQ(nome->text(), u"ANA MARIA"_s);
    EXPECT_EQ(Abrir(141, u"Reuso"_s), tela);
    EXPECT_EQ(nome->text(), u"ANA MARIA"_s);

    QPointer<TPNForm> fechada = tela;
    QTest::keyClick(nome, Qt::Key_Escape);
    ASSERT_TRUE(Aguardar([&fechada] { return fechada.isNull(); }));
    TPNForm *nova = Abrir(141, u"Reuso"_s);
    ASSERT_NE(nova, nullptr);
    EXPECT_EQ(Controle<QLineEdit>(nova, u"Ed_241"_s)->text(), u"ANA"_s);
}

TEST_F(RelatorioDinamicoFiltros, TheDemonstrationUsersReportRunsWithTheLoggedInUser)
{
    AbrirJanela();
    ClicarMenu({ u"Relatórios"_s, u"Cadastros"_s, u"Usuários do Sistema"_s });
    ASSERT_TRUE(Aguardar([] { return Tela(3) && Tela(3)->isVisible(); }));
    const QString admin = FObservador->Valor(u"select ID from SYS_USUARIO where NOME = 'ADMIN'"_s).AsString();
    EXPECT_EQ(Controle<QLabel>(Tela(3), u"Lkp_6"_s)->text(), u"ADMIN"_s);
    Gerar(Tela(3));
    ASSERT_TRUE(Aguardar([this] { return !FGeracoes.isEmpty(); }));
    EXPECT_EQ(FGeracoes.first().Layout, 6);
    // Two blanks: only the first letter stays upper case.
    EXPECT_EQ(FGeracoes.first().Caption, u"Usuarios do sistema"_s);
    EXPECT_EQ(
        FGeracoes.first().Nomes, (QStringList { u"USUARIO"_s, u"ATIVA_USUARIO"_s, u"SOMENTE_ATIVOS"_s }));
    EXPECT_EQ(FGeracoes.first().Valores, (QVariantList { admin, u"S"_s, u"S"_s }));
}

// "Situação" starts on "Ativo", the value active customers hold: the report run with the
// screen's defaults lists them.
TEST_F(RelatorioDinamicoFiltros, TheDemonstrationCustomersReportListsTheActiveCustomersByDefault)
{
    ASSERT_GT(
        FObservador->Valor(u"select count(*) from CADASTRO where CHK_CLIENTE = 'S' and STATUS_SISTEMAS = 1"_s)
            .AsInteger(),
        0);
    AbrirJanela();
    ClicarMenu({ u"Relatórios"_s, u"Cadastros"_s, u"Clientes"_s });
    ASSERT_TRUE(Aguardar([] { return Tela(1) && Tela(1)->isVisible(); }));
    EXPECT_EQ(Controle<QComboBox>(Tela(1), u"CmbBox_2"_s)->currentText(), u"Ativo"_s);
    Gerar(Tela(1));
    ASSERT_TRUE(Aguardar([this] { return !FGeracoes.isEmpty(); }));
    const TGeracao &geracao = FGeracoes.first();
    ASSERT_EQ(geracao.Nomes.indexOf(u"STATUS"_s) + 1, geracao.Nomes.indexOf(u"ATIVA_STATUS"_s));
    EXPECT_EQ(geracao.Valores.value(geracao.Nomes.indexOf(u"STATUS"_s)).toString(), u"1"_s);
    EXPECT_EQ(geracao.Valores.value(geracao.Nomes.indexOf(u"ATIVA_STATUS"_s)).toString(), u"S"_s);

    // The layout itself, run with those values, has rows to show.
    TOtr_RelatorioDinamico::SetExecutorRelatorio({});
    Gerar(Tela(1));
    TfRel_VisualizadorDinamicoBackground *previa = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (TPNForm *form : TPNForm::Forms())
                if (auto *janela = qobject_cast<TfRel_VisualizadorDinamicoBackground *>(form);
                    janela && janela->FCanClose && !janela->ppViewer->Busy())
                    previa = janela;
            return previa != nullptr;
        },
        30000))
        << FDialogos.Dialogos.join(u'\n').toStdString();
    EXPECT_GT(previa->ppViewer->PageCount(), 0);
    EXPECT_TRUE(!previa->LabelEspera() || !previa->LabelEspera()->isVisible())
        << previa->LabelEspera()->text().toStdString();
    QPointer<TfRel_VisualizadorDinamicoBackground> viva = previa;
    previa->close();
    ASSERT_TRUE(QTest::qWaitFor([&viva] { return viva.isNull(); }, 10000));
}

// The runner in place: each "Gerar" of the demonstration users report opens a preview of its own.
TEST_F(RelatorioDinamicoFiltros, EachGerarRunsTheLayoutIntoANumberedPreview)
{
    AbrirJanela();
    TOtr_RelatorioDinamico::SetExecutorRelatorio({});
    ClicarMenu({ u"Relatórios"_s, u"Cadastros"_s, u"Usuários do Sistema"_s });
    ASSERT_TRUE(Aguardar([] { return Tela(3) && Tela(3)->isVisible(); }));
    const auto previas = [] {
        QList<TfRel_VisualizadorDinamicoBackground *> janelas;
        for (TPNForm *form : TPNForm::Forms())
            if (auto *janela = qobject_cast<TfRel_VisualizadorDinamicoBackground *>(form))
                janelas << janela;
        return janelas;
    };
    const auto pronta = [](TfRel_VisualizadorDinamicoBackground *pJanela) {
        return pJanela->FCanClose && !pJanela->ppViewer->Busy() && pJanela->ppViewer->PageCount() > 0;
    };
    for (int vez = 1; vez <= 2; ++vez) {
        Gerar(Tela(3));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return previas().size() == vez && pronta(previas().constLast()); }, 30000))
            << FDialogos.Dialogos.join(u'\n').toStdString();
        EXPECT_EQ(previas().constLast()->Caption(), u"Relatório: Usuarios do sistema #%1"_s.arg(vez));
    }
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Tela(3)->isVisible());
    for (TfRel_VisualizadorDinamicoBackground *janela : previas()) {
        QPointer<TfRel_VisualizadorDinamicoBackground> viva = janela;
        janela->close();
        ASSERT_TRUE(QTest::qWaitFor([&viva] { return viva.isNull(); }, 10000));
    }
}

TEST(FormatarDescricao, NormalisesTitlesAndCaptions)
{
    const struct {
        QString Texto;
        QString Esperado;
    } casos[] = {
        { u"RELATÓRIO DE VENDAS"_s, u"Relatorio de vendas"_s },
        { u"  CONTAS PAGAR "_s, u"Contas Pagar"_s },
        { u"vendas (d) por mês"_s, u"Vendas (D) por mes"_s },
        { u"ESTOQUE"_s, u"Estoque"_s },
        { QString(), QString() },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TOtr_RelatorioDinamico::FormatarDescricao(caso.Texto), caso.Esperado)
            << caso.Texto.toStdString();
}

} // namespace
