#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh game
[ -f build/release/build.ninja ] || cmake --preset release -DQUELBOR_DEVELOPMENT=OFF
cmake --build --preset release --target quelbor
exec build/release/quelbor
