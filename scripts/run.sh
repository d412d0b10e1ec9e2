#!/usr/bin/env bash
# Sets up, builds and runs the app in a phone-sized window. Without internet, the online parts are
# answered by the project's local stand-in services on 127.0.0.1.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
port="${ORLAVIA_STANDIN_PORT:-8765}"
local_host="http://127.0.0.1:${port}"
bash "$here/scripts/deps.sh"
bash "$here/scripts/build.sh" "$here/build-run" -DBUILD_TESTING=OFF -DORLAVIA_BENCH=OFF \
  -DORLAVIA_MAPS_HOST="$local_host" -DORLAVIA_CONTENT_HOST="$local_host" -DORLAVIA_TOURISM_SITE="$local_host" \
  -DORLAVIA_QUOTE_HOST="$local_host" -DORLAVIA_VIDEO_HOST="$local_host" \
  -DORLAVIA_UPDATE_URL="$local_host/orlavia/conteudo/"

python3 "$here/tools/standin/server.py" --port "$port" --update-dir "$here/build-run/standin-update/site" &
standin=$!
trap 'kill $standin 2>/dev/null || true' EXIT

app="$here/build-run/app/orlavia"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  "$app" "$@"
else
  xvfb-run -a -s "-screen 0 1080x1920x24" "$app" "$@"
fi
