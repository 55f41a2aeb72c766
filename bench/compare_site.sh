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

. "$here/bench/ftp_bench_lib.sh"

mkdir -p "$work/tree/site" "$work/served"
make_tree "$work/tree/site"

start_server "$work/served" --nodelay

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
