#pragma once
// Processes and windows of the operating system: start a program and wait for it, find and
// count running programs by executable name, bring a window to the front, and a few questions
// about the machine and the process.

#include <QString>

class QWidget;

namespace TPN_Geral {

// Starts pComando (a program and its arguments, quoted like a command line but never handed to
// a shell) in pDiretorioPadrao and waits until it ends. On the main thread the wait keeps
// painting but takes no user input. WindowState has no meaning for another program's windows
// here and is ignored. Raises TExceptionErroInterno when the program cannot be started.
bool ExecutarEsperar(const QString& pComando, quint16 WindowState, const QString& pDiretorioPadrao);

// Executable names are compared exactly, case included. -1 when the process list cannot be read.
int findProcess(const QString& pProcessName);
int countProcess(const QString& pProcessName);
int CountProcessForCurrentUser(const QString& pProcessName);

// Restores hwnd when minimised and asks the window system to activate it; true when it is the
// active window afterwards. A window manager may refuse, which gives false.
bool ForceForegroundWindow(QWidget* hwnd);

bool Is64Bits();
// A property of the program kind (TPN_Process), not of the standard input.
bool IsConsole();
bool SysWow64FolderExists();

} // namespace TPN_Geral
