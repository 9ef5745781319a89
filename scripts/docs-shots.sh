#!/usr/bin/env bash
# Writes docs/images/ from the game itself: the scenario and window tests that picture the maps and windows
# run in the debug build, and the pictures they write are copied over. Run it after a change of looks.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset debug >/dev/null
cmake --build --preset debug --target game_tests
export ASAN_OPTIONS=detect_leaks=0
build/debug/tests/game_tests --gtest_brief=1 --gtest_filter='FirstPlay.TheFirstLevelIsGuided*:ProductionFloorScenario.Map02*:FullLevelScenario.*:WindowGallery.MetaWindows'
shots=build/debug/screenshots gallery=build/debug/window_shots/gallery
mkdir -p docs/images
cp "$shots/tutorial_Tul_3.png" docs/images/first-steps.png
cp "$shots/map02_production_floor.png" docs/images/second-map.png
cp "$shots/map05_fully_built.png" docs/images/fifth-map.png
cp "$gallery/shop_en.png" docs/images/shop.png
echo "docs-shots: docs/images/ written"
