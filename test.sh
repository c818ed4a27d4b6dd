#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")"

# The tests build the benchmarks and the Debian package too.
./scripts/install-deps.sh runtime build test bench package
cmake --preset test >/dev/null
cmake --build --preset test -j "$(nproc)"
ctest --preset test -j "$(nproc)"
