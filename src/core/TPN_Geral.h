#pragma once
// The general static toolbox. Sections: look-ups in small in-line lists; grouping of
// search words; processes and windows (defined in TPN_GeralProcessos.cpp).

#include "core/TTipoComum.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

class TPN_Geral {
public:
    TPN_Geral() = delete;

    // Look-ups: indexes are 0-based, -1 when absent; none of them raises.
    static int GetIndexOf(const QString& pValue, const TArrayOfString& pArray);
    static int GetIndexOf(int pValue, const TArrayOfInteger& pArray);
    static bool Contains(int pValue, const TArrayOfInteger& pArray);
    // The ID of the first record named pNomeValue.
    static int GetIDOf(const QString& pNomeValue, const QList<TRegistro>& pArray);
    // The index (not a field) of the first record whose CODIGO is pNomeValue.
    static int GetIDOf(const QString& pNomeValue, const QList<TRecordInformacoesVeiculos>& pArray);
    static QString GetNomeOf(int pIDValue, const QList<TRegistro>& pArray);

    // Splits words into groups at separator words (case of a-z ignored; an empty separator
    // never matches). Words are trimmed, empty words skipped, empty groups never produced.
    static void SeparaArray(const TArrayOfString& pChaveEntrada, QList<TArrayOfString>& pChaveSaida,
        const QString& pSeparador1, const QString& pSeparador2 = QString(),
        const QString& pSeparador3 = QString());

    // Processes and windows.
    // Starts pComando (a program and its arguments, quoted like a command line but never handed
    // to a shell) in pDiretorioPadrao and waits until it ends. On the main thread the wait keeps
    // painting but takes no user input. WindowState has no meaning for another program's windows
    // here and is ignored. Raises TExceptionErroInterno when the program cannot be started.
    static bool ExecutarEsperar(const QString& pComando, quint16 WindowState, const QString& pDiretorioPadrao);
    // Executable names are compared exactly, case included. -1 when the process list cannot be read.
    static int findProcess(const QString& pProcessName);
    static int countProcess(const QString& pProcessName);
    static int CountProcessForCurrentUser(const QString& pProcessName);
    // Restores hwnd when minimised and asks the window system to activate it; true when it is
    // the active window afterwards. A window manager may refuse, which gives false.
    static bool ForceForegroundWindow(QWidget* hwnd);
    static bool Is64Bits();
    // A property of the program kind (TPN_Process), not of the standard input.
    static bool IsConsole();
    static bool SysWow64FolderExists();
};
