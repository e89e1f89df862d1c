#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
quillfen_install_deps

jobs="$(nproc)"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

# The fuzz targets, briefly, on their seeds (clang's libFuzzer; skipped without clang).
if command -v clang++ >/dev/null; then
  QUILLFEN_FUZZ_JOBS="$jobs" scripts/fuzz.sh --brief 2000
else
  echo "test.sh: clang++ is missing, the fuzz targets were not run" >&2
fi
