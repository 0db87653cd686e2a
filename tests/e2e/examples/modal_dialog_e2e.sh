#!/usr/bin/env bash
# examples/modal_dialog on a private Xvfb: Dialog > Ask... shows the dialog modally, the main form
# ignores its close box meanwhile, and each button closes the dialog with its own answer, shown
# in the main form's caption. Usage: modal_dialog_e2e.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/example_session.sh"

start_example "$1" "Modal dialog"
main=$FORM
xdotool mousemove $((CLIENT_X + 100)) $((CLIENT_Y + 60)) click 1  # the keys go to the form clicked

# BUTTON X Y: a point of its face, above its text, in the dialog's client area.
while read -r button x y; do
  xdotool key alt+d a  # Dialog, Ask...
  dialog=$(find_window "Question" 10) || fail "Ask... showed no dialog: $(program_log)"
  client_origin "$dialog"
  button_shown() {
    screenshot "$SHOT"
    [ "$(client_pixel "$SHOT" "$x" "$y")" = "#D4D0C8" ]
  }
  wait_for 10 button_shown || fail "no $button button: $(client_pixel "$SHOT" "$x" "$y")"

  window_geometry "$main"
  xdotool mousemove $((X + WIDTH - 14)) $((Y + 13)) click 1  # the main form's close box
  find_window "Question" 1 >/dev/null || fail "the dialog went with a click on the main form"
  program_ended && fail "a click on the disabled main form ended the program"

  client_origin "$dialog"
  xdotool mousemove $((CLIENT_X + x)) $((CLIENT_Y + y)) click 1
  find_window "Modal dialog: $button" 10 >/dev/null ||
    fail "$button did not reach the main form: $(program_log)"
  window_gone "Question" || fail "the dialog is still shown after $button"
done <<EOT
OK 70 45
Cancel 170 45
EOT

window_geometry "$main"
close_by_close_box
echo "OK and Cancel each closed the modal dialog with their answer; closed with status 0"
