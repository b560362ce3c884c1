#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/ (or $CALDRIX_BUILD_DIR) with
# $CALDRIX_JOBS jobs (default: one per core): the targets named as arguments, else everything.
set -euo pipefail
caldrix_root=$(cd "$(dirname "$0")/.." && pwd)
"$caldrix_root/scripts/install-deps.sh"
. "$caldrix_root/scripts/build-env.sh"
build=${CALDRIX_BUILD_DIR:-$caldrix_root/build}
cmake -S "$caldrix_root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${CALDRIX_BUILD_TYPE:-RelWithDebInfo} >/dev/null
cmake --build "$build" --parallel "$caldrix_jobs" ${1:+--target "$@"}
