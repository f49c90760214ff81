#!/bin/sh
# Builds the Debian package with Debian's own compiler and linker flags and
# checks what is in it: the files a player needs, the section, a Depends line
# naming every runtime package, the licence and changelog, the listings, the
# manual pages, the Japanese messages, and lintian, which must find no
# error. Then asks apt whether the package would install here, without
# installing it.
#   scripts/check-deb.sh [BUILD_DIR]     (default: build-deb)
set -eu
cd "$(dirname "$0")/.."
build="${1:-build-deb}"

# The hardening flags Debian builds its own packages with.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPOMPEL_TESTS=OFF -DPOMPEL_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
rm -f "$build"/pompel_*.deb
(cd "$build" && cpack -G DEB >/dev/null)

set -- "$build"/pompel_*_*.deb
[ -f "$1" ] || { echo "check-deb: no package was built in $build" >&2; exit 1; }
deb="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
echo "built $deb"

failures=0
fail() { echo "check-deb: $*" >&2; failures=$((failures + 1)); }

metainfo=./usr/share/metainfo/invalid.pompel.pompel.metainfo.xml
contents="$(dpkg-deb -c "$deb" | awk '{ print $NF }')"
for file in \
    ./usr/games/pompel \
    ./usr/share/applications/pompel.desktop \
    "$metainfo" \
    ./usr/share/icons/hicolor/32x32/apps/pompel.png \
    ./usr/share/icons/hicolor/128x128/apps/pompel.png \
    ./usr/share/locale/ja/LC_MESSAGES/pompel.mo \
    ./usr/share/man/man6/pompel.6.gz \
    ./usr/share/man/ja/man6/pompel.6.gz \
    ./usr/share/doc/pompel/copyright \
    ./usr/share/doc/pompel/changelog.gz; do
    echo "$contents" | grep -qx "$file" || fail "missing $file"
done
echo "$contents" | grep -q '^\./usr/bin/' && fail "a game belongs in /usr/games, not /usr/bin"
echo "$contents" | grep -v '^\./usr/' | grep -q . && fail "files outside /usr: $(echo "$contents" | grep -v '^\./usr/')"

[ "$(dpkg-deb -f "$deb" Package)" = pompel ] || fail "package name is not pompel"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"
version="$(dpkg-deb -f "$deb" Version)"
depends="$(dpkg-deb -f "$deb" Depends)"
for package in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 libx11-6 libxi6 fonts-ipafont-gothic; do
    # A name in the comma-separated list, with or without a version.
    echo ", $depends," | grep -Eq ", $package( \([^)]*\))?," || fail "Depends lacks $package: $depends"
done

# What was packed, unpacked.
unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
doc="$unpacked/usr/share/doc/pompel"

# The licence: the MIT text of LICENSE, in the machine-readable format.
copyright="$doc/copyright"
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "the copyright file is not in the machine-readable format"
grep -qx 'License: Expat' "$copyright" || fail "the copyright file does not name the Expat (MIT) licence"
sed -n '/^Permission is hereby granted/,$p' LICENSE | sed 's/^$/./; s/^/ /' > "$unpacked/license-text"
sed -n '/^ Permission is hereby granted/,$p' "$copyright" | cmp -s - "$unpacked/license-text" \
    || fail "the copyright file's licence text is not LICENSE's"
changelog_version="$(gzip -dc "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version)"
[ "$changelog_version" = "$version" ] || fail "the changelog is for $changelog_version, the package $version"

if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$unpacked/usr/share/applications/pompel.desktop" || fail "the desktop entry is not valid"
else
    fail "desktop-file-validate is missing (scripts/install-deps.sh --test installs it)"
fi
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate --no-net "$unpacked/$metainfo" >/dev/null || {
        appstreamcli validate --no-net "$unpacked/$metainfo" >&2 || true
        fail "the AppStream listing is not valid"
    }
else
    fail "appstreamcli is missing (scripts/install-deps.sh --test installs it)"
fi

# The manual pages as groff formats them. The Japanese one is UTF-8, which
# man-db hands to groff through preconv (-k).
if command -v groff >/dev/null 2>&1; then
    for page in man6 ja/man6; do
        warnings="$(gzip -dc "$unpacked/usr/share/man/$page/pompel.6.gz" | LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z 2>&1)"
        [ -z "$warnings" ] || fail "the manual page $page/pompel.6 has warnings: $warnings"
    done
else
    fail "groff is missing (scripts/install-deps.sh --test installs it)"
fi

game="$unpacked/usr/games/pompel"
"$game" --version | grep -qx "pompel $version" || fail "pompel --version does not give the package's version"
# The packed program finds the packed catalogue: the language list asks for
# Japanese, which needs no Japanese locale data.
"$game" --help | grep -q '^Usage: pompel' || fail "pompel --help is not English by default"
LC_ALL=C.UTF-8 LANGUAGE=ja "$game" --help | grep -q '^使い方: pompel' \
    || fail "pompel --help does not speak Japanese from the packed catalogue"

if command -v lintian >/dev/null 2>&1; then
    echo "lintian:"
    lintian --fail-on error --display-info "$deb" || fail "lintian found errors"
else
    fail "lintian is missing (scripts/install-deps.sh --test installs it)"
fi

echo "Depends: $depends"
apt-get install --simulate "$deb" >/dev/null || fail "apt-get cannot resolve the package's dependencies"

[ "$failures" -eq 0 ] || { echo "check-deb: $failures problem(s)" >&2; exit 1; }
echo "check-deb: the package looks right"
