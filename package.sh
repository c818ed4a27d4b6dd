#!/usr/bin/env bash
# Installs what is missing and builds the Debian package
# build/orvandel_VERSION_ARCH.deb from a Release build of its own.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh runtime build package
# The flags Debian builds its packages with, all hardening included; none
# changes floating-point results.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CPPFLAGS="$(dpkg-buildflags --get CPPFLAGS)"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $CPPFLAGS"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
cmake --preset package >/dev/null
cmake --build --preset package -j "$(nproc)"
cpack --preset package >/dev/null
ls build/orvandel_*.deb
