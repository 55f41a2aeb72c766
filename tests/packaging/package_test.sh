#!/usr/bin/env bash
# The Debian package: built from the build tree, unpacked into a temporary
# root, run from there, its Depends checked against what its files link, and
# its desktop entry, metadata and manual page checked with their validators.
#   tests/packaging/package_test.sh BUILD_DIR
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(cd "$1" && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

DEB=$("$ROOT/scripts/package.sh" "$BUILD" "$WORK" | tail -1)
[ -f "$DEB" ] || { echo "FAIL: no package" >&2; exit 1; }
case $(basename "$DEB") in veltrane_*_amd64.deb) ;; *) fail "package name $(basename "$DEB")" ;; esac
dpkg-deb -x "$DEB" "$WORK/root"
dpkg-deb -f "$DEB" Depends >"$WORK/depends"
echo "Depends: $(cat "$WORK/depends")"

# Run from the unpacked root: the program finds what it needs relative to itself.
out=$("$WORK/root/usr/bin/veltrane" --version) || fail "--version exited $?"
[[ $out == "Veltrane Pro 2000 Version "* ]] || fail "--version printed: $out"
out=$(printf 'A <b>bold</b> word\r\n' | "$WORK/root/usr/bin/veltrane" --filter stripHTML) || fail "--filter exited $?"
[ "$out" = $'A bold word\r' ] || fail "--filter printed: $(printf %q "$out")"
# No path of the build tree is compiled into the program or its modules.
while IFS= read -r f; do
  ! grep -qaF "$BUILD" "$f" || fail "$(basename "$f") names the build tree $BUILD"
done < <(find "$WORK/root/usr/bin" "$WORK/root/usr/lib/veltrane" -type f)
for module in libvt_quickview.so libvt_media.so; do
  [ -f "$WORK/root/usr/lib/veltrane/$module" ] || fail "module $module missing"
done

# Every library an ELF file of the package links directly (its NEEDED
# entries, resolved where the loader finds them) belongs to a package that
# Depends names.
names=$(tr ',|' '\n\n' <"$WORK/depends" | sed 's/(.*//; s/^ *//; s/ *$//' | sort -u)
while IFS= read -r elf; do
  resolved=$(ldd "$elf")
  while IFS= read -r needed; do
    lib=$(sed -n "s|^[[:space:]]*$needed => \(/[^ ]*\).*|\1|p" <<<"$resolved" | head -1)
    [ -n "$lib" ] || { fail "$(basename "$elf") needs $needed, which the loader does not find"; continue; }
    owner=$(dpkg -S "$(readlink -f "$lib")" 2>/dev/null | head -1 | cut -d: -f1) ||
      owner=$(dpkg -S "$lib" 2>/dev/null | head -1 | cut -d: -f1) || true
    [ -n "$owner" ] || { fail "$(basename "$elf") links $lib, which no package holds"; continue; }
    grep -qx "$owner" <<<"$names" || fail "$(basename "$elf") links $lib from $owner, which Depends does not name"
  done < <(readelf -d "$elf" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
done < <(find "$WORK/root" -type f -exec sh -c 'head -c 4 "$1" | grep -q ELF && echo "$1"' _ {} \;)

# The validators.
desktop=$WORK/root/usr/share/applications/example.orbent.veltrane.desktop
desktop-file-validate "$desktop" >"$WORK/desktop.out" 2>&1 || fail "desktop-file-validate: $(cat "$WORK/desktop.out")"
grep -v ': hint: ' "$WORK/desktop.out" | grep . && fail "desktop-file-validate said more than hints"
grep -qx 'Exec=veltrane %F' "$desktop" || fail "Exec line"
grep -q '^MimeType=.*text/html;' "$desktop" && grep -q '^MimeType=.*application/xhtml+xml;' "$desktop" ||
  fail "MimeType line"
appstreamcli validate --no-net "$WORK/root/usr/share/metainfo/example.orbent.veltrane.metainfo.xml" \
  >"$WORK/appstream.out" 2>&1 || fail "appstreamcli: $(cat "$WORK/appstream.out")"
grep -q '^[EW]:' "$WORK/appstream.out" && fail "appstreamcli: $(cat "$WORK/appstream.out")"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$WORK/root/usr/share/man/man1/veltrane.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man: $warnings"
manual=$(zcat "$WORK/root/usr/share/man/man1/veltrane.1.gz" | sed 's/\\-/-/g')
for mode in --filter --extract-links --spell-list --publish --version --help --with-references --trust-fingerprint; do
  grep -q -- "$mode" <<<"$manual" || fail "the manual page does not cover $mode"
done
for icon in scalable/apps/veltrane.svg 48x48/apps/veltrane.png 128x128/apps/veltrane.png 256x256/apps/veltrane.png; do
  [ -f "$WORK/root/usr/share/icons/hicolor/$icon" ] || fail "icon $icon missing"
done
[ -f "$WORK/root/usr/share/bash-completion/completions/veltrane" ] || fail "bash completion missing"
grep -q 'GNU GENERAL PUBLIC LICENSE' "$WORK/root/usr/share/doc/veltrane/copyright" || fail "licence missing"

[ $failed = 0 ] && echo "package checked: $(basename "$DEB")"
exit $failed
