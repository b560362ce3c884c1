#include "access/TInstanciaBanco.h"
#include "access/TPN_Mensagem.h"
#include "access/T_Login.h"
#include "access/TfLoginBase.h"
#include "app/TAcessoPrograma.h"
#include "app/TCaldrixApplication.h"
#include "app/TInicializarFramework.h"
#include "app/TLinhaDeComando.h"
#include "app/TSinaisEncerramento.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Process.h"
#include "core/TTipoComum.h"
#include "core/T_ConfiguracaoIni.h"
#include "data/TBaseDadosPadrao.h"
#include "services/TOtr_GlobalAlert.h"
#include "services/TTrd_Trabalhador.h"
#include "services/T_AlertConfig.h"
#include "services/T_SysControlledInicializationInternetStatus.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include "access/TfrmLoading.h"
#include "integrations/TOtr_DiceBearAPI.h"
#include "widgets/TPNForm.h"
#include "shell/TOtr_MainController.h"
#include "shell/TfMain.h"
#include "shell/TfMainDashboard2.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTextStream>
#include <QTimer>

#include <memory>
#include <optional>

namespace {

const QString kTitulo = QStringLiteral("Caldrix");

// Without a display Qt cannot open a window at all, so the program falls back to the
// window-less platform and reports on the standard error instead of in dialogs.
void EscolherPlataformaSemTela()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool SemTela()
{
    const QString plataforma = QGuiApplication::platformName();
    return plataforma == QLatin1String("offscreen") || plataforma == QLatin1String("minimal");
}

// Without a display nobody can answer a dialog: a message goes to the standard error, and
// every screen still waiting is closed as if cancelled, so the program ends instead of
// waiting. The login itself runs, so that one given on the command line goes through.
void ResponderSemTela()
{
    TPN_Mensagem::InstalarExibicao([](TPNForm &pDialogo) {
        if (!qobject_cast<TfLoginBase *>(&pDialogo)) {
            QStringList textos;
            for (const QLabel *rotulo : pDialogo.findChildren<QLabel *>())
                if (!rotulo->text().trimmed().isEmpty())
                    textos << rotulo->text();
            for (const QPlainTextEdit *memo : pDialogo.findChildren<QPlainTextEdit *>())
                textos << memo->toPlainText();
            QTextStream(stderr) << textos.join(QLatin1Char(' ')) << '\n';
        }
        QTimer::singleShot(0, [] {
            for (TPNForm *form : TPNForm::Forms())
                if (form->Modal())
                    form->Close();
        });
        pDialogo.ShowModal();
    });
}

// The dashboard window starts the alert service after its splash; the bell then shows what
// was waiting for the user.
void ReportarSino(const QLabel &pContador)
{
    QEventLoop espera;
    QTimer verificacao;
    QObject::connect(&verificacao, &QTimer::timeout, &espera, [&] {
        if (TOtr_GlobalAlert::isEnabled() && TOtr_GlobalAlert::getInstance().Iniciado())
            espera.quit();
    });
    QTimer::singleShot(30000, &espera, &QEventLoop::quit);
    verificacao.start(50);
    espera.exec();
    if (!TOtr_GlobalAlert::isEnabled() || !TOtr_GlobalAlert::getInstance().Iniciado()) {
        QTextStream(stderr) << "Caldrix: the alert service did not start.\n";
        return;
    }
    QTextStream(stdout) << "Caldrix: the bell shows "
                        << (pContador.isVisible() ? pContador.text() : QStringLiteral("0")) << ".\n";
}

// Without a display nobody can work in the main window: the program builds it, waits for its
// after-show work, reports the layout and the menu it built and ends, so an unattended run
// never hangs.
int EncerrarSemTela(TOtr_MainController &pControlador, const TPNMainForm &pJanela)
{
    QEventLoop espera;
    QTimer verificacao;
    QObject::connect(&verificacao, &QTimer::timeout, &espera, [&] {
        if (pControlador.FIniciado)
            espera.quit();
    });
    QTimer::singleShot(60000, &espera, &QEventLoop::quit);
    verificacao.start(50);
    espera.exec();
    if (!pControlador.FIniciado) {
        QTextStream(stderr) << "Caldrix: the main window did not finish starting.\n";
        return 1;
    }
    QTextStream(stdout) << "Caldrix: "
                        << (qobject_cast<const TfMainDashboard2 *>(&pJanela) ? "dashboard" : "classic")
                        << " layout.\n";
    QTextStream(stdout) << "Caldrix: main window ready with " << pControlador.FEventos.size()
                        << " menu entries.\n";
    // The dashboard layout's home panel names the dashboard it opened on.
    if (const auto *painel = pJanela.findChild<QLabel *>(QStringLiteral("Lbl_TituloTela"));
        painel && !painel->text().isEmpty())
        QTextStream(stdout) << "Caldrix: the home panel shows \"" << painel->text() << "\".\n";
    if (const auto *contador = pJanela.findChild<QLabel *>(QStringLiteral("Lbl_MessageCount")))
        ReportarSino(*contador);
    return 0;
}

// With a display the program runs until it is closed; a script that started it reads on the
// standard output when its main window has finished starting.
void ReportarJanelaPronta(const TOtr_MainController &pControlador)
{
    auto *verificacao = new QTimer(qApp);
    QObject::connect(verificacao, &QTimer::timeout, verificacao, [verificacao, &pControlador] {
        if (!pControlador.FIniciado)
            return;
        verificacao->deleteLater();
        fputs("Caldrix: main window ready.\n", stdout);
        fflush(stdout);
    });
    verificacao->start(50);
}

// The layout the theme chose at start-up and the login confirmed.
std::unique_ptr<TPNMainForm> CriarJanelaPrincipal()
{
    if (CoresSistema().Tipo == TSysTheme::TSysTheme_Dashboard2)
        return std::make_unique<TfMainDashboard2>();
    return std::make_unique<TfMain>();
}

void MostrarJanelaPrincipal(TPNMainForm &pJanela)
{
    // The dashboard window is borderless and covers its monitor's work area by itself.
    if (qobject_cast<TfMainDashboard2 *>(&pJanela))
        pJanela.show();
    else
        pJanela.showMaximized();
}

void MostrarErro(const QString &pMensagem)
{
    if (SemTela())
        QTextStream(stderr) << pMensagem << '\n';
    else
        TPN_Mensagem::MessageBox(pMensagem, kTitulo, MB_OK | MB_ICONHAND);
}

// The program's whole run; everything it made, the application object last, is gone when it
// returns.
int Executar(int argc, char **argv)
{
    EscolherPlataformaSemTela();
    TCaldrixApplication app(argc, argv);
    // Before the engine loads, which keeps a handler that was there before its own.
    TSinaisEncerramento::Instalar();
    // Whatever ends the run, once its windows are gone: open transactions are rolled back and
    // the file released, and only then the instance's lock, so a new instance finds it free.
    const auto liberarBanco = qScopeGuard([] {
        TBaseDadosPadrao::BD()->Desconectar(true);
        TInstanciaBanco::Liberar();
    });
    QApplication::setApplicationName(kTitulo);
    // Names the menu entry that started it, so that the desktop shows that entry's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("caldrix"));
    QApplication::setOrganizationName(QStringLiteral("Norvia Sistemas"));
    TPN_Process::SetProgramKind(TProgramKind::Gui);
    std::unique_ptr<TPNMainForm> principal;
    std::unique_ptr<TfrmLoading> carregando;
    std::vector<std::unique_ptr<T_AlertConfig>> tratamentosAlerta;
    // The internet probe (running from before the login) and the login's background workers
    // are stopped and joined on every way out, a refused login's too, before the windows, the
    // default connection, the application and the process's static state they use go.
    const auto trabalhadores = qScopeGuard([] {
        TTrd_InternetStatus::Parar(TTrd_InternetStatus::kEsperaNoFimMs);
        TTrd_Trabalhador::PararTodos();
    });
    try {
        // Before anything reads them: the start-up steps already use some (keys, hosts).
        TInstallSettings::Carregar(TInstallSettings::ArquivoDaInstalacao(GetArquivoConfiguracaoIni()));
        InicializarFramework();
        // Installed by the program itself: the public avatar service is reached by the
        // program, never by the tests that start the framework.
        TOtr_DiceBearAPI::INICIALIZAR();
        CarregarConfiguracaoIni();
        // Said before the login, not after a password was typed for nothing.
        if (const QString emUso = T_Login::BaseEmOutraInstancia(); !emUso.isEmpty()) {
            MostrarErro(emUso);
            return 1;
        }
        if (SemTela()) {
            const QStringList argumentos = QCoreApplication::arguments();
            if (argumentos.size() < 3) {
                MostrarErro(
                    QStringLiteral("Sem tela disponível: informe o usuário e a senha na linha de comando."));
                return 1;
            }
            // The login dialog would only put the focus on the blank field, which nobody sees.
            if (argumentos[1].trimmed().isEmpty() || argumentos[2].isEmpty()) {
                MostrarErro(QStringLiteral("Sem tela disponível: o usuário e a senha informados na linha de "
                                           "comando não podem estar em branco."));
                return 1;
            }
            ResponderSemTela();
        }
        T_Login::InstalarExibicaoErro([](QObject *pSender, const Exception &E) {
            if (SemTela())
                QTextStream(stderr) << E.Message() << '\n';
            else
                TPN_Interface::ExceptionShow(pSender, E);
        });
        if (!T_Login::EfetuarLogin(TLoginTipo::LgnTabela,
                static_cast<TLoginTipoPass>(TDadosGerais::getInstance().LoginTipoIni())))
            return 2;
        TAcessoPrograma::Iniciar();
        QApplication::setApplicationDisplayName(kTitulo);
        principal = CriarJanelaPrincipal();
        carregando = std::make_unique<TfrmLoading>();
        tratamentosAlerta = T_AlertConfig::CriarTodos();
        MostrarJanelaPrincipal(*principal);
    } catch (const TExceptionValidacao &erro) {
        if (SemTela())
            QTextStream(stderr) << erro.Message() << '\n';
        else
            TPN_Interface::ExceptionShow(nullptr, erro);
        return 3;
    } catch (const Exception &erro) {
        MostrarErro(erro.Message());
        return 1;
    } catch (const std::exception &erro) {
        MostrarErro(QString::fromLocal8Bit(erro.what()));
        return 1;
    }
    // The delivery thread is stopped, woken and joined, and its connection closed, before
    // the windows and the default connection go.
    const auto alertas = qScopeGuard([] { TOtr_GlobalAlert::Finalizar(); });
    if (SemTela())
        return EncerrarSemTela(*TOtr_MainController::getInstance(), *principal);
    // A signal taken in an earlier event loop has ended that loop; this one would not end.
    if (TSinaisEncerramento::Recebido())
        return 0;
    ReportarJanelaPronta(*TOtr_MainController::getInstance());
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (const std::optional<int> resposta = TLinhaDeComando::Responder(argc, argv))
        return *resposta;
    const int codigo = Executar(argc, argv);
    // Only now, with every connection of this instance closed, may a new one asked for by
    // "Sair" open the database.
    TPN_Process::ExecutarReinicioPedido();
    // A signal ends the program as its own way out does, wherever the run was.
    return TSinaisEncerramento::Recebido() ? 0 : codigo;
}
