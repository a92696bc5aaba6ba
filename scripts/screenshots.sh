#!/usr/bin/env bash
# Builds the program in Release (build/release) and tours its window against the simulated
# transponder under a virtual X server (Debian's xvfb), once per model and scale: each page with
# its advanced settings shown and each selector at its longest entry, the About dialog, the
# vessel type selector's tip and open list, and on the Q-375 the Wi-Fi page in access point and
# client mode and while its mode changes. The PNGs go into a folder per model, q-375/ and
# unit-k-42/, under docs/screenshots/, and at QT_SCALE_FACTOR=1.25 into q-375-1.25/ and
# unit-k-42-1.25/. Look at every one after a change to the window. Not part of CI.
# Usage: scripts/screenshots.sh [output folder]   (default docs/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/screenshots}"

scripts/install-deps.sh screen
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DAIS_BUILD_TESTS=OFF > /dev/null
cmake --build build/release -j"$(nproc)" --target sim-transponder ais_screenshot_tour

work="$(mktemp -d)"
sim_pid=""
trap 'if [ -n "$sim_pid" ]; then kill "$sim_pid" 2>/dev/null || true; wait "$sim_pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
tour="$PWD/build/release/tools/screenshot-tour/ais_screenshot_tour"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

# Tours the window against a simulator of the model at the scale; the shots go into the folder.
tour_model() {
    local model="$1" folder="$out/$2" scale="$3"
    local sim_log="$work/sim-$model.log" port status=0
    coproc SIM { exec build/release/tools/sim-transponder/sim-transponder --model "$model" 2>"$sim_log"; }
    sim_pid=$SIM_PID
    # Its first line is the path of its terminal.
    if ! read -r -t 30 port <&"${SIM[0]}" || [ -z "$port" ]; then
        echo "The simulator of model $model did not start:" >&2
        cat "$sim_log" >&2
        return 1
    fi
    mkdir -p "$folder"
    rm -f "$folder"/*.png
    # The window writes its settings and log in its working folder; a private runtime folder
    # keeps Qt from warning about a session-less run.
    rm -rf "$work/run" "$work/runtime"
    mkdir -p "$work/run"
    mkdir -m 700 "$work/runtime"
    # The screen holds the window at 1.25 too.
    (cd "$work/run" && XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" \
        AIS_EXTRA_PORTS="$port" xvfb-run -a -s "-screen 0 1600x1000x24" "$tour" "$port" "$folder") || status=$?
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
    sim_pid=""
    return $status
}

tour_model 1 unit-k-42 1
tour_model 2 q-375 1
tour_model 1 unit-k-42-1.25 1.25
tour_model 2 q-375-1.25 1.25
