#!/usr/bin/env bash
# examples/hello_form on a private Xvfb: its canvas is painted, its child window docked at the
# bottom, and its close box ends it with status 0. Usage: hello_form_e2e.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/example_session.sh"
program=$1

start_xserver 1280x1024x24
start_program env QUENKAR_DISPLAY=x11 "$program"
form=$(find_window "Hello, quenkar" 30) || fail "the form did not appear: $(program_log)"
window_geometry "$form"
shot=$XSESSION_DIR/shot.png
# The client area is the canvas's blue, but for the child window docked along its bottom edge.
painted() {
  screenshot "$shot"
  [[ $(pixels "$shot" "1x1+$((X + 20))+$((Y + HEIGHT / 2))") == *" #2060C0" ]]
}
wait_for 10 painted || fail "the canvas was not painted: $(pixels "$shot" "1x1+$((X + 20))+$((Y + HEIGHT / 2))")"
child=$(pixels "$shot" "1x1+$((X + WIDTH / 2))+$((Y + HEIGHT - 8))")
[[ $child == *" #D4D0C8" ]] || fail "no child window along the bottom edge: $child"

close_by_close_box
echo "painted, docked child, closed with status 0"
