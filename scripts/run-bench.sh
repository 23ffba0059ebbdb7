#!/usr/bin/env bash
# Builds the benchmarks in a release build and runs them all, or the ones
# whose executable names are given as arguments.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
build="$top/build/bench"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DORV_BUILD_TESTS=OFF -DORV_BUILD_BENCH=ON >/dev/null
cmake --build "$build"
if [ $# -eq 0 ]; then
    set -- $(cd "$build/bench" && find . -type f -perm -u+x -name 'bench_*' -printf '%f\n' | sort)
fi
for b in "$@"; do
    exe=$(find "$build/bench" -type f -name "$b" | head -n 1)
    echo "== $b"
    if [ "$b" = bench_startup ] || [ "$b" = bench_parameterswindow ]; then
        # Also measured under X with OpenGL, so it runs on a virtual screen.
        xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" \
            "$top/tests/support/run-isolated.sh" "$exe"
    else
        "$top/tests/support/run-isolated.sh" "$exe"
    fi
done
