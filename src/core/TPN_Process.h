#pragma once
// What kind of program this process is. Start-up hooks and other console-sensitive code ask
// this instead of probing the standard input, which is a terminal whenever a GUI program is
// started from a shell.

#include <QString>
#include <QtGlobal>

#include <optional>
#include <sys/types.h>

enum class TProgramKind : quint8 { Gui, Console };

class TPN_Process {
public:
    // Each executable's main sets its kind before start-up; a process that sets nothing is a GUI program.
    static void SetProgramKind(TProgramKind pKind);
    static TProgramKind ProgramKind();
    // Login name of a user id; nothing when the account database has no entry.
    static std::optional<QString> AccountName(uid_t pUid);
};
