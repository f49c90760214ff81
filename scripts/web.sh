#!/bin/sh
# The game in a browser. Installs what is missing, builds the static site
# into build-web/site/ and serves it at http://127.0.0.1:PORT/ (8000 unless
# given); Ctrl+C stops the server.
#   scripts/web.sh [PORT]
#   scripts/web.sh --build    only builds the site
set -eu
cd "$(dirname "$0")/.."

port=8000
build_only=false
case "${1:-}" in
    --build) build_only=true ;;
    "") ;;
    *[!0-9]*)
        echo "usage: scripts/web.sh [PORT] | scripts/web.sh --build" >&2
        exit 2 ;;
    *) port=$1 ;;
esac

scripts/install-deps.sh --web
cmake --preset web
cmake --build --preset web -j "$(nproc)" --target site
echo "The site is in build-web/site/."
$build_only && exit 0

echo "Serving it at http://127.0.0.1:$port/ (Ctrl+C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
