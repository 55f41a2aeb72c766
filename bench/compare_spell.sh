#!/usr/bin/env bash
# Spell checking a 5 MB HTML page whose words are all spelt correctly:
# `veltrane --spell-list` against `hunspell -H -l` (HTML mode, list misspelt
# words) with the same en_US dictionary, on the same page, in one run.
# Usage: bench/compare_spell.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build}"
VELTRANE="$BUILD_DIR/veltrane"
command -v hunspell >/dev/null || { echo "hunspell is not installed (scripts/install-deps.sh)"; exit 1; }
[ -x "$VELTRANE" ] || { echo "build $VELTRANE first (scripts/build.sh)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8 ENCHANT_CONFIG_DIR="$work/enchant" VELTRANE_HOME="$work/home"
mkdir -p "$ENCHANT_CONFIG_DIR" "$VELTRANE_HOME"

python3 - "$work/page.html" <<'PY'
import sys
words = ("the quick brown fox jumps over a lazy dog while people walk along river "
         "banks under bright summer skies and children play games near old houses "
         "where gardens grow flowers of many colors through long warm evenings "
         "before night falls across quiet towns whose streets hold small shops "
         "selling bread cheese fruit and fresh vegetables every morning").split()
out, size, i = [], 0, 0
while size < 5 * 1024 * 1024:
    line = '<P CLASS="text">' + " ".join(words[(i * 7 + w * 3) % len(words)] for w in range(12)) + \
           ' <A HREF="page.html">link</A> &amp; more</P>\r\n'
    out.append(line); size += len(line); i += 1
open(sys.argv[1], "w", newline="").write("".join(out))
PY

best() {  # best of three wall-clock runs, in seconds
  local best=""
  for _ in 1 2 3; do
    local s e
    s=$(date +%s.%N); "$@" > "$work/out.txt"; e=$(date +%s.%N)
    best=$(python3 -c "a=$e-$s; b='$best'; print(a if b=='' or a<float(b) else b)")
  done
  echo "$best"
}

ours=$(best "$VELTRANE" --spell-list "$work/page.html")
[ -s "$work/out.txt" ] && { echo "unexpected misspelt words:"; head "$work/out.txt"; }
theirs=$(best hunspell -H -l -d en_US "$work/page.html")
echo "veltrane --spell-list: ${ours} s"
echo "hunspell -H -l:        ${theirs} s"
python3 -c "print('ratio %.2f' % ($ours / $theirs))"
