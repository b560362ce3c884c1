#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer (the "asan"
# preset, into build-asan/) and runs it once. A finding stops the test program that makes it,
# so the test fails and its output holds the report. Arguments go to ctest (-R pattern, ...).
#
# The program's code (src/) is instrumented; the test programs' own code is compiled as in the
# normal build, so the compiler cache gives it from there, and only linked with the runtimes.
# The embedded Firebird engine runs inside the test programs as an uninstrumented library: its
# memory is still checked where it meets ours (the allocator and the C library calls are
# intercepted), and it behaves under the sanitizers, so no test is left out. Leak checking is
# off: LeakSanitizer's end-of-run scan crashes now and then while the engine's threads are
# still alive ("Tracer caught signal 11"), which would make the run fail by chance, and the
# engine's client and Qt keep process-wide allocations until exit.
set -euo pipefail
caldrix_root=$(cd "$(dirname "$0")/.." && pwd)
"$caldrix_root/scripts/install-deps.sh"
. "$caldrix_root/scripts/build-env.sh"
cd "$caldrix_root"
cmake --preset asan >/dev/null
caldrix_phase sanitizer-build cmake --build --preset asan --parallel "$caldrix_jobs"

# The undefined-behaviour checks are built not to recover (-fno-sanitize-recover), so the first
# finding ends the program; the options add the stack that led to it.
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="detect_leaks=0:halt_on_error=1:strict_init_order=1:check_initialization_order=1"
cd "$caldrix_root/build-asan"
caldrix_phase sanitizer-suite ctest --output-on-failure -j "$caldrix_test_jobs" "$@"
