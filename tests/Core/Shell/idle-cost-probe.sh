#!/usr/bin/env bash
# Measures what the idle client costs: it starts the client on the bundled
# sample data under a private Xvfb, once with VSync on and once with it off,
# lets it show its (cleared) frames for a while and reports
#   - how long after process start and after GPU device creation the first
#     frame was presented (the renderer's own log line),
#   - resident memory after start-up (VmRSS, and its peak VmHWM),
#   - CPU time per presented frame and in percent of one core.
# Usage: tests/Core/Shell/idle-cost-probe.sh [client] [seconds]
#   client   the client program (default: build/release/src/source/vaar_client)
#   seconds  how long each run idles after its first frame (default: 10)
# Environment passes through: MESA_SHADER_CACHE_DISABLE=true measures a cold
# shader cache. Not part of the test run: a probe for a person or CI to read.
set -euo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
client="${1:-$root/build/release/src/source/vaar_client}"
seconds="${2:-10}"
[ -x "$client" ] || { echo "idle-cost-probe -- no client at $client (build it first)" >&2; exit 1; }
# The generated part of the sample data (textures, the server list) comes
# from the sample-data generator of the same build.
generator="$(dirname "$client")/../../../tools/sample-data/vaar_sample_data"
[ -x "$generator" ] || { echo "idle-cost-probe -- no sample-data generator at $generator (build vaar_sample_data first)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "idle-cost-probe -- Xvfb is not installed" >&2; exit 1; }

work="$(mktemp -d)"
xvfb_pid=""
client_pid=""
cleanup() {
  [ -n "$client_pid" ] && kill "$client_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "${KEEP_PROBE_DIR:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT

# A private display, as run-client.sh makes one.
setsid Xvfb -displayfd 5 -screen 0 1920x1080x24 -nolisten tcp 5>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "idle-cost-probe -- Xvfb did not start" >&2; exit 1; }
display=":$(cat "$work/display")"

ticks_per_second="$(getconf CLK_TCK)"
# utime + stime of a process in clock ticks (fields 14 and 15 after the name).
cpu_ticks() {
  local stat
  stat="$(cat "/proc/$1/stat")"
  stat="${stat##*) }"
  # shellcheck disable=SC2086
  set -- $stat
  echo $(( ${12} + ${13} ))
}
status_kb() {
  awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"
}
# Milliseconds of a log line's "[YYYY-MM-DD HH:MM:SS.mmm]" stamp.
stamp_ms() {
  local stamp="${1#\[}"
  stamp="${stamp%%]*}"
  echo $(( $(date -d "${stamp%.*}" +%s) * 1000 + 10#${stamp##*.} ))
}

run() {
  local vsync="$1"
  local home="$work/home-$vsync" user="$work/user-$vsync"
  mkdir -p "$home" "$user"
  cp -a "$root/sample-data" "$home/VaarCindral"
  mkdir -p "$home/VaarCindral/fonts"
  grep -v '^#' "$root/sample-data/fonts.list" | while read -r from to; do
    [ -n "$from" ] && cp -f "/usr/share/fonts/truetype/dejavu/$from" "$home/VaarCindral/fonts/$to"
  done
  "$generator" "$home/VaarCindral" >/dev/null
  sed "s/^VSync=.*/VSync=$vsync/" "$root/sample-data/config.ini.template" >"$user/config.ini"
  local log="$user/VaarError.log"

  DISPLAY="$display" SDL_VIDEO_DRIVER=x11 XDG_DATA_HOME="$home" VAAR_USER_FOLDER="$user" \
    "$client" >"$work/stdout-$vsync" 2>&1 &
  client_pid=$!
  local waited=0
  until grep -q "first frame presented" "$log" 2>/dev/null; do
    kill -0 "$client_pid" 2>/dev/null || { echo "idle-cost-probe -- the client stopped; its log:" >&2; cat "$log" >&2; exit 1; }
    sleep 0.05
    waited=$((waited + 1))
    [ "$waited" -lt 2400 ] || { echo "idle-cost-probe -- no first frame within 120 s" >&2; exit 1; }
  done
  local cpu0 start1 cpu1
  cpu0="$(cpu_ticks "$client_pid")"
  start1="$(date +%s%N)"
  sleep "$seconds"
  cpu1="$(cpu_ticks "$client_pid")"
  local elapsed_ns=$(( $(date +%s%N) - start1 ))
  local rss hwm threads
  rss="$(status_kb "$client_pid" VmRSS)"
  hwm="$(status_kb "$client_pid" VmHWM)"
  threads="$(status_kb "$client_pid" Threads)"
  kill -TERM "$client_pid"
  wait "$client_pid" || true
  client_pid=""

  # Frames: those presented between the first-frame line and the shutdown
  # line, spread evenly over that time, give the rate during the window.
  local first_line shutdown_line frames first_ms last_ms
  first_line="$(grep -m1 "first frame presented" "$log")"
  shutdown_line="$(grep -m1 "SDL_gpu -- Shutdown complete" "$log")"
  frames="$(sed -n 's/.*(\([0-9]*\) frames presented).*/\1/p' <<<"$shutdown_line")"
  first_ms="$(stamp_ms "$first_line")"
  last_ms="$(stamp_ms "$shutdown_line")"
  local after_start after_device
  after_start="$(sed -n 's/.*presented \([0-9.]*\) s after process start.*/\1/p' <<<"$first_line")"
  after_device="$(sed -n 's/.*[( ]\([0-9.]*\) s after the GPU device was created.*/\1/p' <<<"$first_line")"
  awk -v vsync="$vsync" -v cpu="$((cpu1 - cpu0))" -v hz="$ticks_per_second" -v ns="$elapsed_ns" \
      -v frames="$frames" -v span="$((last_ms - first_ms))" -v rss="$rss" -v hwm="$hwm" -v threads="$threads" \
      -v start="${after_start:-?}" -v device="${after_device:-?}" 'BEGIN {
    cpu_s = cpu / hz; wall_s = ns / 1e9; fps = (frames - 1) / (span / 1000.0)
    printf "vsync=%s first_frame_after_start_s=%s first_frame_after_device_s=%s rss_mb=%.0f peak_rss_mb=%.0f " \
           "threads=%d fps=%.1f cpu_percent_of_core=%.1f cpu_ms_per_frame=%.2f\n",
      vsync == 1 ? "on" : "off", start, device, rss / 1024, hwm / 1024, threads, fps,
      100 * cpu_s / wall_s, 1000 * cpu_s / (fps * wall_s)
  }'
}

echo "idle-cost-probe -- $client, ${seconds} s idle per run, display $display${MESA_SHADER_CACHE_DISABLE:+, shader cache disabled}"
run 1
run 0
