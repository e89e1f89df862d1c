#!/usr/bin/env bash
# Installs what is missing, builds the Release game and starts it.
# Any arguments are passed on to the game (for example: --headless --frames 600).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
quillfen_install_deps

cmake --preset release
cmake --build --preset release -j "$(nproc)" --target quillfen quillfen_data
exec ./build/release/quillfen "$@"
