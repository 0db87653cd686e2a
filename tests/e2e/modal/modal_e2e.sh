#!/usr/bin/env bash
# A toolkit program opens a modal dialog; a user clicks one of its buttons and the result reaches
# the main form: modal_e2e.sh PROGRAM BUTTON(OK|Cancel) [openbox]
set -euo pipefail
here=$(cd "$(dirname "$0")/../demo" && pwd)
# shellcheck source=../demo/xsession.sh
source "$here/xsession.sh"

program=$1
button=$2
manager=${3:-none}
case "$button" in OK) expected=1 ;; Cancel) expected=2 ;; *) fail "no button $button" ;; esac

start_xserver 1280x1024x24
[ "$manager" = openbox ] && start_window_manager
start_program env QUENKAR_DISPLAY=x11 "$program"
find_window "Modal main" 30 >/dev/null || fail "no main form; the program said: $(program_log)"
DIALOG=$(find_window "Question" 30) || fail "no dialog; the program said: $(program_log)"
wait_for 10 grep -q "^button $button " "$XSESSION_DIR/program.log" || fail "no button $button"
read -r _ _ dx dy < <(grep "^button $button " "$XSESSION_DIR/program.log")

# While the dialog waits for the user the program sleeps: caught running twice in a row, or
# burning CPU over a second, it would be polling.
ticks() { awk '{print $14 + $15}' "/proc/$PROGRAM_PID/stat"; }
before=$(ticks)
sleep 1
used=$(($(ticks) - before))
[ "$used" -le 2 ] || fail "the modal loop used $used clock ticks in a second of idling"

window_geometry "$DIALOG"
xdotool mousemove $((X + dx)) $((Y + dy)) click 1
find_window "Result $expected" 10 >/dev/null ||
  fail "the main form did not get result $expected; the program said: $(program_log)"
grep -qx "result $expected" "$XSESSION_DIR/program.log" || fail "printed: $(program_log)"
window_gone "Question" || fail "the dialog is still shown"

MAIN=$(find_window "Result $expected")
window_geometry "$MAIN"
xdotool mousemove $((X + WIDTH - 14)) $((Y + 13)) click 1
status=$(program_status 10) || fail "the program did not end after its main form closed"
[ "$status" = 0 ] || fail "exit status $status; the program said: $(program_log)"
echo "PASS: $button gave $expected"
