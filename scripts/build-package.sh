#!/usr/bin/env bash
# Builds the Debian package orvandel_VERSION_ARCH.deb from a Release build of
# its own in BUILD_DIR and writes it to OUTPUT_DIR. It installs nothing:
# what it needs must be there (./package.sh installs it first).
#   build-package.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail
build=$(realpath -m "$1") output=$(realpath -m "$2")
cd "$(dirname "$0")/.."

# The flags Debian builds its packages with, all hardening included; none
# changes floating-point results.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CPPFLAGS="$(dpkg-buildflags --get CPPFLAGS)"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $CPPFLAGS"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
cmake --preset package -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)"
mkdir -p "$output"
cpack --config "$build/CPackConfig.cmake" -B "$output" >/dev/null
