#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts Brelmora Studio Pro.
# Arguments are passed to the application (for example --data-dir DIR).
set -euo pipefail
cd "$(dirname "$0")"

scripts/ensure-deps.sh
# Paths relative to the checkout, so ccache reuses objects built from another clone of the
# same sources.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
[ -f build-release/CMakeCache.txt ] || cmake --preset release
cmake --build --preset release
exec build-release/bin/brelmora "$@"
