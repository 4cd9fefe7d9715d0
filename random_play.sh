#!/usr/bin/env bash
# Plays every character in every scene of the sample game with random controller input, under the
# sanitizers, and tells what went wrong for the player; then Corvel on Stingmeadow's bungee cord.
# Ten minutes of game time each by default.
#
#     ./random_play.sh [SECONDS [SEEDS [JOBS [SCENE...]]]]
#
# Scenes named after the jobs take the place of the whole list, and leave out the cord.
set -euo pipefail
cd "$(dirname "$0")"

seconds=${1:-600}
seeds=${2:-1}
jobs=${3:-3}
scenes=("${@:4}")
if ((${#scenes[@]} == 0)); then
    scenes=(MD00 MD01 MD02 MD03 MD09 DR01 GY01 OJ01 SW01 QB01 QB02 B101 B201 B303 B302)
    cord=1
fi

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --target marrowdeep_random_play
player=build/sanitize/marrowdeep_random_play

runs=()
for seed in $(seq 1 "$seeds"); do
    for scene in "${scenes[@]}"; do
        for who in corvel grumbo tewla; do
            runs+=("$scene $who $seconds $seed")
        done
    done
    if [[ -v cord ]]; then
        runs+=("SW01 corvel $seconds $seed cord")
    fi
done
# Each game makes a folder for its cards, and ends at once without removing it: they all go in one
# folder of this run's own, removed when the run ends however it ends.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/marrowdeep-random-play-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
printf '%s\n' "${runs[@]}" | TMPDIR=$scratch xargs -P "$jobs" -L 1 "$player" 2>&1
