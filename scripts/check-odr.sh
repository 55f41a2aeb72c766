#!/usr/bin/env bash
# The one-definition rule across each program the build links: fails when two
# different classes, structs or unions share one qualified name (say two
# vt::PaintingOff with different members). The linker keeps one set of inline
# members for both, so such a clash compiles, links and breaks at run time.
#
# Reads the debug information of the objects of an existing build (the
# RelWithDebInfo build of scripts/build.sh): for every class defined in src/,
# tests/, bench/ or fuzz/ at namespace scope with linkage, where it is defined.
# One name defined in two files in objects that end up in one program is a
# clash. The program's libraries (src/) are checked together with the benchmark,
# and with each test and fuzz program in turn.
#
# Usage: scripts/check-odr.sh [BUILD_DIR]   (default $VELTRANE_BUILD_DIR or build)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD_DIR="${1:-${VELTRANE_BUILD_DIR:-build}}"
BUILD_DIR=$(cd "$BUILD_DIR" && pwd)
DUMP=$(command -v llvm-dwarfdump || ls /usr/lib/llvm-*/bin/llvm-dwarfdump 2>/dev/null | tail -1 || true)
if [ -z "$DUMP" ]; then
  echo "check-odr: llvm-dwarfdump is needed (apt-get install llvm)" >&2
  exit 2
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# The objects the build currently knows (old objects of removed files left in the
# folder do not count).
ninja -C "$BUILD_DIR" -t targets all | sed -n 's/^\(.*\.o\): .*/\1/p' | grep -v '/CMakeFiles/CMakeTmp/' |
  sort -u >"$WORK/objects"
if [ ! -s "$WORK/objects" ]; then
  echo "check-odr: no objects in $BUILD_DIR; build first" >&2
  exit 2
fi

# One list of "qualified-name<TAB>file:line" per object, in parallel.
export DUMP BUILD_DIR ROOT WORK
classes_of() {
  local obj=$1
  local out="$WORK/classes/${obj//\//%}"
  : >"$out"
  [ -f "$BUILD_DIR/$obj" ] || return 0  # not built (a target left out): nothing to read
  "$DUMP" --debug-info "$BUILD_DIR/$obj" 2>/dev/null |
    awk -v root="$ROOT/src/" -f "$ROOT/scripts/odr/classes.awk" | sort -u >"$out"
}
export -f classes_of
mkdir -p "$WORK/classes"
xargs -a "$WORK/objects" -P "$(nproc)" -I{} bash -c 'classes_of "$1"' _ {}

if [ -z "$(find "$WORK/classes" -type f -size +0 -print -quit)" ]; then
  echo "check-odr: the objects in $BUILD_DIR carry no debug information (build with RelWithDebInfo)" >&2
  exit 2
fi

# The programs: the libraries of src/ go into every one of them.
program_of() {
  case "$1" in
    src/*) echo "src" ;;
    tests/support/*) echo "support" ;;
    *) sed -n 's|.*/CMakeFiles/\([^/]*\)\.dir/.*|\1|p' <<<"$1" ;;
  esac
}
declare -A members
while read -r obj; do
  p=$(program_of "$obj")
  members[$p]+="$WORK/classes/${obj//\//%} "
done <"$WORK/objects"

status=0
lastClashes=
check() {
  local name=$1
  shift
  local clashes
  # The file tells two definitions apart (a line may move between two builds of
  # one header); file:line is shown.
  clashes=$(cat $@ /dev/null | sort -u |
    awk -F'\t' '{ f = $2; sub(/:[0-9]*$/, "", f)
                  if (!((($1) SUBSEP f) in seen)) { seen[$1, f] = 1; n[$1]++
                    where[$1] = where[$1] (where[$1] == "" ? "" : ", ") $2 } }
                END { for (c in n) if (n[c] > 1) print "  " c ": " where[c] }' | sort)
  # A clash of the libraries is told once, not again for every program.
  [ -n "${reported:-}" ] && clashes=$(grep -vxF -f <(printf '%s\n' "$reported") <<<"$clashes" || true)
  if [ -n "$clashes" ]; then
    echo "one-definition clash in $name: one name, several classes"
    echo "$clashes"
    status=1
  fi
  lastClashes=$clashes
}
check "the program" ${members[src]:-}
reported=$lastClashes
for p in "${!members[@]}"; do
  case "$p" in
    src|support) continue ;;
    *_tests|*_test) check "$p" ${members[src]:-} ${members[support]:-} ${members[$p]} ;;
    *) check "$p" ${members[src]:-} ${members[$p]} ;;
  esac
done
[ $status -eq 0 ] && echo "one-definition rule: no clash in $(wc -l <"$WORK/objects") objects"
exit $status
