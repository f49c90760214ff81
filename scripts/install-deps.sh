#!/bin/sh
# Installs the Debian packages that pompel needs, and only those that are missing.
#   scripts/install-deps.sh          what building and playing needs
#   scripts/install-deps.sh --test   also what the tests, benchmarks and fuzzer need
#   scripts/install-deps.sh --web    also what building and serving the browser site needs
set -eu

packages="cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev libx11-dev libxi-dev fonts-ipafont-gothic libpng-dev gettext"
if [ "${1:-}" = "--test" ]; then
    packages="$packages libgtest-dev libbenchmark-dev libxtst-dev xvfb clang libclang-rt-14-dev locales man-db groff-base lintian appstream desktop-file-utils dpkg-dev file"
fi
# The browser build: WebAssembly from Debian's clang, libc++ and binaryen.
web_packages="clang-14 lld-14 wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32 binaryen"
if [ "${1:-}" = "--web" ]; then
    packages="$packages $web_packages python3"
fi
if [ "${1:-}" = "--test" ]; then
    packages="$packages $web_packages chromium"
    # node and npm may come from elsewhere than Debian; only missing commands are installed.
    command -v node >/dev/null 2>&1 || packages="$packages nodejs"
    command -v npm >/dev/null 2>&1 || packages="$packages npm"
fi

missing=""
for p in $packages; do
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
