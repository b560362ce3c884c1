#!/usr/bin/env bash
# start_bench.sh <build folder> [runs]: the program started as a user starts it, offscreen, on
# a fresh demonstration database, logged in as ADMIN from the command line: the time from the
# start until it says its main window is ready, and its peak resident memory (VmHWM) then, one
# line per run with the machine's load beside it. Each run ends by itself (a run without a
# display reports and closes once the main window has started).
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-5}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
ini=$("$build/src/caldrix-db" demo "$data")
for ((i = 0; i < runs; i++)); do
  load=$(cut -d' ' -f1-3 /proc/loadavg)
  start=$(date +%s%N)
  coproc programa { CALDRIX_INI=$ini QT_QPA_PLATFORM=offscreen exec "$build/src/caldrix" ADMIN CALDRIX 2>/dev/null; }
  pid=$programa_PID
  while IFS= read -r linha <&"${programa[0]}"; do
    if [[ $linha == *"main window ready"* ]]; then
      ms=$((($(date +%s%N) - start) / 1000000))
      mb=$(awk '/^VmHWM/ { printf "%d", $2 / 1024 }' "/proc/$pid/status")
      echo "load $load   start to main window $ms ms   peak memory $mb MB"
    fi
  done
  wait "$pid" || true
done
