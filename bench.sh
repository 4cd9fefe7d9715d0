#!/usr/bin/env bash
# Builds and runs the benchmarks; an argument picks some by name. docs/performance.md has the
# figures. Each runs in a process of its own, since a process can hold only one game.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install.sh play
cmake --preset release >/dev/null
cmake --build --preset release --target marrowdeep_bench

bench=build/release/marrowdeep_bench
for name in $($bench --benchmark_list_tests --benchmark_filter="${1:-.}" | cut -d/ -f1 | uniq); do
    $bench --benchmark_filter="^$name(/|\$)" 2>/dev/null | tail -n +4
done
