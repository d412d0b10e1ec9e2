#!/usr/bin/env bash
# Regenerates every packaged picture and recording of the app:
#   assets/img/icons/ (and icons/light/), assets/img/splash/, assets/img/background.jpg,
#   assets/img/logo_lusca.svg, assets/img/badge_*.png, assets/img/mapa_metro.jpg,
#   assets/img/fotos/ (from the foto elements of dao/*.xml) and assets/mp3/ (from dao/frasesUteis.xml).
# Run from the repository root: tools/media/generate.sh
# The outputs are committed, so building the app never needs this script. Every generator
# uses fixed seeds: a second run gives the same files.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
cd "$root"
export PYTHONDONTWRITEBYTECODE=1

apt_packages=(librsvg2-bin python3-pil espeak-ng lame fonts-dejavu-core fonts-lato)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

apt_install() {
    if [ "$(id -u)" != 0 ]; then
        echo "generate: please install as root: apt-get install $*" >&2
        exit 1
    fi
    # DPkg::Lock::Timeout waits for another apt-get instead of failing on its lock.
    local apt=(apt-get -o DPkg::Lock::Timeout=1200 -y --no-install-recommends)
    if ! DEBIAN_FRONTEND=noninteractive "${apt[@]}" install "$@"; then
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=1200 update
        DEBIAN_FRONTEND=noninteractive "${apt[@]}" install "$@"
    fi
}

missing=()
for p in "${apt_packages[@]}"; do installed "$p" || missing+=("$p"); done
command -v npm >/dev/null 2>&1 || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
    echo "generate: installing ${missing[*]}"
    apt_install "${missing[@]}"
fi

# The icon glyphs come from the npm registry (pinned in package.json / package-lock.json).
mdi_version="$(sed -n 's/.*"@mdi\/svg": *"\([^"]*\)".*/\1/p' "$here/package.json")"
have_version=""
if [ -f "$here/node_modules/@mdi/svg/package.json" ]; then
    have_version="$(sed -n 's/^ *"version": *"\([^"]*\)".*/\1/p' "$here/node_modules/@mdi/svg/package.json" | head -n1)"
fi
if [ "$have_version" != "$mdi_version" ]; then
    echo "generate: installing @mdi/svg $mdi_version"
    if [ -f "$here/package-lock.json" ]; then
        (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
    else
        (cd "$here" && npm install --no-audit --no-fund --loglevel=error)
    fi
fi

# A Python 3 that has Pillow: Debian's python3-pil belongs to /usr/bin/python3.
py=""
for cand in /usr/bin/python3 "$(command -v python3 || true)"; do
    if [ -n "$cand" ] && [ -x "$cand" ] && "$cand" -c "import PIL" 2>/dev/null; then py="$cand"; break; fi
done
if [ -z "$py" ]; then
    echo "generate: no python3 with Pillow found" >&2
    exit 1
fi

"$py" tools/media/icons.py
"$py" tools/media/splash.py
"$py" tools/media/background.py
"$py" tools/media/cards.py
"$py" tools/media/logo.py
"$py" tools/media/badges.py
"$py" tools/media/metro.py
"$py" tools/media/photos.py
"$py" tools/media/phrases.py

mine=(assets/img/icons assets/img/splash assets/img/fotos assets/img/background.jpg assets/img/logo_lusca.svg
      assets/img/badge_google_play.png assets/img/badge_app_store.png assets/img/mapa_metro.jpg assets/mp3)
echo "generate: done"
du -sch "${mine[@]}" 2>/dev/null || true
