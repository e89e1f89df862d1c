#!/usr/bin/env bash
# The soak: FIGHTS headless fights of random teams from the shipped roles (default 10000), under
# AddressSanitizer, UndefinedBehaviorSanitizer and the leak checker, split over one process per core.
# Usage: scripts/soak.sh [FIGHTS] [TEAM_MAX]. Exits non-zero when any shard crashed, leaked or failed.
set -euo pipefail
cd "$(dirname "$0")/.."
fights="${1:-10000}"
team_max="${2:-10}"
shards="$(nproc)"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$shards" --target app_soak quillfen_data
logs="build/asan/soak"
rm -rf "$logs" && mkdir -p "$logs"
start=$(date +%s)
pids=()
for ((shard = 0; shard < shards; ++shard)); do
  QUILLFEN_SOURCE_DIR="$PWD" QUILLFEN_BINARY_DIR="$PWD/build/asan" QUILLFEN_SOAK_FIGHTS="$fights" \
    QUILLFEN_SOAK_SHARDS="$shards" QUILLFEN_SOAK_SHARD="$shard" QUILLFEN_SOAK_TEAM_MAX="$team_max" \
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    build/asan/app_soak >"$logs/shard-$shard.log" 2>&1 &
  pids+=("$!")
done
failed=0
for ((shard = 0; shard < shards; ++shard)); do
  if ! wait "${pids[$shard]}"; then
    echo "soak: shard $shard failed; see $logs/shard-$shard.log" >&2
    failed=1
  fi
done
grep -h "^soak shard" "$logs"/shard-*.log || true
echo "soak: $fights fights in $(( $(date +%s) - start )) s over $shards processes"
exit "$failed"
