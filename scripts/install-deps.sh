#!/usr/bin/env bash
# Installs the Debian packages of the groups named (all groups without a
# name), asking apt only for the ones that are missing.
#   runtime  what the installed programs need to run
#   build    what building the programs needs
#   test     what the tests need, the checks of the installed files included
#   bench    what the benchmarks need
#   package  what making the Debian package needs
set -euo pipefail

declare -A groups=(
  [runtime]="libqt6widgets6 libqt6gui6 qt6-qpa-plugins qt6-translations-l10n libpng16-16 fonts-liberation2 fontconfig
             hicolor-icon-theme libquadmath0"
  [build]="g++ cmake make pkg-config qt6-base-dev qt6-base-dev-tools qt6-l10n-tools libgl-dev libxcb1-dev libpng-dev
           gzip"
  [test]="libgtest-dev libgmock-dev libbenchmark-dev libstb-dev locales xvfb xdotool xclip libx11-dev librsvg2-bin
          openbox icewm desktop-file-utils appstream man-db dpkg-dev lintian parallel"
  [bench]="libbenchmark-dev"
  [package]="dpkg-dev fakeroot file"
)

chosen=("$@")
[ ${#chosen[@]} -eq 0 ] && chosen=(runtime build test bench package)

packages=()
for group in "${chosen[@]}"; do
  if [ -z "${groups[$group]+set}" ]; then
    echo "install-deps.sh: no group '$group'; the groups are: ${!groups[*]}" >&2
    exit 2
  fi
  read -r -d '' -a members <<<"${groups[$group]}" || true
  packages+=("${members[@]}")
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "missing packages (${missing[*]}) and neither root nor sudo to install them" >&2
  exit 1
fi

echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
