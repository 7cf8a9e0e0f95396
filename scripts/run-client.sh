#!/usr/bin/env bash
# Sets up the machine when needed, builds the client and runs it. Arguments
# are passed on to the client (for example /u127.0.0.1 /p44405).
# Where the data root holds no game data, the client runs on the bundled
# sample data instead, with the local test server (tools/test-server/)
# started beside it as its connect and game server; where there is no
# display, it runs under Xvfb.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"

export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/release" --target vaar_client vaar_sample_data vaar_test_server -j "$(nproc)"

if [ -n "${XDG_DATA_HOME:-}" ] && [ "${XDG_DATA_HOME#/}" != "$XDG_DATA_HOME" ]; then
  data_root="$XDG_DATA_HOME/VaarCindral"
else
  data_root="$HOME/.local/share/VaarCindral"
fi
if [ ! -d "$data_root/Data" ]; then
  sample_home="$root/build/sample-home"
  mkdir -p "$sample_home/VaarCindral"
  cp -a "$root/sample-data/." "$sample_home/VaarCindral/"
  # The sample data ships no fonts: the system's stand-ins named in its
  # fonts.list take the game data's names.
  mkdir -p "$sample_home/VaarCindral/fonts"
  grep -v '^#' "$root/sample-data/fonts.list" | while read -r from to; do
    [ -n "$from" ] && cp -f "/usr/share/fonts/truetype/dejavu/$from" "$sample_home/VaarCindral/fonts/$to"
  done
  # The generated part of the sample data (textures and the server list in
  # the game's formats),
  # written by the project's own writers; files already written by this
  # build of the generator are kept.
  "$root/build/release/tools/sample-data/vaar_sample_data" "$sample_home/VaarCindral"
  export XDG_DATA_HOME="$sample_home"
  echo "run-client -- no game data in $data_root; using the bundled sample data"

  # The local test server plays the connect and game servers of the sample
  # (accounts and characters in sample-data/test-server.json); its
  # transcript of every request lands in build/test-server-transcript.txt.
  port_file="$(mktemp -u)"
  "$root/build/release/tools/test-server/vaar_test_server" \
    --deployment "$sample_home/VaarCindral/deployment.cfg" \
    --setup "$root/sample-data/test-server.json" \
    --transcript "$root/build/test-server-transcript.txt" \
    --port-file "$port_file" &
  server_pid=$!
  cleanup_server() { kill "$server_pid" 2>/dev/null || true; rm -f "$port_file"; }
  trap cleanup_server EXIT
  for _ in $(seq 100); do
    [ -s "$port_file" ] && break
    kill -0 "$server_pid" 2>/dev/null || { echo "run-client -- the test server did not start" >&2; exit 1; }
    sleep 0.1
  done
  [ -s "$port_file" ] || { echo "run-client -- the test server did not start" >&2; exit 1; }
  set -- "/u127.0.0.1" "/p$(cat "$port_file")" "$@"
  echo "run-client -- test server on 127.0.0.1:$(cat "$port_file") (account tester, password sample1)"
fi

client="$root/build/release/src/source/vaar_client"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # Xvfb runs in a session of its own so that Ctrl+C reaches only the client,
  # which then shuts down in order while its display is still there.
  display_file="$(mktemp)"
  setsid Xvfb -displayfd 5 -screen 0 1920x1080x24 -nolisten tcp 5>"$display_file" 2>/dev/null &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null; rm -f "$display_file"; [ -z "${server_pid:-}" ] || cleanup_server' EXIT
  for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  [ -s "$display_file" ] || { echo "run-client -- Xvfb did not start" >&2; exit 1; }
  echo "run-client -- no display; running under Xvfb on :$(cat "$display_file") (Ctrl+C quits)"
  DISPLAY=":$(cat "$display_file")" SDL_VIDEO_DRIVER=x11 "$client" "$@"
  exit $?
fi
if [ -n "${server_pid:-}" ]; then
  "$client" "$@"
  exit $?
fi
exec "$client" "$@"
