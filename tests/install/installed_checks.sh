# Checks shared by the install and the package tests, on a tree whose
# programs and data lie under PREFIX (such as STAGE/usr).

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The files under the prefix, one a line, as the list in installed_files.txt
# plus the documentation given as further arguments.
check_file_list() {
  local prefix=$1 expected=$2
  shift 2
  local wanted
  wanted=$( (cat "$expected"; printf 'share/doc/orvandel/%s\n' "$@") | LC_ALL=C sort)
  local found
  found=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
  if [ "$found" != "$wanted" ]; then
    diff <(echo "$wanted") <(echo "$found") >&2 || true
    fail "the installed files differ from the list (< expected, > installed)"
  fi
}

# The desktop entry, the metainfo and the manual pages pass their validators,
# the icon sizes are what their folders say, and the entry names the icon and
# the window class the program uses.
check_desktop_files() {
  local prefix=$1 id=org.orvandel.Orvandel
  desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
  grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the desktop entry names another icon"
  grep -qx "StartupWMClass=orvandel" "$prefix/share/applications/$id.desktop" ||
    fail "the desktop entry expects another window class"
  grep -qx "Categories=Education;Math;" "$prefix/share/applications/$id.desktop" || fail "the categories"
  local png size
  for png in "$prefix"/share/icons/hicolor/*x*/apps/$id.png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
    read -r -a header <<<"$(od -An -tu1 -j16 -N8 "$png")"
    local width=$(((header[2] << 8) | header[3])) height=$(((header[6] << 8) | header[7]))
    [ "${width}x${height}" = "$size" ] || fail "$png is ${width}x${height}"
  done
  local page warnings
  for page in "$prefix"/share/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
  done
}

# Every command and option that the programs' help names is in their manual.
check_manuals_cover_help() {
  local prefix=$1 program manual words word
  for program in orvandel orvandel-cli; do
    manual=$(LC_ALL=C MANWIDTH=200 man -l "$prefix/share/man/man1/$program.1.gz" 2>/dev/null)
    words=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/$program" --help | grep -o -- '--[a-z][a-z-]*')
    if [ "$program" = orvandel-cli ]; then
      local commands command
      commands=$("$prefix/bin/$program" --help | sed -n '/^commands:/,/^$/p' | awk '/^  [a-z]/ {print $1}')
      [ -n "$commands" ] || fail "orvandel-cli --help lists no commands"
      for command in $commands; do
        grep -qw -- "$command" <<<"$manual" || fail "the manual of $program lacks the command $command"
        words+=$'\n'$("$prefix/bin/$program" "$command" --help | grep -o -- '--[a-z][a-z-]*')
      done
    fi
    for word in $(sort -u <<<"$words"); do
      grep -q -- "$word" <<<"$manual" || fail "the manual of $program lacks $word"
    done
  done
}
