#!/bin/sh
# Installs the Debian packages that pompel needs, and only those that are missing.
#   scripts/install-deps.sh          what building and playing needs
#   scripts/install-deps.sh --test   also what the tests, benchmarks and fuzzer need
set -eu

packages="cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev libx11-dev libxi-dev fonts-ipafont-gothic libpng-dev"
if [ "${1:-}" = "--test" ]; then
    packages="$packages libgtest-dev libbenchmark-dev libxtst-dev xvfb clang libclang-rt-14-dev"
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
