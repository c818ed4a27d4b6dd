#!/usr/bin/env bash
# Fails when processor-specific code (intrinsics, vector extensions, target
# attributes, questions to the processor) appears outside the folder that
# keeps it with its portable twins.
#   confined_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
pattern='[a-z]mmintrin\.h|__m(128|256|512)|\b_mm(256|512)?_[a-z]|vector_size|(__attribute__ *\(\( *|gnu::)target|__builtin_cpu_'
found=$(grep -rnE "$pattern" --include='*.cpp' --include='*.h' app base cli geometry platform render ui |
        grep -v '^platform/raster/simd/' || true)
if [ -n "$found" ]; then
  echo "processor-specific code outside platform/raster/simd:"
  echo "$found"
  exit 1
fi
echo "processor-specific code only in platform/raster/simd"
