#!/usr/bin/env bash
# The style gates: the C++ as the committed .clang-format writes it, and qmllint clean (the
# .qmllint.ini settings, no warning allowed) for the app's QML and the test harness.
# Usage: scripts/lint.sh <build directory>   (JOBS: parallel jobs, default the usable cores)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
cd "$here"
mapfile -t sources < <(git ls-files '*.cpp' '*.h' 2>/dev/null | grep -v '^tests/fixtures/' || true)
if [ ${#sources[@]} -gt 0 ]; then
  clang-format --dry-run --Werror "${sources[@]}"
fi
# The QML lint target rebuilds the QML caches it reads: as many at once as the build may run.
cmake --build "$build" --target all_qmllint -j"${JOBS:-$(nproc)}"
echo "lint: C++ format and qmllint clean"
