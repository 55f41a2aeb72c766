#!/usr/bin/env bash
# The Site Assistant's UploadTree of 1 000 files of 5 KB in 50 directories
# against lftp's "mirror -R" of the same tree to the same local FTP server.
# Usage: bench/compare_site.sh [BUILD_DIR]   (default: build)
# Prints both times and, last, "ratio N.NN" (ours / lftp; below 1 is faster).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
bench=$build/bench/veltrane_bench
[ -x "$bench" ] || { echo "no $bench; build veltrane_bench first" >&2; exit 2; }
command -v lftp >/dev/null || { echo "lftp is not installed" >&2; exit 2; }

work=$(mktemp -d)
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/tree/site" "$work/served"
python3 - "$work/tree/site" <<'PY'
import os, sys
root = sys.argv[1]
block = (b"<p>publishing benchmark line of text</p>\r\n" * 200)[:5000]
for d in range(50):
    os.makedirs(os.path.join(root, "dir%02d" % d), exist_ok=True)
    for f in range(20):
        with open(os.path.join(root, "dir%02d" % d, "file%02d.txt" % f), "wb") as out:
            out.write(block)
PY

/usr/bin/python3 "$here/tests/publish/ftp_test_server.py" --root "$work/served" \
  --user bench --password bench --nodelay >"$work/server.out" 2>"$work/server.err" &
server_pid=$!
for _ in $(seq 100); do grep -q '^PORT ' "$work/server.out" 2>/dev/null && break; sleep 0.1; done
port=$(sed -n 's/^PORT //p' "$work/server.out")
[ -n "$port" ] || { cat "$work/server.err" >&2; exit 1; }

VT_SITE_BENCH_SERVER=127.0.0.1:$port VT_SITE_BENCH_ROOT=$work/served VT_SITE_BENCH_TREE=$work/tree \
  "$bench" --benchmark_filter='BM_UploadTree_1000' --benchmark_format=json >"$work/ours.json"
ours=$(python3 -c 'import json,sys; b=json.load(open(sys.argv[1]))["benchmarks"][0]; print(b["real_time"]/1000.0)' "$work/ours.json")
count_ours=$(find "$work/served/ours0" -type f | wc -l)

start=$(date +%s.%N)
lftp -u bench,bench -p "$port" -e "set ftp:ssl-allow no; set cmd:fail-exit yes; mirror -R --no-perms $work/tree/site /lftp/site; quit" 127.0.0.1 >"$work/lftp.log" 2>&1
theirs=$(echo "$(date +%s.%N) - $start" | bc -l)
count_lftp=$(find "$work/served/lftp" -type f | wc -l)

printf 'files: Site Assistant %d, lftp %d\n' "$count_ours" "$count_lftp"
printf 'Site Assistant UploadTree: %.2f s\n' "$ours"
printf 'lftp mirror -R:            %.2f s\n' "$theirs"
printf 'ratio %.2f\n' "$(echo "$ours / $theirs" | bc -l)"
