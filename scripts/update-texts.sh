#!/usr/bin/env bash
# Adds to the three text bundles (i18n/resources_{pt_BR,en_US,es_ES}.ts) an unfinished entry for
# every qsTrId/qtTrId key that the sources of qml/ and src/ use and a bundle lacks. lupdate lists the
# keys; the entries already there stay exactly as they are. (lupdate's own in-place update would
# mark every entry unfinished: the keys carry no source text in the code, only in the bundles.)
# Then translate the new entries in Qt Linguist and run `ctest -R i18n_keys`.
# Usage: scripts/update-texts.sh
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate="$(command -v lupdate || true)"
if [ -z "$lupdate" ] && [ -x /usr/lib/qt6/bin/lupdate ]; then lupdate=/usr/lib/qt6/bin/lupdate; fi
if [ -z "$lupdate" ]; then
    echo "update-texts: lupdate not found (apt-get install qt6-l10n-tools)" >&2
    exit 1
fi
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
"$lupdate" -silent -locations none -extensions qml,js,cpp,h qml src -ts "$scratch/used.ts" 2>/dev/null
mapfile -t used < <(grep -o '<message id="[^"]*"' "$scratch/used.ts" | sed 's/.*id="\([^"]*\)"/\1/' | sort -u)
for locale in pt_BR en_US es_ES; do
    ts="i18n/resources_$locale.ts"
    added=()
    for key in "${used[@]}"; do
        grep -q "<message id=\"$key\">" "$ts" || added+=("$key")
    done
    if [ ${#added[@]} -eq 0 ]; then
        echo "update-texts: $ts has every key"
        continue
    fi
    entries=""
    for key in "${added[@]}"; do
        entries+="    <message id=\"$key\">\n        <source></source>\n        <translation type=\"unfinished\"></translation>\n    </message>\n"
    done
    # before the closing tag of the one context
    awk -v entries="$entries" '/^<\/context>/ && !done { printf "%s", entries; done = 1 } { print }' \
        "$ts" > "$scratch/out.ts"
    cp "$scratch/out.ts" "$ts"
    echo "update-texts: $ts: ${#added[@]} new, to translate: ${added[*]}"
done
