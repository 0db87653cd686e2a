#!/usr/bin/env bash
# examples/menus_and_input on a private Xvfb, driven as a user would: clicks drop squares, the
# Colour menu (by its keys) and the R key change their colour, Backspace takes the last back,
# and the context menu's Clear empties the form. Usage: menus_and_input_e2e.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/example_session.sh"

start_example "$1" "Menus and input"
white="#FFFFFF" red="#E03030" blue="#3050E0"

# Whether the client points, "X,Y=COLOUR" each, show their colours.
shows() {
  screenshot "$SHOT"
  local point x y
  for point in "$@"; do
    x=${point%%,*} y=${point#*,} y=${y%%=*}
    [ "$(client_pixel "$SHOT" "$x" "$y")" = "${point#*=}" ] || return 1
  done
}
# expect WHAT POINT...: waits for the points to show their colours.
expect() {
  local what=$1
  shift
  wait_for 10 shows "$@" || fail "$what: not $*; the program said: $(program_log)"
}
click_at() {
  xdotool mousemove $((CLIENT_X + $1)) $((CLIENT_Y + $2)) click "${3:-1}"
}

expect "painted" "100,80=$white"
click_at 100 80
expect "a click drops a red square" "100,80=$red"
xdotool key alt+c b  # Colour, Blue
sleep 0.2
click_at 200 80
expect "Blue from the menu colours the next square only" "200,80=$blue" "100,80=$red"
click_at 250 140
expect "a second blue square" "250,140=$blue"
xdotool key BackSpace
expect "Backspace takes the last square back" "250,140=$white" "200,80=$blue"
xdotool key r
click_at 100 150
expect "the R key picks red again" "100,150=$red"

click_at 150 170 3  # the context menu opens with its top-left corner at the pointer
sleep 0.3
click_at 170 178  # its only entry, Clear
expect "Clear removes every square" "100,80=$white" "200,80=$white" "100,150=$white"

close_by_close_box
echo "squares dropped, coloured by menu and key, taken back and cleared; closed with status 0"
