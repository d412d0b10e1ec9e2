#!/usr/bin/env bash
# The committed content is what its generators make: runs the catalogue generators and the recorded
# tour walk in a scratch copy of the sources, fails on any file that differs from dao/ and
# assets/nmea/, then runs the city guide's content checker on the result.
# Usage: tests/content/regenerate.sh <source dir>
set -euo pipefail
src="$(cd "${1:-$(dirname "$0")/../..}" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export PYTHONDONTWRITEBYTECODE=1

cp -r "$src/tools" "$src/dao" "$scratch/"
mkdir -p "$scratch/assets"
cp -r "$src/assets/nmea" "$scratch/assets/"
cd "$scratch"
python3 tools/content/directories/gerar_diretorios.py >/dev/null
python3 tools/content/aids/gerar_todos.py >/dev/null
python3 tools/content/cityguide/gerar.py >/dev/null
python3 tools/tour/make_nmea.py >/dev/null

status=0
for dir in dao assets/nmea; do
    if ! diff -r -q "$src/$dir" "$scratch/$dir"; then
        echo "regenerate: $dir differs from what its generators make (run tools/generate.sh)" >&2
        diff -r -u "$src/$dir" "$scratch/$dir" | head -n 40 >&2 || true
        status=1
    fi
done
python3 tools/content/cityguide/verificar.py || status=1
[ "$status" = 0 ] && echo "regenerate: dao/ and assets/nmea/ are what the generators make"
exit "$status"
