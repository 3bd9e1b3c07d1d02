#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh game tests
cmake --preset release "$@"
cmake --build --preset release
ctest --preset release --parallel "$(getconf _NPROCESSORS_ONLN)"
