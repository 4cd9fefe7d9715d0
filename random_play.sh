#!/usr/bin/env bash
# Plays every character in every scene of the sample game with random controller input, under the
# sanitizers, and tells what went wrong for the player; then Corvel on Stingmeadow's bungee cord.
# Ten minutes of game time each by default.
#
#     ./random_play.sh [SECONDS [SEEDS [JOBS]]]
set -euo pipefail
cd "$(dirname "$0")"

seconds=${1:-600}
seeds=${2:-1}
jobs=${3:-3}

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --target marrowdeep_random_play
player=build/sanitize/marrowdeep_random_play

runs=()
for seed in $(seq 1 "$seeds"); do
    for scene in MD00 MD01 MD02 DR01 SW01 QB01; do
        for who in corvel grumbo tewla; do
            runs+=("$scene $who $seconds $seed")
        done
    done
    runs+=("SW01 corvel $seconds $seed cord")
done
printf '%s\n' "${runs[@]}" | xargs -P "$jobs" -L 1 "$player" 2>&1
