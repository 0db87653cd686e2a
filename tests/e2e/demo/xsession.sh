# Shell helpers for tests that drive real programs on a private X server. Source it, then call
# start_xserver (and start_window_manager where wanted); everything started stops on exit.

XSESSION_DIR=$(mktemp -d)
XSESSION_PIDS=()

stop_xsession() {
  local pid
  for pid in "${XSESSION_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${XSESSION_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$XSESSION_DIR" 2>/dev/null || true
}
trap stop_xsession EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits up to $1 seconds for the command in the remaining arguments to succeed.
wait_for() {
  local seconds=$1
  shift
  local end=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.05
  done
}

# Starts Xvfb on a free display number (Xvfb picks it) and exports DISPLAY.
start_xserver() {
  local size=${1:-1280x1024x24}
  local numberfile=$XSESSION_DIR/display
  : >"$numberfile"
  Xvfb -displayfd 9 -screen 0 "$size" -nolisten tcp -noreset 9>"$numberfile" \
    2>"$XSESSION_DIR/xvfb.log" &
  XVFB_PID=$!
  XSESSION_PIDS+=($XVFB_PID)
  wait_for 10 grep -q . "$numberfile" || fail "Xvfb did not start: $(cat "$XSESSION_DIR/xvfb.log")"
  export DISPLAY=":$(head -n1 "$numberfile")"
}

# Arguments go to openbox (e.g. --config-file FILE).
start_window_manager() {
  openbox --sm-disable "$@" >"$XSESSION_DIR/openbox.log" 2>&1 &
  XSESSION_PIDS+=($!)
  wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    fail "openbox did not start"
}

# The id of the first window whose name is exactly $1, within $2 seconds (default 10).
find_window() {
  local name=$1 seconds=${2:-10} id=""
  local end=$((SECONDS + seconds))
  while [ $SECONDS -lt "$end" ]; do
    id=$(xdotool search --onlyvisible --name "^$(printf '%s' "$name" | sed 's/[]?*.^$[]/\\&/g')\$" 2>/dev/null | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}

window_gone() {
  ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

# Sets X Y WIDTH HEIGHT (absolute screen position of the window's own area).
window_geometry() {
  local info
  info=$(xwininfo -id "$1")
  X=$(awk -F: '/Absolute upper-left X/ {print $2+0}' <<<"$info")
  Y=$(awk -F: '/Absolute upper-left Y/ {print $2+0}' <<<"$info")
  WIDTH=$(awk -F: '/Width/ {print $2+0}' <<<"$info")
  HEIGHT=$(awk -F: '/Height/ {print $2+0}' <<<"$info")
}

# Saves the whole screen as a PNG.
screenshot() {
  import -window root "$1"
}

# Prints "x,y #RRGGBB" for every pixel of the WxH+X+Y area of a PNG.
pixels() {
  convert "$1" -crop "$2" +repage -depth 8 -alpha off txt:- |
    sed -nE 's/^([0-9]+),([0-9]+): .*(#[0-9A-F]{6}).*/\1,\2 \3/p'
}

# Runs the program in the arguments in the background; PROGRAM_PID and PROGRAM_STATUS_FILE.
start_program() {
  PROGRAM_STATUS_FILE=$XSESSION_DIR/status
  rm -f "$PROGRAM_STATUS_FILE"
  rm -f "$XSESSION_DIR/pid"
  (
    "$@" >"$XSESSION_DIR/program.log" 2>&1 &
    echo $! >"$XSESSION_DIR/pid"
    status=0
    wait $! || status=$?
    echo $status >"$PROGRAM_STATUS_FILE"
  ) &
  local watcher=$!
  wait_for 5 test -s "$XSESSION_DIR/pid" || fail "could not start $1"
  PROGRAM_PID=$(cat "$XSESSION_DIR/pid")
  # The watcher goes first, so that it writes no status while the session is taken down.
  XSESSION_PIDS=("$watcher" "$PROGRAM_PID" "${XSESSION_PIDS[@]}")
}

program_ended() {
  [ -s "$PROGRAM_STATUS_FILE" ]
}

# Waits for the program to end; prints its exit status.
program_status() {
  wait_for "${1:-10}" program_ended || { echo "still running"; return 1; }
  cat "$PROGRAM_STATUS_FILE"
}

program_log() {
  cat "$XSESSION_DIR/program.log" 2>/dev/null
}
