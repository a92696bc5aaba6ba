#!/usr/bin/env bash
# Builds the program in Release (build/release) and tours its window against the simulated
# transponder under a virtual X server (Debian's xvfb), once per model and scale: each page with
# its advanced settings shown and each selector at its longest entry, the About dialog, the
# vessel type selector's tip and open list, on the Q-375 the Wi-Fi page in access point and
# client mode and while its mode changes, and last the window after the device is unplugged.
# The window opens on a 1600x1000 screen, as the program fits itself to it: at the scales 1.5
# and 2 its pages scroll, and each such shot has a second one scrolled to the far corner
# ("-end"). The PNGs go into a folder per model and scale under docs/screenshots/: q-375/ and
# unit-k-42/ at 1, q-375-1.25/ ... unit-k-42-2/ at the other scales. With --long-values the
# device reports the longest values it can (names, vessel type, versions, 32-character network
# names) on a port with a long path, into folders named q-375-long-1.5/ and so on, which are
# not the README's. Look at every one after a change to the window. Not part of CI.
# Usage: scripts/screenshots.sh [--long-values] [output folder]   (default docs/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
long_values=0
if [ "${1:-}" = "--long-values" ]; then
    long_values=1
    shift
fi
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

# The longest values the device can report, and a long port path of the kind udev makes.
long_sim_args=(
    --dump-value "Ship Name=WWWWWWWWWWWWWWWWWWWW" --dump-value "Call Sign=WWWWWWW"
    --dump-value "Ship Cargo Type=33" --dump-value "S/N=SN-202612130045"
    --dump-value "Firmware=2.00.17-rc3-build.202612"
    --wifi-value "AT+VER=SIM-WIFI 1.0.3 build 2026121301"
    --wifi-value "AT+APSSID=Marina Wharf Guest WiFi 5G North"
    --access-points "$work/access-points"
)
cat > "$work/access-points" <<'POINTS'
Marina Wharf Guest WiFi 5G North,0C:80:63:1A:2B:11,6,-48,WPA2-PSK,marina-guest
Marina Wharf Guest WiFi 5G South,0C:80:63:1A:2B:12,1,-62,WPA2-PSK,marina-guest
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW,0C:80:63:1A:2B:13,11,-70,WPA2-PSK,widest-name
Harbour Cafe,0C:80:63:1A:2B:14,3,-80,NONE,
POINTS
long_port_dir="$work/dev/serial/by-id"

# Tours the window against a simulator of the model at the scale; the shots go into the folder.
tour_model() {
    local model="$1" folder="$out/$2" scale="$3"
    local sim_log="$work/sim-$model.log" commands="$work/sim-commands" port status=0
    local sim_args=()
    if [ "$long_values" = 1 ]; then
        sim_args=("${long_sim_args[@]}")
    fi
    # The simulator reads its commands (the unplug at the end of the tour) from a FIFO that
    # this script holds open, so that it never sees its input end.
    rm -f "$commands"
    mkfifo "$commands"
    coproc SIM { exec build/release/tools/sim-transponder/sim-transponder --model "$model" "${sim_args[@]}" \
        <"$commands" 2>"$sim_log"; }
    sim_pid=$SIM_PID
    exec {hold}>"$commands"
    # Its first line is the path of its terminal.
    if ! read -r -t 30 port <&"${SIM[0]}" || [ -z "$port" ]; then
        echo "The simulator of model $model did not start:" >&2
        cat "$sim_log" >&2
        exec {hold}>&-
        return 1
    fi
    if [ "$long_values" = 1 ]; then
        mkdir -p "$long_port_dir"
        ln -sfn "$port" "$long_port_dir/usb-Marine_Electronics_AIS_Class_B_Transponder_A50285BI-if00-port0"
        port="$long_port_dir/usb-Marine_Electronics_AIS_Class_B_Transponder_A50285BI-if00-port0"
    fi
    mkdir -p "$folder"
    rm -f "$folder"/*.png
    # The window writes its settings and log in its working folder; a private runtime folder
    # keeps Qt from warning about a session-less run.
    rm -rf "$work/run" "$work/runtime"
    mkdir -p "$work/run"
    mkdir -m 700 "$work/runtime"
    (cd "$work/run" && XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" \
        AIS_EXTRA_PORTS="$port" xvfb-run -a -s "-screen 0 1600x1000x24" "$tour" "$port" "$folder" "$commands") \
        || status=$?
    exec {hold}>&-
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
    sim_pid=""
    return $status
}

suffix=""
if [ "$long_values" = 1 ]; then
    suffix="-long"
fi
for scale in 1 1.25 1.5 2; do
    at=""
    if [ "$scale" != 1 ] || [ "$long_values" = 1 ]; then
        at="-$scale"
    fi
    tour_model 1 "unit-k-42$suffix$at" "$scale"
    tour_model 2 "q-375$suffix$at" "$scale"
done
