#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
quillfen_install_deps

jobs="$(nproc)"
# The three trees below take about 7 GiB together; say so before a build dies half-way on a full disk.
free_kib="$(df -Pk . | awk 'NR == 2 { print $4 }')"
if [ "${free_kib:-0}" -lt $((8 * 1024 * 1024)) ]; then
  echo "test.sh: only $((free_kib / 1024)) MiB free here; the sanitizer, release and fuzz trees need about 7 GiB" >&2
fi
# A compiler cache, where the machine has one, keeps the three builds below quick on a machine that built before.
if command -v ccache >/dev/null; then
  export CMAKE_C_COMPILER_LAUNCHER="${CMAKE_C_COMPILER_LAUNCHER:-ccache}" CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"
fi
cmake --preset asan
cmake --build --preset asan -j "$jobs"

# The sanitizer tests end on one long window playthrough that holds a single core for minutes, so the
# optimised clang tree and the fuzz targets build beside them, at a lower priority, in that idle time.
# A fight is a function of its seed, its teams and the player's inputs: clang must build the game with the
# same warnings as errors and play the pinned fights to the same outcome and hashes as gcc (the determinism
# tests at every frame rate too). It is a release build: it also checks that no debug panel is compiled in.
# It builds every target (the game, the tools, every test and bench binary), so an optimised tree is known
# to build whole with warnings as errors, not only the game.
mkdir -p build
side_log="build/test-side-builds.log"
(
  nice -n 10 cmake --preset clang
  nice -n 10 cmake --build --preset clang -j "$jobs"
  if command -v clang++ >/dev/null; then
    nice -n 10 cmake --preset fuzz
    nice -n 10 cmake --build --preset fuzz -j "$jobs" --target quillfen_fuzz
  fi
) >"$side_log" 2>&1 &
side_builds=$!
tests_rc=0
ctest --preset asan -j "$jobs" || tests_rc=$?
side_rc=0
wait "$side_builds" || side_rc=$?
if [ "$side_rc" -ne 0 ]; then
  tail -80 "$side_log" >&2
  echo "test.sh: the clang or fuzz build failed (the whole log: $side_log)" >&2
fi
if [ "$tests_rc" -ne 0 ] || [ "$side_rc" -ne 0 ]; then
  exit 1
fi

QUILLFEN_SOURCE_DIR="$PWD" QUILLFEN_BINARY_DIR="$PWD/build/clang" \
  build/clang/app_tests --gtest_filter='FirstFight.TheFightOfAFixedSeedAndTeamsIsPinned:FightDeterminism.*:DebugToolsBuild.*'

# The fuzz targets, briefly, on their seeds (clang's libFuzzer; skipped without clang).
if command -v clang++ >/dev/null; then
  QUILLFEN_FUZZ_JOBS="$jobs" scripts/fuzz.sh --brief 2000
else
  echo "test.sh: clang++ is missing, the fuzz targets were not run" >&2
fi
