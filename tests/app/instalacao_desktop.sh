#!/usr/bin/env bash
# `cmake --install` of the build tree given puts the program where a Linux desktop finds it: the
# programs in bin, the menu entry in share/applications (valid, starting the launcher, naming
# the icon) and the icon at every hicolor size as a PNG of that size; the installed launcher
# starts the program on a demonstration database made from the installed schema, also for a user
# without privileges.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }
for program in caldrix caldrix-db caldrix-iniciar; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed as a program"
done
entry=$prefix/share/applications/caldrix.desktop
[ -f "$entry" ] || fail "no share/applications/caldrix.desktop"
desktop-file-validate "$entry" || fail "the menu entry is not valid"
grep -qx 'Exec=caldrix-iniciar' "$entry" || fail "the menu entry does not start caldrix-iniciar"
grep -qx 'Icon=caldrix' "$entry" || fail "the menu entry does not name the icon caldrix"
for side in 16 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${side}x${side}/apps/caldrix.png
  [ -f "$icon" ] || fail "no hicolor ${side}x${side} icon"
  # The PNG header: the signature, then the IHDR chunk with the width and height.
  [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon is not a PNG"
  size=$(od -An -j16 -N8 -tu1 "$icon" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$size" = "${side}x${side}" ] || fail "$icon is $size"
done
[ -f "$prefix/share/caldrix/schema/demo/README.md" ] || fail "the schema is not installed beside the programs"
# The menu entry's launcher, installed, makes the user's demonstration database from the
# installed schema and starts the program on it (headless, the login given on the command line).
data=$(mktemp -d)
trap 'rm -rf "$prefix" "$data"' EXIT
output=$(env -u CALDRIX_INI -u FIREBIRD_LOCK CALDRIX_DATA="$data" QT_QPA_PLATFORM=offscreen \
  "$prefix/bin/caldrix-iniciar" ADMIN CALDRIX 2>&1) || fail "the installed launcher failed: $output"
[ -f "$data/caldrix-demo.fdb" ] || fail "the launcher made no demonstration database in the data folder"
grep -q 'Caldrix: main window ready' <<<"$output" || fail "the program did not start: $output"
# A desktop user is no administrator: run by an account without privileges (whose runtime folder
# is not set, as under a plain login), the launcher makes that user's database in his own home
# and the program logs in, the engine locking in a folder of the user's own instead of its
# shared one, which belongs to the firebird account.
if [ "$(id -u)" -eq 0 ] && id nobody >/dev/null 2>&1; then
  home=$(mktemp -d)
  trap 'rm -rf "$prefix" "$data" "$home"' EXIT
  chmod 755 "$prefix"
  chown nobody "$home"
  output=$(cd / && setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups \
    env -u CALDRIX_INI -u CALDRIX_DATA -u FIREBIRD_LOCK -u XDG_RUNTIME_DIR -u XDG_DATA_HOME HOME="$home" \
    QT_QPA_PLATFORM=offscreen "$prefix/bin/caldrix-iniciar" ADMIN CALDRIX 2>&1) \
    || fail "the launcher failed for a user without privileges: $output"
  [ -f "$home/.local/share/caldrix/caldrix-demo.fdb" ] || fail "no demonstration database in the user's home"
  grep -q 'Caldrix: main window ready' <<<"$output" || fail "the program did not start for the user: $output"
fi
echo "installed: programs, menu entry and icons under $prefix; the launcher started the program"
