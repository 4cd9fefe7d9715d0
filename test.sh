#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test, optimised and under the sanitizers.
# Needs no display.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install.sh play test
for preset in release sanitize; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
