#pragma once
// What kind of program this process is. Start-up hooks and other console-sensitive code ask
// this instead of probing the standard input, which is a terminal whenever a GUI program is
// started from a shell.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <sys/types.h>

enum class TProgramKind : quint8 { Gui, Console };

// A new instance of this program, asked for while it runs.
struct TReinicio {
    QString Programa;
    QStringList Argumentos;
    QString Pasta;
};

class TPN_Process {
public:
    // Each executable's main sets its kind before start-up; a process that sets nothing is a GUI program.
    static void SetProgramKind(TProgramKind pKind);
    static TProgramKind ProgramKind();
    // Login name of a user id; nothing when the account database has no entry.
    static std::optional<QString> AccountName(uid_t pUid);

    // The embedded engine keeps a database file to the process that opened it, so a new
    // instance ("Sair", the automatic correction) may only start once this one has released
    // every connection: asking records it, and main starts it on its way out, after the
    // application object and all it owned are gone. False when pReinicio's program cannot be
    // run; a later request replaces an earlier one.
    static bool PedirReinicio(const TReinicio &pReinicio);
    static std::optional<TReinicio> ReinicioPedido();
    // Starts the instance asked for, once; false when none was asked or it did not start.
    static bool ExecutarReinicioPedido();
};
