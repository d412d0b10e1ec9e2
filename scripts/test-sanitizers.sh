#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitizers/
# and runs it. Any sanitizer report fails the run: errors abort the test that hit them, and every
# test's output is searched for reports afterwards. Leaks inside Qt's own caches are suppressed by
# tools/sanitizers/lsan.supp; nothing of the app's is.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
dir="${ORLAVIA_SANITIZER_BUILD:-$here/build-sanitizers}"
jobs="${JOBS:-$(nproc)}"
bash "$here/scripts/deps.sh"

flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DORLAVIA_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$dir" -j"$jobs"

# Full stacks on every allocation, so that suppressions match the Qt function a leak comes from.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$here/tools/sanitizers/lsan.supp:print_suppressions=0"
cd "$dir"
log="$dir/sanitizers.log"
status=0
# The web view's integration test starts Chromium, which does not run under the sanitizers' runtime
# in any useful time; it runs in the plain suite.
ctest -j"$jobs" --output-on-failure --timeout 900 --output-log "$log" -E '^integration_webmap$' || status=$?
# A report that did not end its test (a message from a child, a recovered check) still fails the run.
if grep -nE "ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: (Address|UndefinedBehavior|Leak)Sanitizer" "$log"; then
  echo "sanitizer reports found (see $log)" >&2
  status=1
fi
exit $status
