#!/usr/bin/env bash
# Brings the translation sources named (all of this folder's without a name)
# up to date with the texts in the code: new texts are added unfinished,
# texts no longer in the code are dropped, finished translations are kept.
# A file named orvandel_LANGUAGE.ts that does not exist yet is created.
#   update.sh [FILE.ts...]
# LUPDATE names Qt's lupdate if it is not /usr/lib/qt6/bin/lupdate.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}

files=()
for file in "$@"; do files+=("$(realpath -m "$file")"); done
[ ${#files[@]} -eq 0 ] && files=("$here"/orvandel_*.ts)

# The window program's texts live in these folders; the command line's
# output and messages stay in English and are not translated.
cd "$(dirname "$here")"
for file in "${files[@]}"; do
  language=$(basename "$file" .ts)
  "$lupdate" -silent -extensions cpp,h -locations none -no-obsolete -I . \
    -source-language en -target-language "${language#orvandel_}" app platform render ui -ts "$file"
done
