#!/usr/bin/env bash
# Sets up, builds and runs every test (C++ QtTest, Qt Quick Test offscreen, the smoke start).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/deps.sh"
bash "$here/scripts/build.sh" "$here/build" -DBUILD_TESTING=ON
bash "$here/scripts/lint.sh" "$here/build"
cd "$here/build"
ctest -j"$(nproc)" --output-on-failure --timeout 600
