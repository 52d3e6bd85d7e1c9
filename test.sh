#!/usr/bin/env bash
# Installs what is missing, builds the dev preset and runs the whole test suite offscreen.
# Arguments are passed to ctest (for example -R Database).
set -euo pipefail
cd "$(dirname "$0")"

scripts/ensure-deps.sh
# Paths relative to the checkout, so ccache reuses objects built from another clone of the
# same sources.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
[ -f build/CMakeCache.txt ] || cmake --preset dev
cmake --build --preset dev
export QT_QPA_PLATFORM=offscreen
exec ctest --preset dev "$@"
