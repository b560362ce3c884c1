#!/usr/bin/env bash
# Installs what is missing, builds, creates the demonstration database on first run and
# starts Caldrix on it. The database and its "Norvia.ini" live in the user's data folder
# ($CALDRIX_DATA, default ~/.local/share/caldrix), never in the source tree.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
build=${CALDRIX_BUILD_DIR:-$root/build}
data=${CALDRIX_DATA:-${XDG_DATA_HOME:-$HOME/.local/share}/caldrix}
ini=$("$build/src/caldrix-db" demo "$data")
export CALDRIX_INI=${CALDRIX_INI:-$ini}
exec "$build/src/caldrix" "$@"
