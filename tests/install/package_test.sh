#!/usr/bin/env bash
# Builds the Debian package in WORK_DIR, unpacks it without installing it,
# checks its files, runs its programs, and has lintian judge it. It installs
# nothing and leaves the checkout as it was, but for the test build.
#   package_test.sh SOURCE_DIR TEST_BUILD_DIR WORK_DIR FILE_LIST TEST_BUILD_CLI
set -euo pipefail
here=$(dirname "$0")
. "$here/installed_checks.sh"

source=$1 test_build=$2 work=$3 list=$4 test_cli=$5
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
touch "$stage/started"

rm -f "$work"/orvandel_*.deb
"$source/scripts/build-package.sh" "$work/build" "$work" >/dev/null
deb=$(ls "$work"/orvandel_*_*.deb)
[ "$(basename "$deb")" = "orvandel_1.0.0_$(dpkg --print-architecture).deb" ] || fail "package named $deb"
dpkg-deb -x "$deb" "$stage"
check_file_list "$stage/usr" "$list" changelog.gz copyright
check_desktop_files "$stage/usr"
check_manuals_cover_help "$stage/usr"

depends=$(dpkg-deb -f "$deb" Depends)
for package in fonts-liberation2 hicolor-icon-theme qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6core6 libpng16-16 libc6 libstdc++6; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done

[ "$("$stage/usr/bin/orvandel-cli" --version)" = "orvandel-cli 1.0.0" ] || fail "orvandel-cli --version"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$stage/usr/bin/orvandel" --version)" = "orvandel 1.0.0" ] ||
  fail "orvandel --version"
# The packaged Release build draws what the test build draws, text included.
"$stage/usr/bin/orvandel-cli" render 9 --crossings --statistics -o "$stage/packaged.bmp" || fail "render"
"$test_cli" render 9 --crossings --statistics -o "$stage/tested.bmp" || fail "render by the test build"
cmp -s "$stage/packaged.bmp" "$stage/tested.bmp" || fail "the packaged program draws another picture"

lintian --fail-on error --info --pedantic --display-experimental "$deb" || fail "lintian"

changed=$(find "$source" \( -path "$test_build" -o -path "$source/.git" \) -prune -o -newer "$stage/started" -print)
[ -z "$changed" ] || fail "the checkout changed outside the test build: $changed"
echo "package as expected"
