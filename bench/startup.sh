#!/usr/bin/env bash
# Cold start of the release build against the floor program, in the same run: to the window's
# first paint ("Đang mở…") and to the first paint of the shell; then the peak resident memory of
# the idle application.
# Needs: hyperfine and GNU time (apt-get install hyperfine time). Platform: offscreen by default;
# set QT_QPA_PLATFORM=xcb under a display (or xvfb-run) for a real window system.
set -euo pipefail
cd "$(dirname "$0")/.."

[ -f build-bench/CMakeCache.txt ] || cmake --preset bench
cmake --build --preset bench --target brelmora startup_floor

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
app=build-bench/bin/brelmora
floor=build-bench/bin/startup_floor

hyperfine --warmup 3 --runs "${RUNS:-30}" --export-json "${data}/startup.json" \
  -n floor "$floor" \
  -n window "$app --data-dir $data/d --exit-after-first-paint" \
  -n shell "$app --data-dir $data/d --exit-after-start 0"
python3 - "$data/startup.json" <<'PY'
import json, sys
r = {x["command"]: x for x in json.load(open(sys.argv[1]))["results"]}
f = r["floor"]["median"]
for name in ("window", "shell"):
    a = r[name]["median"]
    print(f"median floor {f*1000:.1f} ms, {name} painted {a*1000:.1f} ms, ratio {a/f:.2f}")
PY

# Peak resident memory of the application idling 3 s after its shell painted.
/usr/bin/time -f 'idle peak RSS %M KiB' "$app" --data-dir "$data/d" --exit-after-start 3000 >/dev/null
