#!/usr/bin/env bash
# The browser test as part of the suite: runs `scripts/web --test` where the browser build's tools
# are installed (scripts/web installs them; scripts/setup does not), and skips otherwise.
set -uo pipefail
missing=()
command -v emcc >/dev/null || missing+=(emscripten)
command -v chromium >/dev/null || missing+=(chromium)
if [ ${#missing[@]} -gt 0 ]; then
  needed="${missing[*]}"
  echo "SKIPPED: the browser test needs ${needed// / and }; run scripts/web --test once to install them"
  exit 77
fi
exec "$(dirname "$0")/../../scripts/web" --test
