#!/bin/sh
# Installs the Debian packages that pompel needs, and only those that are missing.
#   scripts/install-deps.sh               what building and playing needs
#   scripts/install-deps.sh --test        also what the tests, benchmarks and fuzzer need
#   scripts/install-deps.sh --web         also what building and serving the browser site needs
#   scripts/install-deps.sh --test --web  both (--test already brings the browser build's tools)
set -eu

want_test=false
want_web=false
for flag in "$@"; do
    case "$flag" in
        --test) want_test=true ;;
        --web) want_web=true ;;
        *) echo "usage: scripts/install-deps.sh [--test] [--web]" >&2; exit 2 ;;
    esac
done

packages="cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev libx11-dev libxi-dev fonts-ipafont-gothic libpng-dev gettext"
# The browser build: WebAssembly from Debian's clang, libc++ and binaryen,
# and the page's modules bundled into one script by esbuild.
# llvm-14 brings llvm-ar-14 and llvm-ranlib-14: GNU ar cannot index wasm
# objects, and clang-14 only recommends llvm-14.
web_packages="clang-14 lld-14 llvm-14 wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32 binaryen esbuild"
if $want_web; then
    packages="$packages $web_packages python3"
fi
if $want_test; then
    packages="$packages libgtest-dev libbenchmark-dev libxtst-dev xvfb clang libclang-rt-14-dev locales man-db groff-base lintian appstream desktop-file-utils dpkg-dev file"
    # The desktop game is also played on native Wayland (weston, nested in
    # the test's Xvfb) and against a private sound server the test can stop.
    packages="$packages weston pulseaudio pulseaudio-utils"
    # Full screen is played under a window manager: with none, SDL's full
    # screen does not come back.
    packages="$packages openbox"
    # The page is tested in three engines: Chromium, Firefox ESR, and
    # WebKitGTK through WebKitWebDriver and its MiniBrowser (under Xvfb),
    # zoomed by a key that xdotool types there.
    packages="$packages $web_packages chromium firefox-esr webkit2gtk-driver xdotool"
    # node and npm may come from elsewhere than Debian; only missing commands are installed.
    command -v node >/dev/null 2>&1 || packages="$packages nodejs"
    command -v npm >/dev/null 2>&1 || packages="$packages npm"
fi

missing=""
for p in $packages; do
    case " $missing " in *" $p "*) continue ;; esac
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

echo "Installing missing packages:$missing"
if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "These packages are missing and neither root nor sudo is available:$missing" >&2
    exit 1
fi
$as_root apt-get update -q
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -q --no-install-recommends $missing
