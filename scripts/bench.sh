#!/usr/bin/env bash
# Runs every benchmark in <build>/bench and prints one table of their figures and goals.
#
#   scripts/bench.sh [build-dir]      (default: build)
#
# It builds what `cmake --build` builds (never more than -j4), then runs each executable in
# <build>/bench in turn, offscreen, each one's own output shown as it runs. A benchmark states its
# figures on lines of the form
#
#   RESULT <name> <value> <unit> goal <op> <goal>
#
# (<op> is one of <= < >= >), which this script gathers into the closing table with "met" or
# "missed" as the value stands against its goal. A benchmark with no such line is listed as run.
# Figures depend on the machine's load: read them on an idle machine.
set -uo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here" || exit 1
cmake --build "$build" -j4 || exit 1
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

results=$(mktemp)
trap 'rm -f "$results"' EXIT
status=0
for bench in "$build"/bench/*; do
    [[ -f $bench && -x $bench ]] || continue
    name=$(basename "$bench")
    # The start-up yardstick is spawned by `startup`, not a benchmark of its own.
    [[ $name == minimal_window ]] && continue
    echo "== $name"
    output=$("$bench" 2>&1)
    rc=$?
    printf '%s\n' "$output"
    if ((rc != 0)); then
        echo "$name - - failed exit $rc" >>"$results"
        status=1
        continue
    fi
    lines=$(printf '%s\n' "$output" | awk -v b="$name" '$1 == "RESULT" && $5 == "goal" { print b, $2, $3, $4, $6, $7 }')
    if [[ -n $lines ]]; then
        printf '%s\n' "$lines" >>"$results"
    else
        echo "$name - - ran" >>"$results"
    fi
done

echo
awk '
function met(v, op, g) {
    if (op == "<=") return v <= g
    if (op == "<") return v < g
    if (op == ">=") return v >= g
    if (op == ">") return v > g
    return 0
}
BEGIN { printf "%-16s %-40s %10s %-8s %-10s %s\n", "benchmark", "figure", "value", "unit", "goal", "" }
{
    if ($4 == "failed") { printf "%-16s %-40s %10s %-8s %-10s %s\n", $1, "-", "-", "", "", "failed (" $5 " " $6 ")"; next }
    if ($4 == "ran") { printf "%-16s %-40s %10s %-8s %-10s %s\n", $1, "-", "-", "", "", "ran (no RESULT lines)"; next }
    printf "%-16s %-40s %10s %-8s %-10s %s\n", $1, $2, $3, $4, $5 " " $6, met($3 + 0, $5, $6 + 0) ? "met" : "missed"
}' "$results"
exit $status
