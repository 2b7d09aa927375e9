#!/usr/bin/env bash
# The web edition: builds the page into a folder that can be copied to any
# web server, and serves it on 127.0.0.1 for a look.
#   scripts/web.sh [DIR]           builds it (into build/wasm/site, and copies it to DIR when given)
#   scripts/web.sh serve [PORT]    builds it and serves build/wasm/site on http://127.0.0.1:PORT/ (8000)
#   scripts/web.sh bench [COLD-LOADS] [READINGS]
#                                  builds it and measures it in headless Chromium (bench/web/page_bench.mjs)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh test
cmake --preset wasm >/dev/null
cmake --build --preset wasm -j2 --target web_site
site=build/wasm/site
case "${1:-}" in
  serve)
    port="${2:-8000}"
    echo "The web edition: http://127.0.0.1:${port}/ (Ctrl+C ends)"
    exec python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
    ;;
  bench)
    [ -d tests/web/node_modules/puppeteer-core ] ||
      PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --prefix tests/web >/dev/null
    exec node bench/web/page_bench.mjs "$site" "${@:2}"
    ;;
  "") echo "The web edition: $site" ;;
  *)
    mkdir -p "$1"
    cp -R "$site"/. "$1"/
    echo "The web edition: $1"
    ;;
esac
