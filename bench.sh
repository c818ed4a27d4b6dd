#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in Release and runs them;
# the closing table gives each target as a ratio to its yardstick.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DORVANDEL_TESTS=OFF -DORVANDEL_BENCH=ON >/dev/null
cmake --build build/release --target orvandel-bench -j "$(nproc)"
# Repetitions give medians, which the ratio table prefers.
exec ./build/release/bench/orvandel-bench --benchmark_repetitions=5 "$@"
