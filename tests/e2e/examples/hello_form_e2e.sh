#!/usr/bin/env bash
# examples/hello_form on a private Xvfb: its canvas is painted, its child window docked at the
# bottom, and its close box ends it with status 0. Usage: hello_form_e2e.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/example_session.sh"
program=$1

start_example "$program" "Hello, quenkar"
window_geometry "$FORM"
# The client area is the canvas's blue, but for the child window docked along its bottom edge.
painted() {
  screenshot "$SHOT"
  [[ $(pixels "$SHOT" "1x1+$((X + 20))+$((Y + HEIGHT / 2))") == *" #2060C0" ]]
}
wait_for 10 painted || fail "the canvas was not painted: $(pixels "$SHOT" "1x1+$((X + 20))+$((Y + HEIGHT / 2))")"
child=$(pixels "$SHOT" "1x1+$((X + WIDTH / 2))+$((Y + HEIGHT - 8))")
[[ $child == *" #D4D0C8" ]] || fail "no child window along the bottom edge: $child"

close_by_close_box
echo "painted, docked child, closed with status 0"
