#pragma once
// What "caldrix --help" and "caldrix --version" answer, on the standard output and before the
// program reads its configuration or opens a window, as any Linux program does. Only the first
// argument is read so: the ones after a user name are the login's (a password may begin with a
// dash).

#include <optional>

namespace TLinhaDeComando {

// The exit code when the first argument asked for help or the version (which are then written),
// nothing when the program should start.
std::optional<int> Responder(int argc, char **argv);

} // namespace TLinhaDeComando
