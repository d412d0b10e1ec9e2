#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (libFuzzer, ASan, UBSan) into build-fuzz/ and runs each
# for the given number of seconds (default 60), seeded from dao/ and tests/fixtures. A finding stops
# the run with the input saved as build-fuzz/findings/<target>/crash-*; the corpus grows in
# build-fuzz/corpus/<target> from run to run.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
dir="${ORLAVIA_FUZZ_BUILD:-$here/build-fuzz}"
jobs="${JOBS:-$(nproc)}"
ORLAVIA_DEPS_EXTRA="clang libclang-rt-14-dev" bash "$here/scripts/deps.sh"

cmake -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DORLAVIA_FUZZ=ON -DBUILD_TESTING=OFF -DORLAVIA_BENCH=OFF >/dev/null
cmake --build "$dir" -j"$jobs" --target fuzz_all

# Seeds: whole catalogue files for the decoder and the text helpers; the site and map fields of
# those files, one per seed, for the address rule; the stand-in's answers for the online handlers.
seeds="$dir/seeds"
rm -rf "$seeds"; mkdir -p "$seeds/xml" "$seeds/links"
n=0
while IFS= read -r -d '' f; do
  n=$((n + 1)); cp "$f" "$seeds/xml/$n.xml"
done < <(find "$here/dao" "$here/tests/fixtures" -name '*.xml' -print0)
python3 - "$seeds/links" "$here/dao" "$here/tests/fixtures" <<'PY'
import pathlib, re, sys
out = pathlib.Path(sys.argv[1]); seen = set()
for root in sys.argv[2:]:
    for f in pathlib.Path(root).rglob("*.xml"):
        text = f.read_text(encoding="utf-8", errors="replace")
        for m in re.finditer(r"<(site|mapa)>(.*?)</\1>", text, re.S):
            seen.add(m.group(2))
for i, link in enumerate(sorted(seen)):
    (out / f"{i}.txt").write_text(link, encoding="utf-8")
PY
# The stand-in services' answers (posts of every category and language, the gallery, the feed) for
# the online answer handlers.
mkdir -p "$seeds/json"
python3 - "$seeds/json" "$here/tools/standin" <<'PY'
import json, pathlib, sys
sys.path.insert(0, sys.argv[2])
import content, posts_text
out = pathlib.Path(sys.argv[1]); origin = "http://127.0.0.1:8765"
answers = [content.gallery(origin), content.videos(origin)]
answers += [content.posts(c + "-" + l, origin) for c in posts_text.CATEGORIES for l in ("pt", "en", "es")]
for i, answer in enumerate(answers):
    (out / f"{i}.json").write_text(json.dumps(answer, ensure_ascii=False), encoding="utf-8")
PY

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
while IFS= read -r target; do
  [ -n "$target" ] || continue
  case "$target" in
    fuzz_sitelink) seed="$seeds/links"; dict="$here/fuzz/url.dict" ;;
    fuzz_posts|fuzz_gallery|fuzz_videos) seed="$seeds/json"; dict="$here/fuzz/json.dict" ;;
    fuzz_quote) seed="$here/fuzz/quote_seeds"; dict="$here/fuzz/json.dict" ;;
    fuzz_manifest) seed="$here/fuzz/manifest_seeds"; dict="$here/fuzz/json.dict" ;;
    *) seed="$seeds/xml"; dict="$here/fuzz/xml.dict" ;;
  esac
  corpus="$dir/corpus/$target"; findings="$dir/findings/$target"
  mkdir -p "$corpus" "$findings"
  echo "== $target: ${seconds}s"
  if ! "$dir/fuzz/$target" "$corpus" "$seed" -dict="$dict" -max_total_time="$seconds" \
      -max_len=262144 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/" 2>"$dir/$target.log"; then
    tail -60 "$dir/$target.log" >&2
    echo "$target: finding saved in $findings" >&2
    status=1
  else
    grep -E "^(stat::number_of_executed_units|Done)" "$dir/$target.log" | tail -2 || true
  fi
done < "$dir/fuzz_targets.txt"
exit $status
