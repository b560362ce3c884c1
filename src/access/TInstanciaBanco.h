#pragma once
// The embedded engine opens a database file for one program only, and only once its login has
// attached; a second instance started while the first still shows its login would open a login
// of its own and fail after the password. The program instead takes a lock of the file's own
// before the login, without loading the engine: a file in the engine's lock folder, named after
// the database's path and held with flock for as long as the program runs, so the kernel
// releases it with the process whatever ends it.

#include <QString>

class TInstanciaBanco {
public:
    TInstanciaBanco() = delete;

    // Takes the lock of the database at pCaminho for this process; false when another process
    // holds it. Taken again by the same process, it answers true.
    static bool Tomar(const QString &pCaminho);
    // The program's own way out gives it back before a new instance is started.
    static void Liberar();
    // The lock's file, which holds the number of the process that has it.
    static QString ArquivoDaTrava(const QString &pCaminho);
};
