#!/usr/bin/env bash
# Installs what is missing, builds the test suite (under AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test. Ends with CTest's summary.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
build="$top/build/tests"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DORV_SANITIZE=ON -DORV_FUZZ=ON -DORV_BUILD_TESTS=ON >/dev/null
cmake --build "$build"
cd "$build"
exec ctest --output-on-failure -j "$(nproc)" "$@"
