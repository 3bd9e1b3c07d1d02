#!/usr/bin/env bash
# Fuzzes one target for so many seconds, for example: tests/fuzz/run.sh template 300
# What it learns and finds stays in build/fuzz; give a finding to the target's program to see it again.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake --preset fuzz
cmake --build --preset fuzz --target "fuzz_$1"
mkdir -p "build/fuzz/corpus/$1"
# Nobody sees the pictures, so the software rasteriser may skip them.
LP_NO_RAST=1 exec "build/fuzz/fuzz_$1" "build/fuzz/corpus/$1" "tests/fuzz/$1" -dict=tests/fuzz/words.dict \
    -artifact_prefix="build/fuzz/$1-" -max_total_time="${2:-300}" -max_len=2048 -len_control=0 -timeout=20
