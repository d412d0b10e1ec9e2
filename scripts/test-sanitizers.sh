#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitizers/
# and runs it. Any sanitizer report fails the run, whatever the test that printed it did with it:
# every process writes its reports to a file of its own (log_path), and the files are read after the
# run. An error also ends its process at once (halt_on_error, abort_on_error), so the test that hit it
# fails too. Leaks inside Qt's own caches are suppressed by tools/sanitizers/lsan.supp; nothing of
# the app's is.
#
#   bash scripts/test-sanitizers.sh [ctest args] the suite (or the tests the arguments choose)
#   bash scripts/test-sanitizers.sh --self-test  proves the check: a leaking and an overflowing
#                                                program, run as tests that pass, must fail it
#
# JOBS sets the build's and the tests' parallelism (default: the cores this process may use, so a
# run under taskset uses only those). Under the sanitizers the app is several times slower: every
# test gets ORLAVIA_TEST_TIMEOUT seconds (default 1800), and the random walk takes as many steps as in
# the plain suite (ORLAVIA_WALK_STEPS, default 9000): fewer no longer take the tour past its first
# stop now that the city map and near me share the walk.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
dir="${ORLAVIA_SANITIZER_BUILD:-$here/build-sanitizers}"
jobs="${JOBS:-$(nproc)}"
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
reports='ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: (Address|UndefinedBehavior|Leak)Sanitizer'

# The sanitizers' options for everything started from here on; reports go to files under $1.
sanitizer_env() {
  local logs="$1"
  rm -rf "$logs"; mkdir -p "$logs"
  # Full stacks on every allocation (the default fast unwinder loses frames inside Qt), so that the
  # suppressions match the Qt functions a leak comes from.
  # A spoilt disk cache file can make Qt's cache reader ask for an absurd allocation from a length it
  # read; on a device that allocation fails and the reader gives up, so here it fails as well
  # (allocator_may_return_null) instead of ending the process.
  export ASAN_OPTIONS="allocator_may_return_null=1:detect_leaks=1:halt_on_error=1:abort_on_error=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0:log_path=$logs/asan"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:abort_on_error=1:log_path=$logs/ubsan"
  export LSAN_OPTIONS="suppressions=$here/tools/sanitizers/lsan.supp:print_suppressions=0:fast_unwind_on_malloc=0"
}

# Fails (after showing them) when the report files under $1 hold any report.
check_reports() {
  local logs="$1" found
  found="$(grep -lE "$reports" "$logs"/* 2>/dev/null || true)"
  if [ -n "$found" ]; then
    while IFS= read -r f; do echo "== $f" >&2; cat "$f" >&2; done <<< "$found"
    echo "sanitizer reports found in $(wc -l <<< "$found") process(es) (see $logs)" >&2
    return 1
  fi
}

# Runs CTest in $1 with the remaining arguments, then reads the reports: fails on either.
run_checked() {
  local build="$1"; shift
  local logs="$build/sanitizer-logs" status=0
  sanitizer_env "$logs"
  (cd "$build" && ctest -j"$jobs" --output-on-failure "$@") || status=$?
  check_reports "$logs" || status=1
  return $status
}

if [ "${1:-}" = "--self-test" ]; then
  # Two programs with the faults the check exists for, each run as a test that passes whatever the
  # program did (as a report from a child process, or a recovered one, would): the check must fail
  # on both and name each.
  st="$dir/selftest"
  rm -rf "$st"; mkdir -p "$st"
  for p in leak overflow; do
    g++ -g -O1 $flags -o "$st/$p" "$here/tools/sanitizers/selftest/$p.cpp"
  done
  cat > "$st/CTestTestfile.cmake" <<CT
add_test(leak sh -c "'$st/leak'; exit 0")
add_test(overflow sh -c "'$st/overflow' 64; exit 0")
add_test(clean sh -c "'$st/overflow' 8")
CT
  out="$(run_checked "$st" 2>&1)" && { echo "$out"; echo "self-test FAILED: the check passed a leak and an overflow" >&2; exit 1; }
  for expect in "ERROR: LeakSanitizer: detected memory leaks" "ERROR: AddressSanitizer: heap-buffer-overflow"; do
    grep -q "$expect" <<< "$out" || { echo "$out"; echo "self-test FAILED: no '$expect'" >&2; exit 1; }
  done
  grep -q "in 2 process(es)" <<< "$out" || { echo "$out"; echo "self-test FAILED: the clean program was reported" >&2; exit 1; }
  echo "self-test passed: the check fails on a leak and on an overflow from tests that pass, and only on them"
  exit 0
fi

bash "$here/scripts/deps.sh"
# -O1 and line tables only: the sanitizers' own advice, and less than half the compile time of
# -O2 -g with them (a catalogue source: 8.7 s against 18.8 s on one core); reports keep their lines.
cmake -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DBUILD_TESTING=ON -DORLAVIA_BENCH=OFF -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
  -DORLAVIA_TEST_TIMEOUT="${ORLAVIA_TEST_TIMEOUT:-1800}" >/dev/null
cmake --build "$dir" -j"$jobs"

export ORLAVIA_WALK_STEPS="${ORLAVIA_WALK_STEPS:-9000}"
# The web view's integration test starts Chromium, which does not run under the sanitizers' runtime
# in any useful time; the online screenshots wait for pictures against the clock, which the
# sanitizers' slowness outruns. Both run in the plain suite.
run_checked "$dir" -E '^(integration_webmap|quick_tst_onlineshots)$' "$@"
