#!/usr/bin/env bash
# The balance run: whole runs of the game played headless from seeds, by the scripted players "idle",
# "greedy", "builder" and "newplayer" (greedy's play with the new-player help on), in every chapter and in
# Endless, and the table of how they went.
# The seeds are split over one process per core (one range of seeds each); the table is a function of
# the seeds, so the same command prints the same table.
#
# Usage: scripts/balance.sh [--seeds N] [--first S] [--modes LIST] [--strategies LIST] [--jobs N]
#                           [--max-wave N] [--preset NAME | --build-dir DIR] [--check] [--check-builder-final]
#   --seeds N       seeds per mode and strategy (default 200), from --first (default 1)
#   --modes         ChapterCfg ids and "Endless" (default Chapter_1,Chapter_2,Chapter_3,Endless)
#   --strategies    default idle,greedy,builder,newplayer
#   --jobs N        processes (default: the number of cores)
#   --max-wave N    an Endless run stops at this wave (default 40)
#   --preset NAME   builds quillfen-balance and the bundles with this CMake preset first (default release)
#   --build-dir DIR uses an existing build folder as it is, without building
#   --check         fails when a run does not reach its end, an "idle" run wins a chapter's final fight, or a
#                   fight runs to the time limit with a player and an enemy melee role standing diagonal out
#                   of reach for its last 5 s (a stall)
#   --check-builder-final  fails when "builder" wins the final fight in fewer than a third of its Chapter_1
#                   runs (about 60 % win it)
# The checks hold on any seeds: CI runs them over a few dozen fixed seeds (docs/notes/balance.md).
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=200 first=1 jobs="$(nproc)" max_wave=40 preset=release build_dir="" check=()
modes="Chapter_1,Chapter_2,Chapter_3,Endless" strategies="idle,greedy,builder,newplayer"
while (($#)); do
  case "$1" in
    --seeds) seeds="$2"; shift 2 ;;
    --first) first="$2"; shift 2 ;;
    --modes) modes="$2"; shift 2 ;;
    --strategies) strategies="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --max-wave) max_wave="$2"; shift 2 ;;
    --preset) preset="$2"; shift 2 ;;
    --build-dir) build_dir="$2"; shift 2 ;;
    --check) check+=(--require-idle-loss); shift ;;
    --check-builder-final) check+=(--require-builder-final); shift ;;
    *) echo "balance.sh: unknown argument '$1' (see the head of this script)" >&2; exit 2 ;;
  esac
done
for number in "$seeds" "$first" "$jobs" "$max_wave"; do
  [[ "$number" =~ ^[0-9]+$ ]] || { echo "balance.sh: '$number' is not a number" >&2; exit 2; }
done
((jobs >= 1)) || jobs=1
((jobs <= seeds)) || jobs="$seeds"
((jobs >= 1)) || jobs=1

if [[ -z "$build_dir" ]]; then
  build_dir="build/$preset"
  # A compiler cache, where the machine has one, keeps the build quick on a machine that built before.
  if command -v ccache >/dev/null; then
    export CMAKE_C_COMPILER_LAUNCHER="${CMAKE_C_COMPILER_LAUNCHER:-ccache}" CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"
  fi
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs" --target quillfen-balance quillfen_data >&2
fi
bin="$build_dir/quillfen-balance"
[[ -x "$bin" ]] || { echo "balance.sh: $bin is missing" >&2; exit 1; }

out="$build_dir/balance"
rm -rf "$out" && mkdir -p "$out"
start=$(date +%s)
pids=()
for ((j = 0; j < jobs; ++j)); do
  from=$((first + j * seeds / jobs))
  to=$((first + (j + 1) * seeds / jobs))
  "$bin" play --bundles "$build_dir/AssetBundles" --data data --work "$out/work-$j" --from "$from" --to "$to" \
    --modes "$modes" --strategies "$strategies" --max-wave "$max_wave" >"$out/runs-$j.txt" 2>"$out/log-$j.txt" &
  pids+=("$!")
done
failed=0
for ((j = 0; j < jobs; ++j)); do
  if ! wait "${pids[$j]}"; then
    echo "balance.sh: process $j failed; see $out/log-$j.txt" >&2
    failed=1
  fi
done
((failed == 0)) || exit 1
"$bin" table "${check[@]}" "$out"/runs-*.txt
echo "balance.sh: $seeds seeds x ($modes) x ($strategies) in $(( $(date +%s) - start )) s over $jobs processes" >&2
