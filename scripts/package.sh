#!/usr/bin/env bash
# Builds the Debian package veltrane_<version>_amd64.deb from a build tree.
#
#   scripts/package.sh [BUILD_DIR [OUTPUT_DIR]]   (default: build and .)
#
# The build tree is installed into a staging root (/usr), its Depends are
# computed from every ELF file it holds (dpkg-shlibdeps), and dpkg-deb makes
# the package. The path of the package is printed last.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=$(cd "${1:-build}" && pwd)
OUT=$(mkdir -p "${2:-.}" && cd "${2:-.}" && pwd)
[ -x "$BUILD/veltrane" ] || { echo "no $BUILD/veltrane: build first (scripts/build.sh)" >&2; exit 2; }

VERSION=$(sed -n 's/^project(Veltrane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
ARCH=$(dpkg --print-architecture)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
STAGE=$WORK/veltrane_${VERSION}_$ARCH

# The installation, with the prefix the package uses (the build's own
# configuration is left as it is).
DESTDIR=$STAGE cmake --install "$BUILD" --prefix /usr >/dev/null
# Debian's rules: manual pages compressed, no build paths in the binaries' debug links.
gzip -9n "$STAGE"/usr/share/man/man1/*.1
find "$STAGE" -type f -name '*.so' -exec chmod 0644 {} +
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$STAGE/usr/bin/veltrane" \
  $(find "$STAGE" -type f -name '*.so')

# Depends: what every ELF file of the package links, as Debian's packages
# provide it.
mkdir -p "$WORK/src/debian"
printf 'Source: veltrane\n\nPackage: veltrane\nArchitecture: any\n' >"$WORK/src/debian/control"
mapfile -t ELF < <(find "$STAGE" -type f -exec sh -c 'head -c 4 "$1" | grep -q ELF && echo "$1"' _ {} \;)
ARGS=()
for f in "${ELF[@]}"; do ARGS+=("-e$f"); done
SHLIBS=$(cd "$WORK/src" && dpkg-shlibdeps -O "${ARGS[@]}" 2>"$WORK/shlibdeps.err" | sed -n 's/^shlibs:Depends=//p')
[ -n "$SHLIBS" ] || { cat "$WORK/shlibdeps.err" >&2; echo "dpkg-shlibdeps found no dependencies" >&2; exit 1; }
# What the program loads by name while it runs, which no ELF link shows:
#  - the Qt platform plugins (xcb on X11, wayland): libqt6gui6 does not pull them in;
#  - Enchant's hunspell provider and an English dictionary for spell checking;
#  - xdg-utils for the default browser (xdg-settings, xdg-mime).
EXTRA="qt6-qpa-plugins, hunspell-en-us | hunspell-dictionary, xdg-utils"
DEPENDS="$SHLIBS, $EXTRA"

SIZE=$(du -sk "$STAGE/usr" | cut -f1)
mkdir -p "$STAGE/DEBIAN"
cat >"$STAGE/DEBIAN/control" <<EOF
Package: veltrane
Version: $VERSION
Architecture: $ARCH
Maintainer: Veltrane Pro developers <veltrane@orbent.example>
Installed-Size: $SIZE
Depends: $DEPENDS
Section: editors
Priority: optional
Homepage: http://www.orbent.example/
Description: editor for people who write web pages as HTML source
 Veltrane Pro edits HTML and text files in many windows inside one main
 window, with tag commands, coloured tags and assistants that write tables,
 forms, frame sets, image maps and other tags. Around the editor it makes
 link pages from URL lists, runs text filters, searches and replaces across
 many files, previews pages in your browsers, checks spelling and publishes
 a page with the files it uses over FTP.
EOF

DEB=$OUT/veltrane_${VERSION}_$ARCH.deb
dpkg-deb --root-owner-group -Zxz --build "$STAGE" "$DEB" >/dev/null
echo "$DEB"
