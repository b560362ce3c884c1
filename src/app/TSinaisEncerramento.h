#pragma once
// SIGTERM (what a desktop's log-out and a system shutdown send), SIGINT and SIGHUP end the
// program as its own way out does: the event loops end, the windows go, open transactions are
// rolled back and the database is released, and the exit status is 0.
//
// The embedded engine's client installs a handler of its own for SIGINT and SIGTERM at the
// first attachment, which shuts every connection of the process down and lets the program run
// on without them. It keeps a handler that was there before its own and calls it too, so ours
// is installed before the engine loads; and a shutdown callback refuses the engine's shutdown
// for a signal, so that the program ends its connections itself. The handler only writes to a
// pipe that the main thread's event loop watches (the self-pipe), which is all a signal handler
// may safely do. A second signal while the first is being handled ends the process at once.

class TSinaisEncerramento {
public:
    TSinaisEncerramento() = delete;

    // Once, with the application object made and before the first connection.
    static void Instalar();
    // Whether a signal asked the program to end.
    static bool Recebido();
};
