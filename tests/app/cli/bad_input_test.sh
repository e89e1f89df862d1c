#!/usr/bin/env bash
# The game started on damaged files, end to end: a corrupted settings file, a corrupted save and a corrupted
# bundle. Each time the game must say what is wrong, keep the damaged file aside (never overwrite it), and start,
# or exit with a clear message when it cannot start. Usage: bad_input_test.sh GAME_BINARY
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

run_game() {  # run_game HOME_DIR LOG [GAME]: the game headless for some frames, with its own config and data
  local home="$1" log="$2" exe="${3:-$game}"
  set +e
  XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" ASAN_OPTIONS=detect_leaks=0 \
    "$exe" --headless --frames 240 >"$log" 2>&1
  local rc=$?
  set -e
  echo "$rc"
}

# A settings file that is not JSON: moved aside as unreadable, the game starts on defaults.
home="$work/settings"
mkdir -p "$home/config/quillfen"
printf '{"ints": {"IsSpeed' >"$home/config/quillfen/settings.json"
rc=$(run_game "$home" "$work/settings.log")
[[ "$rc" == 0 ]] || { cat "$work/settings.log"; fail "the game did not start on a damaged settings file (exit $rc)"; }
grep -q "unreadable" "$work/settings.log" || { cat "$work/settings.log"; fail "the damaged settings file was not reported"; }
ls "$home/config/quillfen/" | grep -q "settings.json.unreadable" || fail "the damaged settings file was not kept aside"
grep -q '"ints": {"IsSpeed' "$home/config/quillfen/"settings.json.unreadable* || fail "the kept settings file changed"

# A player save that is not a save: moved aside, a new profile starts.
home="$work/save"
mkdir -p "$home/data/quillfen/saves"
printf 'not a save at all' >"$home/data/quillfen/saves/quillfen.playerdata"
rc=$(run_game "$home" "$work/save.log")
[[ "$rc" == 0 ]] || { cat "$work/save.log"; fail "the game did not start on a damaged save (exit $rc)"; }
if [[ -e "$home/data/quillfen/saves/quillfen.playerdata.corrupt" ]]; then
  grep -q "cannot be read" "$work/save.log" || { cat "$work/save.log"; fail "the damaged save was not reported"; }
  [[ "$(cat "$home/data/quillfen/saves/quillfen.playerdata.corrupt")" == "not a save at all" ]] ||
    fail "the kept save changed"
else
  # A build whose start does not read the player record yet must leave the file alone.
  [[ "$(cat "$home/data/quillfen/saves/quillfen.playerdata")" == "not a save at all" ]] ||
    fail "the damaged save was overwritten"
fi

# A bundle cut short: the game refuses it with a message naming it, and starts without it or exits clearly.
bundles="$(dirname "$game")/AssetBundles"
[[ -d "$bundles" ]] || fail "no packed bundles beside the game"
copy="$work/bundle"
mkdir -p "$copy"
cp -r "$bundles" "$copy/AssetBundles"
ln "$game" "$copy/quillfen" 2>/dev/null || cp "$game" "$copy/quillfen"
victim="$copy/AssetBundles/assets.resources.config.rolecfg.ab"
[[ -f "$victim" ]] || victim="$(ls "$copy"/AssetBundles/*.ab | head -1)"
head -c 40 "$victim" >"$victim.cut" && mv "$victim.cut" "$victim"
mkdir -p "$work/bundle-home"
rc=$(run_game "$work/bundle-home" "$work/bundle.log" "$copy/quillfen")
if [[ "$rc" != 0 ]]; then
  grep -q "quillfen: " "$work/bundle.log" || { cat "$work/bundle.log"; fail "exit $rc without a clear message"; }
fi
grep -qi "$(basename "$victim")\|rolecfg" "$work/bundle.log" || { cat "$work/bundle.log"; fail "the damaged bundle was not named"; }
echo "bad input: settings, save and bundle handled"
