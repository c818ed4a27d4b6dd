#!/usr/bin/env bash
# Installs what is missing and builds the Debian package
# build/orvandel_VERSION_ARCH.deb from a Release build of its own.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh runtime build package
./scripts/build-package.sh build/package build
ls build/orvandel_*.deb
