#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release
cmake --build --preset release --target brenlow
exec ./build/release/app/brenlow "$@"
