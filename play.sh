#!/usr/bin/env bash
# Installs what is missing, builds the game and its sample disc, and plays. Arguments go to the
# game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install.sh" play
(
    cd "$root"
    [[ -f build/release/build.ninja ]] || cmake --preset release
    cmake --build --preset release --target marrowdeep sample_disc
) >&2
exec "$root/build/release/marrowdeep" "$@"
