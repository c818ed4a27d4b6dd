#!/usr/bin/env bash
# Installs the build into a staging folder and checks what lands there.
#   installed_files_test.sh BUILD_DIR FILE_LIST
set -euo pipefail
here=$(dirname "$0")
. "$here/installed_checks.sh"

build=$1 list=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
check_file_list "$stage/usr" "$list" LICENSE README.md
check_desktop_files "$stage/usr"
check_manuals_cover_help "$stage/usr"
echo "installed files as expected"
