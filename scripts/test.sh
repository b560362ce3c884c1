#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite in parallel. Arguments go to
# ctest (-R pattern, ...).
set -euo pipefail
caldrix_root=$(cd "$(dirname "$0")/.." && pwd)
. "$caldrix_root/scripts/build-env.sh"
caldrix_phase build "$caldrix_root/scripts/build.sh"
build=${CALDRIX_BUILD_DIR:-$caldrix_root/build}
cd "$build"
caldrix_phase suite ctest --output-on-failure -j "$caldrix_test_jobs" "$@"
