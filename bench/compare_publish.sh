#!/usr/bin/env bash
# Publishing 1 000 files of 5 KB in 50 directories to a local FTP server:
# veltrane --publish against lftp's "mirror -R" on the same tree and server.
# Usage: bench/compare_publish.sh [BUILD_DIR]   (default: build)
# Prints both times and, last, "ratio N.NN" (ours / lftp; below 1 is faster).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
veltrane=$build/veltrane
[ -x "$veltrane" ] || { echo "no $veltrane; build it first" >&2; exit 2; }
command -v lftp >/dev/null || { echo "lftp is not installed" >&2; exit 2; }

. "$here/bench/ftp_bench_lib.sh"

mkdir -p "$work/home" "$work/web/site" "$work/served/ours" "$work/served/lftp"
make_tree "$work/web/site"

start_server "$work/served"

# One site whose web root is "ours"; the local web root is $work/web/.
printf '[Publish Options]\r\nWebRoot=%s/web/\r\n' "$work" >"$work/home/Orbent.ini"
python3 - "$work/home/sites.def" "$port" <<'PY'
import sys
def field(text, width): return text.encode().ljust(width, b" ")[:width]
password = "".join(chr(0x9F - ord(c)) for c in "bench")
record = (field("Bench", 30) + field("127.0.0.1:" + sys.argv[2], 40) + field("bench", 20) +
          field(password, 20) + b"\xff\xff" + field("ours", 40))
open(sys.argv[1], "wb").write(record)
PY

files=$(cd "$work/web" && find site -type f | sort | sed "s|^|$work/web/|")
start=$(date +%s.%N)
# shellcheck disable=SC2086
VELTRANE_HOME=$work/home "$veltrane" --publish Bench $files 2>"$work/ours.log"
ours=$(echo "$(date +%s.%N) - $start" | bc -l)
count_ours=$(find "$work/served/ours" -type f | wc -l)

start=$(date +%s.%N)
lftp -u bench,bench -p "$port" -e "set ftp:ssl-allow no; set cmd:fail-exit yes; mirror -R --no-perms $work/web/site /lftp/site; quit" 127.0.0.1 >"$work/lftp.log" 2>&1
theirs=$(echo "$(date +%s.%N) - $start" | bc -l)
count_lftp=$(find "$work/served/lftp" -type f | wc -l)

printf 'files: veltrane %d, lftp %d\n' "$count_ours" "$count_lftp"
printf 'veltrane --publish: %.2f s\n' "$ours"
printf 'lftp mirror -R:     %.2f s\n' "$theirs"
printf 'ratio %.2f\n' "$(echo "$ours / $theirs" | bc -l)"
