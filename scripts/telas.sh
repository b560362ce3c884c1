#!/usr/bin/env bash
# Builds the menu walk and writes the main screens' pictures into docs/telas/ (1600 x 1000): the
# walk opens every screen of both layouts in the real main window, offscreen, as the
# administrator on a fresh demonstration database, and saves a picture of each into a scratch
# folder; the ones the documentation shows are copied under their fixed names.
set -euo pipefail
caldrix_root=$(cd "$(dirname "$0")/.." && pwd)
. "$caldrix_root/scripts/build-env.sh"
build=${CALDRIX_BUILD_DIR:-$caldrix_root/build}
[ -f "$build/build.ninja" ] || cmake -S "$caldrix_root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=${CALDRIX_BUILD_TYPE:-RelWithDebInfo} >/dev/null
cmake --build "$build" --target app_tst_PasseioMenu --parallel "$caldrix_jobs"

pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
(cd "$build/tests" && CALDRIX_TELAS="$pasta" CALDRIX_SOURCE_DIR="$caldrix_root" \
  QT_QPA_PLATFORM="offscreen:configfile=$caldrix_root/tests/app/tela-1920x1080.json" ./app_tst_PasseioMenu)

destino="$caldrix_root/docs/telas"
mkdir -p "$destino"
while read -r nome origem; do
  [ -f "$pasta/$origem-1600x1000.png" ] || { echo "telas.sh: no picture of $origem" >&2; exit 1; }
  cp "$pasta/$origem-1600x1000.png" "$destino/$nome"
done <<'LISTA'
principal-classico.png classico-principal
principal-dashboard.png dashboard-principal
clientes.png classico-Cadastro-Clientes
novo-suporte.png classico-Suporte-Suporte-Suporte-Interno
agenda.png classico-Suporte-Suporte-Externo-Agendar-Suporte-Externo
relatorios.png classico-Relatórios-Relatórios-do-Suporte-Geral-do-Suporte
consulta-suporte.png classico-Suporte-Suporte-Consulta-de-Suporte
LISTA
echo "telas.sh: $(ls "$destino" | wc -l) pictures in $destino"
