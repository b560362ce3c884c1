#pragma once
// What the app tests on the demonstration database share: the program's start-up in a private
// install folder, a fresh demonstration database as the database entry of "Norvia.ini", the
// messages shown (each message's text, any other dialog's title), and the program's own
// login: the layout chosen in "Tema.ini", the login dialog answered with the user's name and
// password, the program's access step, the main window of the layout and the handlers of the
// alert types, as the program makes them after a login (each test's users' permissions read from
// its own database, as one run of the program reads them); then the main menu's own entries open
// the screens.

#include "../data/tst_TAbsHelpers.h"

#include "access/TPN_ControleUsuario.h"
#include "access/TPN_Mensagem.h"
#include "access/T_ExceptionForm.h"
#include "access/T_Login.h"
#include "access/TfLoginBase.h"
#include "app/TAcessoPrograma.h"
#include "app/TInicializarFramework.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TIniFile.h"
#include "core/TInstallSettings.h"
#include "core/T_ConfiguracaoIni.h"
#include "data/TBaseDadosPadrao.h"
#include "customers/TCad_Cadastro.h"
#include "customers/TCad_Cliente.h"
#include "customers/TfCad_Cliente.h"
#include "customers/TfCad_Funcionario.h"
#include "data/TDbSchema.h"
#include "reportengine/TRptViewer.h"
#include "reports/TfRel_Visualizador.h"
#include "reports/designer/TRelExplorador.h"
#include "widgets/TPNControles.h"
#include "services/TOtr_GlobalAlert.h"
#include "services/T_AlertConfig.h"
#include "services/TTrd_Trabalhador.h"
#include "services/T_SysControlledInicializationInternetStatus.h"
#include "shell/TOtr_MainController.h"
#include "shell/TfMain.h"
#include "shell/TfCad_Usuario.h"
#include "shell/TfMainDashboard2.h"
#include "support/TRespostasModais.h"
#include "support/desk/TfCad_NovoSuporteMultiplo.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// A customer's billing address as typed on its screen; the state alone unless told.
struct TEnderecoCliente {
    QString UF = QStringLiteral("SC");
    QString Cep, Logradouro, Numero, Bairro, Cidade, Pais;
};

class TDemonstracaoTeste : public ::testing::Test {
public:
    enum class TLayout { Classico, Dashboard };

protected:
    static void SetUpTestSuite()
    {
        FRaiz = new QTemporaryDir();
        qputenv("CALDRIX_ROOT", FRaiz->path().toUtf8());
        InicializarFramework();
    }
    static void TearDownTestSuite()
    {
        delete FRaiz;
        FRaiz = nullptr;
    }
    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TestSupport::TObservador>(FCaminho);
        FObservador->Executar(QStringLiteral("delete from SYS_USUARIO"));
        FObservador->Executar(QStringLiteral("set generator GEN_SYS_USUARIO to 10"));
        {
            auto anexo = TestSupport::TestDatabase::Connect(FCaminho);
            TDbSchema::ApplyFolder(
                *anexo, QDir(TestSupport::TestDatabase::SchemaDir()).filePath(QStringLiteral("demo")));
        }
        // As the project's demonstration command writes it.
        IniciarPrograma(QStringLiteral("[GERAL]\nQTDE_BASE=1\nBASE_DEFAULT=1\nEMPRESA_DEFAULT=1\n\n[BASE_01]\n"
                               "DADOS_ALIAS=Demonstracao\nDADOS_IP=\nDADOS_PATH=%1\n")
                    .arg(FCaminho)
                    .toUtf8());
    }
    // The program's start-up on the "Norvia.ini" pIni, in the root folder, with the installation's
    // settings pAjustes (lines of its section) beside it.
    void IniciarPrograma(const QByteArray &pIni, const QByteArray &pAjustes = {})
    {
        const QString ini = QDir(FRaiz->path()).filePath(QStringLiteral("Norvia.ini"));
        QFile arquivo(ini);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write(pIni);
        arquivo.close();
        // No test reaches a service outside the machine: the Pix service's addresses, which a
        // screen's status line asks, point at a closed local port. As the program does, the
        // installation's settings are read before "Norvia.ini", whose passwords default to them.
        const QString instalacao = TInstallSettings::ArquivoDaInstalacao(ini);
        QFile ajustes(instalacao);
        ASSERT_TRUE(ajustes.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ajustes.write("[INSTALACAO]\nPIX_URL=http://127.0.0.1:9/api\nPIX_URL_HOMOLOGACAO=http://127.0.0.1:9/api\n"
            + pAjustes);
        ajustes.close();
        TInstallSettings::Carregar(instalacao);
        CarregarConfiguracaoIni(ini);
        EsquecerPermissoes();
        FUsuarioAnterior = TDadosGerais::getInstance().UsuarioAtual();
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) { Exibir(pDialogo); });
    }
    // The program's way out, then what the test changed back as it was.
    void TearDown() override
    {
        Encerrar();
        TPN_Mensagem::InstalarExibicao({});
        TDadosGerais::getInstance().UsuarioAtual() = FUsuarioAnterior;
        TBaseDadosPadrao::BD()->Desconectar(true);
    }
    // The program loads a user's permissions once per run: the ones an earlier test of this
    // program loaded (or changed in memory) are dropped, so that this test's logins read their
    // own database's as a new run would.
    static void EsquecerPermissoes()
    {
        for (const auto &usuario : GSysCfg().UsuarioList()) {
            usuario->PermissaoLista.clear();
            usuario->Loaded = false;
        }
    }
    // The program's way out, up to its connection: the alert service, the internet probe and
    // the login's workers end, then the alert handlers and the main window.
    void Encerrar()
    {
        TOtr_GlobalAlert::Finalizar();
        TTrd_InternetStatus::Parar(TTrd_InternetStatus::kEsperaNoFimMs);
        TTrd_Trabalhador::PararTodos();
        FTratamentosAlerta.clear();
        FMain.reset();
    }

    // pNome logs in through the program's login dialog with the demonstration's password,
    // "Tema.ini" asking for the layout pLayout; the program's access step runs and the main
    // window of the layout opens that the start-up and the login chose (a user's own theme row
    // may choose the dashboard: Mariana's does). His id; 0 when the login failed (the messages
    // say why).
    int Entrar(const QString &pNome, TLayout pLayout = TLayout::Classico)
    {
        // A second login of one test leaves the first one the program's way: its alert service,
        // probe and workers would otherwise still run beside the new ones and outlive the window
        // they report to.
        Encerrar();
        // A login here stands for a new start of the program: the alerts' start-up step runs
        // again, since the end of the last login finished the service for good.
        TOtr_GlobalAlert::INICIALIZAR();
        EscolherLayout(pLayout);
        FLogin = { pNome, FSenhas.value(pNome, Senha(pNome)) };
        if (!T_Login::EfetuarLogin(TLoginTipo::LgnTabela, TLoginTipoPass::TpPass_User)) {
            ADD_FAILURE() << pNome.toStdString() << ": " << Mensagens.join(u'|').toStdString();
            return 0;
        }
        TAcessoPrograma::Iniciar();
        AguardarModulos();
        if (CoresSistema().Tipo == TSysTheme::TSysTheme_Dashboard2)
            FMain = std::make_unique<TfMainDashboard2>();
        else
            FMain = std::make_unique<TfMain>();
        // What a click on an alert does; an earlier login's handlers leave the service first.
        FTratamentosAlerta.clear();
        FTratamentosAlerta = T_AlertConfig::CriarTodos();
        FMain->show();
        TOtr_MainController::getInstance()->InicializaAfterShow();
        MensagensDoLogin = Mensagens;
        Mensagens.clear();
        return TDadosGerais::getInstance().UsuarioAtual().ID;
    }

    TLayout Layout() const
    {
        return qobject_cast<TfMainDashboard2 *>(FMain.get()) ? TLayout::Dashboard : TLayout::Classico;
    }

    // The main menu's entry named pNome: a QAction of the classic menu bar, an item of the
    // dashboard's menu.
    QObject *EntradaDoMenu(const QString &pNome) const
    {
        for (QObject *entrada : FMain->findChildren<QObject *>(pNome))
            if (qobject_cast<QAction *>(entrada) || qobject_cast<T_MenuDinamicoItem *>(entrada))
                return entrada;
        return nullptr;
    }
    bool MenuHabilitado(const QString &pNome) const
    {
        QObject *entrada = EntradaDoMenu(pNome);
        if (auto *acao = qobject_cast<QAction *>(entrada))
            return acao->isEnabled();
        auto *item = qobject_cast<T_MenuDinamicoItem *>(entrada);
        return item && item->Enabled();
    }
    // The entry named pNome clicked as a person does; false when it is missing.
    bool AcionarMenu(const QString &pNome)
    {
        QObject *entrada = EntradaDoMenu(pNome);
        if (auto *acao = qobject_cast<QAction *>(entrada))
            acao->trigger();
        else if (auto *item = qobject_cast<T_MenuDinamicoItem *>(entrada))
            item->Clique();
        return entrada;
    }

    // The classic window's menu bar.
    QMenuBar *BarraDeMenu() const
    {
        auto *classica = qobject_cast<TfMain *>(FMain.get());
        EXPECT_TRUE(classica) << "the classic layout";
        return classica ? classica->getMainMenu() : nullptr;
    }

    // The main menu's entry at pCaminho, as a click on it: the classic menu bar's QAction
    // triggered, the dashboard's menu item clicked. False when the entry is missing.
    bool AbrirMenu(const QStringList &pCaminho)
    {
        if (auto *dashboard = qobject_cast<TfMainDashboard2 *>(FMain.get())) {
            T_MenuDinamicoItem *item = TMainDashboard::EntradaNoCaminho(dashboard->MainMenu(), pCaminho);
            if (item)
                item->Clique();
            return item;
        }
        QList<QAction *> acoes = BarraDeMenu()->actions();
        QAction *acao = nullptr;
        for (const QString &caption : pCaminho) {
            acao = nullptr;
            for (QAction *candidata : acoes)
                if (candidata->text() == caption)
                    acao = candidata;
            if (!acao)
                return false;
            if (acao->menu())
                acoes = acao->menu()->actions();
        }
        acao->trigger();
        return true;
    }

    // The screen pTela the menu's entry at pCaminho opens, once it shows; null when it does not.
    template <class TTela> TTela *Abrir(const QStringList &pCaminho, const QPointer<TTela> &pTela)
    {
        EXPECT_TRUE(AbrirMenu(pCaminho)) << pCaminho.join(u'>').toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&pTela] { return pTela && pTela->isVisible(); }, 5000))
            << pCaminho.join(u'>').toStdString() << " " << Mensagens.join(u'|').toStdString();
        return pTela.data();
    }

    // The report explorer from its menu entry; pAcao works in it while it runs modally (its
    // dialogs answered through pModais), then Escape closes it.
    void NoExplorador(TestSupport::TRespostasModais &pModais, const std::function<void(TRelExplorador &)> &pAcao)
    {
        bool executado = false;
        pModais.Adicionar([&](QWidget &pJanela) {
            QTimer::singleShot(0, &pJanela, [&, janela = &pJanela] {
                auto *explorador = qobject_cast<TRelExplorador *>(janela);
                EXPECT_TRUE(explorador) << janela->metaObject()->className();
                if (explorador)
                    pAcao(*explorador);
                executado = true;
                QTest::keyClick(janela, Qt::Key_Escape);
            });
        });
        ASSERT_TRUE(AbrirMenu({ QStringLiteral("Desenvolvimento"), QStringLiteral("Relatórios Dinâmicos"),
            QStringLiteral("Gerenciar Layouts Modo Administrativo") }));
        EXPECT_TRUE(executado) << Mensagens.join(u'|').toStdString();
        EXPECT_EQ(pModais.Inesperados, 0);
    }

    // The preview of a report once its pages are there; null when none comes.
    static TfRel_Visualizador *PreviaPronta()
    {
        TfRel_Visualizador *previa = nullptr;
        const bool pronta = QTest::qWaitFor(
            [&previa] {
                for (TPNForm *tela : TPNForm::Forms())
                    if (auto *janela = qobject_cast<TfRel_Visualizador *>(tela); janela && janela->isVisible()
                        && janela->FCanClose && !janela->ppViewer->Busy()
                        && janela->ppViewer->PageCount() > 0)
                        previa = janela;
                return previa != nullptr;
            },
            30000);
        return pronta ? previa : nullptr;
    }

    // "PDF" chosen in the preview's file type, its save button clicked and the file dialog
    // answered with pArquivo; the preview closed, then the file's text as poppler reads it.
    static QString PdfDaPrevia(TfRel_Visualizador &pPrevia, const QString &pArquivo)
    {
        TDialogoArquivo::Instalar(
            [pArquivo](const QString &, const QString &, const QString &, const QString &) { return pArquivo; });
        QComboBox *tipo = pPrevia.Cmb_Tipo;
        tipo->setFocus();
        const int pdf = tipo->findText(QStringLiteral("PDF"));
        EXPECT_GE(pdf, 0);
        while (pdf >= 0 && tipo->currentIndex() != pdf)
            QTest::keyClick(tipo, tipo->currentIndex() < pdf ? Qt::Key_Down : Qt::Key_Up);
        QTest::mouseClick(pPrevia.spbGeraArquivo, Qt::LeftButton);
        TDialogoArquivo::Instalar({});
        QPointer<TfRel_Visualizador> viva = &pPrevia;
        pPrevia.close();
        EXPECT_TRUE(QTest::qWaitFor([&viva] { return viva.isNull() || !viva->isVisible(); }, 10000));
        EXPECT_TRUE(QFile::exists(pArquivo)) << pArquivo.toStdString();
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pArquivo, QStringLiteral("-") });
        EXPECT_TRUE(pdftotext.waitForFinished(30000));
        return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    }

    Variant Valor(const QString &pSql) { return FObservador->Valor(pSql); }

    // The guide's way to a new person's login, on the screens as a person uses them: an employee
    // on "Cadastro" > "Funcionário" (his code; 0 when the save failed, the messages say why),
    // then his user on "Cadastro" > "Usuário" with the password and the type pTipo. Entries are
    // clicked by name: a new database numbers the menu's captions with their module codes. The
    // employee's company department and job role are typed by their codes when given.
    int RegistrarFuncionario(const QString &pNome, const QString &pApelido, const QString &pCpf,
        int pDepartamento = 0, int pFuncao = 0)
    {
        auto *tela = AbrirPeloNome(QStringLiteral("Mn_CadFuncionario"), fCad_Funcionario);
        if (!tela)
            return 0;
        QTest::mouseClick(tela->findChild<QAbstractButton *>(QStringLiteral("Btn_Novo")), Qt::LeftButton);
        for (const auto &[caixa, texto] :
            { std::pair<QLineEdit *, QString> { tela->DBEd_Razao, pNome }, { tela->DBEd_Fantasia, pApelido },
                { tela->DBEd_CPF, pCpf },
                { tela->DBBtnEd_Departamento, pDepartamento ? QString::number(pDepartamento) : QString() },
                { tela->DBBtnEd_Funcao, pFuncao ? QString::number(pFuncao) : QString() } }) {
            caixa->setFocus();
            QTest::keyClicks(caixa, texto);
        }
        Mensagens.clear();
        QTest::mouseClick(tela->findChild<QAbstractButton *>(QStringLiteral("Btn_Gravar")), Qt::LeftButton);
        const int codigo = tela->EmEdicao() ? 0 : tela->Cadastro()->Campo(QStringLiteral("ID"))->AsInteger();
        tela->close();
        return codigo;
    }
    // A customer on "Cadastro" > "Clientes - Dados Cadastrais" as a person registers one: "Físico"
    // for a CPF's eleven digits, else "Jurídico", the names and the number typed, not an ICMS
    // contributor, of the regime pRegime, its billing address pEndereco; the record's question
    // about an active customer without an active fee is answered yes (the messages keep it).
    // Its code; 0 when the save failed, the messages say why.
    int RegistrarCliente(const QString &pRazao, const QString &pFantasia, const QString &pCnpjCpf,
        const TEnderecoCliente &pEndereco = {}, const QString &pRegime = QStringLiteral("Simples Nacional"))
    {
        auto *tela = AbrirPeloNome(QStringLiteral("Mn_CadClienteDadosCadastrais"), fCad_Cliente);
        if (!tela)
            return 0;
        QTest::mouseClick(tela->findChild<QAbstractButton *>(QStringLiteral("Btn_Novo")), Qt::LeftButton);
        const auto escolher = [](QComboBox *pLista, const QString &pTexto) {
            pLista->setFocus();
            QTest::keyClick(pLista, Qt::Key_Home);
            while (pLista->currentText() != pTexto && pLista->currentIndex() < pLista->count() - 1)
                QTest::keyClick(pLista, Qt::Key_Down);
        };
        const auto digitar = [](QLineEdit *pCaixa, const QString &pTexto) {
            pCaixa->setFocus();
            QTest::keyClicks(pCaixa, pTexto);
        };
        escolher(tela->DBCmbBox_Pessoa, pCnpjCpf.size() == 11 ? QStringLiteral("Físico") : QStringLiteral("Jurídico"));
        digitar(tela->DBEd_Razao, pRazao);
        digitar(tela->DBEd_Fantasia, pFantasia);
        digitar(tela->DBEd_CnpjCpf, pCnpjCpf);
        escolher(tela->DBCmbBox_ContribuinteICMS, QStringLiteral("9 - Não Contribuinte ICMS"));
        escolher(tela->DBCmbBox_RegimeApuracaoICMS, pRegime);
        digitar(tela->DBEd_Cep, pEndereco.Cep);
        digitar(tela->DBEd_Logradouro, pEndereco.Logradouro);
        digitar(tela->DBEd_Numero, pEndereco.Numero);
        digitar(tela->DBEd_Bairro, pEndereco.Bairro);
        escolher(tela->DBCmbBox_UF, pEndereco.UF);
        digitar(tela->DBEd_Cidade, pEndereco.Cidade);
        digitar(tela->DBEd_Pais, pEndereco.Pais);
        Mensagens.clear();
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            Exibir(pDialogo);
            // The dashboard's question says yes with its "Confirmar" beside "Cancelar".
            auto *sim = pDialogo.findChild<QAbstractButton *>(QStringLiteral("Btn_Sim"));
            if (!sim && pDialogo.findChild<QAbstractButton *>(QStringLiteral("Btn_Cancelar")))
                sim = pDialogo.findChild<QAbstractButton *>(QStringLiteral("Btn_Fechar"));
            if (sim)
                sim->click();
        });
        QTest::mouseClick(tela->findChild<QAbstractButton *>(QStringLiteral("Btn_Gravar")), Qt::LeftButton);
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) { Exibir(pDialogo); });
        const int codigo = tela->EmEdicao() ? 0 : tela->Cliente()->Campo(QStringLiteral("ID"))->AsInteger();
        tela->close();
        return codigo;
    }
    bool RegistrarUsuario(const QString &pNome, const QString &pSenha, int pFuncionario, const QString &pTipo)
    {
        auto *tela = AbrirPeloNome(QStringLiteral("Mn_CadUsuario"), fCad_Usuario);
        if (!tela)
            return false;
        QTest::mouseClick(tela->findChild<QAbstractButton *>(QStringLiteral("Btn_Novo")), Qt::LeftButton);
        const auto digitar = [tela](const char *pCaixa, const QString &pTexto) {
            auto *caixa = qobject_cast<QLineEdit *>(tela->FindComponent(QString::fromLatin1(pCaixa)));
            caixa->setFocus();
            QTest::keyClicks(caixa, pTexto);
        };
        digitar("DBEd_Nome", pNome);
        digitar("Ed_Senha", pSenha);
        digitar("Ed_Confirmacao", pSenha);
        digitar("DBEd_Funcionario", QString::number(pFuncionario));
        QTest::keyClick(tela->focusWidget(), Qt::Key_Tab);
        auto *tipo = qobject_cast<QComboBox *>(tela->FindComponent(QStringLiteral("DBCmbBox_Tipo")));
        tipo->setFocus();
        while (tipo->currentText() != pTipo && tipo->currentIndex() < tipo->count() - 1)
            QTest::keyClick(tipo, Qt::Key_Down);
        Mensagens.clear();
        QTest::mouseClick(tela->findChild<QAbstractButton *>(QStringLiteral("Btn_Gravar")), Qt::LeftButton);
        const bool gravado = !tela->EmEdicao();
        tela->close();
        return gravado;
    }
    // The screen pTela the menu entry named pMenu opens, once it shows; null when it does not.
    template <class TTela> TTela *AbrirPeloNome(const QString &pMenu, const QPointer<TTela> &pTela)
    {
        EXPECT_TRUE(AcionarMenu(pMenu)) << pMenu.toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&pTela] { return pTela && pTela->isVisible(); }, 5000))
            << pMenu.toStdString() << " " << Mensagens.join(u'|').toStdString();
        return pTela.data();
    }

    // The attendance windows of the desk ("Suporte" > "Suporte" > "Atendimentos") open now.
    static QList<TfCad_NovoSuporteMultiplo *> Atendimentos()
    {
        QList<TfCad_NovoSuporteMultiplo *> janelas;
        for (TPNForm *tela : TPNForm::Forms())
            if (auto *janela = qobject_cast<TfCad_NovoSuporteMultiplo *>(tela); janela && janela->isVisible())
                janelas << janela;
        return janelas;
    }
    // The dialogs a new ticket may show, answered through pModais as a person does: the customer
    // picked by its number pNumero, the group's open tickets passed with "Continuar", the
    // customer's notes read.
    static void ResponderNovoAtendimento(TestSupport::TRespostasModais &pModais, const QString &pNumero)
    {
        for (int i = 0; i < 3; ++i)
            pModais.Adicionar([pNumero](QWidget &pDialogo) {
                if (auto *numero = pDialogo.findChild<TPNButtonEdit *>(QStringLiteral("BtnEd_CNPJ"))) {
                    ASSERT_TRUE(QTest::qWaitFor([numero] { return numero->hasFocus(); }));
                    QTest::keyClicks(numero, pNumero);
                    QTest::keyClick(numero, Qt::Key_Return);
                } else if (auto *continuar = pDialogo.findChild<QAbstractButton *>(QStringLiteral("Btn_Continuar")))
                    QTest::mouseClick(continuar, Qt::LeftButton);
                else if (auto *ok = pDialogo.findChild<TPNButton *>(QStringLiteral("Btn_OK"))) {
                    // The notice counts its seconds down on a timer, which a loaded machine delays.
                    ASSERT_TRUE(QTest::qWaitFor([ok] { return ok->isEnabled(); }, 30000));
                    QTest::mouseClick(ok, Qt::LeftButton);
                } else {
                    ADD_FAILURE() << pDialogo.metaObject()->className();
                    pDialogo.close();
                }
            });
    }
    // "Finalizar [F10]" pressed in pJanela and the choice containing pOpcao picked with the
    // arrow keys and Return.
    static void FinalizarAtendimento(
        TestSupport::TRespostasModais &pModais, TfCad_NovoSuporteMultiplo &pJanela, const QString &pOpcao)
    {
        pModais.Adicionar([pOpcao](QWidget &pEscolha) {
            auto *lista = pEscolha.findChild<QListWidget *>();
            const QList<QListWidgetItem *> itens
                = lista ? lista->findItems(pOpcao, Qt::MatchContains) : QList<QListWidgetItem *>();
            if (itens.isEmpty()) {
                ADD_FAILURE() << pOpcao.toStdString() << " is no choice";
                pEscolha.close();
                return;
            }
            lista->setFocus();
            while (lista->currentRow() < lista->row(itens.first()))
                QTest::keyClick(lista, Qt::Key_Down);
            QTest::keyClick(lista, Qt::Key_Return);
        });
        QTest::keyClick(&pJanela, Qt::Key_F10);
        EXPECT_TRUE(pModais.Esgotadas());
    }

    // A screen the test opened, closed if it is still open.
    template <class TTela> static void FecharTela(QPointer<TTela> &pTela) { delete pTela.data(); }

    // A message's text (the classic notice's, a message box's), any other dialog's title; the login dialog is
    // answered as a person does, typing the name and the password and pressing "Confirmar".
    void Exibir(TPNForm &pDialogo)
    {
        if (auto *login = qobject_cast<TfLoginBase *>(&pDialogo)) {
            // Typed key by key, so the window's own rules (upper case) apply to what it sends.
            for (const auto &[caixa, texto] : { std::pair { login->Ed_Nome, FLogin.first },
                     std::pair { login->Ed_Senha, FLogin.second } }) {
                caixa->clear();
                QTest::keyClicks(caixa, texto);
            }
            login->Btn_Confirmar->click();
            return;
        }
        const auto *excecao = qobject_cast<T_ExceptionForm *>(&pDialogo);
        const auto *texto = pDialogo.findChild<QLabel *>(QStringLiteral("Lbl_Mensagem"));
        Mensagens << (excecao ? excecao->Mensagem() : texto ? texto->text() : pDialogo.windowTitle());
    }

    static QString Senha(const QString &pNome)
    {
        if (pNome == QLatin1String("SUPORTE"))
            return QStringLiteral("SUPORTE1");
        if (pNome == QLatin1String("ANALISTA"))
            return QStringLiteral("ANALISTA1");
        return QStringLiteral("CALDRIX");
    }

    // "Tema.ini" names the layout, read at start-up as the program does before its login.
    static void EscolherLayout(TLayout pLayout)
    {
        TIniFile tema(PastaBase + QStringLiteral("Tema.ini"));
        tema.WriteString(QStringLiteral("TEMA"), QStringLiteral("UTILIZA_DASHBOARD_2"),
            pLayout == TLayout::Dashboard ? QStringLiteral("S") : QStringLiteral("N"));
        tema.UpdateFile();
        TPN_Interface::INICIALIZAR();
    }

    // The access step registers this build's modules on a worker; the test starts after it.
    static void AguardarModulos()
    {
        QElapsedTimer relogio;
        relogio.start();
        while (TPN_ControleUsuario::SincronizandoModulos() && relogio.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(TPN_ControleUsuario::SincronizandoModulos());
    }

    QString FCaminho;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    std::unique_ptr<TPNMainForm> FMain;
    std::vector<std::unique_ptr<T_AlertConfig>> FTratamentosAlerta;
    TUsuarioVO FUsuarioAnterior;
    QPair<QString, QString> FLogin;
    // Passwords of users a test made itself, by name; the others have the demonstration's.
    QHash<QString, QString> FSenhas;
    QStringList Mensagens;
    // What the last login showed before its main window was ready.
    QStringList MensagensDoLogin;
    static inline QTemporaryDir *FRaiz = nullptr;
};
