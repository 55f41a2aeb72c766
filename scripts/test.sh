#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Widget tests run with
# QT_QPA_PLATFORM=offscreen (set per test); the runs are inside xvfb-run so
# that tests needing a real display have one.
#
# Then, unless VELTRANE_QUICK=1:
#  - the whole test suite again, built with AddressSanitizer and
#    UndefinedBehaviorSanitizer in build-asan (only the test executables and
#    what they need); any sanitizer report fails the run. Tests labelled
#    no_sanitizer (those that start Qt WebEngine or Chromium) are left out there;
#  - every fuzz target of fuzz/ for a short fixed number of executions
#    (VELTRANE_FUZZ_RUNS, default 5000).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
./scripts/install-deps.sh
./scripts/build.sh
BUILD_DIR="${VELTRANE_BUILD_DIR:-build}"

section() { printf '\n=== %s (%s)\n' "$1" "$(date +%T)"; }
# Every stage runs even when an earlier one failed; the run fails at the end.
failed=()

section "names"
python3 scripts/check-names.py || failed+=("names")

section "design rules"
./scripts/check-design.sh || failed+=("design rules")

if [ -x scripts/check-odr.sh ]; then
  section "one definition rule"
  ./scripts/check-odr.sh || failed+=("one definition rule")
fi

section "tests"
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)" || failed+=("tests")

finish() {
  section "done"
  if [ ${#failed[@]} -gt 0 ]; then
    printf 'FAILED: %s\n' "${failed[@]}"
    exit 1
  fi
  echo "all passed"
  exit 0
}
[ "${VELTRANE_QUICK:-0}" = 1 ] && finish

section "tests with AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_DIR="${VELTRANE_ASAN_BUILD_DIR:-build-asan}"
SANITIZE="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$ASAN_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVT_SANITIZER_BUILD=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DCMAKE_CXX_FLAGS="$SANITIZE" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
# The test executables only (their own dependencies, such as programs they start, come along).
mapfile -t TEST_TARGETS < <(ninja -C "$ASAN_DIR" -t targets all |
  sed -n 's/^\([A-Za-z0-9_]*_tests\): phony$/\1/p' | grep -v '^cmake_' | sort -u)
cmake --build "$ASAN_DIR" --parallel "$(nproc)" --target "${TEST_TARGETS[@]}" ||
  failed+=("sanitizer build")
REPORTS="$ROOT/$ASAN_DIR/sanitizer-reports"
rm -rf "$REPORTS" && mkdir -p "$REPORTS"
# Reports also go to files, so that one from a child process that a test does
# not look at still fails the run. Leaks are not checked: Qt keeps allocations
# for the life of the process.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:log_path=$REPORTS/asan:log_exe_name=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$REPORTS/ubsan:log_exe_name=1"
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir "$ASAN_DIR" --label-exclude no_sanitizer --output-on-failure \
        --parallel "$(nproc)" || failed+=("tests with sanitizers")
unset ASAN_OPTIONS UBSAN_OPTIONS
if [ -n "$(ls -A "$REPORTS")" ]; then
  echo "Sanitizer reports:"
  for f in "$REPORTS"/*; do echo "--- $f"; head -80 "$f"; done
  failed+=("sanitizer reports")
fi

section "fuzzing"
./fuzz/run.sh --runs "${VELTRANE_FUZZ_RUNS:-5000}" || failed+=("fuzzing")
finish
