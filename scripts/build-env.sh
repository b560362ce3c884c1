# Sourced by the build and test scripts: how many jobs, and the compiler cache's settings.
# Set here rather than in a user's ccache.conf because CI builds a fresh clone, as root, in a
# folder of its own, and a second run there must still hit what the first one stored.
caldrix_root=${caldrix_root:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
caldrix_jobs=${CALDRIX_JOBS:-$(nproc)}
# The suite waits on database creation and the engine more than it computes (one core busy
# with eight tests running), so it runs twice as many tests as there are jobs; all 434 held at
# 24 at once under a load of 40-80.
caldrix_test_jobs=${CALDRIX_TEST_JOBS:-$((caldrix_jobs * 2))}
if command -v ccache >/dev/null 2>&1; then
  # Paths below the checkout are hashed relative to it (and the working directory not at all),
  # so a clone in another folder hits too; its debug info then names the first clone's folder.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$caldrix_root}
  export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
  # What the precompiled header needs: its macros and time stamps are not compared, and a
  # header as fresh as a clone's still counts.
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
  # Both builds of the suite (normal and sanitizer) fit, with room for a few branches.
  export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-25G}
fi

# caldrix_cpu_seconds <file>: the user and system CPU time of this shell's finished children (the
# second line of the `times` builtin, written to the file by the caller's own shell: a command
# substitution would run it in a fork, whose counters start at zero).
caldrix_cpu_seconds() {
  awk 'NR == 2 { t = 0; for (i = 1; i <= 2; i++) { split($i, p, "m"); sub("s", "", p[2]); t += p[1] * 60 + p[2] }
                 printf "%d", t }' "$1"
}

# caldrix_phase <name> <command>...: runs the command; with $CALDRIX_PHASE_TIMES set, appends
# "<name> <wall seconds> <status> <CPU seconds>" to that file, so that CI can print where its time
# and its machine's cores went.
caldrix_phase() {
  local name=$1 start status=0 cpu_file
  shift
  start=$(date +%s)
  cpu_file=$(mktemp)
  times >"$cpu_file"
  local cpu_before
  cpu_before=$(caldrix_cpu_seconds "$cpu_file")
  "$@" || status=$?
  times >"$cpu_file"
  local cpu=$(( $(caldrix_cpu_seconds "$cpu_file") - cpu_before ))
  rm -f "$cpu_file"
  if [ -n "${CALDRIX_PHASE_TIMES:-}" ]; then
    echo "$name $(( $(date +%s) - start )) $status $cpu" >>"$CALDRIX_PHASE_TIMES"
  fi
  return $status
}
