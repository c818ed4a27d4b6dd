#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in Release and runs them;
# the closing table gives each target as a ratio to its yardstick.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh runtime build bench
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)"
# Repetitions give medians, which the ratio table prefers.
exec ./build/bench/bench/orvandel-bench --benchmark_repetitions=5 "$@"
