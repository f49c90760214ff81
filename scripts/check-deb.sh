#!/bin/sh
# Builds the Debian package and checks what is in it: the files a player
# needs, the section, and a Depends line naming every runtime package. Then
# asks apt whether the package would install here, without installing it.
#   scripts/check-deb.sh [BUILD_DIR]     (default: build-deb)
set -eu
cd "$(dirname "$0")/.."
build="${1:-build-deb}"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPOMPEL_TESTS=OFF -DPOMPEL_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
rm -f "$build"/pompel_*.deb
(cd "$build" && cpack -G DEB >/dev/null)

set -- "$build"/pompel_*_*.deb
[ -f "$1" ] || { echo "check-deb: no package was built in $build" >&2; exit 1; }
deb="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
echo "built $deb"

failures=0
fail() { echo "check-deb: $*" >&2; failures=$((failures + 1)); }

contents="$(dpkg-deb -c "$deb" | awk '{ print $NF }')"
for file in \
    ./usr/bin/pompel \
    ./usr/share/applications/pompel.desktop \
    ./usr/share/icons/hicolor/32x32/apps/pompel.png \
    ./usr/share/icons/hicolor/128x128/apps/pompel.png \
    ./usr/share/man/man6/pompel.6.gz; do
    echo "$contents" | grep -qx "$file" || fail "missing $file"
done
echo "$contents" | grep -v '^\./usr/' | grep -q . && fail "files outside /usr: $(echo "$contents" | grep -v '^\./usr/')"

[ "$(dpkg-deb -f "$deb" Package)" = pompel ] || fail "package name is not pompel"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"
depends="$(dpkg-deb -f "$deb" Depends)"
for package in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 libx11-6 fonts-ipafont-gothic; do
    # A name in the comma-separated list, with or without a version.
    echo ", $depends," | grep -Eq ", $package( \([^)]*\))?," || fail "Depends lacks $package: $depends"
done

# The desktop entry and the manual page as they were packed.
unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$unpacked/usr/share/applications/pompel.desktop" || fail "the desktop entry is not valid"
fi
if command -v groff >/dev/null 2>&1; then
    warnings="$(gzip -dc "$unpacked/usr/share/man/man6/pompel.6.gz" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)"
    [ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
fi
"$unpacked/usr/bin/pompel" --version | grep -qx "pompel $(dpkg-deb -f "$deb" Version)" \
    || fail "pompel --version does not give the package's version"

echo "Depends: $depends"
apt-get install --simulate "$deb" >/dev/null || fail "apt-get cannot resolve the package's dependencies"

[ "$failures" -eq 0 ] || { echo "check-deb: $failures problem(s)" >&2; exit 1; }
echo "check-deb: the package looks right"
