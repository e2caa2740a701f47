#!/usr/bin/env bash
# The browser test as part of the suite: runs `scripts/web --test` where the browser build's tools
# are installed and its libraries built (scripts/web installs and builds them once; scripts/setup
# does not), and skips otherwise: building the libraries from source takes longer than the rest of
# the suite together.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
missing=()
command -v emcc >/dev/null || missing+=(emscripten)
command -v chromium >/dev/null || missing+=(chromium)
if [ ${#missing[@]} -gt 0 ]; then
  needed="${missing[*]}"
  echo "SKIPPED: the browser test needs ${needed// / and }; run scripts/web --test once to install them"
  exit 77
fi
if [ ! -d "$root/build/web-deps/prefix" ]; then
  echo "SKIPPED: the browser build's libraries are not built here; run scripts/web --test once to build them"
  exit 77
fi
exec "$root/scripts/web" --test
