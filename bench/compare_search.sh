#!/usr/bin/env bash
# Multiple-file search and replace against grep and sed on the same pages, in
# one run: 10 000 pages of about 4 KB, 1 000 of them holding the text.
#   text search of one flat directory:  veltrane-search text   vs  grep -il
#   file search of a 100-directory tree: veltrane-search files (must stay under 1 s)
#   replace over the tree:              veltrane-search replace vs  grep -rl | xargs sed -i
# Ours writes each changed page atomically (temporary file, synced, renamed);
# sed -i renames too but syncs nothing. Best of three runs each.
# Prints the ratios (ours divided by theirs; below 1 is faster); the last line
# is the replace ratio.
# Usage: bench/compare_search.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build}"
TOOL="$BUILD_DIR/src/filters/multifile/veltrane-search"
[ -x "$TOOL" ] || { echo "build $TOOL first (cmake --build $BUILD_DIR --target veltrane-search)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

python3 - "$work" <<'PY'
import os, sys
root = sys.argv[1]
def page(n, with_text):
    out = ["<HTML>\r\n<HEAD><TITLE>Page %d</TITLE></HEAD>\r\n<BODY>\r\n" % n]
    size, row = len(out[0]), 0
    while size < 4000:
        line = '<P>Row %d of the <A HREF="page%d.html">listing</A>, plain words.</P>\r\n' % (row, n + row)
        if with_text and row == 20:
            line += "<P>The Quarterly Zephyr report.</P>\r\n"
        out.append(line); size += len(line); row += 1
    out.append("</BODY>\r\n</HTML>\r\n")
    return "".join(out)
os.makedirs(root + "/flat")
for i in range(10000):
    p = page(i, i % 10 == 0)
    open("%s/flat/page%d.html" % (root, i), "w", newline="").write(p)
    d = "%s/tree/dir%d" % (root, i // 100)
    os.makedirs(d, exist_ok=True)
    open("%s/page%d.html" % (d, i), "w", newline="").write(p)
PY
cp -r "$work/tree" "$work/tree2"
sync

best() {  # best of three wall-clock runs, in seconds; $1 = a setup command run before each
  local setup="$1"; shift
  local best=""
  for _ in 1 2 3; do
    eval "$setup"
    local s e
    s=$(date +%s.%N); "$@" > "$work/out.txt" 2>/dev/null; e=$(date +%s.%N)
    best=$(python3 -c "a=$e-$s; b='$best'; print(a if b=='' or a<float(b) else b)")
  done
  echo "$best"
}
check_count() {  # the number of lines of the last output
  local n; n=$(wc -l < "$work/out.txt")
  [ "$n" -eq "$1" ] || { echo "expected $1 results, got $n"; exit 1; }
}

# Text search: the same 1 000 files must be found.
ours=$(best : "$TOOL" text "$work/flat" "*.*" "quarterly zephyr"); check_count 1000
theirs=$(best : grep -il "quarterly zephyr" -r "$work/flat"); check_count 1000
echo "text search, veltrane-search: ${ours} s, grep -il: ${theirs} s"
python3 -c "print('text search ratio %.2f (limit 1.50)' % ($ours / $theirs))"

files=$(best : "$TOOL" files "$work/tree" "*.html"); check_count 10000
echo "file search of the tree: ${files} s (limit 1 s)"

# Replace: each run starts from the original pages (the copy is not timed); a
# fresh sync keeps one run's writes from being paid by the next.
reset_tree() { rm -rf "$work/t"; cp -r "$work/tree" "$work/t"; sync; }
sed_replace() { grep -rl "Quarterly Zephyr" "$work/t" | xargs sed -i 's/Quarterly Zephyr/Monthly Zephyrs/g'; }
ours=$(best reset_tree "$TOOL" replace "$work/t" "*.*" "Quarterly Zephyr" "Monthly Zephyrs" --match-case)
[ "$(grep -rl "Monthly Zephyrs" "$work/t" | wc -l)" -eq 1000 ] || { echo "veltrane-search replaced the wrong files"; exit 1; }
theirs=$(best reset_tree sed_replace)
[ "$(grep -rl "Monthly Zephyrs" "$work/t" | wc -l)" -eq 1000 ] || { echo "sed replaced the wrong files"; exit 1; }
echo "replace, veltrane-search: ${ours} s, grep -rl | xargs sed -i: ${theirs} s (limit ratio 3.00)"
python3 -c "print('ratio %.2f' % ($ours / $theirs))"
