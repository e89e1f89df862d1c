#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
# Sourced by play.sh and test.sh. As root it runs apt-get; otherwise it uses
# sudo when that works without a prompt, and else prints the command and stops.
# The tile art (crawl-tiles-data) is installed along with the rest, but the
# build does without it: when it alone is missing and cannot be installed,
# this says so and the game packs its placeholder art.
set -euo pipefail

# shellcheck disable=SC2034  # read through the name quillfen_missing_packages is given
QUILLFEN_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libpugixml-dev nlohmann-json3-dev libssl-dev libcurl4-openssl-dev zlib1g-dev
  fonts-noto-cjk fonts-dejavu-core
  xvfb xauth libboost-graph-dev python3 clang libclang-rt-14-dev
)
# shellcheck disable=SC2034
QUILLFEN_OPTIONAL_PACKAGES=(
  crawl-tiles-data
)

# The packages of the named list ("QUILLFEN_PACKAGES" unless told) that are not installed.
quillfen_missing_packages() {
  local -n list="${1:-QUILLFEN_PACKAGES}"
  local missing=()
  local p
  for p in "${list[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

quillfen_install_deps() {
  local required optional
  required="$(quillfen_missing_packages QUILLFEN_PACKAGES)"
  optional="$(quillfen_missing_packages QUILLFEN_OPTIONAL_PACKAGES)"
  local wanted="${required} ${optional}"
  if [[ -z "${wanted// /}" ]]; then
    return 0
  fi
  local cmd=(apt-get install -y --no-install-recommends $wanted)
  if [[ "$(id -u)" -eq 0 ]]; then
    echo "Installing missing packages: ${wanted}"
    DEBIAN_FRONTEND=noninteractive apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${cmd[@]}"
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    echo "Installing missing packages: ${wanted}"
    sudo DEBIAN_FRONTEND=noninteractive apt-get update -qq
    sudo DEBIAN_FRONTEND=noninteractive "${cmd[@]}"
  elif [[ -z "${required// /}" ]]; then
    echo "The tile art package is missing (${optional# }); the game uses its placeholder art." >&2
    echo "Install it with:  sudo apt-get update && sudo apt-get install -y ${optional}" >&2
  else
    echo "Some packages are missing. Install them with:" >&2
    echo "  sudo apt-get update && sudo ${cmd[*]}" >&2
    exit 1
  fi
}
