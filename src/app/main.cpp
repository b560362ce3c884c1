#include <QApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Caldrix"));
    QApplication::setOrganizationName(QStringLiteral("Norvia Sistemas"));
    QTextStream(stdout) << "Caldrix: start-up finished; the login screen is not available yet.\n";
    return 0;
}
