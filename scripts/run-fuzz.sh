#!/bin/sh
# Runs every fuzz target of a fuzz build for a number of seconds each, one after another.
# Each starts from its seed corpus (fuzz/corpus/NAME, kept in the repository) and from what
# earlier runs found (BUILD/corpus/NAME). A crash leaves its input in fuzz/crashes/; the
# command fails when any target failed. Usage: run-fuzz.sh BUILD SECONDS
set -u
cd "$(dirname "$0")/.."
build=$1
seconds=$2
mkdir -p fuzz/crashes
failed=""
for bin in "$build"/fuzz/fuzz_*; do
    [ -f "$bin" ] && [ -x "$bin" ] || continue
    name=$(basename "$bin")
    mkdir -p "$build/corpus/$name" "fuzz/corpus/$name"
    log="$build/$name.log"
    echo "== $name: $seconds s"
    if QT_QPA_PLATFORM=offscreen "$bin" -max_total_time="$seconds" -timeout=25 \
        -print_final_stats=1 -artifact_prefix="fuzz/crashes/$name-" \
        "$build/corpus/$name" "fuzz/corpus/$name" >"$log" 2>&1; then
        # The last status line (runs, coverage, features, speed).
        grep -E '^#[0-9]+' "$log" | tail -n 1
        grep -E '^stat::number_of_executed_units' "$log"
    else
        tail -n 40 "$log"
        echo "== $name FAILED (log: $log)"
        failed="$failed $name"
    fi
done
if [ -n "$failed" ]; then
    echo "Fuzz targets failed:$failed; inputs in fuzz/crashes/"
    exit 1
fi
