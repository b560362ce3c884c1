#!/usr/bin/env bash
# Writes the main screens' pictures into docs/telas/ (1600 x 1000) from an installed program: the
# program is built and installed into a neutral prefix ($CALDRIX_PREFIXO, /opt/caldrix by
# default), and the menu walk runs from the installed program's folder, so that what the
# program finds beside itself (its layouts, its schema) is the installation's and the classic
# status line names the installed program, not the folder it was built in. The walk opens every
# screen of both layouts in the real main window, offscreen, as the administrator and as the
# support user on a fresh demonstration database, and saves a picture of each into a scratch
# folder; the ones the documentation shows are copied under their fixed names.
set -euo pipefail
caldrix_root=$(cd "$(dirname "$0")/.." && pwd)
. "$caldrix_root/scripts/build-env.sh"
build=${CALDRIX_BUILD_DIR:-$caldrix_root/build}
prefixo=${CALDRIX_PREFIXO:-/opt/caldrix}
[ -f "$build/build.ninja" ] || cmake -S "$caldrix_root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=${CALDRIX_BUILD_TYPE:-RelWithDebInfo} >/dev/null
cmake --build "$build" --target caldrix caldrix-db caldrix-icons app_tst_PasseioMenu caldrix_modelo_banco_db \
  --parallel "$caldrix_jobs"
cmake --install "$build" --prefix "$prefixo" >/dev/null

pasta=$(mktemp -d)
passeio="$prefixo/bin/caldrix-passeio-telas"
trap 'rm -rf "$pasta" "$passeio"' EXIT
# The walk drives the program's own code; beside the installed program it sees what the program sees.
cp "$build/tests/app_tst_PasseioMenu" "$passeio"
(cd "$pasta" && CALDRIX_TELAS="$pasta" CALDRIX_SOURCE_DIR="$caldrix_root" \
  CALDRIX_TEMPLATE_DB="$build/tests/modelo/schema.fdb" \
  QT_QPA_PLATFORM="offscreen:configfile=$caldrix_root/tests/app/tela-1920x1080.json" "$passeio" \
  --gtest_filter='PasseioMenu.EveryEntryOf*')

destino="$caldrix_root/docs/telas"
mkdir -p "$destino"
while read -r nome origem; do
  [ -f "$pasta/$origem-1600x1000.png" ] || { echo "telas.sh: no picture of $origem" >&2; exit 1; }
  cp "$pasta/$origem-1600x1000.png" "$destino/$nome"
done <<'LISTA'
principal-classico.png classico-principal
principal-dashboard.png dashboard-principal
clientes.png classico-Cadastro-Clientes
novo-suporte.png classico-suporte-Suporte-Gerencial-Gerenciamento
agenda.png classico-Suporte-Suporte-Externo-Agendar-Suporte-Externo
relatorios.png classico-Relatórios-Relatórios-do-Suporte-Geral-do-Suporte
consulta-suporte.png classico-Suporte-Suporte-Consulta-de-Suporte
LISTA
echo "telas.sh: $(ls "$destino" | wc -l) pictures in $destino"
