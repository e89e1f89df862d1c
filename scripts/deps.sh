#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
# Sourced by play.sh and test.sh. As root it runs apt-get; otherwise it uses
# sudo when that works without a prompt, and else prints the command and stops.
set -euo pipefail

QUILLFEN_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libpugixml-dev nlohmann-json3-dev libssl-dev libcurl4-openssl-dev
  fonts-noto-cjk fonts-dejavu-core
  xvfb xauth libboost-graph-dev python3 clang
)

quillfen_missing_packages() {
  local missing=()
  local p
  for p in "${QUILLFEN_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

quillfen_install_deps() {
  local missing
  missing="$(quillfen_missing_packages)"
  if [[ -z "${missing// /}" ]]; then
    return 0
  fi
  echo "Installing missing packages: $missing"
  local cmd=(apt-get install -y --no-install-recommends $missing)
  if [[ "$(id -u)" -eq 0 ]]; then
    DEBIAN_FRONTEND=noninteractive apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${cmd[@]}"
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo DEBIAN_FRONTEND=noninteractive apt-get update -qq
    sudo DEBIAN_FRONTEND=noninteractive "${cmd[@]}"
  else
    echo "Some packages are missing. Install them with:" >&2
    echo "  sudo apt-get update && sudo ${cmd[*]}" >&2
    exit 1
  fi
}
