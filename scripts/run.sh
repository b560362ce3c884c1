#!/usr/bin/env bash
# Installs what is missing, builds, and starts Caldrix as its desktop entry does
# (src/app/desktop/caldrix-iniciar): on the demonstration database, created on the first run,
# unless $CALDRIX_INI names a configuration. The database and its "Norvia.ini" live in the
# user's data folder ($CALDRIX_DATA, default ~/.local/share/caldrix), never in the source tree.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Only the program and what starts it: the test programs are more than half of a first build.
"$root/scripts/build.sh" caldrix caldrix-db caldrix-icons
build=${CALDRIX_BUILD_DIR:-$root/build}
exec "$build/src/caldrix-iniciar" "$@"
