#!/usr/bin/env bash
# Installs what is missing, builds the application and starts it.
# Arguments after the script's name are passed to the application.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
build="$top/build/app"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DORV_BUILD_TESTS=OFF >/dev/null
cmake --build "$build"
exec "$build/src/app/OrvAssistant" "$@"
