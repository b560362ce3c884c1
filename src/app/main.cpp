#include "access/TPN_Mensagem.h"
#include "app/TCaldrixApplication.h"
#include "app/TInicializarFramework.h"
#include "core/TExceptions.h"
#include "core/TPN_Process.h"
#include "core/T_ConfiguracaoIni.h"

#include <QApplication>
#include <QTextStream>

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

void MostrarErro(const QString &pMensagem)
{
    if (SemTela())
        QTextStream(stderr) << pMensagem << '\n';
    else
        TPN_Mensagem::MessageBox(pMensagem, kTitulo, MB_OK | MB_ICONHAND);
}

} // namespace

int main(int argc, char **argv)
{
    EscolherPlataformaSemTela();
    TCaldrixApplication app(argc, argv);
    QApplication::setApplicationName(kTitulo);
    QApplication::setOrganizationName(QStringLiteral("Norvia Sistemas"));
    TPN_Process::SetProgramKind(TProgramKind::Gui);
    try {
        InicializarFramework();
        CarregarConfiguracaoIni();
    } catch (const Exception &erro) {
        MostrarErro(erro.Message());
        return 1;
    } catch (const std::exception &erro) {
        MostrarErro(QString::fromLocal8Bit(erro.what()));
        return 1;
    }
    QTextStream(stdout) << "Caldrix: start-up finished; the login screen is not available yet.\n";
    return 0;
}
