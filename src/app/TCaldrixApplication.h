#pragma once
// The program's application object. Qt has no handler for exceptions that leave an event
// handler, so every delivery runs guarded here and an exception that escapes it goes to the
// toolkit's exception display, as the application's exception handler of the original did.
// It also connects the lower areas' notices to the message facade.

#include <QApplication>
#include <QIcon>

#include <functional>

class TCaldrixApplication : public QApplication {
    Q_OBJECT
public:
    TCaldrixApplication(int &argc, char **argv);

    bool notify(QObject *pReceptor, QEvent *pEvento) override;

    // Runs pEntregar; an exception it raises is shown for pReceptor and counts as handled.
    static bool EntregarProtegido(QObject *pReceptor, const std::function<bool()> &pEntregar);
    // The program's own icon, drawn at the sizes window managers and task bars ask for.
    static QIcon IconePrograma();
    // Makes it the icon of every window the program opens, in place of Qt's default.
    static void InstalarIcone();
    // Numbers, dates and the first day of the week in Brazilian Portuguese, and Qt's own texts
    // (calendars, file dialogs, standard buttons) from its pt_BR translations.
    static void InstalarIdioma();
    // Points the notices of lower areas (the configuration loader, the parameter record, a
    // spreadsheet that could not hold everything as it was) at the message facade, and gives
    // downloads their overwrite question and progress window.
    static void InstalarAvisos();
};
