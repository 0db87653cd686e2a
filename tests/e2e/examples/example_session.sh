# Shell helpers for the examples' tests, on top of xsession.sh: where a form's client area is on
# the screen, the colours found there, and closing the form by its close box.
# shellcheck source=../demo/xsession.sh
source "$(dirname "${BASH_SOURCE[0]}")/../demo/xsession.sh"

# start_example PROGRAM TITLE: runs the program on a private Xvfb and waits for its form; sets
# FORM (its window), SHOT (a file for screenshots) and the geometry below.
start_example() {
  start_xserver 1280x1024x24
  start_program env QUENKAR_DISPLAY=x11 "$1"
  FORM=$(find_window "$2" 30) || fail "the form \"$2\" did not appear: $(program_log)"
  SHOT=$XSESSION_DIR/shot.png
  client_origin "$FORM"
}

# Sets X Y WIDTH HEIGHT of the window and CLIENT_X CLIENT_Y, the screen point of its client
# area's origin: the layer's classic frame has 4-pixel borders, a 19-pixel caption and below it
# the form's 19-pixel menu bar.
client_origin() {
  window_geometry "$1"
  CLIENT_X=$((X + 4))
  CLIENT_Y=$((Y + 42))
}

# The colour of the client pixel X Y in the screenshot $1.
client_pixel() {
  pixels "$1" "1x1+$((CLIENT_X + $2))+$((CLIENT_Y + $3))" | cut -d' ' -f2
}

# Waits for the client pixel X Y ($2 $3) to show colour $4, taking screenshots into $1.
wait_for_client_pixel() {
  shows() {
    screenshot "$1"
    [ "$(client_pixel "$1" "$2" "$3")" = "$4" ]
  }
  wait_for 10 shows "$@" || fail "the form was not painted: $(client_pixel "$1" "$2" "$3") at $2,$3"
}

# Checks the points read from stdin, "WHAT X Y COLOUR" a line, in the screenshot $1.
expect_client_points() {
  local what x y colour found
  while read -r what x y colour; do
    found=$(client_pixel "$1" "$x" "$y")
    [ "$found" = "$colour" ] || fail "$what at $x,$y is $found, not $colour"
  done
}

# The colours of the client area WIDTHxHEIGHT+LEFT+TOP in the screenshot $1, one a line.
client_colours() {
  pixels "$1" "${2}x${3}+$((CLIENT_X + $4))+$((CLIENT_Y + $5))" | cut -d' ' -f2 | sort -u
}

# Clicks the close box of the window last measured and expects the program to end with status 0.
close_by_close_box() {
  xdotool mousemove $((X + WIDTH - 14)) $((Y + 13)) click 1
  local status
  status=$(program_status 10) || fail "the program did not end after its close box"
  [ "$status" = 0 ] || fail "the program ended with status $status: $(program_log)"
}
