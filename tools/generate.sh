#!/usr/bin/env bash
# Regenerates everything the app ships that a generator makes: catalogue files, the recorded walk, media.
# Deterministic; the outputs are committed, so a build needs none of this.
set -euo pipefail
cd "$(dirname "$0")/.."
python3 tools/content/directories/gerar_diretorios.py
python3 tools/content/aids/gerar_todos.py
python3 tools/content/cityguide/gerar.py
if [ -f tools/tour/make_nmea.py ]; then python3 tools/tour/make_nmea.py; fi
python3 tools/map/make_map.py
bash tools/media/generate.sh
