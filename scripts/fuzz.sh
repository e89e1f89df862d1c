#!/usr/bin/env bash
# The fuzz targets of tests/fuzz (clang's libFuzzer with ASan and UBSan, preset "fuzz").
#   scripts/fuzz.sh TARGET SECONDS   run one target for SECONDS on its corpus (kept in build/fuzz/corpus/TARGET)
#   scripts/fuzz.sh --brief RUNS     run every target RUNS times on its seeds, fixed random seed (what ./test.sh does)
#   scripts/fuzz.sh --all SECONDS [JOBS]  run every target for SECONDS on its corpus, JOBS at a time (default 5)
#                                    under nice, and print each one's executions and coverage (logs in build/fuzz/logs)
#   scripts/fuzz.sh --list           the targets
# Seeds come from the shipped data (tables, prefabs, bundles, the manifest), from the game's own
# writers (saves, run saves, a cloud record, a settings file) and from tests/fuzz/seeds.
# A crash leaves its input in build/fuzz/crashes/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(table_row table bundle manifest prefab animator settings player_save run_save cloud_record explore_map dialog_selection run_round)
build=build/fuzz

if [[ "${1:-}" == "--list" ]]; then
  printf '%s\n' "${targets[@]}"
  exit 0
fi
if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is not installed; the fuzz targets need clang's libFuzzer" >&2
  exit 2
fi

build_log="$(mktemp)"
if ! { cmake --preset fuzz && cmake --build --preset fuzz -j "${QUILLFEN_FUZZ_JOBS:-8}" --target quillfen_fuzz; } >"$build_log" 2>&1; then
  tail -60 "$build_log" >&2
  echo "fuzz.sh: the fuzz build failed" >&2
  rm -f "$build_log"
  exit 1
fi
rm -f "$build_log"

# Fresh seeds on every run, so they follow the data and the writers (one folder per
# run: several long runs may go at once).
seeds="$build/seeds.$$"
# Where the targets write their files (in memory when it can be).
QUILLFEN_FUZZ_SCRATCH="$(mktemp -d /dev/shm/quillfen-fuzz.XXXXXX 2>/dev/null || mktemp -d)"
export QUILLFEN_FUZZ_SCRATCH
trap 'rm -rf "$seeds" "$QUILLFEN_FUZZ_SCRATCH"' EXIT
mkdir -p "$seeds" "$build/crashes"
for target in "${targets[@]}"; do mkdir -p "$seeds/$target"; done
"$build/quillfen-fuzz-seeds" "$seeds"
python3 - "$seeds" "$build/AssetBundles" <<'PY'
import os, sys, pathlib
seeds, bundles = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
for table in sorted(pathlib.Path("data/Config").glob("*.txt")):
    text = table.read_bytes()
    name = table.stem.encode()
    (seeds / "table" / table.stem).write_bytes(name + b"\n" + text)
    for i, line in enumerate(text.split(b"\n")[:3]):
        (seeds / "table_row" / f"{table.stem}-{i}").write_bytes(name + b"\n" + line)
for prefab in sorted(pathlib.Path("data/Prefab").rglob("*.prefab.json")):
    (seeds / "prefab" / prefab.name).write_bytes(prefab.read_bytes())
for extra in pathlib.Path("tests/fuzz/seeds").glob("*/*"):
    target = seeds / extra.parent.name
    target.mkdir(exist_ok=True)
    (target / extra.name).write_bytes(extra.read_bytes())
for bundle in sorted(bundles.iterdir()):
    data = bundle.read_bytes()
    if bundle.name == "AssetBundles":
        # The manifest's JSON text inside its bundle.
        start, end = data.find(b"{"), data.rfind(b"}")
        (seeds / "manifest" / "manifest.json").write_bytes(data[start:end + 1])
    if len(data) <= 16384:
        (seeds / "bundle" / bundle.name).write_bytes(data)
PY

run_target() {
  local target="$1"; shift
  mkdir -p "$build/crashes"
  "$build/fuzz_$target" -artifact_prefix="$build/crashes/$target-" -max_len=65536 "$@"
}

if [[ "${1:-}" == "--brief" ]]; then
  runs="${2:?usage: fuzz.sh --brief RUNS}"
  for target in "${targets[@]}"; do
    scratch="$(mktemp -d)"
    echo "fuzz $target: $runs runs"
    # A fixed seed: the same build and data give the same runs, so a failure here is no fluke.
    if ! run_target "$target" -seed=1 -runs="$runs" "$scratch" "$seeds/$target" >"$scratch.log" 2>&1; then
      tail -40 "$scratch.log" >&2
      echo "fuzz $target failed; the input is in $build/crashes/" >&2
      rm -rf "$scratch" "$scratch.log"
      exit 1
    fi
    rm -rf "$scratch" "$scratch.log"
  done
  exit 0
fi

if [[ "${1:-}" == "--all" ]]; then
  seconds="${2:?usage: fuzz.sh --all SECONDS [JOBS]}"
  jobs="${3:-5}"
  mkdir -p "$build/logs"
  running=0
  for target in "${targets[@]}"; do
    mkdir -p "$build/corpus/$target"
    # One build and one set of seeds for all; each target writes under its own scratch folder.
    nice -n 10 "$build/fuzz_$target" -artifact_prefix="$build/crashes/$target-" -max_len=65536 \
      -rss_limit_mb=1536 -max_total_time="$seconds" -print_final_stats=1 "$build/corpus/$target" "$seeds/$target" \
      >"$build/logs/$target.log" 2>&1 &
    running=$((running + 1))
    if ((running >= jobs)); then
      wait -n || true
      running=$((running - 1))
    fi
  done
  wait || true
  failed=0
  printf '%-20s %14s %10s %10s %s\n' target executions coverage features result
  for target in "${targets[@]}"; do
    log="$build/logs/$target.log"
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
    last="$(grep -E '^#[0-9]+' "$log" | tail -1)"
    cov="$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")"
    ft="$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")"
    result=ok
    if grep -qE '^==[0-9]+==ERROR|deadly signal|runtime error:|SUMMARY: ' "$log" || [[ -z "$runs" ]]; then
      result="FAILED (see $log)"
      failed=1
    fi
    printf '%-20s %14s %10s %10s %s\n' "$target" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$result"
  done
  exit "$failed"
fi

target="${1:?usage: fuzz.sh TARGET SECONDS (or --brief RUNS, --all SECONDS, --list)}"
seconds="${2:?usage: fuzz.sh TARGET SECONDS}"
if [[ ! " ${targets[*]} " == *" $target "* ]]; then
  echo "fuzz.sh: unknown target $target (try --list)" >&2
  exit 2
fi
corpus="$build/corpus/$target"
mkdir -p "$corpus"
run_target "$target" -max_total_time="$seconds" -print_final_stats=1 "$corpus" "$seeds/$target"
