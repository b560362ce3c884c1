#!/usr/bin/env bash
# Installs what is missing, builds, and starts Caldrix.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
build=${CALDRIX_BUILD_DIR:-$root/build}
exec "$build/src/caldrix" "$@"
