#pragma once
// A plain window that lists text for the user to read, save or print: the errors collected
// while a loop processed many records, the result of a batch of checks, a script's log.
// Callers add error entries and show the window when FNroErros says there were any.

#include "widgets/TPNForm.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

class QPrinter;
class TPNButton;
class TPNMemo;
class TPNPanel;

class Tf_Log : public TPNForm {
    Q_OBJECT
public:
    Tf_Log(QWidget *AOwner, const QString &pMensagem);

    // Date line, the exception's class and message when there is one, pMensagem when not
    // empty, and a line of 70 hyphens.
    void ShowError(QObject *pSender, const std::exception *E, const QString &pMensagem);
    void ShowResume(QObject *pSender, const QString &pMensagem);
    // Shows pLog modally in a window owned by pParent and frees it.
    static void ShowLog(const QString &pLog, QWidget *pParent);

    int NroErros() const { return FNroErros; }
    QStringList Linhas() const;

    // The lines in the 8-bit code page, one per line with CR LF, as the log files are read.
    void SalvarEm(const QString &pArquivo) const;
    // Line i of the memo at row i, column 1, on as many pages as it takes.
    void ImprimirEm(QPrinter &pImpressora) const;

    // How "Imprimir" prints the lines: the billing area installs its printers at start-up.
    // Without one (an empty function) the lines go to a print preview of their own.
    using TImpressaoLinhas = std::function<void(const QStringList &pLinhas)>;
    static void InstalarImpressao(TImpressaoLinhas pImpressao);

private:
    void Salvar();
    void Imprimir();

    TPNMemo *FMm_Log;
    TPNPanel *FPn_Bottom;
    TPNButton *FBtn_Salvar;
    TPNButton *FBtn_Imprimir;
    TPNButton *FBtn_Sair;
    int FNroErros = 0;
};
