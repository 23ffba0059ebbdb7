#!/usr/bin/env bash
# Runs one test binary in a throw-away HOME and working directory, headless,
# with the C locale and a fixed time zone, so results never depend on the
# developer's machine and nothing is left behind.
set -u
scratch=$(mktemp -d "${TMPDIR:-/tmp}/orv-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/cache" "$scratch/runtime" "$scratch/work"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home"
export XDG_CACHE_HOME="$scratch/cache"
export XDG_RUNTIME_DIR="$scratch/runtime"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export QT_QUICK_BACKEND="${QT_QUICK_BACKEND:-software}"
export LC_ALL="${ORV_TEST_LC_ALL:-C}"
export TZ="${TZ:-UTC}"
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# Full stacks for leak reports, so the suppressions can match frames inside
# Qt's plugins (the software renderer keeps its textures until exit).
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:fast_unwind_on_malloc=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$scratch/work"
"$@"
