#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the app need.
set -euo pipefail
PKGS=(cmake g++ make pkg-config clang-format git
  qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-tools-dev qt6-l10n-tools
  qt6-svg-dev qt6-websockets-dev qt6-positioning-dev qt6-multimedia-dev qt6-webview-dev qt6-httpserver-dev
  libpugixml-dev libbenchmark-dev libicu-dev
  libsodium-dev
  qml6-module-qtquick qml6-module-qtwebengine qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-window
  qml6-module-qtquick-shapes qml6-module-qtquick-templates qml6-module-qtwebview
  qml6-module-qtpositioning qml6-module-qtmultimedia qml6-module-qttest
  libqt6sql6-sqlite
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtquick-dialogs
  qt6-image-formats-plugins libqt6svg6 qt6-webview-plugins libqt6positioning6-plugins gstreamer1.0-plugins-good
  libgl1-mesa-dri xvfb xauth fonts-dejavu-core python3)
# The fuzz and sanitizer scripts ask for more (clang and its libFuzzer runtime) through this variable.
read -r -a extra <<< "${ORLAVIA_DEPS_EXTRA:-}"
PKGS+=("${extra[@]}")
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
