#!/usr/bin/env bash
# Fuzzing with libFuzzer (clang, AddressSanitizer, UndefinedBehaviorSanitizer).
#
#   fuzz/run.sh NAME SECONDS      run one target for that long
#   fuzz/run.sh --runs N [NAME]   run every target (or one) for N executions each
#   fuzz/run.sh --list            the targets
#
# The seed corpus of each target is fuzz/corpus/NAME (kept in the repository);
# new inputs go to build-fuzz/corpus/NAME, findings to build-fuzz/findings/.
# Exits non-zero when a target finds a crash, a leak of its own or a sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD="${VELTRANE_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"

usage() { sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }

configure() {
  [ -n "${CONFIGURED:-}" ] && return 0
  CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DVT_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
    >/dev/null
  CONFIGURED=1
}

# The targets this tree builds (a parser's target exists once its library does).
targets() {
  configure
  # (CMake's own helper targets of each program end in _autogen...: not targets.)
  ninja -C "$BUILD" -t targets all | sed -n 's/^fuzz_\([a-z_]*\): phony$/\1/p' |
    grep -v '_autogen' | sort -u
}

build() {
  configure
  local names=()
  for t in "$@"; do names+=("fuzz_$t"); done
  cmake --build "$BUILD" --target "${names[@]}"
}

run_one() {  # name, then libFuzzer options
  local name=$1; shift
  local work="$BUILD/corpus/$name" findings="$BUILD/findings/$name"
  mkdir -p "$work" "$findings"
  echo "== fuzz_$name $*"
  # Qt keeps allocations for the whole run; leaks are not what is looked for.
  ASAN_OPTIONS="detect_leaks=0:allocator_may_return_null=1" \
  UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    "$BUILD/fuzz/fuzz_$name" -timeout=20 -rss_limit_mb=4096 -max_len=65536 \
      -artifact_prefix="$findings/" -print_final_stats=1 "$@" "$work" "fuzz/corpus/$name" \
      2>"$BUILD/fuzz_$name.log" || { tail -60 "$BUILD/fuzz_$name.log"; echo "fuzz_$name FAILED"; return 1; }
  grep -E "^stat::number_of_executed_units" "$BUILD/fuzz_$name.log" | sed "s/^/fuzz_$name /"
}

case "${1:-}" in
  --list) targets ;;
  --runs)
    [ $# -ge 2 ] || usage
    runs=$2; shift 2
    names=("$@"); [ ${#names[@]} -gt 0 ] || mapfile -t names < <(targets)
    build "${names[@]}"
    status=0
    for n in "${names[@]}"; do run_one "$n" -runs="$runs" || status=1; done
    exit $status ;;
  ""|-*) usage ;;
  *)
    [ $# -eq 2 ] || usage
    build "$1"
    run_one "$1" -max_total_time="$2" ;;
esac
